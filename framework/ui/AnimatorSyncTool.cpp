/*
 * Takes the start phase from the clock alone: a 2 s clip enabled at 7 s starts at 0.5, halfway
 * through.
 */
#include "framework/ui/AnimatorSyncTool.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace KestinGame::UI {

namespace {

constexpr float kShortestClip = 0.1f;

}  // namespace

void AnimatorSyncTool::OnEnable() {
    if (!m_animator || !m_clip) {
        return;
    }
    // The floor keeps a zero length out of the division.
    float length = std::max(m_clip->GetLength(), kShortestClip);
    m_animator->Play(m_clip->GetName(), 0, std::fmod(Engine::Time::GetTime(), length) / length);
}

}  // namespace KestinGame::UI
