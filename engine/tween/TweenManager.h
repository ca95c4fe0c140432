#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace Engine {

// The running engine's tweens, advanced once per frame after the late updates. A per-run service.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the running engine.
    static TweenManager& Current();

    // Starts running a new tween from this frame's tween step on (the next one if it is running).
    void Add(std::shared_ptr<Tween> tween);
    // Advances every running tween by the frame's time.
    void Update(float scaledSeconds, float unscaledSeconds);
    // Kills the running tweens (sequences included) whose target is this object; returns how many.
    int KillByTarget(const Object* target, bool complete = false);
    // Kills the running tweens with this id; returns how many.
    int KillById(const std::string& id, bool complete = false);
    // Kills every running tween; returns how many.
    int KillAll(bool complete = false);
    // Whether a running tween animates this object (playing, or paused when not only playing).
    bool IsTweening(const Object* target, bool onlyPlaying = false) const;
    // Tweens alive, paused ones included, sequences counted once.
    std::size_t GetActiveCount() const;

    // The ease of value tweens that set none; out-quad unless changed.
    Ease GetDefaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }
    // The seed of the next shake's random points; each shake moves it on.
    std::uint32_t NextShakeSeed() { return m_ShakeSeed++; }
    void SetShakeSeed(std::uint32_t seed) { m_ShakeSeed = seed; }

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    void MergeAdded();

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    std::vector<std::shared_ptr<Tween>> m_Added;
    Runtime::HookId m_Hook = 0;
    Runtime* m_Runtime = nullptr;
    Ease m_DefaultEase = Ease::OutQuad;
    std::uint32_t m_ShakeSeed = 1;
    bool m_Updating = false;
};

}  // namespace Engine
