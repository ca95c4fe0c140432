#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

std::string ErrorText(int code) {
    if (code == ENOSPC || code == EDQUOT) {
        return "disk full";
    }
    return std::strerror(code);
}

bool WriteAll(int fd, std::string_view bytes, int& code) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            code = errno;
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

}  // namespace

bool SafeFile::WriteAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::filesystem::path target(path);
    std::error_code folderError;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), folderError);
    }
    // Unique per process and call, so that two threads writing one path never share a file.
    static std::atomic<unsigned> counter{0};
    std::string temporary = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrorText(errno);
        return false;
    }
    int code = 0;
    bool ok = WriteAll(fd, bytes, code);
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = ErrorText(code);
        return false;
    }
    if (target.has_parent_path()) {
        int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return true;
}

std::string SafeFile::MoveAside(const std::string& path) {
    std::string aside = path + ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        std::filesystem::remove(path, error);
    }
    return aside;
}

}  // namespace Engine
