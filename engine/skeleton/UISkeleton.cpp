/*
 * Keeps the tint and starting animation on the component, so they outlast each rebuild of the
 * skeleton.
 */
#include "engine/skeleton/UISkeleton.h"

namespace Engine {

void UISkeleton::SetColor(Color color) {
    m_Color = color;
    GetSkeleton().SetColor(color);
}

void UISkeleton::OnSkeletonBuilt() {
    GetSkeleton().SetColor(m_Color);
    if (!m_StartingAnimation.empty() &&
        GetAnimationState().SetAnimation(0, m_StartingAnimation, m_StartingLoop)) {
        // A step of zero poses the skeleton now, without moving time on.
        UpdateBy(0.0f);
    }
}

}  // namespace Engine
