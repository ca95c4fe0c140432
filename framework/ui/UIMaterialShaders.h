#pragma once

namespace Engine {
class Material;
}  // namespace Engine

namespace KavoFramWork {

// The effects of the UI material components, registered with the engine on first use:
//   "Game/UI/UICornerRadius_Rectangle": the graphic's rect with rounded corners ("_CornerRadius",
//     a fraction of the rect's shorter side, at most half of it; "_CornerSmooth" softens the edge;
//     "_Aspect" (width / height, its inverse, 1, 1); keyword "USE_CORNER_MASK" with
//     "_CornerMaskValue" (bottom-left, top-left, top-right, bottom-right: 1 round, 0 square)), the
//     texture sampled through "_TexSampleST" (scale x, y, offset x, y);
//   "Game/UI/UIGray": the graphic in grey (its luminance), alpha kept;
//   "Game/UI/Scanline": a band of light ("_LightTex" across the band, "_ScanlineColor",
//     "_ScanScale" its strength, "_ScanRaio" its width as a fraction of the rect) that crosses
//     the graphic along "_GradientDirection" (x, y) as "_ScanlineSpeed" runs from 0 to 1.
// Each works for every graphic: sliced and filled images, raw images and text.
class UIMaterialShaders {
public:
    static constexpr const char* kCornerRadius = "Game/UI/UICornerRadius_Rectangle";
    static constexpr const char* kGray = "Game/UI/UIGray";
    static constexpr const char* kScanline = "Game/UI/Scanline";

    // A new material of one of the effects above (registering them first); null for another name.
    static Engine::Material* Create(const char* shaderName, const char* materialName);

private:
    static void Register();
};

}  // namespace KavoFramWork
