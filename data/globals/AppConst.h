#pragma once

namespace PelkoParade::QD {

// Constants of the app.
struct AppConst {
    static constexpr int designWidth = 1080;
    static constexpr int designHeight = 1920;
    static constexpr int designWidth_Pad = 1536;
    static constexpr int designHeight_Pad = 1920;
    // Notch margins in canvas units.
    static constexpr float IphoneXInterval = 88.0f;
    static constexpr float IPhoneXTopDistance = 88.0f;
    static constexpr float IPhoneXBottomDistance = 88.0f;
    static constexpr const char* AcceptPrivacyKey = "HaveAcceptPrivacy";
    // The main scene loaded after the splash.
    static constexpr const char* RunningSceneName = "GameMain";
    static constexpr int markIsSmallRoom = 6;
    // The layer of tile colliders picked by touch, and the sorting layers of resting and lifted tiles.
    static constexpr const char* kJigsawTileLayerName = "JigsawTile";
    static constexpr const char* kSortingLayerName_Normal = "JigsawNormal";
    static constexpr const char* kSortingLayername_Front = "JigsawFront";
    // Preference keys of the two in-game guides and of the multi-select switch.
    static constexpr const char* guideSaveKey_gameViewOperate = "guideSaveKey_gameViewOperate";
    static constexpr const char* guideSaveKey_multiSelect = "guideSaveKey_multiSelect";
    static constexpr const char* multiSelectSwitch = "multiSelectSwitchSaveKey";
    // The built-in picture of the new-player guide.
    static constexpr const char* newGuideBuildInPicName = "sorvin_463Ueq_f4p";
    static constexpr const char* kAssetbundleExtension = ".aba";
};

}  // namespace PelkoParade::QD
