/*
 * Sends the content server's requests and turns its replies into records for the data layer. A
 * request operation builds its fields with MakeRequest and goes through LoadNetConfigData,
 * directly or with one resend, to LoadNetConfigDataCore, which refuses it or gives it to
 * NetLoader. Finish turns the download into a code and a response; on the way back the JSON is
 * parsed into a record, and the callback gets a code in either case. Replies also feed shared
 * state: the server state, the cooling of methods and the game's time.
 */
#include "data/net/NetHelper.h"

#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "data/net/ContentServerState.h"
#include "data/net/NetConfigDataJsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/tools/Debuger.h"
#include "framework/core/tools/TimeManager.h"
#include "framework/loading/NetLoader.h"
#include "framework/loading/NetRequestCoolManager.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/StringExtension.h"

namespace PelkoParade::QD {

using KavoFramWork::JsonData;
using KavoFramWork::LoadPriority;
using KavoFramWork::NetLoadRequest;
using KestinGame::GameResponse;

namespace {

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr long long kTicksAtUnixEpoch = 621355968000000000LL;
// One second holds 10,000,000 ticks of 100 nanoseconds.
constexpr long long kTicksPerSecond = 10000000LL;

// Calls the requester with a reply record between the data layer's event and the screens' one.
template <class Args, class Call>
void RaiseAround(const KavoFramWork::Action<std::shared_ptr<Args>>& first, const std::shared_ptr<Args>& args,
                 Call call, const KavoFramWork::Action<std::shared_ptr<Args>>& second) {
    // All three steps get the same args object, so what a listener of the first event changes in
    // it is seen by the callback and by the second event.
    first.Invoke(args);
    call();
    second.Invoke(args);
}

}  // namespace

// Zero-padded to a fixed width: 5 March 2024 gives "20240305".
std::string NetHelper::DateText(const DateTime& date) {
    return fmt::format("{:04}{:02}{:02}", date.Year(), date.Month(), date.Day());
}

std::string NetHelper::VerifyId() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Ticks of the local wall clock: the zone's offset, daylight saving included, is added to the
    // UTC time. One second after the Unix epoch in a zone one hour ahead, this is 10,000,000 +
    // 3600 * 10,000,000 + 621355968000000000 = 621356004010000000.
    long long ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100 +
        static_cast<long long>(local.tm_gmtoff) * kTicksPerSecond + kTicksAtUnixEpoch;
    return std::to_string(ticks);
}

std::shared_ptr<NetHelper::Request> NetHelper::MakeRequest(const std::string& method,
                                                           const std::string& version, ParamMap ownFields,
                                                           bool check, bool retry) {
    auto request = std::make_shared<Request>();
    request->method = method;
    request->version = version;
    request->params = NetParameterCtrl::Instance()->GetDefaultParam();
    // Own fields go behind the default ones. Nothing is replaced: a key that is in both lists
    // stays in the list twice.
    for (auto& field : ownFields) {
        request->params.push_back(std::move(field));
    }
    // The form is a snapshot of the fields at this point. A field added to params later does not
    // reach it.
    request->form = DicToPostForm(request->params);
    request->check = check;
    request->retry = retry;
    return request;
}

void NetHelper::RequestGallery(const DateTime& startDate, int picClassId, int, int, LoadType loadType,
                               GalleryCallback callback) {
    // The picture class is not among the fields sent; picClassId only travels with the callback,
    // so that the caller can tell which class an answer belongs to. The two unnamed numbers are
    // not used. Here verifyId is part of the form, unlike in RequestMultiPictureConfig.
    auto request = MakeRequest(
        "content", "", {{"puzzle_class", "0"}, {"origin", DateText(startDate)}, {"verifyId", VerifyId()}},
        false, loadType == LoadType::RefreshAll);
    LoadNetConfigData(request, [picClassId, loadType, callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType, picClassId, nullptr);
            return;
        }
        // This request has no resend, so a reply without JSON arrives here as null, gives no page
        // and ends as GameDataError.
        auto page = NetConfigDataJsonParser::ParseToGalleryItemList(response.jsonData.get());
        if (!page) {
            callback(NoReplyRecord(), picClassId, nullptr);
            return;
        }
        auto args = std::make_shared<KestinGame::FinishLoadNetPictureDataListArgs>();
        args->loadType = loadType;
        args->isEnd = page->isEnd;
        args->picClassId = picClassId;
        args->itemList = std::move(page->itemList);
        callback(NetLoadResponseType::Success, picClassId, args);
    });
}

