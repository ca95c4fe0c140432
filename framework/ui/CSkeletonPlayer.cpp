/*
 * Plays skeleton animations through a UI skeleton, a scene skeleton or both on the same object.
 * Initialisation gathers animation and skin names, hooks the completion and event listeners and
 * notes the normal time scale; a play request made earlier is stored and replayed from Awake. Most
 * playback goes through the current animation name and the Loop flag, which the Play overloads set
 * before the shared Play(reset) applies them to each skeleton present. Queries and pausing use one
 * governing skeleton, the UI one if it was set up.
 */
#include "framework/ui/CSkeletonPlayer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace KavoFramWork {

namespace {

// Beyond this share of the current animation a skin change shows its last pose.
constexpr float kNearTheEnd = 0.95f;

// Missing data or an unknown animation gives 0, which SetSkin relies on to avoid dividing by it.
float DurationIn(const Engine::SkeletonComponent* component, const std::string& name) {
    const Engine::SkeletonData* data = component != nullptr ? component->GetSkeletonData() : nullptr;
    const Engine::SkeletonAnimation* animation = data != nullptr ? data->FindAnimation(name) : nullptr;
    return animation != nullptr ? animation->GetDuration() : 0.0f;
}

}  // namespace

void CSkeletonPlayer::Awake() {
    InitIfNeed();
    // Replays a request that Play stored before the names were known. The name goes first, because
    // Play starts whatever animation is current.
    if (_haveInit && _doPlayWhenInited) {
        SetAnimationByStr(_doPlayWhenInited_record_name);
        Play(_doPlayWhenInited_record_reset);
    }
}

void CSkeletonPlayer::OnDestroy() {
    StopListening();
}

void CSkeletonPlayer::StopListening() {
    for (auto& [component, id] : m_Listening) {
        // A component may have been destroyed before this one, so its listener is removed only
        // while it still lives.
        if (component) {
            component->GetAnimationState().RemoveListener(id);
        }
    }
    m_Listening.clear();
}

void CSkeletonPlayer::InitIfNeed() {
    // A failed setup leaves the flag false, so the next call tries again.
    if (!_haveInit) {
        _haveInit = SetUp();
    }
}

// Appends to the name lists, so with two skeletons the UI names come first and the current
// animation stays the first UI one, while DefaultTimeScale ends up as the scene skeleton's.
// Without any name it fails before listeners are added.
bool CSkeletonPlayer::CollectNames(Engine::SkeletonComponent& component) {
    if (const Engine::SkeletonData* data = component.GetSkeletonData()) {
        for (const Engine::SkeletonAnimation& animation : data->GetAnimations()) {
            _aniNameList.push_back(animation.GetName());
        }
        for (const Engine::SkeletonData::Skin& skin : data->GetSkins()) {
            _skinNameList.push_back(skin.name);
        }
    }
    if (_aniNameList.empty()) {
        Engine::Log::Warning("CSkeletonPlayer: the skeleton file of " + GetSceneObject()->GetName() +
                             " has no animation");
        return false;
    }
    _curAniName = _aniNameList.front();
    Listen(component);
    DefaultTimeScale = component.GetTimeScale();
    return true;
}

bool CSkeletonPlayer::SetUp() {
    // The lists are appended to and listeners added further on, so a repeated setup has to start
    // empty to avoid duplicates.
    _aniNameList.clear();
    _skinNameList.clear();
    StopListening();
    m_uiAnimPlayer = GetComponent<Engine::UISkeleton>();
    m_sceneAnimPlayer = GetComponent<Engine::SceneSkeleton>();
    if (Engine::UISkeleton* ui = m_uiAnimPlayer.Get()) {
        if (!CollectNames(*ui)) {
            return false;
        }
        _isUI = true;
    }
    // A scene skeleton without data is passed over and does not make the setup fail.
    if (Engine::SceneSkeleton* scene = m_sceneAnimPlayer.Get();
        scene != nullptr && scene->GetSkeletonData() != nullptr) {
        return CollectNames(*scene);
    }
    return true;
}

