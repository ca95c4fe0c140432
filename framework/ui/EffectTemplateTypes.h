#pragma once

namespace KavoFramWork {

// The UI framework's material effects, effect players, skin agents and reward items that
// templates can hold, with their settings (every key optional):
//   UICornerRadius_Rectangle: cornerRadius, smooth, cornerMask {enable, bottomLeft, topLeft,
//     topRight, bottomRight};
//   UIGray: useGray;
//   UIScanLine: lightTexture (a texture's resource path), color, scale, ratio, dir, startAmount,
//     endAmount;
//   BaseEffect: checkDisable, billboard, lifeTime; ScaleEffectTool: none;
//   UISkinAgent: skins [{skin (0..5), color}]; UISkinAgent_Active, UISkinAgent_Active_Pro: skins
//     [{skin, active}];
//   BaseRewardItem: itemType ("removeAds", "unlockAllPuzzles", "gems", "hints");
//   CSkeletonPlayer: loop.
class EffectTemplateTypes {
public:
    static void Register();

private:
    static void RegisterMaterials();
    static void RegisterPlayers();
    static void RegisterSkins();
};

}  // namespace KavoFramWork
