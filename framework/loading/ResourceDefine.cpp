#include "framework/loading/ResourceDefine.h"

#include "engine/assets/Resources.h"

namespace KavoFramWork {

std::string ResourceDefine::PackagedAssetsPath() {
    return Engine::Resources::GetRoot() + "/";
}

std::string ResourceDefine::AssetBundleDataPath() {
    return PackagedAssetsPath() + "AssetBundles/";
}

std::string ResourceDefine::ManifestBundleName() {
    return "AssetBundles";
}

std::string ResourceDefine::MakePackagedAssetsUrl(const std::string& path) {
    return "file://" + path;
}

}  // namespace KavoFramWork