// Each listener id is stored with its component, so that StopListening can remove it from the
// right animation state. The lambdas hold a Ref because the state may still call them after this
// player is gone.
void CSkeletonPlayer::Listen(Engine::SkeletonComponent& component) {
    Engine::Ref<CSkeletonPlayer> self(this);
    Engine::AnimationState& state = component.GetAnimationState();
    m_Listening.emplace_back(&component, state.AddCompleteListener([self](Engine::TrackEntry&) {
        if (self) {
            self->OnComplete();
        }
    }));
    m_Listening.emplace_back(
        &component, state.AddEventListener([self](Engine::TrackEntry&, const Engine::SkeletonEvent& event) {
            if (self) {
                self->OnUserEvent(event.name);
            }
        }));
}

void CSkeletonPlayer::ForEachPlayer(const std::function<void(Engine::SkeletonComponent&)>& action) {
    if (Engine::UISkeleton* ui = m_uiAnimPlayer.Get()) {
        action(*ui);
    }
    if (Engine::SceneSkeleton* scene = m_sceneAnimPlayer.Get()) {
        action(*scene);
    }
}

Engine::SkeletonComponent* CSkeletonPlayer::Governing() const {
    if (_isUI) {
        return m_uiAnimPlayer.Get();
    }
    return m_sceneAnimPlayer.Get();
}

void CSkeletonPlayer::OnComplete() {
    // The callback is taken out and cleared before it runs, so it can start another animation with
    // its own callback without that one being wiped. It also means a looping animation reports
    // only its first completed pass.
    std::function<void()> action = std::move(act_complete);
    act_complete = nullptr;
    if (action) {
        action();
    }
}

void CSkeletonPlayer::OnUserEvent(const std::string& name) {
    if (!_dic_events) {
        return;
    }
    if (auto found = _dic_events->find(name); found != _dic_events->end()) {
        found->second->Invoke();
    }
}

void CSkeletonPlayer::Play(bool reset) {
    // Too early to play: the request and its reset flag are kept for Awake. Loop and the
    // completion callback need no such copy, as the overloads have already stored them in their
    // members.
    if (!_haveInit) {
        _doPlayWhenInited = true;
        _doPlayWhenInited_record_reset = reset;
        return;
    }
    ForEachPlayer([this, reset](Engine::SkeletonComponent& component) {
        if (reset) {
            component.GetSkeleton().SetToSetupPose();
        }
        // Old tracks are cleared so that nothing from the previous animation blends in or keeps
        // playing.
        component.GetAnimationState().ClearTracks();
        component.GetAnimationState().SetAnimation(0, _curAniName, Loop);
        // A zero-length update applies the new pose now, without advancing time.
        component.UpdateBy(0.0f);
    });
    _doPlayWhenInited = false;
}

void CSkeletonPlayer::Play(bool loop, bool reset) {
    Loop = loop;
    Play(reset);
}

void CSkeletonPlayer::Play(int index, bool loop, bool reset) {
    Loop = loop;
    SetAnimationByIndex(index);
    Play(reset);
}

void CSkeletonPlayer::Play(const std::string& name, bool loop, bool reset) {
    Loop = loop;
    SetAnimationByStr(name);
    Play(reset);
}

void CSkeletonPlayer::Play(const std::string& name, std::function<void()> onComplete, bool loop) {
    // Replaces any callback still pending; it stays set until an animation completes or another
    // call replaces it.
    act_complete = std::move(onComplete);
    Loop = loop;
    SetAnimationByStr(name);
    Play(true);
}

bool CSkeletonPlayer::ExistsAni(const std::string& name) const {
    return std::find(_aniNameList.begin(), _aniNameList.end(), name) != _aniNameList.end();
}

