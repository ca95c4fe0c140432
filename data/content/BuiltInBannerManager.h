#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/content/NetBannerConfig.h"
#include "framework/core/kernel/Singleton.h"

namespace PelkoParade::QD {

// The banners built into the app: "Builtin/bannerConfig/config" lists them, and
// "Builtin/bannerConfig/ImageIcons/<picId>" holds each one's image, which is put in place as a
// UI image file. Main thread only.
class BuiltInBannerManager final : public KavoFramWork::Singleton<BuiltInBannerManager> {
public:
    static constexpr const char* kConfigPath = "Builtin/bannerConfig/config";
    static constexpr const char* kImageFolder = "Builtin/bannerConfig/ImageIcons/";

    // Reads the built-in list again: the banners whose type parses and whose image is in place,
    // in the reverse of the file's order; the kept records are announced in file order.
    void LoadFromFile();
    const std::vector<std::shared_ptr<NetBannerConfig>>& GetBuiltInConfigs() const { return builtInConfigs; }
    // Puts the banner image of the id in place unless it is there already; false when the id is
    // empty or unsafe, or the image is missing or cannot be written.
    static bool CopyNetImageIcons(const std::string& picId);

private:
    std::vector<std::shared_ptr<NetBannerConfig>> builtInConfigs;
};

}  // namespace PelkoParade::QD
