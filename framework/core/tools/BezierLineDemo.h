#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace KavoFramWork {

// A demonstration: a sprite that jumps along quadratic Bézier arcs from waypoint to waypoint,
// one jump per Space key or primary button press (one more queued while it is in the air).
class BezierLineDemo : public Engine::Behaviour {
public:
    enum class PlayerStatus { Stand = 0, Jump = 1 };

    static constexpr int m_pointDensity = 15;
    static constexpr float m_offsetParam0 = 140.0f;

    std::vector<Engine::Ref<Engine::RectTransform>> m_transList;
    std::vector<Engine::Vector2> m_pointList;
    PlayerStatus m_currentStatus = PlayerStatus::Stand;
    Engine::Ref<Engine::RectTransform> m_playerTrans;
    Engine::Ref<Engine::Image> m_playerImage;
    bool m_continueJump = false;
    bool m_doJump = false;
    int m_startIndex = 0;
    int m_targetIndex = 1;
    float m_progress = 0.0f;
    float m_step = 0.035f;
    std::vector<Engine::Ref<Engine::Sprite>> m_spriteList;

protected:
    void Start() override;
    void Update() override;

private:
    void JumpRequest();
    void LogicStep();
    void DisplayStep();
    Engine::Vector2 Waypoint(int index) const;
    int Next(int index) const;
};

}  // namespace KavoFramWork
