#pragma once

#include <string>

namespace KavoFramWork {

// The fixed paths of the built-in resources and the packaged asset bundles.
class ResourceDefine {
public:
    static constexpr const char* UIAtlasFolderPath = "UI/Arts/Atlas";
    static constexpr const char* SpriteAtlasPathInResources = "art/SpriteAtlas";
    static constexpr const char* Path_ConfigFileFolder_InResources = "Config";
    static constexpr const char* Path_ConfigFile_InResources = "Config/build_info_temp";

    // The app's read-only packaged-files folder, ending in "/".
    static std::string PackagedAssetsPath();
    // The packaged folder of the asset bundles, ending in "/".
    static std::string AssetBundleDataPath();
    // The name of the bundle folder, which is also the name of the manifest bundle.
    static std::string ManifestBundleName();
    // The file URL of a packaged path.
    static std::string MakePackagedAssetsUrl(const std::string& path);
};

}  // namespace KavoFramWork