void NetHelper::RequestDailyPictureList(const DateTime& startDate, const DateTime& endDate, LoadType loadType,
                                        DailyCallback callback) {
    // Only a full refresh asks the loader itself to retry. That is separate from the resend below,
    // which answers a download that succeeded but brought no JSON.
    auto request =
        MakeRequest("daily", "v1", {{"start_date", DateText(startDate)}, {"end_date", DateText(endDate)}},
                    false, loadType == LoadType::RefreshAll);
    LoadNetConfigDataWithAutoRetryOnce(request, [loadType, callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType, nullptr);
            return;
        }
        auto list = NetConfigDataJsonParser::ParseToDailyPicList(response.jsonData.get());
        if (!list) {
            callback(NoReplyRecord(), nullptr);
            return;
        }
        auto args = std::make_shared<KestinGame::FinishLoadDailyPictureListArgs>();
        args->isEnd = list->isEnd;
        args->loadType = loadType;
        args->picList = std::move(list->picList);
        callback(NetLoadResponseType::Success, args);
    });
}

void NetHelper::RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                          PictureConfigCallback callback) {
    // The names travel in one field: "a" and "b" give "a,b". The request is checked, so it may be
    // refused as cooling, and a reply without JSON starts the cooling.
    auto request = MakeRequest(
        "gItem", "v1", {{"items", KavoFramWork::ParseHelper::ParseListToString(picNames, ",")}}, true, false);
    // Added after the form was made: it names the download but is not sent.
    request->params.emplace_back("verifyId", VerifyId());
    LoadNetConfigDataWithAutoRetryOnce(request, [callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType, nullptr);
            return;
        }
        auto list = NetConfigDataJsonParser::ParseToPicList(response.jsonData.get());
        if (!list) {
            callback(NoReplyRecord(), nullptr);
            return;
        }
        auto args = std::make_shared<KestinGame::FinishLoadPictureConfigArgs>();
        args->picList = std::move(list->picList);
        // The record reaches the data layer's listeners before the callback, so a requester that
        // reads the stored pictures there finds the new ones handed over already.
        RaiseAround(
            GameResponse::NetLoad::onFinishLoadPictureConfig, args,
            [&] { callback(NetLoadResponseType::Success, args); },
            GameResponse::NetLoad::onAfterFinishLoadPictureConfig);
    });
}

void NetHelper::RequestFeatureConfig(int offset, LoadType loadType, CodeCallback callback) {
    auto request = MakeRequest("collection", "v1", {{"offset", std::to_string(offset)}}, false, true);
    LoadNetConfigDataWithAutoRetryOnce(request, [loadType, callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType);
            return;
        }
        auto list = NetConfigDataJsonParser::ParseToFeatureConfigList(response.jsonData.get());
        if (!list) {
            callback(NoReplyRecord());
            return;
        }
        // The callback of this request carries a code alone. The themes themselves reach their
        // users only through the two events, which are not raised when the request fails.
        auto args = std::make_shared<KestinGame::FinishLoadFeatureConfigArgs>();
        args->isEnd = list->isEnd;
        args->loadType = loadType;
        args->featureList = std::move(list->featureList);
        RaiseAround(
            GameResponse::NetLoad::onFinishLoadFeatureConfig, args,
            [&] { callback(NetLoadResponseType::Success); },
            GameResponse::NetLoad::onAfterFinishLoadFeatureConfig);
    });
}