void CSkeletonPlayer::SetAnimationByStr(const std::string& name) {
    if (!_haveInit) {
        _doPlayWhenInited_record_name = name;  // the names are not known before initialisation
        return;
    }
    // An unknown name is ignored, so a following Play runs the animation that was current before.
    if (!ExistsAni(name)) {
        return;
    }
    _curAniName = name;
    if (Engine::UISkeleton* ui = m_uiAnimPlayer.Get()) {
        ui->SetStartingAnimation(name);
    }
}

void CSkeletonPlayer::SetAnimationByIndex(int index) {
    if (index >= 0 && index < static_cast<int>(_aniNameList.size())) {
        _curAniName = _aniNameList[static_cast<std::size_t>(index)];
    }
}

float CSkeletonPlayer::GetAnimationDurationByStr(const std::string& name) const {
    return DurationIn(Governing(), name);
}

float CSkeletonPlayer::GetAnimationDurationByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_aniNameList.size())) {
        return 0.0f;
    }
    return GetAnimationDurationByStr(_aniNameList[static_cast<std::size_t>(index)]);
}

// Shows a fixed moment of an animation by posing the skeletons directly, without starting a track.
// Returns false for an unknown name and changes nothing then.
bool CSkeletonPlayer::PoseWithAnimation(const std::string& name, float seconds) {
    if (!ExistsAni(name)) {
        return false;
    }
    _curAniName = name;
    ForEachPlayer([&name, seconds](Engine::SkeletonComponent& component) {
        component.GetSkeleton().PoseWithAnimation(name, seconds);
        // Bone world transforms are derived from the local pose, so they are recomputed after it
        // changes.
        component.GetSkeleton().UpdateWorldTransform();
    });
    return true;
}

void CSkeletonPlayer::PlayAnimationSegement(const std::string& name, float startSeconds,
                                            std::function<void()> onFinished) {
    // An animation that does not exist counts as finished, so a caller that waits for onFinished
    // can go on.
    if (!ExistsAni(name)) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    _curAniName = name;
    ForEachPlayer([&name, startSeconds](Engine::SkeletonComponent& component) {
        component.GetSkeleton().SetToSetupPose();
        // Played once whatever Loop says; the Loop member itself is left unchanged for later
        // calls.
        if (auto entry = component.GetAnimationState().SetAnimation(0, name, false)) {
            entry->SetAnimationStart(startSeconds);
        }
    });
    // Overwrites the pending callback, even with null.
    act_complete = std::move(onFinished);
}

void CSkeletonPlayer::SetSkin(int index) {
    if (index >= 0 && index < static_cast<int>(_skinNameList.size())) {
        SetSkin(_skinNameList[static_cast<std::size_t>(index)]);
    }
}

// Changes the skin on each skeleton and carries on from about the same point of the current
// animation. An unknown skin, or no governing skeleton, changes nothing.
void CSkeletonPlayer::SetSkin(const std::string& name) {
    Engine::SkeletonComponent* governing = Governing();
    const Engine::SkeletonData* data = governing != nullptr ? governing->GetSkeletonData() : nullptr;
    if (data == nullptr || data->FindSkin(name) == nullptr) {
        return;
    }
    float duration = DurationIn(governing, _curAniName);
    // At 1.0 of 2.0 seconds the phase is 0.5, so the animation restarts from 0.5 * 2.0 = 1.0
    // second. At 1.95 seconds it is 0.975, above the limit, so the last pose is shown instead.
    float phase = duration > 0.0f ? governing->GetSkeleton().GetTime() / duration : 0.0f;
    ForEachPlayer([&name](Engine::SkeletonComponent& component) {
        component.GetSkeleton().SetSkin(name);
        // The slots still hold attachments from the former skin until they are reset to the setup
        // pose.
        component.GetSkeleton().SetSlotsToSetupPose();
    });
    if (phase > kNearTheEnd) {
        PoseWithAnimation(_curAniName, duration);
    } else {
        PlayAnimationSegement(_curAniName, phase * duration, nullptr);
    }
}

// Freezes the governing skeleton by time scale, so its track and position stay in place for
// Resume.
void CSkeletonPlayer::Pause() {
    if (Engine::SkeletonComponent* governing = Governing()) {
        governing->SetTimeScale(0.0f);
    }
}

