#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/kernel/Singleton.h"

namespace KestinGame {

// Stamps the watermark image into the bottom-right corner of a picture: 0.8 of its own size, its
// right edge 10 pixels from the picture's and its bottom edge 1 pixel above the picture's,
// alpha-blended. Main thread only.
class PaintWaterMarker final : public KavoFramWork::Singleton<PaintWaterMarker> {
public:
    static constexpr const char* kWaterMarkPath = "Effect/Texture/shuiyin";
    static constexpr float kSizeScale = 0.8f;
    static constexpr float kRightMargin = 10.0f;
    static constexpr float kBottomMargin = 1.0f;

    bool ShouldUseWaterMark() const { return m_UseWaterMark; }
    float GetSizeScale(int targetWidth) const;
    // The mark's rectangle in pixels (origin bottom-left) on a picture of the width.
    Engine::Rect CalcMarkPosRect(int targetWidth, int targetHeight);
    // The same for a mark of the size.
    static Engine::Rect CalcMarkPosRect(int targetWidth, Engine::Vector2 markSize);
    // Stamps the mark into the texture in place; nothing for no texture or no mark image.
    void PaintOnTexture2D(Engine::Texture2D* texture);
    // A new texture of the target with the mark; null for no target or no mark image.
    Engine::Texture2D* PaintFromRT(Engine::RenderTexture* target);
    // The mark image, loaded on first use in a run.
    Engine::Texture2D* GetWaterMark();

private:
    friend class KavoFramWork::Singleton<PaintWaterMarker>;
    PaintWaterMarker() = default;

    // Draws the source with the mark into a new temporary target of its size.
    Engine::RenderTexture* RenderWithMark(const Engine::Texture& source, Engine::Texture2D& mark);

    Engine::Ref<Engine::Texture2D> m_WaterMarkTex;
    bool m_UseWaterMark = true;
};

}  // namespace KestinGame