void NetHelper::RequestTargetFeatureConfig(const std::string& featureId, CodeCallback callback) {
    auto request = MakeRequest("collectionItem", "v1", {{"feature_id", featureId}}, false, true);
    LoadNetConfigDataWithAutoRetryOnce(request, [callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType);
            return;
        }
        auto record = NetConfigDataJsonParser::ParseToTargetFeatureConfig(response.jsonData.get());
        if (!record) {
            callback(NoReplyRecord());
            return;
        }
        auto args = std::make_shared<KestinGame::FinishLoadTargetFeatureConfigArgs>();
        // A theme list is moved out of its record, but this single pointer is copied, so the
        // record and the args share the theme.
        args->featureConfig = record->featureConfig;
        RaiseAround(
            GameResponse::NetLoad::onFinishLoadTargetFeatureConfig, args,
            [&] { callback(NetLoadResponseType::Success); },
            GameResponse::NetLoad::onAfterFinishLoadTargetFeatureConfig);
    });
}

void NetHelper::RequestRemoteConfig(CodeCallback callback) {
    auto request = MakeRequest("config", "v1", {}, true, true);
    LoadNetConfigDataWithAutoRetryOnce(request, [callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType);
            return;
        }
        auto record = NetConfigDataJsonParser::ParseToGroupConfig(response.jsonData.get());
        if (!record) {
            callback(NoReplyRecord());
            return;
        }
        // Relies on a record existing only when there was JSON to read; the dereference must stay
        // behind the check above.
        Engine::Log::Info("ServerConfig ----> " + KavoFramWork::JsonHelper::Dump(*response.jsonData));
        auto args = std::make_shared<KestinGame::FinishLoadGroupConfigArgs>();
        args->globalConfig = std::move(record->globalConfig);
        RaiseAround(
            GameResponse::NetLoad::onFinishLoadGroupConfig, args,
            [&] { callback(NetLoadResponseType::Success); },
            GameResponse::NetLoad::onAfterFinishLoadGroupConfig);
    });
}

void NetHelper::RequestGroupId(GroupIdCallback callback) {
    auto request = MakeRequest("group", "v1", {{"cKey", kGroupRequestKey}}, false, false);
    // The one request here that sets its own priority and timeout. It also has neither the
    // loader's retry nor the resend, so one attempt decides it.
    request->priority = LoadPriority::Immediate2;
    request->timeout = KavoFramWork::NetLoadTimeoutInfo::FromStartTime(2);
    LoadNetConfigData(request, [callback](const NetDataLoadResponse& response) {
        if (response.resultType != NetLoadResponseType::Success) {
            callback(response.resultType, -1);
            return;
        }
        // -1 stands for "no group" throughout: a missing key, a value that is no number and a sent
        // -1 all end as GameDataError.
        int groupId = -1;
        const JsonData* reply = response.jsonData.get();
        if (reply != nullptr && reply->is_object() && reply->contains("groupId")) {
            const JsonData& value = reply->at("groupId");
            // The id may come as text or as a number. The text "7" is read as it is and the number
            // 7 is dumped to "7" first, so both give 7; true is dumped to "true" and falls back to
            // -1.
            groupId = KavoFramWork::ParseHelper::TryParseInt(
                value.is_string() ? value.get<std::string>() : value.dump(), -1);
        }
        if (groupId == -1) {
            callback(NoReplyRecord(), -1);
            return;
        }
        callback(NetLoadResponseType::Success, groupId);
    });
}

void NetHelper::RequestLanguageConfig(KestinGame::SystemLanguage, const std::string&, bool, CodeCallback) {}

void NetHelper::RequestBannerConfig(CodeCallback) {}

void NetHelper::LoadNetConfigData(std::shared_ptr<Request> request, DataCallback callback) {
    // Copied first, because the request is moved into the next call while the lambda still needs
    // the name for its log line.
    std::string method = request->method;
    LoadNetConfigDataCore(std::move(request), [method, callback](NetLoadResponseType code,
                                                                 std::shared_ptr<NetLoadResponse> response) {
        NetDataLoadResponse result;
        result.resultType = code;
        if (code == NetLoadResponseType::Success && response) {
            // The code can be Success while jsonData is null, when the download worked but its
            // body held no JSON object. Callers have to test both.
            result.jsonData = ParseToJson(response->data);
            result.costTime = response->costTime;
        } else {
            Engine::Log::Warning(fmt::format("NetHelper: {} answered {}", method, ToString(code)));
        }
        callback(result);
    });
}

