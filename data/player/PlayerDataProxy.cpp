/*
 * Holds the player's saved record in memory and answers queries from it by linear search on the
 * picture or theme id. Mutators change the record, request a save and then raise their event, so
 * handlers already see the new state. Progress entries live apart from unlock and watermark
 * states, so removing one leaves the other. Load must come first: many methods answer with an
 * empty result without a record, but a few private helpers and the two partial deletes use it
 * unchecked.
 */
#include "data/player/PlayerDataProxy.h"

#include <algorithm>

#include "data/manager/DataEvents.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/TimeManager.h"

namespace PelkoParade::QD {

namespace {

using KestinGame::GameResponse;

// The key is a pointer to the member holding the id, so one search serves pictures, states and
// themes. Gives the first match, or end(); a const list yields a const iterator.
template <class List, class Key>
auto FindByName(List& list, Key key, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.*key == name; });
}

DateTime Now() {
    return DateTime::FromTimePoint(KavoFramWork::TimeManager::Instance()->GetTime());
}

}  // namespace

std::string PlayerDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt("PlayerSaveData");
}

void PlayerDataProxy::Init() {
    BaseDataProxy::Init();
    m_EnterTomorrow = GameResponse::Common::onEnterTomorrow.Subscribe(
        [this](const std::shared_ptr<KestinGame::EnterTomorrowArgs>& args) { OnEnterTomorrow(args); });
}

void PlayerDataProxy::Load() {
    m_PlayerSaveData = ReadSaveFile<PlayerSaveData>();
    if (!m_PlayerSaveData) {
        m_PlayerSaveData = std::make_unique<PlayerSaveData>();
    }
    // Needs the record made just above, whether read or new. A record last refilled on an earlier
    // day starts this session with the full count.
    RefillAdGetGem();
    CheckDataVersion();
    m_isDone = true;
}

void PlayerDataProxy::OnEnterTomorrow(const std::shared_ptr<KestinGame::EnterTomorrowArgs>&) {
    // The day can change before Load has run, and the refill would then use a null record. Nothing
    // is lost by skipping, because Load refills by itself.
    if (IsDone()) {
        RefillAdGetGem();
    }
}

void PlayerDataProxy::RefillAdGetGem() {
    DateTime now = Now();
    WatchAdGetGemInfo& info = m_PlayerSaveData->adGetGemInfo;
    // Grants are reset, not added up: with 1 left from yesterday the count becomes 3, not 4.
    // Storing the time makes further calls on the same day do nothing, so Load and the day-change
    // event can both call this.
    if (!info.lastTime.IsSameDay(now)) {
        info.remainCount = WatchAdGetGemInfo::kDailyCount;
        info.lastTime = now;
        Save(0);
    }
}

// The reference points into the vector and is good only until the list next grows, shrinks or is
// sorted. A new entry gets the current timestamp whatever refreshTimestamp says. Saving is left to
// the caller.
MyPictureInfo& PlayerDataProxy::GetOrCreateMyPic(const std::string& picNameID, bool refreshTimestamp) {
    std::string now = std::to_string(KavoFramWork::GameUtil::GetCurrentTimestamp());
    auto& pictures = m_PlayerSaveData->myPictures;
    auto found = FindByName(pictures, &MyPictureInfo::picNameID, picNameID);
    if (found == pictures.end()) {
        MyPictureInfo& made = pictures.emplace_back();
        made.picNameID = picNameID;
        made.timestamp = now;
        return made;
    }
    if (refreshTimestamp) {
        found->timestamp = now;
    }
    return *found;
}

void PlayerDataProxy::SortMyPictures() {
    // Compared as numbers because text order fails when lengths differ: "999" would sort above
    // "1000". Entries with the same second keep their relative order.
    auto key = [](const MyPictureInfo& picture) {
        return KavoFramWork::ParseHelper::TryParseLong(picture.timestamp, 0);
    };
    std::stable_sort(m_PlayerSaveData->myPictures.begin(), m_PlayerSaveData->myPictures.end(),
                     [&](const MyPictureInfo& a, const MyPictureInfo& b) { return key(a) > key(b); });
}

void PlayerDataProxy::OnJigsawInitFinish(bool success, const std::string& picNameID,
                                         PelkoMapSizeType mapSizeType, bool isNewGuide) {
    if (!success || !m_PlayerSaveData) {
        return;
    }
    // The guide game still gets a progress entry below; it just does not replace the last puzzle.
    if (!isNewGuide) {
        m_PlayerSaveData->lastPlayRecrod = LastPlayRecordInfo{picNameID, mapSizeType};
    }
    // The size is written before sorting, since the sort moves entries and the returned reference
    // would then name another picture. A new entry is appended at the back, and the sort brings it
    // forward.
    GetOrCreateMyPic(picNameID, true).trySizeType = mapSizeType;
    SortMyPictures();
    Save(0);
}

