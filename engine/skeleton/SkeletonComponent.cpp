/*
 * Ties shared skeleton data to one live pose: setting the data rebuilds the skeleton and its
 * animation state together, and each frame advances the state, writes it into the skeleton and
 * then places the bones.
 */
#include "engine/skeleton/SkeletonComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {

void SkeletonComponent::SetSkeletonData(SkeletonData* data) {
    m_Data = Ref<SkeletonData>(data);
    m_Skeleton = Skeleton(data);
    m_State = AnimationState(data);
    if (!m_InitialSkin.empty()) {
        m_Skeleton.SetSkin(m_InitialSkin);
    }
    // The hook runs last, so an override already finds the new skeleton, state and skin; clearing
    // the data skips it.
    if (data != nullptr) {
        OnSkeletonBuilt();
    }
}

void SkeletonComponent::Update() {
    UpdateBy(Time::DeltaTime());
}

void SkeletonComponent::UpdateBy(float seconds) {
    if (!m_Data) {
        return;
    }
    // The same scaled step drives both state and skeleton. World transforms come last because they
    // are worked out from the pose just applied.
    const float scaled = seconds * m_TimeScale;
    m_State.Update(scaled);
    m_State.Apply(m_Skeleton);
    m_Skeleton.Update(scaled);
    m_Skeleton.UpdateWorldTransform();
}

SkeletonRenderer* SkeletonComponent::GetRenderer() {
    return GetSceneObject()->GetOrAddComponent<SkeletonRenderer>();
}

}  // namespace Engine