void NetHelper::LoadNetConfigDataWithAutoRetryOnce(std::shared_ptr<Request> request, DataCallback callback) {
    // A resend happens only for Success without JSON; network failures go straight to the
    // callback. Finish turns that case into Unknown for checked requests, so in practice the
    // resend serves the unchecked ones.
    LoadNetConfigData(request, [request, callback](const NetDataLoadResponse& result) {
        if (result.resultType == NetLoadResponseType::Success && !result.jsonData) {
            Engine::Log::Warning(
                fmt::format("NetHelper: the data of {} failed; it is sent once more", request->method));
            // The plain callback is passed, not this lambda, which limits the request to two
            // sends. The second one goes through the refusals in LoadNetConfigDataCore again and
            // may end with NoNetwork, for example.
            LoadNetConfigData(request, callback);
            return;
        }
        callback(result);
    });
}

// The three refusals below call back before this method returns, so a caller must have its state
// ready before it asks.
void NetHelper::LoadNetConfigDataCore(std::shared_ptr<Request> request, ResponseCallback callback) {
    if (request->method.empty()) {
        callback(NetLoadResponseType::MethodIsNull, nullptr);
        return;
    }
    if (Engine::Application::GetInternetReachability() == Engine::NetworkReachability::NotReachable) {
        // Having no network counts as a failure in the server state; an empty method name or a
        // cooling method says nothing about the server and records nothing.
        ContentServerState::Record(false);
        callback(NetLoadResponseType::NoNetwork, nullptr);
        return;
    }
    // Only checked requests are refused while cooling, and only they start it, in Finish.
    if (request->check && KavoFramWork::NetRequestCoolManager::Instance()->CheckIsCool(request->method)) {
        callback(NetLoadResponseType::MethodIsCooling, nullptr);
        return;
    }
    // NetLoader takes verifyId apart from the form. If the key occurs more than once, the last
    // value counts. The list can be cleared afterwards because the body sent is the form, which
    // was built earlier.
    std::optional<std::string> verifyId;
    if (request->form) {
        for (const auto& [key, value] : request->params) {
            if (key == "verifyId") {
                verifyId = value;
            }
        }
        request->params.clear();
    }
    std::string url = KavoFramWork::NetUrlDefine::UrlFormat(request->method);
    // The fields travel in the form, so a question mark left at the end of the formatted address
    // has nothing to introduce: "host/daily?" becomes "host/daily".
    while (!url.empty() && url.back() == '?') {
        url.pop_back();
    }
    // A steady clock, so that a change of the device's time cannot distort the measured duration.
    auto started = std::chrono::steady_clock::now();
    Engine::Log::Info(fmt::format(
        "request time:{}, Url:{}",
        KavoFramWork::LocalTime::Format(std::chrono::system_clock::now(), "yyyy-MM-dd HH:mm:ss"), url));
    KavoFramWork::NetLoader::Instance()->LoadNetConfigData(
        KavoFramWork::NetUrl(url, false, false), request->form, verifyId, request->priority, request->timeout,
        request->retry,
        KavoFramWork::NetLoader::FinishCallback::From(
            [request, started, callback](const std::shared_ptr<NetLoadRequest>& download, int, int) {
                Finish(*request, *download, started, callback);
            }));
}

