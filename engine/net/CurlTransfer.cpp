/*
 * Runs one HTTP request through a libcurl easy handle and turns the outcome into a WebResponse.
 * The constructor sets the options; while the transfer is performed, libcurl calls the static
 * callbacks, which get the object back from their user pointer and collect headers, body and byte
 * counts. Arriving data also moves m_LastActivity, which the idle check compares with the current
 * time. At the end one of the two Take methods moves the collected data out, so a transfer yields
 * its response once.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cerrno>

#include "engine/net/WebRequest.h"

namespace Engine {

namespace {

bool HasHeader(const WebRequestSetup& setup, std::string_view name) {
    return std::any_of(setup.headers.begin(), setup.headers.end(),
                       [&](const auto& header) { return HeaderNameEquals(header.first, name); });
}

// The result is a view into the caller's text, so it must be copied before that buffer goes away.
// Text made of spaces alone gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// Sorts libcurl's result codes into the engine's error kinds; a code not listed becomes Unknown.
// HTTP statuses play no part here: a 404 arrives as CURLE_OK, and TakeResponse deals with it.
WebRequestError ErrorOf(CURLcode code, long osErrno) {
    switch (code) {
        case CURLE_OK:
            return WebRequestError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return WebRequestError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return WebRequestError::CannotResolve;
        case CURLE_COULDNT_CONNECT:
            // libcurl has one code for every failed connect, so the system's errno tells them
            // apart: an unreachable network or host, or a network that is down, counts as
            // NoInternet, while a refused connection is CannotConnect.
            return osErrno == ENETUNREACH || osErrno == EHOSTUNREACH || osErrno == ENETDOWN
                       ? WebRequestError::NoInternet
                       : WebRequestError::CannotConnect;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return WebRequestError::Ssl;
        case CURLE_TOO_MANY_REDIRECTS:
            return WebRequestError::TooManyRedirects;
        // A redirect to a scheme outside http and https also ends here, because ConfigureSecurity
        // limits the protocols.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return WebRequestError::BadUrl;
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return WebRequestError::ReceiveFailed;
        case CURLE_SEND_ERROR:
            return WebRequestError::SendFailed;
        case CURLE_ABORTED_BY_CALLBACK:
            return WebRequestError::Aborted;
        default:
            return WebRequestError::Unknown;
    }
}

}  // namespace

// The idle clock starts at construction, so the wait for a first byte counts as idle time.
// Configure runs in the body, when the members whose addresses it hands to libcurl have been
// initialised.
CurlTransfer::CurlTransfer(const WebRequestSetup& setup, void* owner)
    : m_Setup(setup), m_Easy(curl_easy_init()), m_LastActivity(std::chrono::steady_clock::now()) {
    m_Valid = m_Easy != nullptr && Configure(owner);
}

// The handle goes first because it still refers to the header list, which libcurl does not copy.
// Freeing a null list is allowed, so a failed set-up needs no special case.
CurlTransfer::~CurlTransfer() {
    if (m_Easy != nullptr) {
        curl_easy_cleanup(m_Easy);
    }
    curl_slist_free_all(m_HeaderList);
}

// Sets the options in a chain that stops at the first failure, which leaves m_Valid false. libcurl
// keeps the addresses of this object and of m_ErrorBuffer, so the object must stay where it is
// while the handle lives.
bool CurlTransfer::Configure(void* owner) {
    // Seconds to whole milliseconds: 2.5 gives 2500. Zero, negative values and anything under a
    // millisecond give 0, which libcurl reads as no limit for the total time and as its own
    // default for the connect time.
    auto ms = [](double seconds) { return seconds > 0.0 ? static_cast<long>(seconds * 1000.0) : 0L; };
    const WebRequestTimeouts& timeouts = m_Setup.timeouts;
    bool ok = curl_easy_setopt(m_Easy, CURLOPT_URL, m_Setup.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, owner) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_ERRORBUFFER, m_ErrorBuffer) == CURLE_OK;
    // Keeps libcurl from using signals for time-outs, which do not mix with a program that runs
    // several threads.
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects)) ==
                   CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_CONNECTTIMEOUT_MS, ms(timeouts.connectSeconds)) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, ms(timeouts.totalSeconds)) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::WriteHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnTransferInfo) == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_XFERINFODATA, this) == CURLE_OK;
    // libcurl leaves the progress callback uncalled unless this is 0; without it there would be no
    // progress and no byte counts.
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    return ok && ConfigureSecurity() && ConfigureMethod() && ConfigureHeaders();
}

bool CurlTransfer::ConfigureSecurity() {
    // Only the web protocols, also after a redirect; peers are always verified.
    bool ok = curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate names the host asked for; VERIFYPEER by itself
    // checks just the chain of trust.
    ok = ok && curl_easy_setopt(m_Easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (ok && !m_Setup.caBundle.empty()) {
        ok = curl_easy_setopt(m_Easy, CURLOPT_CAINFO, m_Setup.caBundle.c_str()) == CURLE_OK;
    }
    return ok;
}

bool CurlTransfer::ConfigureMethod() {
    const auto size = static_cast<curl_off_t>(m_Setup.body.size());
    // An empty vector may return a null pointer, and with null POSTFIELDS libcurl would ask a read
    // callback for the body instead.
    const char* body = m_Setup.body.empty() ? "" : reinterpret_cast<const char*>(m_Setup.body.data());
    switch (m_Setup.method) {
        case WebMethod::Get:
            return curl_easy_setopt(m_Easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        case WebMethod::Delete:
            return curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, "DELETE") == CURLE_OK;
        // CUSTOMREQUEST changes just the method word. Falling through to the POST options lets a
        // PUT send its body from memory in the same way.
        case WebMethod::Put:
            if (curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, "PUT") != CURLE_OK) {
                return false;
            }
            [[fallthrough]];
        case WebMethod::Post:
            // The explicit size lets the body contain zero bytes; without it libcurl would measure
            // the data as a C string. POSTFIELDS is not copied, so m_Setup.body must stay
            // unchanged until the transfer ends.
            return curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, size) == CURLE_OK &&
                   curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, body) == CURLE_OK;
    }
    return false;
}

bool CurlTransfer::ConfigureHeaders() {
    std::vector<std::string> lines;
    for (const auto& [name, value] : m_Setup.headers) {
        // libcurl drops a header written "Name:"; "Name;" sends it with an empty value.
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    }
    // A Content-Type set by the caller, in whatever case, wins over the default of the request
    // kind, so the header is not sent twice.
    if (!m_Setup.contentType.empty() && !HasHeader(m_Setup, "Content-Type")) {
        lines.push_back("Content-Type: " + m_Setup.contentType);
    }
    lines.emplace_back("Expect:");  // no 100-continue round trip before a large body
    for (const std::string& line : lines) {
        // The append copies the text, so the local lines may go afterwards. On failure it returns
        // null and leaves the old list intact; m_HeaderList still holds that list, and the
        // destructor frees it.
        curl_slist* grown = curl_slist_append(m_HeaderList, line.c_str());
        if (grown == nullptr) {
            return false;
        }
        m_HeaderList = grown;
    }
    return curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_HeaderList) == CURLE_OK;
}

// An idle limit of zero or less turns the check off. With a limit of 30, exactly 30 seconds still
// passes.
bool CurlTransfer::IsIdleTooLong(SteadyTime now) const {
    double idle = m_Setup.timeouts.idleSeconds;
    return idle > 0.0 && std::chrono::duration<double>(now - m_LastActivity).count() > idle;
}

// 50 of 200 bytes gives 0.25. The cap at 1 covers a reply that brings more than the announced
// length.
float CurlTransfer::GetProgress() const {
    if (m_DownloadTotal <= 0) {
        return 0.0f;
    }
    return std::min(1.0f, static_cast<float>(m_DownloadNow) / static_cast<float>(m_DownloadTotal));
}

// Call it after libcurl has ended the transfer. Headers and body are moved out on failures as
// well, so the text of an error page or a partial body stays available to the caller.
WebResponse CurlTransfer::TakeResponse(CURLcode code) {
    WebResponse response;
    long osErrno = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &response.code);
    curl_easy_getinfo(m_Easy, CURLINFO_OS_ERRNO, &osErrno);
    response.error = ErrorOf(code, osErrno);
    // An HTTP failure is a transfer that worked with a status of 400 or more. Its text is the
    // server's status line, such as "HTTP/1.1 404 Not Found", or "HTTP 404" when there is none.
    if (response.error == WebRequestError::None && response.code >= 400) {
        response.error = WebRequestError::Http;
        response.errorText = m_StatusLine.empty() ? "HTTP " + std::to_string(response.code) : m_StatusLine;
    } else {
        response.errorText = WebRequestErrorText(response.error);
    }
    if (response.error != WebRequestError::None && response.error != WebRequestError::Http &&
        m_ErrorBuffer[0] != '\0') {
        response.errorDetail = m_ErrorBuffer;
    }
    response.headers = std::move(m_Headers);
    response.bytes = std::move(m_Body);
    return response;
}

// For a transfer given up while still running, so there is no CURLcode to translate. A limit of
// 1.5 seconds reads "no data for 1500 ms"; a status and partial data already received are kept.
WebResponse CurlTransfer::TakeIdleTimeout() {
    WebResponse response;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &response.code);
    response.error = WebRequestError::Timeout;
    response.errorText = WebRequestErrorText(response.error);
    auto idleMs = static_cast<long>(m_Setup.timeouts.idleSeconds * 1000.0);
    response.errorDetail = "no data for " + std::to_string(idleMs) + " ms";
    response.headers = std::move(m_Headers);
    response.bytes = std::move(m_Body);
    return response;
}

void CurlTransfer::OnHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.starts_with("HTTP/")) {
        // A new reply (after a redirect or an interim 1xx): its headers replace the last ones.
        m_StatusLine = std::string(line);
        m_Headers.clear();
        return;
    }
    // Splits at the first colon, so "Date: 10:20:30" keeps "10:20:30" as its value. The blank line
    // that ends the headers has no colon and is dropped.
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return;
    }
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    // The map ignores case: "Vary: a" followed by "vary: b" becomes one entry "Vary" with the
    // value "a, b".
    auto [entry, added] = m_Headers.try_emplace(name, value);
    if (!added) {
        entry->second += ", " + value;
    }
}

// Called once per chunk, so the body grows by appending. Returning a number other than the bytes
// received would make libcurl fail the transfer.
size_t CurlTransfer::WriteBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    transfer->m_Body.insert(transfer->m_Body.end(), bytes, bytes + size * count);
    transfer->Touch();
    return size * count;
}

size_t CurlTransfer::WriteHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->OnHeaderLine(std::string_view(data, size * count));
    transfer->Touch();
    return size * count;
}

int CurlTransfer::OnTransferInfo(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
                                 curl_off_t uploadNow) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    // libcurl also calls this while nothing moves, so just a grown counter counts as activity;
    // touching on every call would keep the idle time-out from ever firing.
    if (downloadNow > transfer->m_DownloadNow || uploadNow > transfer->m_UploadNow) {
        transfer->Touch();
    }
    // Stored even when lower than before, so that growth is noticed again if the counts restart.
    transfer->m_DownloadNow = downloadNow;
    transfer->m_DownloadTotal = downloadTotal;
    transfer->m_UploadNow = uploadNow;
    // A value other than 0 would abort the transfer, which ErrorOf reports as Aborted.
    return 0;
}

}  // namespace Engine
