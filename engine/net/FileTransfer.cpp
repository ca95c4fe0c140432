/*
 * Turns a file URL into a local path and reads that file on a pool thread. PathOf checks and
 * decodes the URL, Start queues Read, and TakeResponse collects the result once IsFinished is
 * true. The two threads meet in the Shared block: Read fills it and sets finished last, and the
 * owner touches bytes and ok after seeing that flag.
 */
#include "engine/net/FileTransfer.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/ThreadPool.h"

namespace Engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Lowers the text but not the prefix, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> FileTransfer::PathOf(std::string_view url) {
    if (!StartsWithNoCase(url, "file://")) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(7);
    if (StartsWithNoCase(rest, "localhost/")) {
        // Removes "localhost" but keeps its slash, which starts the absolute path. Another host
        // name leaves no leading slash and is rejected below.
        rest.remove_prefix(9);
    }
    if (rest.empty() || rest.front() != '/') {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. An incomplete or non-hex escape, as in
        // "/a%4", stays as written. Decoded text is not scanned again, so "%2541" gives "%41".
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
            HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // A decoded NUL would cut the path short in the system's file calls and so name a different
    // file.
    if (path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return path;
}

FileTransfer::FileTransfer(std::string path)
    : m_Path(std::move(path)), m_Shared(std::make_shared<Shared>()) {}

void FileTransfer::Start(ThreadPool& pool) {
    // The task holds its own path and a share of the result, not this object, so the FileTransfer
    // may be destroyed before the read ends.
    pool.Enqueue([path = m_Path, shared = m_Shared] { Read(path, *shared); });
}

void FileTransfer::Read(const std::string& path, Shared& shared) {
    try {
        std::error_code error;
        std::ifstream file;
        // Directories and devices are left unopened and end as a failed read. The error_code form
        // reports a missing file without throwing.
        if (std::filesystem::is_regular_file(path, error)) {
            file.open(path, std::ios::binary);
        }
        if (file.is_open()) {
            shared.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            shared.ok = !file.bad();
        }
    } catch (...) {
        shared.ok = false;  // e.g. out of memory: a failed read, never a request that hangs
    }
    // Must stay last, and be reached after a failure too: the release store publishes ok and bytes
    // to the thread that loads finished with acquire.
    shared.finished.store(true, std::memory_order_release);
}

WebResponse FileTransfer::TakeResponse() {
    WebResponse response;
    if (m_Shared->ok) {
        response.bytes = std::move(m_Shared->bytes);
    } else {
        response.error = WebRequestError::FileRead;
        response.errorText = WebRequestErrorText(response.error);
        response.errorDetail = m_Path;
    }
    return response;
}

}  // namespace Engine