void PlayerDataProxy::OnSaveJigsawPlayData(const std::string& picNameID, bool isFinished,
                                           PelkoMapSizeType mapSizeType, float progress) {
    if (!m_PlayerSaveData) {
        return;
    }
    MyPictureInfo& picture = GetOrCreateMyPic(picNameID, true);
    // Progress is overwritten even for a finished picture, and isFinished is not cleared here. A
    // replay saved at 0.4 is thus both finished and in progress, the state the two partial deletes
    // below work on.
    picture.progress = progress;
    if (isFinished) {
        picture.isFinished = true;
        // The finished size only grows: a later finish at _36 does not lower a larger one.
        if (mapSizeType >= picture.sizeType) {
            picture.sizeType = mapSizeType;
        }
    }
    SortMyPictures();
    Save(0);
}

std::optional<MyPictureInfo> PlayerDataProxy::GetMyPic(const std::string& picNameID) const {
    if (!m_PlayerSaveData) {
        return std::nullopt;
    }
    const auto& pictures = m_PlayerSaveData->myPictures;
    auto found = FindByName(pictures, &MyPictureInfo::picNameID, picNameID);
    // Hands out a copy, so callers cannot change the record past the save request.
    return found == pictures.end() ? std::nullopt : std::optional<MyPictureInfo>(*found);
}

std::vector<MyPictureInfo> PlayerDataProxy::GetAllMyPics(bool ignoreProgress0) const {
    std::vector<MyPictureInfo> pictures;
    if (m_PlayerSaveData) {
        std::copy_if(m_PlayerSaveData->myPictures.begin(), m_PlayerSaveData->myPictures.end(),
                     std::back_inserter(pictures), [&](const MyPictureInfo& picture) {
                         // A picture that was started but saved no progress yet has exactly 0 and
                         // is left out when the flag is set.
                         return !ignoreProgress0 || picture.progress > 0.0f;
                     });
    }
    return pictures;
}

std::vector<MyPictureInfo> PlayerDataProxy::GetAllFinishedPic() const {
    std::vector<MyPictureInfo> pictures;
    if (m_PlayerSaveData) {
        std::copy_if(m_PlayerSaveData->myPictures.begin(), m_PlayerSaveData->myPictures.end(),
                     std::back_inserter(pictures),
                     [](const MyPictureInfo& picture) { return picture.isFinished; });
    }
    return pictures;
}

void PlayerDataProxy::DeleteMyPic(const std::string& picNameID) {
    if (!m_PlayerSaveData) {
        return;
    }
    auto& pictures = m_PlayerSaveData->myPictures;
    auto found = FindByName(pictures, &MyPictureInfo::picNameID, picNameID);
    if (found == pictures.end()) {
        return;
    }
    // Only the progress entry goes; the unlock and watermark states stay, so the picture remains
    // unlocked if it was.
    pictures.erase(found);
    Save(0);
    DataEvents::Raise(GameResponse::Data::onDeletePicture, KestinGame::DeletePictureArgs{picNameID});
}

// Requires a loaded record. Progress and the tried size are kept, and with isFinished cleared
// HasBoardInProgress answers true, so the board can still be resumed.
void PlayerDataProxy::DeleteFinishedState(const std::string& picNameID) {
    auto& pictures = m_PlayerSaveData->myPictures;
    auto found = FindByName(pictures, &MyPictureInfo::picNameID, picNameID);
    if (found == pictures.end()) {
        return;
    }
    found->isFinished = false;
    // Back to the default size, so that the next finish at any size counts as the largest again.
    found->sizeType = MyPictureInfo().sizeType;
    Save(0);
    DataEvents::Raise(GameResponse::Data::onDeletePicture, KestinGame::DeletePictureArgs{picNameID});
}

// Requires a loaded record and is meant for a finished picture: for an unfinished one
// HasBoardInProgress stays true whatever the progress.
void PlayerDataProxy::DeleteBoardInProgress(const std::string& picNameID) {
    auto& pictures = m_PlayerSaveData->myPictures;
    auto found = FindByName(pictures, &MyPictureInfo::picNameID, picNameID);
    if (found == pictures.end()) {
        return;
    }
    // Full progress is what ends the board: 0.4 becomes 1.0, which HasBoardInProgress no longer
    // counts. The tried size returns to the finished one, dropping the abandoned attempt.
    found->progress = 1.0f;
    found->trySizeType = found->sizeType;
    Save(0);
    DataEvents::Raise(GameResponse::Data::onDeletePicture, KestinGame::DeletePictureArgs{picNameID});
}

// Null for an empty name or no record, which callers must check. The pointer goes into the vector
// and holds only until another state is added.
MyPictureState* PlayerDataProxy::GetOrCreateState(const std::string& picNameID) {
    if (picNameID.empty() || !m_PlayerSaveData) {
        return nullptr;
    }
    auto& states = m_PlayerSaveData->myPictureStates;
    auto found = FindByName(states, &MyPictureState::picNameID, picNameID);
    if (found != states.end()) {
        return &*found;
    }
    Save(0);
    return &states.emplace_back(MyPictureState{picNameID, false, false});
}

bool PlayerDataProxy::IsPicUnlock(const std::string& picNameID) const {
    if (!m_PlayerSaveData) {
        return false;
    }
    const auto& states = m_PlayerSaveData->myPictureStates;
    auto found = FindByName(states, &MyPictureState::picNameID, picNameID);
    // A picture without a state entry counts as locked.
    return found != states.end() && found->unlock;
}

