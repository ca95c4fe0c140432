#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebRequestSetup.h"
#include "engine/net/WebResponse.h"

namespace Engine {

// One libcurl easy transfer of a web request: its options, and what the reply brings in. Its
// callbacks run inside the multi handle's perform, on the main thread.
class CurlTransfer {
public:
    using SteadyTime = std::chrono::steady_clock::time_point;

    // Sets a handle up for the request, with the owner as its private pointer; the setup must
    // outlive the transfer.
    CurlTransfer(const WebRequestSetup& setup, void* owner);
    // Frees the handle; it must be out of the multi handle by then.
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // False when the handle could not be made or set up.
    bool IsValid() const { return m_Valid; }
    // The easy handle, for the multi handle.
    CURL* GetHandle() const { return m_Easy; }
    // True when no byte moved for longer than the idle time-out.
    bool IsIdleTooLong(SteadyTime now) const;
    // Received over announced body bytes; 0 while the length is unknown.
    float GetProgress() const;
    // Body bytes received so far.
    std::uint64_t GetReceivedBytes() const { return static_cast<std::uint64_t>(m_DownloadNow); }
    // The response for libcurl's result code (CURLcode); takes the received body.
    WebResponse TakeResponse(CURLcode code);
    // The response of an idle time-out; takes the received body.
    WebResponse TakeIdleTimeout();

private:
    bool Configure(void* owner);
    bool ConfigureMethod();
    bool ConfigureHeaders();
    bool ConfigureSecurity();
    void OnHeaderLine(std::string_view line);
    void Touch() { m_LastActivity = std::chrono::steady_clock::now(); }
    static size_t WriteBody(char* data, size_t size, size_t count, void* self);
    static size_t WriteHeader(char* data, size_t size, size_t count, void* self);
    static int OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloadNow,
                              curl_off_t uploadTotal, curl_off_t uploadNow);

    const WebRequestSetup& m_Setup;
    CURL* m_Easy = nullptr;
    curl_slist* m_HeaderList = nullptr;
    bool m_Valid = false;
    std::vector<std::uint8_t> m_Body;
    WebHeaders m_Headers;
    std::string m_StatusLine;
    curl_off_t m_DownloadNow = 0;
    curl_off_t m_DownloadTotal = 0;
    curl_off_t m_UploadNow = 0;
    SteadyTime m_LastActivity;
    char m_ErrorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
