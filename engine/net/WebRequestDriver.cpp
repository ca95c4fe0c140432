/*
 * Carries web requests from their start to their callbacks. Start sorts a request by URL scheme
 * into a curl transfer or a file read and records it in m_Running; once per frame Pump drives
 * libcurl, gathers the entries that are over and ends them. A successful texture request stays in
 * m_Running for a second stage, its decode, before it finishes. A finishing request leaves
 * m_Running first, then receives its result and has its callbacks queued, and Pump runs those as
 * its last step.
 */
#include "engine/net/WebRequestDriver.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/FileTransfer.h"
#include "engine/net/TextureDecodeJob.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// curl_global_init has to come before other libcurl use, and call_once keeps it to a single run
// however many drivers are made.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

WebResponse Failure(WebRequestError error, std::string detail = {}) {
    WebResponse response;
    response.error = error;
    response.errorText = WebRequestErrorText(error);
    response.errorDetail = std::move(detail);
    return response;
}

}  // namespace

WebRequestDriver::WebRequestDriver()
    : m_Runtime(&Runtime::Current()),
      m_PaceToWallClock(!m_Runtime->GetClock().IsReal() && m_Runtime->GetSettings().GetFlag("headless")),
      m_LastPump(std::chrono::steady_clock::now()) {
    InitCurlOnce();
    m_Multi = curl_multi_init();
    if (m_Multi != nullptr) {
        curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
    } else {
        Log::Error("WebRequestDriver: libcurl multi handle could not be made");
    }
    m_Hook = m_Runtime->AddFrameHook(FramePhase::BeforeUpdate, [this] { Pump(); });
}

WebRequestDriver::~WebRequestDriver() {
    // The hook captures this, so it goes first: no later frame can call Pump on a destroyed
    // driver.
    m_Runtime->RemoveFrameHook(m_Hook);
    // Emptying m_Running before the requests are finished means that a Stop arriving meanwhile
    // finds no entry and cannot erase from the list being walked.
    std::vector<Running> running = std::move(m_Running);
    m_Running.clear();
    for (Running& entry : running) {
        if (entry.curl) {
            curl_multi_remove_handle(m_Multi, entry.curl->GetHandle());
        }
        // Finish is called here without QueueCallbacks, which is why no callback follows.
        entry.request->Finish(Failure(WebRequestError::Aborted, "the engine ended"));
    }
    // The transfers are destroyed while the multi handle they were attached to still exists.
    running.clear();
    if (m_Multi != nullptr) {
        curl_multi_cleanup(m_Multi);
    }
}

void WebRequestDriver::Start(WebRequest& request) {
    const std::string& url = request.GetUrl();
    if (StartsWithNoCase(url, "file:")) {
        StartFile(request);
    } else if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        StartCurl(request);
    } else {
        FinishNow(request, Failure(WebRequestError::BadUrl));
    }
}

void WebRequestDriver::StartCurl(WebRequest& request) {
    // The request's address goes along as the owner, which CollectEnded later reads back through
    // CURLINFO_PRIVATE.
    auto transfer = std::make_unique<CurlTransfer>(request.GetSetup(), &request);
    if (m_Multi == nullptr || !transfer->IsValid()) {
        FinishNow(request, Failure(WebRequestError::Unknown, "libcurl refused the request's options"));
        return;
    }
    if (curl_multi_add_handle(m_Multi, transfer->GetHandle()) != CURLM_OK) {
        FinishNow(request, Failure(WebRequestError::Unknown, "libcurl refused the transfer"));
        return;
    }
    // An entry is recorded only once libcurl has accepted the handle; on the returns above, the
    // transfer dies with this scope and the request is already finished.
    m_Running.push_back(Running{&request, std::move(transfer), nullptr, nullptr});
}

void WebRequestDriver::StartFile(WebRequest& request) {
    std::optional<std::string> path = FileTransfer::PathOf(request.GetUrl());
    if (!path) {
        FinishNow(request, Failure(WebRequestError::BadUrl));
        return;
    }
    auto transfer = std::make_unique<FileTransfer>(std::move(*path));
    transfer->Start(m_Runtime->GetService<ThreadPool>());
    m_Running.push_back(Running{&request, nullptr, std::move(transfer), nullptr});
}

void WebRequestDriver::FinishNow(WebRequest& request, WebResponse response, Ref<Texture2D> texture) {
    request.Finish(std::move(response), std::move(texture));
    QueueCallbacks(request);
}

void WebRequestDriver::Stop(WebRequest& request) {
    auto found = std::find_if(m_Running.begin(), m_Running.end(),
                              [&](const Running& entry) { return entry.request == &request; });
    if (found == m_Running.end()) {
        return;
    }
    // libcurl must let go of the easy handle before erasing the entry destroys its transfer.
    if (found->curl) {
        curl_multi_remove_handle(m_Multi, found->curl->GetHandle());
    }
    m_Running.erase(found);
}

void WebRequestDriver::QueueCallbacks(WebRequest& request) {
    // A weak reference, so that waiting for the next frame step does not keep a dropped request
    // alive.
    m_CallbacksDue.push_back(request.weak_from_this());
}