void PlayerDataProxy::UnlockPic(const std::string& picNameID) {
    MyPictureState* state = GetOrCreateState(picNameID);
    // A repeated unlock stops here, so onPicUnlocked is raised once per picture and not on each
    // call.
    if (state == nullptr || state->unlock) {
        return;
    }
    state->unlock = true;
    Save(0);
    DataEvents::Raise(GameResponse::Data::onPicUnlocked, KestinGame::PicUnlockedArgs{picNameID});
}

bool PlayerDataProxy::IsPictureHasRemoveWatermark(const std::string& picNameID) const {
    if (!m_PlayerSaveData) {
        return false;
    }
    const auto& states = m_PlayerSaveData->myPictureStates;
    auto found = FindByName(states, &MyPictureState::picNameID, picNameID);
    return found != states.end() && found->removeWatermark;
}

void PlayerDataProxy::RemovePicWatermark(const std::string& picNameID) {
    MyPictureState* state = GetOrCreateState(picNameID);
    // Works on a locked picture too: the entry made for it keeps unlock false.
    if (state == nullptr || state->removeWatermark) {
        return;
    }
    state->removeWatermark = true;
    Save(0);
    DataEvents::Raise(GameResponse::Data::onPicWatermarkRemoved,
                      KestinGame::PicWatermarkRemovedArgs{picNameID});
}

bool PlayerDataProxy::GetFeatureState(const std::string& featureId, FeatureStateType type) const {
    if (!m_PlayerSaveData) {
        return false;
    }
    const auto& states = m_PlayerSaveData->myFeatureStates;
    auto found = FindByName(states, &MyFeatureState::featureId, featureId);
    // An unknown theme answers false for each type, the same as a fresh entry would.
    return found != states.end() && found->GetState(type);
}

void PlayerDataProxy::SetFeatureState(const std::string& featureId, FeatureStateType type, bool value) {
    if (featureId.empty() || !m_PlayerSaveData) {
        return;
    }
    auto& states = m_PlayerSaveData->myFeatureStates;
    auto found = FindByName(states, &MyFeatureState::featureId, featureId);
    if (found == states.end()) {
        MyFeatureState made;
        made.featureId = featureId;
        states.push_back(made);
        // push_back may move the storage and invalidates the old end iterator, so the position is
        // taken again.
        found = states.end() - 1;
        Save(0);
    }
    // A new theme set to false matches its default: the entry is stored, but no event is raised.
    if (!found->SetState(type, value)) {
        return;
    }
    Save(0);
    DataEvents::Raise(GameResponse::Data::onFeatureStateChanged,
                      KestinGame::FeatureStateChangedArgs{featureId, type});
}

std::vector<std::string> PlayerDataProxy::GetAllMyFavouriteFeature() const {
    return m_PlayerSaveData ? m_PlayerSaveData->myFavouriteFeatures : std::vector<std::string>{};
}

bool PlayerDataProxy::RecordFavouriteFeature(const std::string& featureId) {
    // The record itself decides whether the list changed; a refused id causes neither a save nor
    // an event.
    if (!m_PlayerSaveData || !m_PlayerSaveData->RecordFavouriteFeature(featureId)) {
        return false;
    }
    Save(0);
    DataEvents::Raise(GameResponse::Data::onFavouriteFeatureStatusChanged,
                      KestinGame::FavouriteFeatureStatusChanged{featureId, true});
    return true;
}

bool PlayerDataProxy::RemoveFavouriteFeature(const std::string& featureId) {
    if (!m_PlayerSaveData || !m_PlayerSaveData->RemoveFavouriteFeature(featureId)) {
        return false;
    }
    Save(0);
    // The same event serves adding and removing; the flag tells them apart, false meaning removed.
    DataEvents::Raise(GameResponse::Data::onFavouriteFeatureStatusChanged,
                      KestinGame::FavouriteFeatureStatusChanged{featureId, false});
    return true;
}

bool PlayerDataProxy::IsExistFavouriteFeature(const std::string& featureId) const {
    return m_PlayerSaveData && m_PlayerSaveData->IsExistFavouriteFeature(featureId);
}

int PlayerDataProxy::GetAdGetGemRemainCount() const {
    return m_PlayerSaveData ? m_PlayerSaveData->adGetGemInfo.remainCount : 0;
}

bool PlayerDataProxy::ReduceWatchAdToGetGemCount() {
    // Keeps the count from going below zero: with 3 grants, three calls succeed and the fourth
    // fails until the next refill.
    if (!m_PlayerSaveData || m_PlayerSaveData->adGetGemInfo.remainCount <= 0) {
        return false;
    }
    --m_PlayerSaveData->adGetGemInfo.remainCount;
    Save(0);
    return true;
}

std::optional<LastPlayRecordInfo> PlayerDataProxy::GetLastPlayRecordInfo() const {
    // Empty without a record, and also while no puzzle outside the guide game has been recorded.
    return m_PlayerSaveData ? m_PlayerSaveData->lastPlayRecrod : std::nullopt;
}

}  // namespace PelkoParade::QD
