#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/loading/INetAssetUrlSource.h"
#include "framework/loading/NetUrl.h"

namespace KavoFramWork {

// The URLs the game needs and the download engine's fixed failure texts. The content server's
// base address is the setting "api-host", the CDN's the setting "cdn-base" (host[:port]).
class NetUrlDefine {
public:
    static constexpr const char* kApiHostSetting = "api-host";
    static constexpr const char* kCdnBaseSetting = "cdn-base";
    static constexpr const char* kDefaultApiHost = "127.0.0.1:8443";
    static constexpr const char* kDefaultCdnBase = "127.0.0.1:8080";

    static constexpr const char* kProtocolPrefixs_Http = "http://";
    static constexpr const char* kProtocolPrefixs = "https://";
    static constexpr bool kDebug = false;
    static constexpr const char* kAPIVersion = "1.0";

    static constexpr const char* UrlErrorStr = "url is null";
    static constexpr const char* AbortStr = "abort by logic";
    static constexpr const char* a404Before = "404 before";
    static constexpr const char* RequestTimeOutStr = "time out";
    static constexpr const char* AbortStrByEditor = "abort by editor";
    static constexpr const char* AssetBundleCreatError = "assetBundle creat error";
    static constexpr const char* NetError = "no internet connection";
    static constexpr const char* UnknowError = "unknow error";

    // "https://" + the content server's base address + "/lumo/{0}".
    static std::string prd_Url();
    // The same with "/lumo9527/{0}" (not used by the game).
    static std::string debug_Url();
    // The same as debug_Url (not used by the game).
    static std::string pre_Url();
    // The CDN prefixes: one, the CDN's base address followed by "/".
    static std::vector<std::string> CDNUrlPrefixs();
    // Sets where the URL builders find relative paths; held weakly.
    static void SetAssetUrlSource(std::weak_ptr<const INetAssetUrlSource> source);

    // The content server's URL of a method; the parameter text and the version are not used.
    static std::string UrlFormat(const std::string& method, const std::string& params = {},
                                 const std::string& version = {});
    // The CDN URL of a UI image; none (warned) when its path is unknown.
    static std::optional<NetUrl> GetNetImageIconUrl(const std::string& imageNameID);
    // The CDN URL of a picture's thumbnail; the three kinds share one URL.
    static std::optional<NetUrl> GetJigsawPic_NoPaintLow_Url(const std::string& picNameID);
    static std::optional<NetUrl> GetJigsawPic_NoPaintHigh_Url(const std::string& picNameID);
    static std::optional<NetUrl> GetJigsawPic_PaintLow_Url(const std::string& picNameID);
    // The CDN URL of a picture's data file.
    static std::optional<NetUrl> GetJigsaw_JPIC_Url(const std::string& picNameID);
    // The same URL under its other name.
    static std::optional<NetUrl> GetJigsaw_J_Url(const std::string& picNameID);
    // Always none.
    static std::optional<NetUrl> GetInnerVideoUrl(const std::string& videoName);

private:
    // The thumbnail or data-file URL; subject is what the warnings name, up to "url".
    static std::optional<NetUrl> PicUrl(const std::string& picNameID, bool binFile,
                                        const std::string& subject);
    static std::shared_ptr<const INetAssetUrlSource> Source();
};

}  // namespace KavoFramWork
