/*
 * Draws a picture and the scaled mark into a temporary target of the picture's size, then copies
 * the pixels back into the same texture or out into a new one. Both ways share RenderWithMark and
 * release the temporary target once the copy is done. The mark's size and margins are fixed in
 * pixels, so it covers a larger share of a smaller picture.
 */
#include "services/export/PaintWaterMarker.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "framework/loading/TextureHelper.h"

namespace KestinGame {

float PaintWaterMarker::GetSizeScale(int) const {
    return kSizeScale;
}

Engine::Texture2D* PaintWaterMarker::GetWaterMark() {
    if (!m_WaterMarkTex) {
        // A load that finds nothing leaves the reference empty, so the next call tries again.
        m_WaterMarkTex = Engine::Resources::Load<Engine::Texture2D>(kWaterMarkPath);
    }
    return m_WaterMarkTex.Get();
}

Engine::Rect PaintWaterMarker::CalcMarkPosRect(int targetWidth, int) {
    Engine::Texture2D* mark = GetWaterMark();
    Engine::Vector2 size = mark != nullptr ? Engine::Vector2{static_cast<float>(mark->GetWidth()),
                                                             static_cast<float>(mark->GetHeight())}
                                           : Engine::Vector2{0, 0};
    return CalcMarkPosRect(targetWidth, size);
}

Engine::Rect PaintWaterMarker::CalcMarkPosRect(int targetWidth, Engine::Vector2 markSize) {
    // Example: a 200 x 50 mark on a picture 1024 wide becomes 160 x 40, with centre x 1024 - 10 -
    // 80 = 934. The rectangle then runs from x = 854 to 1014 and starts at y = 1.
    const float width = markSize.x * kSizeScale;
    const float height = markSize.y * kSizeScale;
    const float centreX = static_cast<float>(targetWidth) - kRightMargin - width / 2.0f;
    const float centreY = height / 2.0f + kBottomMargin;
    return Engine::Rect{centreX - width / 2.0f, centreY - height / 2.0f, width, height};
}

Engine::RenderTexture* PaintWaterMarker::RenderWithMark(const Engine::Texture& source,
                                                        Engine::Texture2D& mark) {
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    Engine::Rect pixels =
        CalcMarkPosRect(width, {static_cast<float>(mark.GetWidth()), static_cast<float>(mark.GetHeight())});
    // The draw takes its area as fractions of the picture, so the pixel rectangle is divided by
    // the picture's size: 854 of 1024 becomes about 0.834.
    Engine::Rect area{pixels.x / static_cast<float>(width), pixels.y / static_cast<float>(height),
                      pixels.width / static_cast<float>(width), pixels.height / static_cast<float>(height)};
    Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(width, height);
    KavoFramWork::TextureHelper::RenderPattern(target, &source, &mark, area);
    return target;
}

void PaintWaterMarker::PaintOnTexture2D(Engine::Texture2D* texture) {
    Engine::Texture2D* mark = GetWaterMark();
    if (texture == nullptr || mark == nullptr) {
        return;
    }
    Engine::RenderTexture* target = RenderWithMark(*texture, *mark);
    // ReadPixels is given no source and reads the active target. The previous one is put back
    // before the release, so that later drawing does not go to a released target.
    Engine::RenderTexture* previous = Engine::RenderTexture::GetActive();
    Engine::RenderTexture::SetActive(target);
    texture->ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())},
        0, 0);
    texture->Apply();
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(target);
}

Engine::Texture2D* PaintWaterMarker::PaintFromRT(Engine::RenderTexture* target) {
    Engine::Texture2D* mark = GetWaterMark();
    if (target == nullptr || mark == nullptr) {
        return nullptr;
    }
    Engine::RenderTexture* marked = RenderWithMark(*target, *mark);
    // The pixels must be copied before the target is released. Nothing here keeps the new texture,
    // so the caller has to destroy it.
    Engine::Texture2D* result = KavoFramWork::TextureHelper::CreateFrom(marked, true);
    Engine::RenderTexture::ReleaseTemporary(marked);
    return result;
}

}  // namespace KestinGame
