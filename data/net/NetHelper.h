#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/manager/NetLoadResponseType.h"
#include "data/net/DataTag.h"
#include "data/net/NetDataLoadResponse.h"
#include "data/net/NetLoadResponse.h"
#include "data/net/NetParameterCtrl.h"
#include "data/picture/DateTime.h"
#include "engine/net/WebForm.h"
#include "framework/core/events/FinishLoadDailyPictureListArgs.h"
#include "framework/core/events/FinishLoadNetPictureDataListArgs.h"
#include "framework/core/events/FinishLoadPictureConfigArgs.h"
#include "framework/core/events/LoadType.h"
#include "framework/core/events/SystemLanguage.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/NetLoadTimeoutInfo.h"

namespace PelkoParade::QD {

// The front of the content server: every request is a form POST of the common fields and the
// method's own to "/lumo/{method}", carried by the download engine; the finished download
// becomes a result code, the reply's JSON and, per method, a reply record and its hub events.
// Each callback runs exactly once (the language and banner requests excepted: they send nothing
// and never answer). Main thread only.
class NetHelper {
public:
    using ParamMap = NetParameterCtrl::ParamMap;
    using CodeCallback = std::function<void(NetLoadResponseType)>;
    using GalleryCallback = std::function<void(
        NetLoadResponseType, int, std::shared_ptr<KestinGame::FinishLoadNetPictureDataListArgs>)>;
    using DailyCallback =
        std::function<void(NetLoadResponseType, std::shared_ptr<KestinGame::FinishLoadDailyPictureListArgs>)>;
    using PictureConfigCallback =
        std::function<void(NetLoadResponseType, std::shared_ptr<KestinGame::FinishLoadPictureConfigArgs>)>;
    using GroupIdCallback = std::function<void(NetLoadResponseType, int)>;
    using DataCallback = std::function<void(const NetDataLoadResponse&)>;
    using ResponseCallback = std::function<void(NetLoadResponseType, std::shared_ptr<NetLoadResponse>)>;

    // The key the "group" request sends, shared with the server.
    static constexpr const char* kGroupRequestKey = "PLKO";

    // One request: what is sent and how the download engine carries it.
    struct Request {
        std::string method;
        std::string version;
        ParamMap params;
        std::optional<Engine::WebForm> form;
        KavoFramWork::LoadPriority priority = KavoFramWork::LoadPriority::Config;
        KavoFramWork::NetLoadTimeoutInfo timeout = KavoFramWork::NetLoadTimeoutInfo::None();
        bool check = false;  // a reply without a JSON object starts the method's cool-down
        bool retry = false;  // the engine repeats time-outs and unknown errors
    };

    // A gallery page older than the start date; the class id only travels back.
    static void RequestGallery(const DateTime& startDate, int picClassId, int offset, int finishedPicCount,
                               LoadType loadType, GalleryCallback callback);
    // The daily pictures from the end date to the start date.
    static void RequestDailyPictureList(const DateTime& startDate, const DateTime& endDate, LoadType loadType,
                                        DailyCallback callback);
    // The pictures of the names; raises onFinishLoadPictureConfig and its after-event.
    static void RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                          PictureConfigCallback callback);
    // A page of themes from the offset; raises onFinishLoadFeatureConfig and its after-event.
    static void RequestFeatureConfig(int offset, LoadType loadType, CodeCallback callback);
    // One theme; raises onFinishLoadTargetFeatureConfig and its after-event.
    static void RequestTargetFeatureConfig(const std::string& featureId, CodeCallback callback);
    // The group configuration; raises onFinishLoadGroupConfig and its after-event.
    static void RequestRemoteConfig(CodeCallback callback);
    // The user's group id; -1 unless Success.
    static void RequestGroupId(GroupIdCallback callback);
    // No language request exists: nothing is sent and the callback never runs.
    static void RequestLanguageConfig(KestinGame::SystemLanguage language, const std::string& version,
                                      bool force, CodeCallback callback);
    // No banner request exists: nothing is sent and the callback never runs.
    static void RequestBannerConfig(CodeCallback callback);

    // One attempt; jsonData is set on Success only.
    static void LoadNetConfigData(std::shared_ptr<Request> request, DataCallback callback);
    // The same, sent once more when a successful reply held no JSON object.
    static void LoadNetConfigDataWithAutoRetryOnce(std::shared_ptr<Request> request, DataCallback callback);
    // The sending core: answers at once for no method, no network or a cooling method.
    static void LoadNetConfigDataCore(std::shared_ptr<Request> request, ResponseCallback callback);

    // A form field per entry, in order.
    static Engine::WebForm DicToPostForm(const ParamMap& params);
    // Error for no response or no JSON data, Nothing for an empty object or array.
    static DataTag CheckData(const NetLoadResponse* response);
    // GameDataError, for a reply that yields no reply record: the server counts as not answering.
    static NetLoadResponseType NoReplyRecord();
    // A JSON text value parsed again (kept when that fails); any other value as it is.
    static std::shared_ptr<KavoFramWork::JsonData> ParseToJson(std::shared_ptr<KavoFramWork::JsonData> value);

private:
    static std::shared_ptr<Request> MakeRequest(const std::string& method, const std::string& version,
                                                ParamMap ownFields, bool check, bool retry);
    static void Finish(const Request& request, const KavoFramWork::NetLoadRequest& download,
                       std::chrono::steady_clock::time_point started, const ResponseCallback& callback);
    static std::string VerifyId();
    static std::string DateText(const DateTime& date);
};

}  // namespace PelkoParade::QD
