/*
 * Owns the saved gem and hint counts and is the place where they change. A change is first
 * totalled, checked and stored by Apply; only after that succeeds are the displayed counts or the
 * reward window told, and then the listeners of count changes. Callers take the old counts before
 * Apply, because the later steps compare them with the new ones to decide which events to raise. A
 * refused change raises no event.
 */
#include "data/player/UserPropDataProxy.h"

#include <cstdint>
#include <limits>

#include "data/globals/GlobalData.h"
#include "data/manager/DataEvents.h"
#include "data/manager/DataLinks.h"
#include "engine/log/Log.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"

namespace PelkoParade::QD {

namespace {

using KestinGame::GameResponse;
using KestinGame::PropType;
using KestinGame::SyncShowProxyArgs;

// Both flags false asks for a sync of both counts.
void RaiseSync(bool onlyHint, bool onlyGem) {
    SyncShowProxyArgs args;
    args.onlyHint = onlyHint;
    args.onlyGem = onlyGem;
    DataEvents::Raise(GameResponse::Data::onSyncShowProxy, args);
}

// Whether a count may change from old to changed: not down into the negative, not past int.
bool IsAllowed(std::int64_t old, std::int64_t changed) {
    // A count that is already negative may still rise: from -5 to -2 is allowed, while from 5 to
    // -1 is refused.
    return changed <= std::numeric_limits<int>::max() && (changed >= 0 || changed >= old);
}

}  // namespace

std::string UserPropDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("UserPropSaveData");
}

void UserPropDataProxy::Init() {
    BaseDataProxy::Init();
    // The flag is cleared on the day change event, for as long as the subscription is held.
    m_EnterTomorrow = GameResponse::Common::onEnterTomorrow.Subscribe(
        [](const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) { GlobalData::HaveExitDailyTask = false; });
}

void UserPropDataProxy::Load() {
    saveData = ReadSaveFile<PropSaveData>();
    if (saveData) {
        CheckDataVersion();
    } else {
        // Without a readable record the player starts with the default counts. They are not saved
        // here, so they reach the file with a later save.
        saveData = std::make_unique<PropSaveData>();
        saveData->gem = DataLinks::IsNewGuideEnter() ? 0 : kNewPlayerGems;
        saveData->hint = DataLinks::HintDefaultValue();
    }
    m_isDone = true;
}

int UserPropDataProxy::GetPropCount(PropType type) const {
    if (!saveData) {
        return 0;
    }
    switch (type) {
        case PropType::Hint:
            return saveData->hint;
        case PropType::Gem:
            return saveData->gem;
    }
    return 0;
}

bool UserPropDataProxy::Apply(const std::vector<AddPropInfo>& changes, PropChangedReason reason) {
    if (changes.empty() || !saveData) {
        return false;
    }
    // Totals are kept in 64 bits so that adding several int amounts cannot wrap before the range
    // check. Only the final totals are checked: with 10 gems, entries of -30 and +25 are accepted
    // and leave 5.
    std::int64_t hint = saveData->hint;
    std::int64_t gem = saveData->gem;
    for (const AddPropInfo& change : changes) {
        if (change.type == PropType::Gem) {
            gem += change.count;
        } else if (change.type == PropType::Hint) {
            hint += change.count;
        }
    }
    // Both totals must pass before either is stored, so a purchase cannot take gems without giving
    // its hints.
    if (!IsAllowed(saveData->hint, hint) || !IsAllowed(saveData->gem, gem)) {
        Engine::Log::Warning("UserPropDataProxy: a change to " + std::to_string(hint) + " hints and " +
                             std::to_string(gem) + " gems is refused (reason " +
                             std::to_string(static_cast<int>(reason)) + ")");
        return false;
    }
    saveData->hint = static_cast<int>(hint);
    saveData->gem = static_cast<int>(gem);
    // Every change lands within about a second, with whatever it paid for or was earned with.
    Save(0);
    return true;
}

bool UserPropDataProxy::AddPropCount(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                                     bool autoOpenShowRewardWindow, bool) {
    // Read before Apply overwrites them. The null check is needed here because Apply tests for the
    // record only afterwards; once it succeeds, the record is known to exist.
    int oldHint = saveData ? saveData->hint : 0;
    int oldGem = saveData ? saveData->gem : 0;
    if (!Apply(changes, reason)) {
        return false;
    }
    TellDisplay(changes, reason, autoOpenShowRewardWindow, oldHint, oldGem);
    RaiseCountChanged(reason, oldHint, oldGem);
    return true;
}

bool UserPropDataProxy::AddSingleCount(PropType type, int count, PropChangedReason reason,
                                       bool autoOpenShowRewardWindow, bool saveImmediately) {
    return AddPropCount({AddPropInfo(type, count)}, reason, autoOpenShowRewardWindow, saveImmediately);
}

bool UserPropDataProxy::AddPropCountShownLater(const std::vector<AddPropInfo>& changes,
                                               PropChangedReason reason) {
    int oldHint = saveData ? saveData->hint : 0;
    int oldGem = saveData ? saveData->gem : 0;
    if (!Apply(changes, reason)) {
        return false;
    }
    // The display is deliberately not told, so it trails the saved counts until ShowReward or a
    // sync.
    RaiseCountChanged(reason, oldHint, oldGem);
    return true;
}

void UserPropDataProxy::ShowReward(const std::vector<AddPropInfo>& changes, PropChangedReason reason) {
    KestinGame::RequestOpenRewardWindowArgs request;
    request.a_reason = reason;
    for (const AddPropInfo& change : changes) {
        // The request holds its own copies of the entries, so it does not depend on the caller's
        // list staying alive.
        request.PropInfos.push_back(std::make_shared<AddPropInfo>(change));
    }
    request.usePopManager = true;
    DataEvents::Raise(KestinGame::UIBridge::onRequestOpenRewardWindow, std::move(request));
}

void UserPropDataProxy::TellDisplay(const std::vector<AddPropInfo>& changes, PropChangedReason reason,
                                    bool autoOpenShowRewardWindow, int oldHint, int oldGem) const {
    int hint = saveData->hint;
    int gem = saveData->gem;
    // A gain may come with a loss of the other prop. For 2 to 3 hints and 100 to 50 gems with the
    // reward window, the window is asked to show the gain, and the gems alone are synced at once
    // so that the spent amount does not stay on display.
    if (hint > oldHint || gem > oldGem) {
        if (autoOpenShowRewardWindow) {
            ShowReward(changes, reason);
        } else {
            RaiseSync(false, false);
        }
        if (hint < oldHint) {
            RaiseSync(true, false);
        } else if (gem < oldGem) {
            RaiseSync(false, true);
        }
    } else {
        // Reached when neither count rose, including when the entries cancel out.
        RaiseSync(false, false);
    }
}

void UserPropDataProxy::RaiseCountChanged(PropChangedReason reason, int oldHint, int oldGem) const {
    KestinGame::PropCountChangedArgs changed(reason);
    if (saveData->hint != oldHint) {
        changed.changeList.emplace_back(PropType::Hint, oldHint, saveData->hint);
    }
    if (saveData->gem != oldGem) {
        changed.changeList.emplace_back(PropType::Gem, oldGem, saveData->gem);
    }
    // Raised even when the list is empty, as with entries that add up to zero, so listeners must
    // accept no changes.
    DataEvents::Raise(GameResponse::Data::onPropCountChanged, std::move(changed));
}

}  // namespace PelkoParade::QD