void NetHelper::Finish(const Request& request, const NetLoadRequest& download,
                       std::chrono::steady_clock::time_point started, const ResponseCallback& callback) {
    auto response = std::make_shared<NetLoadResponse>();
    response->error_code = -1;
    response->error_msg = download.error();
    // Stays Unknown for a failure that is neither a timeout nor a missing network.
    NetLoadResponseType code = NetLoadResponseType::Unknown;
    if (download.IsSuccess()) {
        std::string text(download.bytes().begin(), download.bytes().end());
        if (!text.empty() && download.IsEncrypt()) {
            // A reply that does not decrypt counts as a reply without a JSON object.
            text = KavoFramWork::StringExtension::DecryptServer(text).value_or(std::string());
        }
        NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(text, *response);
        // Success speaks of the download alone: an empty, undecryptable or non-JSON body keeps
        // this code and leaves the response without data. The resend depends on that.
        code = NetLoadResponseType::Success;
        KavoFramWork::Debuger::Log(fmt::format(
            "response time:{}, Success Txt:{}",
            KavoFramWork::LocalTime::Format(std::chrono::system_clock::now(), "yyyy-MM-dd HH:mm:ss"), text));
    } else if (download.faileReason() == KavoFramWork::LoadFailedReason::Timeout) {
        code = NetLoadResponseType::Timeout;
    } else if (download.faileReason() == KavoFramWork::LoadFailedReason::NoNet) {
        code = NetLoadResponseType::NoNetwork;
    }
    // Stricter than the code: a reply counts as good for the server state only when it brought
    // JSON.
    ContentServerState::Record(code == NetLoadResponseType::Success && response->data != nullptr);
    response->costTime =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Engine::Log::Info(fmt::format(
        "NetHelper: {} answered {} ({} bytes{}{}) in {:.0f} ms", request.method, ToString(code),
        download.bytes().size(), download.error().empty() ? "" : ", ", download.error(), response->costTime));
    // A checked reply without usable data becomes Unknown. Cooling starts before the callback, so
    // a caller that asks again from inside it gets MethodIsCooling if the method then counts as
    // cool. This path leaves the game's time as it was.
    if (code == NetLoadResponseType::Success && request.check &&
        CheckData(response.get()) == DataTag::Error) {
        KavoFramWork::NetRequestCoolManager::Instance()->RecordStartCooding(request.method);
        callback(NetLoadResponseType::Unknown, response);
        return;
    }
    // Before the callback, so that code run by it already works with the time of this reply.
    // Failed downloads pass here too, with a utcTime that no body has filled.
    KavoFramWork::TimeManager::Instance()->UpdateTime(response->utcTime);
    callback(code, response);
}

Engine::WebForm NetHelper::DicToPostForm(const ParamMap& params) {
    Engine::WebForm form;
    for (const auto& [key, value] : params) {
        form.AddField(key, value);
    }
    return form;
}

NetLoadResponseType NetHelper::NoReplyRecord() {
    // Finish has already recorded a reply with JSON as good; when no record can be made from it,
    // the failure is recorded after that.
    ContentServerState::Record(false);
    return NetLoadResponseType::GameDataError;
}

DataTag NetHelper::CheckData(const NetLoadResponse* response) {
    // An error_code of -1 means no error, the value Finish sets before it reads the body.
    if (response == nullptr || response->error_code != -1 || !response->data || response->data->is_null()) {
        return DataTag::Error;
    }
    // An empty object or array is Nothing, not Error, so "{}" passes the check in Finish and
    // starts no cooling.
    if (response->data->is_structured() && response->data->empty()) {
        return DataTag::Nothing;
    }
    return DataTag::Normal;
}

std::shared_ptr<JsonData> NetHelper::ParseToJson(std::shared_ptr<JsonData> value) {
    // Data that is itself JSON text inside a string is unwrapped once: the string "[1,2]" becomes
    // an array of two numbers. Anything else, null included, is handed on unchanged.
    if (!value || !value->is_string()) {
        return value;
    }
    // With exceptions off, text that is no JSON gives a discarded value instead of a throw, and
    // the original string is kept.
    JsonData parsed = JsonData::parse(value->get<std::string>(), nullptr, false);
    return parsed.is_discarded() ? value : std::make_shared<JsonData>(std::move(parsed));
}

}  // namespace PelkoParade::QD