void WebRequestDriver::Pump() {
    if (!m_Running.empty() && m_PaceToWallClock) {
        KeepPaceWithWallClock();
    }
    // Taken on frames without requests too, so the first paced frame after a quiet spell is
    // measured from the pump just before it.
    m_LastPump = std::chrono::steady_clock::now();
    if (!m_Running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(m_Multi, &stillRunning);
        for (const Ended& ended : CollectEnded()) {
            EndTransfer(ended);
        }
    }
    RunQueuedCallbacks();
}

// At a target rate of 50 a step is 20 ms: if the last pump was 5 ms ago, this sleeps about 15 ms,
// and if 30 ms have passed it returns at once. A rate of 0 or less gives no step length, so there
// is no wait.
void WebRequestDriver::KeepPaceWithWallClock() {
    const int rate = m_Runtime->GetTimeState().targetFrameRate;
    if (rate <= 0) {
        return;
    }
    const auto due = m_LastPump + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(due);
}

std::vector<WebRequestDriver::Ended> WebRequestDriver::CollectEnded() {
    std::vector<Ended> ended;
    int left = 0;
    // Each message is copied into an Ended at once, because libcurl's pointer becomes invalid when
    // the handle is removed, as EndTransfer does later.
    while (CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        ended.push_back(Ended{reinterpret_cast<WebRequest*>(owner), message->data.result, false});
    }
    auto now = std::chrono::steady_clock::now();
    // The second pass finds the ends libcurl does not report: finished file reads, finished
    // decodes and idle time-outs. Entries from the first pass are skipped, so no request is listed
    // twice.
    for (Running& entry : m_Running) {
        bool alreadyEnded = std::any_of(ended.begin(), ended.end(),
                                        [&](const Ended& e) { return e.request == entry.request; });
        if (alreadyEnded) {
            continue;
        }
        if ((entry.file && entry.file->IsFinished()) || (entry.decode && entry.decode->IsFinished())) {
            ended.push_back(Ended{entry.request, CURLE_OK, false});
        } else if (entry.curl && entry.curl->IsIdleTooLong(now)) {
            // The CURLE_OK is only a filler here; TakeTransferResponse looks at the idle flag
            // before the code.
            ended.push_back(Ended{entry.request, CURLE_OK, true});
        } else if (entry.curl) {
            entry.request->UpdateProgress(entry.curl->GetProgress(), entry.curl->GetReceivedBytes());
        }
    }
    return ended;
}

void WebRequestDriver::EndTransfer(const Ended& ended) {
    // Looked up afresh by request, since ending an earlier transfer of the same batch erases from
    // m_Running and shifts the entries.
    Running* entry = Find(ended.request);
    if (entry == nullptr) {
        return;
    }
    if (entry->decode) {
        EndDecode(*entry);
        return;
    }
    WebResponse response = TakeTransferResponse(*entry, ended);
    WebRequest& request = *entry->request;
    if (request.GetSetup().decodeTexture && response.error == WebRequestError::None) {
        // The finished transfer is dropped so that from now on CollectEnded judges this entry by
        // its decode alone; a file still held could report the entry as over before the decode is.
        entry->curl.reset();
        entry->file.reset();
        entry->decode =
            std::make_unique<TextureDecodeJob>(std::move(response), request.GetSetup().decodeAtLeast);
        entry->decode->Start(m_Runtime->GetService<ThreadPool>());
        return;
    }
    // This destroys the entry, so the request reference and the response were taken from it
    // beforehand.
    std::erase_if(m_Running, [&](const Running& e) { return e.request == &request; });
    FinishNow(request, std::move(response));
}

WebResponse WebRequestDriver::TakeTransferResponse(Running& entry, const Ended& ended) {
    if (entry.file) {
        return entry.file->TakeResponse();
    }
    curl_multi_remove_handle(m_Multi, entry.curl->GetHandle());
    return ended.idle ? entry.curl->TakeIdleTimeout()
                      : entry.curl->TakeResponse(static_cast<CURLcode>(ended.curlCode));
}

// Texture and response are both taken out before erase_if destroys the entry together with its
// decode job.
void WebRequestDriver::EndDecode(Running& entry) {
    WebRequest& request = *entry.request;
    Ref<Texture2D> texture = entry.decode->MakeTexture(request.GetUrl());
    WebResponse response = entry.decode->TakeResponse();
    std::erase_if(m_Running, [&](const Running& e) { return e.request == &request; });
    FinishNow(request, std::move(response), std::move(texture));
}

void WebRequestDriver::RunQueuedCallbacks() {
    // Callbacks may queue more (a request sent and failed at once): those run next frame.
    std::vector<std::weak_ptr<WebRequest>> due = std::move(m_CallbacksDue);
    m_CallbacksDue.clear();
    for (const std::weak_ptr<WebRequest>& weak : due) {
        // A request dropped since it was queued is skipped; otherwise the lock keeps it alive
        // while its callbacks run, even if one of them releases the last other handle.
        if (std::shared_ptr<WebRequest> request = weak.lock()) {
            request->RunCallbacks();
        }
    }
}

// The pointer holds only until m_Running next grows or shrinks.
WebRequestDriver::Running* WebRequestDriver::Find(const WebRequest* request) {
    auto found = std::find_if(m_Running.begin(), m_Running.end(),
                              [&](const Running& entry) { return entry.request == request; });
    return found != m_Running.end() ? &*found : nullptr;
}

}  // namespace Engine
