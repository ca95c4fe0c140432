#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Runtime.h"
#include "engine/net/WebResponse.h"

namespace Engine {

class CurlTransfer;
class FileTransfer;
class Texture2D;
class TextureDecodeJob;
class WebRequest;

// Runs the web requests of one engine run, as a runtime service made on first use: one libcurl
// multi handle moved along once per frame from a BeforeUpdate hook (never waiting on the
// network), file:// reads and texture decodes on the thread pool. Everything else happens on
// the main thread.
//
// A headless run of a program (the "headless" setting, on a virtual clock that would otherwise
// race ahead as fast as the machine allows) keeps pace with the wall clock while requests run:
// each such frame lasts at least one frame step of real time, so that time-outs counted in game
// time give the network, which runs on the wall clock, the seconds they name.
class WebRequestDriver {
public:
    // Connections kept open to one host at a time; further requests to it wait for one.
    static constexpr long kMaxHostConnections = 32;

    // Hooks itself into the current runtime's frames.
    WebRequestDriver();
    // Ends what still runs as aborted, without calling callbacks.
    ~WebRequestDriver();
    WebRequestDriver(const WebRequestDriver&) = delete;
    WebRequestDriver& operator=(const WebRequestDriver&) = delete;

    // Starts the request's transfer; a request that cannot run is finished with its error.
    void Start(WebRequest& request);
    // Drops the request's transfer, if it runs, without finishing the request.
    void Stop(WebRequest& request);
    // The request's callbacks run at the next frame step.
    void QueueCallbacks(WebRequest& request);
    // One frame step: moves the transfers along, ends those that are over, runs callbacks.
    void Pump();
    // Requests whose transfer or decode is under way.
    std::size_t GetRunningCount() const { return m_Running.size(); }

private:
    struct Running {
        WebRequest* request;
        std::unique_ptr<CurlTransfer> curl;
        std::unique_ptr<FileTransfer> file;
        std::unique_ptr<TextureDecodeJob> decode;  // after the transfer, for a texture request
    };
    struct Ended {
        WebRequest* request;
        int curlCode;  // of a curl transfer that libcurl ended
        bool idle;     // a curl transfer that ran into its idle time-out
    };

    void StartCurl(WebRequest& request);
    void StartFile(WebRequest& request);
    void FinishNow(WebRequest& request, WebResponse response, Ref<Texture2D> texture = nullptr);
    std::vector<Ended> CollectEnded();
    void EndTransfer(const Ended& ended);
    WebResponse TakeTransferResponse(Running& entry, const Ended& ended);
    void EndDecode(Running& entry);
    void RunQueuedCallbacks();
    Running* Find(const WebRequest* request);
    // Waits out the rest of the frame step since the last pump, when pacing.
    void KeepPaceWithWallClock();

    Runtime* m_Runtime = nullptr;
    Runtime::HookId m_Hook = 0;
    CURLM* m_Multi = nullptr;
    std::vector<Running> m_Running;
    std::vector<std::weak_ptr<WebRequest>> m_CallbacksDue;
    bool m_PaceToWallClock = false;
    std::chrono::steady_clock::time_point m_LastPump;
};

}  // namespace Engine
