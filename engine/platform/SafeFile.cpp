/*
 * Replaces files so that a reader of the path finds the old content or the new, not a part.
 * WriteTemporary writes and flushes a file beside the target, rename puts it in place, and
 * SyncFolderOf flushes the folder entry. The temporary's name holds the writer's process id, by
 * which RemoveStaleTemporaries later tells leftovers of ended processes from files still being
 * written. Errors travel as errno codes until ErrorText words them.
 */
#include "engine/platform/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr const char* kTemporaryMark = ".tmp";

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool WriteAll(int fd, std::string_view bytes, int& code) {
    std::size_t written = 0;
    // write may take only part of the bytes, so the loop goes on from where it stopped; an
    // interrupted call is repeated.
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
    std::string temporary;
    int code = 0;
    if (!WriteTemporary(path, bytes, temporary, code)) {
        error = ErrorText(code);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // errno is read before unlink, which may overwrite it.
        error = ErrorText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool SafeFile::WriteTemporary(const std::string& path, std::string_view bytes, std::string& temporary,
                              int& code) {
    std::filesystem::path target(path);
    std::error_code folderError;
    if (target.has_parent_path()) {
        // A failure here is not reported by itself: the open below then fails and gives the code.
        std::filesystem::create_directories(target.parent_path(), folderError);
    }
    temporary = TemporaryPath(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        code = errno;
        return false;
    }
    bool ok = WriteAll(fd, bytes, code);
    // Flushed before the caller renames: otherwise a power loss could leave the final name on a
    // file whose bytes never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        code = errno;
        ok = false;
    }
    // close may report a late write error; the code of an earlier failure is kept.
    if (::close(fd) != 0 && ok) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

void SafeFile::SyncFolderOf(const std::string& path) {
    std::filesystem::path target(path);
    if (!target.has_parent_path()) {
        return;
    }
    // Best effort: the rename is already done, so a folder that cannot be opened or flushed does
    // not fail the write.
    int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool SafeFile::IsDiskFull(int code) {
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

std::string SafeFile::ErrorText(int code) {
    if (IsDiskFull(code)) {
        return std::string("disk full (") + std::strerror(code) + ")";
    }
    return std::strerror(code);
}

bool SafeFile::IsTemporaryOf(const std::string& temporary, const std::string& path) {
    std::string prefix = path + kTemporaryMark;
    std::string_view pid;
    return temporary.size() > prefix.size() && temporary.compare(0, prefix.size(), prefix) == 0 &&
           ParseTemporarySuffix(std::string_view(temporary).substr(prefix.size()), pid);
}

std::string SafeFile::TemporaryPath(const std::string& path) {
    // Unique per process and call, so that two threads writing one path never share a file.
    static std::atomic<unsigned> counter{0};
    return path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Takes "123-4" and gives "123"; "123", "-4" and "123-4-5" fail. pid points into the text behind
// rest, which must outlive it.
bool SafeFile::ParseTemporarySuffix(std::string_view rest, std::string_view& pid) {
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !IsDigits(rest.substr(0, dash)) ||
        !IsDigits(rest.substr(dash + 1))) {
        return false;
    }
    pid = rest.substr(0, dash);
    return true;
}

bool SafeFile::IsStaleTemporary(const std::string& name) {
    // The last mark counts: a.tmp1-2.tmp77-3 belongs to process 77. A name that starts with its
    // only mark has no target and is kept.
    std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) {
        return false;
    }
    std::string_view pid;
    if (!ParseTemporarySuffix(std::string_view(name).substr(mark + std::strlen(kTemporaryMark)), pid)) {
        return false;
    }
    pid_t writer = 0;
    std::errc parsed = std::from_chars(pid.data(), pid.data() + pid.size(), writer).ec;
    if (parsed == std::errc::result_out_of_range) {
        return true;  // no process has so large an id
    }
    // Signal 0 sends nothing and only checks the process. Only ESRCH counts as stale: EPERM means
    // the process exists under another user, so its file stays.
    return parsed == std::errc() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void SafeFile::RemoveStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && IsStaleTemporary(it->path().filename().string()) &&
            fs::remove(it->path(), error)) {
            ++removed;
        }
        // Forgets a failure on this one file, so that only an error of the walk itself ends the
        // loop.
        error.clear();
    }
    if (removed > 0) {
        Log::Info("SafeFile: removed " + std::to_string(removed) +
                  " temporary files of unfinished writes in " + folder);
    }
}

std::string SafeFile::MoveAside(const std::string& path) {
    std::string aside = path + ".bad";
    std::error_code error;
    // An older .bad file is replaced. When renaming fails, removal is tried instead, so that the
    // next load does not meet the same content.
    std::filesystem::rename(path, aside, error);
    if (error) {
        std::filesystem::remove(path, error);
    }
    return aside;
}

}  // namespace Engine
