/*
 * Derives the paths of packaged files from the platform's folder layout. The bundle path builds on
 * the packaged path, and the URL helper adds only a scheme, so it expects a full path.
 */
#include "framework/loading/ResourceDefine.h"

#include "engine/platform/Application.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

std::string ResourceDefine::PackagedAssetsPath() {
    std::string folder = FileUtil::GetPackagedAssetsFolder();
    switch (Engine::Application::GetPlatform()) {
        case Engine::RuntimePlatform::IPhonePlayer:
            return folder + "/Raw/";
        case Engine::RuntimePlatform::Android:
            return folder + "!/assets/";
        default:
            return folder + "/";
    }
}

std::string ResourceDefine::AssetBundleDataPath() {
    return PackagedAssetsPath() + "AssetBundles/";
}

std::string ResourceDefine::ManifestBundleName() {
    return "AssetBundles";
}

std::string ResourceDefine::MakePackagedAssetsUrl(const std::string& path) {
    return (Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android ? "jar:file://"
                                                                                   : "file://") +
           path;
}

}  // namespace KavoFramWork
