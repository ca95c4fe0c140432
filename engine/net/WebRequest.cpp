/*
 * Holds a web request from its set-up to its result. A factory fills m_Setup, the setters adjust
 * it until Send, and Send passes the request to the driver. Finish stores the response and marks
 * the request done, and RunCallbacks then tells the listeners. m_Driver is set from Send until
 * Finish, which is how the destructor and Abort know that there is work to stop.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

bool IsTokenChar(unsigned char c) {
    static constexpr std::string_view kSpecials = "!#$%&'*+-.^_`|~";
    return std::isalnum(c) != 0 || kSpecials.find(static_cast<char>(c)) != std::string_view::npos;
}

// A line break in the value would start a further header line, and a NUL would cut the line short
// when it is passed on as a C string. The explicit length 3 keeps the NUL in the search set.
bool IsValidHeader(const std::string& name, const std::string& value) {
    bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
    return nameOk && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// The URL without its query and fragment, which may carry tokens.
std::string_view UrlForLog(const std::string& url) {
    return std::string_view(url).substr(0, url.find_first_of("?#"));
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, WebMethod::Get, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
    auto request = std::make_shared<WebRequest>(Token{}, WebMethod::Post, std::move(url));
    std::string body = form.Encode();
    request->m_Setup.body.assign(body.begin(), body.end());
    request->m_Setup.contentType = "application/x-www-form-urlencoded";
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::make_shared<WebRequest>(Token{}, WebMethod::Put, std::move(url));
    request->m_Setup.body = std::move(body);
    request->m_Setup.contentType = "application/octet-stream";
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_shared<WebRequest>(Token{}, WebMethod::Delete, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, int decodeAtLeast) {
    auto request = std::make_shared<WebRequest>(Token{}, WebMethod::Get, std::move(url));
    request->m_Setup.decodeTexture = true;
    request->m_Setup.decodeAtLeast = decodeAtLeast;
    return request;
}

WebRequest::WebRequest(Token, WebMethod method, std::string url) {
    m_Setup.method = method;
    m_Setup.url = std::move(url);
}

// Finish clears m_Driver, so Stop is called here for a request that was sent and has not finished.
WebRequest::~WebRequest() {
    if (m_Driver != nullptr) {
        m_Driver->Stop(*this);
    }
}

// A later value replaces an earlier one of the same name, whatever its case. A refused header
// leaves the earlier one in place, and the warning names the header without its value.
bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (IsSent() || !IsValidHeader(name, value)) {
        Log::Warning("WebRequest: header \"" + name + "\" refused");
        return false;
    }
    std::erase_if(m_Setup.headers, [&](const auto& header) { return HeaderNameEquals(header.first, name); });
    m_Setup.headers.emplace_back(name, value);
    return true;
}

void WebRequest::SetTimeouts(const WebRequestTimeouts& timeouts) {
    if (!IsSent()) {
        m_Setup.timeouts = timeouts;
    }
}

void WebRequest::SetCaBundle(std::string path) {
    if (!IsSent()) {
        m_Setup.caBundle = std::move(path);
    }
}

// On a finished request the callback is queued with the driver, not run inside this call. With no
// current runtime it just stays in the list.
void WebRequest::OnComplete(CompletionCallback callback) {
    if (!callback) {
        return;
    }
    m_Callbacks.push_back(std::move(callback));
    if (IsDone()) {
        if (WebRequestDriver* driver = CurrentDriver()) {
            driver->QueueCallbacks(*this);
        }
    }
}

bool WebRequest::Send() {
    if (IsSent() || !Application::IsMainThread()) {
        Log::Warning("WebRequest: Send refused for " + std::string(UrlForLog(m_Setup.url)));
        return false;
    }
    Runtime& runtime = Runtime::Current();
    // The caller's own bundle wins over the setting. If both are empty, the transfer leaves
    // libcurl's default in place.
    if (m_Setup.caBundle.empty()) {
        m_Setup.caBundle = runtime.GetSettings().GetString("ca-bundle");
    }
    // State and driver are set before Start, so that a Finish reached from within Start would not
    // have its Done state overwritten.
    m_State = State::Running;
    m_Driver = &runtime.GetService<WebRequestDriver>();
    m_Driver->Start(*this);
    return true;
}

// Also works before Send: the request goes straight to Done with the Aborted error, and its
// callbacks are still queued. On a finished request it does nothing, so an earlier result
// survives.
void WebRequest::Abort() {
    if (IsDone()) {
        return;
    }
    if (!Application::IsMainThread()) {
        Log::Warning("WebRequest: Abort refused off the main thread for " +
                     std::string(UrlForLog(m_Setup.url)));
        return;
    }
    // Kept in a local because Finish clears m_Driver, and the driver is needed afterwards to queue
    // the callbacks.
    WebRequestDriver* driver = m_Driver != nullptr ? m_Driver : CurrentDriver();
    if (m_Driver != nullptr) {
        m_Driver->Stop(*this);
    }
    WebResponse response;
    response.error = WebRequestError::Aborted;
    response.errorText = WebRequestErrorText(response.error);
    Finish(std::move(response));
    if (driver != nullptr) {
        driver->QueueCallbacks(*this);
    }
}

float WebRequest::GetProgress() const {
    return IsDone() ? 1.0f : m_Progress;
}

// The name is matched without regard to case. A header that came with an empty value gives an
// empty string, an absent one gives nothing.
std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    auto found = m_Response.headers.find(name);
    if (found == m_Response.headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Copies the bytes as they are, with no conversion between character sets; a body with zero bytes
// keeps its full length.
std::string WebRequest::GetText() const {
    return std::string(m_Response.bytes.begin(), m_Response.bytes.end());
}

void WebRequest::UpdateProgress(float progress, std::uint64_t downloadedBytes) {
    m_Progress = progress;
    m_DownloadedBytes = downloadedBytes;
}

void WebRequest::Finish(WebResponse response, Ref<Texture2D> texture) {
    m_Response = std::move(response);
    m_Texture = std::move(texture);
    m_State = State::Done;
    m_Driver = nullptr;
    // The body can be larger than the last reported count, for instance when no progress update
    // came before the end. With 0 reported and 500 bytes held, the count becomes 500.
    m_DownloadedBytes = std::max<std::uint64_t>(m_DownloadedBytes, m_Response.bytes.size());
    if (m_Response.error == WebRequestError::None) {
        return;
    }
    std::string line = std::string("WebRequest: ") + WebMethodName(m_Setup.method) + " " +
                       std::string(UrlForLog(m_Setup.url)) + " failed: " + m_Response.errorText;
    if (!m_Response.errorDetail.empty()) {
        line += " (" + m_Response.errorDetail + ")";
    }
    // An abort is something the caller asked for, so it is logged as information and not as a
    // warning.
    if (m_Response.error == WebRequestError::Aborted) {
        Log::Info(line);
    } else {
        Log::Warning(line);
    }
}

void WebRequest::RunCallbacks() {
    // The list is moved out before the loop, so a callback may call OnComplete on this request
    // without disturbing the iteration; the new entry waits in m_Callbacks for the next run. Guard
    // wraps each callback separately.
    std::vector<CompletionCallback> callbacks = std::move(m_Callbacks);
    m_Callbacks.clear();
    for (CompletionCallback& callback : callbacks) {
        Guard("WebRequest callback", [&] { callback(*this); });
    }
}

WebRequestDriver* WebRequest::CurrentDriver() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? &runtime->GetService<WebRequestDriver>() : nullptr;
}

}  // namespace Engine
