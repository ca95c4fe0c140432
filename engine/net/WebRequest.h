#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/WebRequestSetup.h"
#include "engine/net/WebResponse.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class Texture2D;
class WebForm;
class WebRequestDriver;

// One HTTP, HTTPS or file:// request of the running engine: made by a factory, set up, sent; it
// runs inside the engine's frames without holding them up, and its results are read on the main
// thread once IsDone(). A routine can co_await it. Completion callbacks run on the main thread
// from the frame step after the request ended, never inside Send or Abort. Dropping the last
// handle to a running request (on the main thread, like every other call) aborts it without
// calling its callbacks.
//
// Failures end the request with an error kind and text (WebRequestError.h): "time out",
// "Request aborted", "No Internet Connection", "Cannot resolve destination host",
// "Cannot connect to destination host", "Unable to complete SSL connection", the status line
// of a reply with code 400 or above (e.g. "HTTP/1.1 404 Not Found"), "Redirect limit exceeded",
// "Malformed URL", "Failed to receive data", "Failed to send data", "Cannot read file",
// "Cannot decode image", "Unknown Error". Redirects are followed (http and https only, at
// most kMaxRedirects). HTTPS always verifies the certificate and the host name, against the
// request's CA bundle, else the "ca-bundle" setting, else the system's CAs.
class WebRequest final : public IAsyncOperation, public std::enable_shared_from_this<WebRequest> {
    struct Token {
        explicit Token() = default;
    };

public:
    using CompletionCallback = std::function<void(WebRequest&)>;
    static constexpr int kMaxRedirects = 10;

    // A GET of the URL.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST of the form's fields, urlencoded.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
    // A PUT of the bytes, as application/octet-stream unless a Content-Type header is set.
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body);
    // A DELETE of the URL.
    static std::shared_ptr<WebRequest> Delete(std::string url);
    // A GET (or file read) whose PNG or JPEG body is decoded, on the thread pool, into a
    // texture named after the URL's file; a body that does not decode fails the request. With
    // `decodeAtLeast`, a JPEG is decoded at the decoder's smallest scale whose sides reach it.
    static std::shared_ptr<WebRequest> GetTexture(std::string url, int decodeAtLeast = 0);

    // Made by the factories only (the token is private).
    WebRequest(Token, WebMethod method, std::string url);
    // Aborts a running request without calling its callbacks.
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Adds a header to send (a later one of the same name replaces it); false after Send, for a
    // name that is not an HTTP token, or for a value holding CR, LF or NUL.
    bool SetRequestHeader(const std::string& name, const std::string& value);
    // Sets the time-outs; ignored after Send.
    void SetTimeouts(const WebRequestTimeouts& timeouts);
    // Trusts the CAs of this PEM file instead of the "ca-bundle" setting; ignored after Send.
    void SetCaBundle(std::string path);
    // Adds a callback for the end of the request, success or failure; each runs once.
    void OnComplete(CompletionCallback callback);

    // Starts the request. Every failure, a bad URL included, ends the request with an error;
    // false only when it cannot be sent at all (sent before, off the main thread, no engine).
    bool Send();
    // Ends a request that has not ended, with "Request aborted"; its callbacks still run.
    void Abort();

    // True once the request ended, successfully or not.
    bool IsDone() const override { return m_State == State::Done; }
    // The download progress, 0 to 1: received bytes over the announced length, 0 while the
    // length is unknown, 1 once done.
    float GetProgress() const override;
    // True once Send was called.
    bool IsSent() const { return m_State != State::Created; }
    // True when done without an error.
    bool IsSuccess() const { return IsDone() && m_Response.error == WebRequestError::None; }
    // Why the request failed; None on success and while running.
    WebRequestError GetErrorKind() const { return m_Response.error; }
    // The error text; "" on success and while running.
    const std::string& GetError() const { return m_Response.errorText; }
    // The HTTP status of the last reply; 0 for files and when no reply came.
    long GetResponseCode() const { return m_Response.code; }
    // The headers of the last reply (after redirects).
    const WebHeaders& GetResponseHeaders() const { return m_Response.headers; }
    // The value of a response header (any case of its name), or nothing.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    // The body, also of an HTTP error reply.
    const std::vector<std::uint8_t>& GetBytes() const { return m_Response.bytes; }
    // The body as text (UTF-8 as received).
    std::string GetText() const;
    // The texture of a successful texture request (the bytes stay too); null otherwise.
    Ref<Texture2D> GetTextureResult() const { return m_Texture; }
    // Body bytes received so far (before any content decoding), updated once per frame.
    std::uint64_t GetDownloadedBytes() const { return m_DownloadedBytes; }
    // What the request sends.
    const WebRequestSetup& GetSetup() const { return m_Setup; }
    // The URL as given.
    const std::string& GetUrl() const { return m_Setup.url; }
    // The HTTP method.
    WebMethod GetMethod() const { return m_Setup.method; }

private:
    friend class WebRequestDriver;
    enum class State { Created, Running, Done };

    void UpdateProgress(float progress, std::uint64_t downloadedBytes);
    // Ends the request with the response (and texture); the driver then queues its callbacks.
    void Finish(WebResponse response, Ref<Texture2D> texture = nullptr);
    void RunCallbacks();
    static WebRequestDriver* CurrentDriver();

    WebRequestSetup m_Setup;
    WebResponse m_Response;
    Ref<Texture2D> m_Texture;
    std::vector<CompletionCallback> m_Callbacks;
    State m_State = State::Created;
    float m_Progress = 0.0f;
    std::uint64_t m_DownloadedBytes = 0;
    WebRequestDriver* m_Driver = nullptr;  // set while running
};

}  // namespace Engine
