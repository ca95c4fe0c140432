#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Engine {

// A skeleton on a scene object: its data, pose and animation state, moved on every frame by the
// frame's time times its time scale, and drawn by the skeleton renderer on its object (added with
// it), whose sorting layer and order place it among the scene's renderers or inside a canvas. The
// scene and UI variants derive from it.
class SkeletonComponent : public Behaviour {
public:
    // Builds the skeleton and state for the data (null clears them), in the initial skin.
    void SetSkeletonData(SkeletonData* data);
    SkeletonData* GetSkeletonData() const { return m_Data.Get(); }
    bool IsValid() const { return static_cast<bool>(m_Data); }
    Skeleton& GetSkeleton() { return m_Skeleton; }
    AnimationState& GetAnimationState() { return m_State; }
    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // The skin chosen when the data is set; empty keeps the data's first skin.
    const std::string& GetInitialSkinName() const { return m_InitialSkin; }
    void SetInitialSkinName(std::string name) { m_InitialSkin = std::move(name); }
    // Advances the state by seconds (times the time scale), poses the skeleton and places its
    // bones; zero applies a newly set animation at once.
    void UpdateBy(float seconds);
    // The renderer that draws it; made on first use.
    SkeletonRenderer* GetRenderer();
    int GetSortingOrder() { return GetRenderer()->GetSortingOrder(); }
    void SetSortingOrder(int order) { GetRenderer()->SetSortingOrder(order); }

protected:
    void Awake() override { GetRenderer(); }
    void Update() override;
    // A new skeleton was built for the data.
    virtual void OnSkeletonBuilt() {}

private:
    Ref<SkeletonData> m_Data;
    Skeleton m_Skeleton;
    AnimationState m_State;
    std::string m_InitialSkin;
    float m_TimeScale = 1.0f;
};

}  // namespace Engine
