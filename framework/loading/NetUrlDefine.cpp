/*
 * Builds server and CDN addresses from runtime settings and from relative paths supplied by a
 * registered source. Hosts are read at each call, so nothing is cached here. The picture builders
 * all pass through PicUrl, which asks the source for a path, logs a warning when there is none and
 * otherwise wraps the path as a CDN address. SetAssetUrlSource has to run first, or each picture
 * and icon lookup ends in a warning and no URL.
 */
#include "framework/loading/NetUrlDefine.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace KavoFramWork {

namespace {

// Being weak, this does not keep the source alive; once its owner drops it, lock() gives null and
// the builders return none.
std::weak_ptr<const INetAssetUrlSource> gSource;

std::string Setting(const char* name, const char* fallback) {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    // The fallback also serves calls made while no runtime exists.
    return runtime != nullptr ? runtime->GetSettings().GetString(name, fallback) : fallback;
}

NetUrl CdnUrl(const std::string& relative) {
    // The content holds no host; with the CDN flag set, NetUrl puts protocol and CDN prefix in
    // front when the address is read.
    return NetUrl("/" + relative, true, true);
}

}  // namespace

std::string NetUrlDefine::prd_Url() {
    return std::string(kProtocolPrefixs) + Setting(kApiHostSetting, kDefaultApiHost) + "/lumo/{0}";
}

std::string NetUrlDefine::debug_Url() {
    return std::string(kProtocolPrefixs) + Setting(kApiHostSetting, kDefaultApiHost) + "/lumo9527/{0}";
}

std::string NetUrlDefine::pre_Url() {
    return debug_Url();
}

std::vector<std::string> NetUrlDefine::CDNUrlPrefixs() {
    return {Setting(kCdnBaseSetting, kDefaultCdnBase) + "/"};
}

void NetUrlDefine::SetAssetUrlSource(std::weak_ptr<const INetAssetUrlSource> source) {
    gSource = std::move(source);
}

std::shared_ptr<const INetAssetUrlSource> NetUrlDefine::Source() {
    return gSource.lock();
}

std::string NetUrlDefine::UrlFormat(const std::string& method, const std::string&, const std::string&) {
    std::string url = prd_Url();
    // The 3 is the length of "{0}", which prd_Url puts at the end: the method "list" turns
    // ".../lumo/{0}" into ".../lumo/list".
    url.replace(url.find("{0}"), 3, method);
    return url;
}

std::optional<NetUrl> NetUrlDefine::GetNetImageIconUrl(const std::string& imageNameID) {
    auto source = Source();
    std::optional<std::string> relative = source ? source->GetUiImageUrl(imageNameID) : std::nullopt;
    // A lost source, an unknown image and an empty path all end here with the same warning.
    if (!relative || relative->empty()) {
        Engine::Log::Warning(fmt::format("获取UI图标url失败, imageNameID = {0}", imageNameID));
        return std::nullopt;
    }
    return CdnUrl(*relative);
}

std::optional<NetUrl> NetUrlDefine::PicUrl(const std::string& picNameID, bool binFile,
                                           const std::string& subject) {
    // The shared pointer keeps the source alive until this call returns.
    auto source = Source();
    std::optional<std::string> relative;
    if (source) {
        relative = binFile ? source->GetBinUrl(picNameID) : source->GetThumbnailMediumUrl(picNameID);
    }
    // No value means that the source is gone or gave no entry for the picture; an empty path,
    // handled below, means that an entry came back without a usable path. The two are logged with
    // different texts.
    if (!relative) {
        Engine::Log::Warning(fmt::format("获取{0}url失败, 找不到图片{1}的数据", subject, picNameID));
        return std::nullopt;
    }
    if (relative->empty()) {
        if (binFile) {
            Engine::Log::Warning(fmt::format("获取{0}url失败, picName = {1}", subject, picNameID));
        } else {
            Engine::Log::Warning(
                fmt::format("获取图片的缩略图url失败, picName = {0}, isColorPic = False", picNameID));
        }
        return std::nullopt;
    }
    return CdnUrl(*relative);
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_NoPaintLow_Url(const std::string& picNameID) {
    return PicUrl(picNameID, false, "图片的缩略图");
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_NoPaintHigh_Url(const std::string& picNameID) {
    return PicUrl(picNameID, false, "图片的缩略图");
}

std::optional<NetUrl> NetUrlDefine::GetJigsawPic_PaintLow_Url(const std::string& picNameID) {
    return PicUrl(picNameID, false, "图片的缩略图");
}

std::optional<NetUrl> NetUrlDefine::GetJigsaw_JPIC_Url(const std::string& picNameID) {
    return PicUrl(picNameID, true, ".JPIC的");
}

std::optional<NetUrl> NetUrlDefine::GetJigsaw_J_Url(const std::string& picNameID) {
    return PicUrl(picNameID, true, ".J的");
}

std::optional<NetUrl> NetUrlDefine::GetInnerVideoUrl(const std::string&) {
    return std::nullopt;
}

}  // namespace KavoFramWork
