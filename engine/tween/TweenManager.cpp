/*
 * Steps the running tweens once a frame from a runtime hook that lives as long as the manager. Add
 * puts a tween in the main list, or in a waiting list while a step is walking the main one, and
 * Update merges the two before and after its walk. Kills and queries look through both lists, so a
 * tween added during a step is found as well. Nested tweens are passed over by steps, kills and
 * queries alike.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Engine {

TweenManager::TweenManager() : m_Runtime(&Runtime::Current()) {
    m_Hook = m_Runtime->AddFrameHook(FramePhase::AfterLateUpdate,
                                     [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    // The hook captured this, so it must go before the manager does; the remembered runtime is the
    // one it was added to.
    m_Runtime->RemoveFrameHook(m_Hook);
    // The run is ending: tweens die without callbacks, whose objects may be gone.
    for (auto& tween : m_Tweens) {
        tween->m_Killed = true;
    }
}

TweenManager& TweenManager::Current() {
    return Runtime::Current().GetService<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return;
    }
    if (m_Updating) {
        m_Added.push_back(std::move(tween));
    } else {
        m_Tweens.push_back(std::move(tween));
    }
}

void TweenManager::Update(float scaledSeconds, float unscaledSeconds) {
    MergeAdded();
    m_Updating = true;
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = m_Tweens[i];
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        // Tested before the playing check, so a paused tween whose target has died is dropped too.
        if (tween->HasDeadTarget()) {
            tween->m_Killed = true;  // its target is gone: stop without callbacks
            continue;
        }
        if (!tween->m_Playing) {
            continue;
        }
        // With 0.02 unscaled seconds and a time scale of 2, an unscaled tween advances 0.04 even
        // while scaled time stands at 0.
        const float seconds = (tween->IsUnscaled() ? unscaledSeconds : scaledSeconds) * tween->GetTimeScale();
        tween->Advance(seconds);
        if (tween->IsComplete()) {
            tween->MarkDead();
        }
    }
    m_Updating = false;
    // Dead tweens stay listed until here, because erasing during the walk would shift the indices
    // and make the count wrong.
    std::erase_if(m_Tweens, [](const std::shared_ptr<Tween>& tween) {
        return !tween->IsActive() || tween->IsNested();
    });
    // Tweens added during the walk join now but take their first step in the next Update.
    MergeAdded();
}

void TweenManager::MergeAdded() {
    if (m_Added.empty()) {
        return;
    }
    for (auto& tween : m_Added) {
        m_Tweens.push_back(std::move(tween));
    }
    m_Added.clear();
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // Matches are gathered before the first kill, so a callback that adds tweens cannot disturb
    // the loops over the lists.
    std::vector<std::shared_ptr<Tween>> matching;
    auto collect = [&](const std::vector<std::shared_ptr<Tween>>& list) {
        for (const auto& tween : list) {
            if (tween->IsActive() && !tween->IsNested() && match(*tween)) {
                matching.push_back(tween);
            }
        }
    };
    collect(m_Tweens);
    collect(m_Added);
    for (const auto& tween : matching) {
        tween->Kill(complete);
    }
    return static_cast<int>(matching.size());
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    // Without this, null would match the tweens that have no target.
    if (target == nullptr) {
        return 0;
    }
    return KillMatching([target](const Tween& tween) { return tween.GetTarget() == target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return KillMatching([&id](const Tween& tween) { return tween.GetId() == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target, bool onlyPlaying) const {
    auto found = [&](const std::vector<std::shared_ptr<Tween>>& list) {
        return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<Tween>& tween) {
            return tween->IsActive() && !tween->IsNested() && tween->GetTarget() == target &&
                   (!onlyPlaying || tween->IsPlaying());
        });
    };
    return target != nullptr && (found(m_Tweens) || found(m_Added));
}

std::size_t TweenManager::GetActiveCount() const {
    auto count = [](const std::vector<std::shared_ptr<Tween>>& list) {
        return std::count_if(list.begin(), list.end(), [](const std::shared_ptr<Tween>& tween) {
            return tween->IsActive() && !tween->IsNested();
        });
    };
    return static_cast<std::size_t>(count(m_Tweens) + count(m_Added));
}

}  // namespace Engine
