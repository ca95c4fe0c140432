#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonComponent.h"

namespace Engine {

// A skeleton drawn inside a UI canvas (by its renderer's sorting order), with a starting animation
// played when its data is set and a colour that tints it.
class UISkeleton final : public SkeletonComponent {
public:
    const std::string& GetStartingAnimation() const { return m_StartingAnimation; }
    // The animation played on track 0 when the data is set; empty plays none.
    void SetStartingAnimation(std::string name) { m_StartingAnimation = std::move(name); }
    bool GetStartingLoop() const { return m_StartingLoop; }
    void SetStartingLoop(bool loop) { m_StartingLoop = loop; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);

protected:
    void OnSkeletonBuilt() override;

private:
    std::string m_StartingAnimation;
    bool m_StartingLoop = false;
    Color m_Color = Color::White();
};

}  // namespace Engine
