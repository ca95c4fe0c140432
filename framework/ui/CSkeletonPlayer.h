#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SceneSkeleton.h"
#include "engine/skeleton/UISkeleton.h"
#include "framework/core/kernel/Action.h"

namespace KavoFramWork {

// The one player of skeletal animations for the screens: beside a UI skeleton, a scene skeleton
// or both (the UI one governs durations, skins and pause), it collects the animation and skin
// names and offers play, pause, stop, poses at a time, segments with a completion, skins and
// named user events. A play asked for before it could initialise runs once it does.
class CSkeletonPlayer final : public Engine::Behaviour {
public:
    using EventAction = Action<>::Handler;

    bool Loop = false;

    float GetDefaultTimeScale() const { return DefaultTimeScale; }
    const std::vector<std::string>& AnimationNameList() const { return _aniNameList; }
    const std::vector<std::string>& SkinNameList() const { return _skinNameList; }
    const std::string& CurAniName() const { return _curAniName; }
    bool IsInit() const { return _haveInit; }
    Engine::UISkeleton* UIAnimPlayer() const { return m_uiAnimPlayer.Get(); }
    Engine::SceneSkeleton* SceneAnimPlayer() const { return m_sceneAnimPlayer.Get(); }

    // Runs the set-up unless done; done only once it succeeds.
    void Init() { InitIfNeed(); }
    void InitIfNeed();

    // Plays the current animation on track 0 (from the setup pose with reset).
    void Play(bool reset);
    void Play(bool loop, bool reset);
    void Play(int index, bool loop, bool reset);
    void Play(const std::string& name, bool loop, bool reset);
    // Plays the named animation from the setup pose and calls onComplete once when it completes.
    void Play(const std::string& name, std::function<void()> onComplete, bool loop);

    // Known names and indices only; others change nothing.
    void SetAnimationByStr(const std::string& name);
    void SetAnimationByIndex(int index);
    bool ExistsAni(const std::string& name) const;
    // Seconds; 0 for an unknown animation.
    float GetAnimationDurationByStr(const std::string& name) const;
    float GetAnimationDurationByIndex(int index) const;
    // Poses every skeleton with the animation at the time without playing; false for an unknown one.
    bool PoseWithAnimation(const std::string& name, float seconds);
    // Plays the animation once from the start time and calls onFinished when it completes (at once
    // for an unknown name).
    void PlayAnimationSegement(const std::string& name, float startSeconds, std::function<void()> onFinished);
    void SetSkin(int index);
    // Changes the skin and keeps the current animation's phase.
    void SetSkin(const std::string& name);
    void Pause();
    void Resume();
    void SetTimeScale(float scale);
    // The current animation's first pose, frozen.
    void Stop();
    void SetToSetupPose();
    // Plays the named animation between the times, paused until Resume.
    void SetToTime(const std::string& name, float startSeconds, float endSeconds);
    void SetOrderInLayer(int order);
    void SetColor(Engine::Color color);
    void ClearCompleteAct() { act_complete = nullptr; }

    void AddEventListener(const std::string& name, EventAction action);
    void RemoveEventListener(const std::string& name);
    void RemoveEventListener(const std::string& name, const EventAction& action);
    void RemoveAllEventListener() { _dic_events.reset(); }

protected:
    void Awake() override;
    void OnDisable() override { ClearCompleteAct(); }
    void OnDestroy() override;

private:
    bool SetUp();
    bool CollectNames(Engine::SkeletonComponent& component);
    void Listen(Engine::SkeletonComponent& component);
    void StopListening();
    void ForEachPlayer(const std::function<void(Engine::SkeletonComponent&)>& action);
    Engine::SkeletonComponent* Governing() const;
    void OnComplete();
    void OnUserEvent(const std::string& name);

    float DefaultTimeScale = 1.0f;
    std::function<void()> act_complete;
    bool _haveInit = false;
    bool _doPlayWhenInited = false;
    bool _doPlayWhenInited_record_reset = false;
    std::string _doPlayWhenInited_record_name;
    bool _isUI = false;
    std::vector<std::string> _aniNameList;
    std::vector<std::string> _skinNameList;
    std::unique_ptr<std::map<std::string, std::unique_ptr<Action<>>>> _dic_events;
    std::string _curAniName;
    Engine::Ref<Engine::UISkeleton> m_uiAnimPlayer;
    Engine::Ref<Engine::SceneSkeleton> m_sceneAnimPlayer;
    std::vector<std::pair<Engine::Ref<Engine::SkeletonComponent>, Engine::AnimationState::ListenerId>>
        m_Listening;
};

}  // namespace KavoFramWork