void CSkeletonPlayer::Resume() {
    if (Engine::SkeletonComponent* governing = Governing()) {
        governing->SetTimeScale(DefaultTimeScale);
    }
}

void CSkeletonPlayer::SetTimeScale(float scale) {
    ForEachPlayer([scale](Engine::SkeletonComponent& component) { component.SetTimeScale(scale); });
}

// Returns to the start of the current animation and freezes there. Play does not restore the time
// scale, so Resume or SetTimeScale must follow before anything moves again.
void CSkeletonPlayer::Stop() {
    if (!_haveInit) {
        return;
    }
    ForEachPlayer([this](Engine::SkeletonComponent& component) {
        component.GetSkeleton().SetToSetupPose();
        component.GetAnimationState().ClearTracks();
        component.GetAnimationState().SetAnimation(0, _curAniName, Loop);
        component.SetTimeScale(0.0f);
        // Applies the first pose at once; with the time scale at 0, no later update would advance
        // it.
        component.UpdateBy(0.0f);
    });
}

void CSkeletonPlayer::SetToSetupPose() {
    ForEachPlayer([](Engine::SkeletonComponent& component) { component.GetSkeleton().SetToSetupPose(); });
}

// Prepares a section of an animation on the governing skeleton and leaves it paused at component
// level; Resume sets it going. An unknown name prepares the current animation instead.
void CSkeletonPlayer::SetToTime(const std::string& name, float startSeconds, float endSeconds) {
    Engine::SkeletonComponent* governing = Governing();
    if (governing == nullptr) {
        return;
    }
    governing->SetTimeScale(DefaultTimeScale);
    Loop = false;
    SetAnimationByStr(name);
    Play(true);
    Pause();
    // The range is set after Play because Play creates a new track entry, which would not carry
    // over limits set earlier.
    if (auto entry = governing->GetAnimationState().GetCurrent(0)) {
        entry->SetAnimationStart(startSeconds);
        // An end of 0 or less keeps the entry's own end.
        if (endSeconds > 0.0f) {
            entry->SetAnimationEnd(endSeconds);
        }
    }
    governing->GetAnimationState().SetTimeScale(DefaultTimeScale);
}

void CSkeletonPlayer::SetOrderInLayer(int order) {
    if (Engine::SceneSkeleton* scene = m_sceneAnimPlayer.Get()) {
        scene->SetSortingOrder(order);
    }
}

void CSkeletonPlayer::SetColor(Engine::Color color) {
    // The UI skeleton is tinted through its component, the scene one through the skeleton inside
    // it.
    if (Engine::UISkeleton* ui = m_uiAnimPlayer.Get()) {
        ui->SetColor(color);
    }
    if (Engine::SceneSkeleton* scene = m_sceneAnimPlayer.Get()) {
        scene->GetSkeleton().SetColor(color);
    }
}

void CSkeletonPlayer::AddEventListener(const std::string& name, EventAction action) {
    if (!_dic_events) {
        _dic_events = std::make_unique<std::map<std::string, std::unique_ptr<Action<>>>>();
    }
    // Indexing the map creates an empty slot for a new name, which the check below fills. Further
    // actions under the same name join that chain, and OnUserEvent invokes them together.
    std::unique_ptr<Action<>>& chain = (*_dic_events)[name];
    if (!chain) {
        chain = std::make_unique<Action<>>();
    }
    chain->Add(std::move(action));
}

// Drops the whole chain for the name, while the overload below takes out a single action and keeps
// the others.
void CSkeletonPlayer::RemoveEventListener(const std::string& name) {
    if (_dic_events) {
        _dic_events->erase(name);
    }
}

void CSkeletonPlayer::RemoveEventListener(const std::string& name, const EventAction& action) {
    if (!_dic_events) {
        return;
    }
    if (auto found = _dic_events->find(name); found != _dic_events->end()) {
        found->second->Remove(action);
    }
}

}  // namespace KavoFramWork
