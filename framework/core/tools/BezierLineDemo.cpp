/*
 * Runs a small two-state machine that moves the player image between waypoints. Update turns input
 * into a JumpRequest, then LogicStep advances the jump and DisplayStep draws it from the indices,
 * status and progress. A press while standing sets m_doJump, and one in the air sets
 * m_continueJump, which is used up on landing.
 */
#include "framework/core/tools/BezierLineDemo.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/tools/BezierLine.h"

namespace KavoFramWork {

void BezierLineDemo::Start() {
    m_currentStatus = PlayerStatus::Stand;
    if (m_playerTrans && !m_transList.empty()) {
        m_playerTrans->SetAnchoredPosition(Waypoint(0));
    }
    m_doJump = false;
    m_continueJump = false;
    m_progress = 0.0f;
    m_startIndex = 0;
    m_targetIndex = 1;
    DisplayStep();
}

void BezierLineDemo::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) || Engine::Input::GetMouseButtonDown(0)) {
        JumpRequest();
    }
    LogicStep();
}

void BezierLineDemo::JumpRequest() {
    if (m_currentStatus == PlayerStatus::Stand) {
        m_doJump = true;
        m_targetIndex = Next(m_startIndex);
    } else {
        // A flag and not a counter, so several presses in the air still queue one jump.
        m_continueJump = true;
    }
}

void BezierLineDemo::LogicStep() {
    if (m_doJump) {
        if (m_currentStatus == PlayerStatus::Jump) {
            // Progress grows per update, not by elapsed time: at 0.035 a jump lands on the 29th
            // step.
            m_progress += m_step;
            if (m_progress >= 1.0f) {
                m_progress = 0.0f;
                m_currentStatus = PlayerStatus::Stand;
                m_doJump = false;
                // The landing waypoint becomes the new start, so progress 0 draws the player
                // exactly there.
                m_startIndex = m_targetIndex;
                m_targetIndex = Next(m_targetIndex);
            }
        } else {
            m_progress = 0.0f;
            m_currentStatus = PlayerStatus::Jump;
        }
        DisplayStep();
        // Still in the air, so a queued jump has to wait. On landing m_doJump is false and control
        // falls through to the queue.
        if (m_doJump) {
            return;
        }
    }
    if (m_continueJump) {
        m_continueJump = false;
        JumpRequest();
    }
}

void BezierLineDemo::DisplayStep() {
    if (!m_playerTrans || m_transList.empty()) {
        return;
    }
    Engine::Vector2 p0 = Waypoint(m_startIndex);
    Engine::Vector2 p2 = Waypoint(m_targetIndex);
    float facing = p2.x - p0.x > 0.0f ? 2.0f : -2.0f;
    m_playerTrans->SetLocalScale({facing, 2.0f, 2.0f});
    std::size_t spriteIndex = m_currentStatus == PlayerStatus::Jump ? 1 : 0;
    if (m_playerImage && spriteIndex < m_spriteList.size()) {
        m_playerImage->SetSprite(m_spriteList[spriteIndex].Get());
    }
    // The control point sits midway, 140 above the higher end. Between two ends at height 0 the
    // arc peaks at 70.
    Engine::Vector2 p1((p0.x + p2.x) / 2.0f, std::max(p0.y, p2.y) + m_offsetParam0);
    Engine::Vector3 point = BezierLine::CalcBezierPoint(p0, p1, p2, m_progress);
    m_playerTrans->SetAnchoredPosition(point.XY());
}

Engine::Vector2 BezierLineDemo::Waypoint(int index) const {
    const Engine::Ref<Engine::RectTransform>& waypoint = m_transList[static_cast<std::size_t>(index)];
    return waypoint ? waypoint->GetAnchoredPosition() : Engine::Vector2();
}

int BezierLineDemo::Next(int index) const {
    int count = static_cast<int>(m_transList.size());
    // Wraps from the last waypoint to the first; the count check avoids a modulo by zero.
    return count > 0 ? (index + 1) % count : 0;
}

}  // namespace KavoFramWork
