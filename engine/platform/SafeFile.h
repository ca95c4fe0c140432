#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that never leave a half-written file behind.
class SafeFile {
public:
    // Writes a temporary file in the same folder, flushes it to disk and renames it over the
    // path; on failure the old file stays and the error text says why (it starts with "disk
    // full" for a full disk, a full quota or a file over the size limit).
    static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string& error);
    // Moves a damaged file aside as path + ".bad", replacing an older one; returns the new path.
    static std::string MoveAside(const std::string& path);
    // Removes, in the folder and its sub-folders, the temporary files of writes that never
    // finished (their process has ended, killed between the write and the rename); logged.
    static void RemoveStaleTemporaries(const std::string& folder);

    // Writes the bytes to a new temporary file beside the path (making missing folders) and
    // flushes it to disk; its name goes to temporary. On failure nothing is left and code holds
    // the errno.
    static bool WriteTemporary(const std::string& path, std::string_view bytes, std::string& temporary,
                               int& code);
    // Flushes the folder holding the path, so that a rename or a delete in it is on disk.
    static void SyncFolderOf(const std::string& path);
    // The error text of an errno; it starts with "disk full" for a full disk, a full quota or a
    // file over the size limit.
    static std::string ErrorText(int code);
    // Whether the errno means that the disk or the quota is full or the file too large.
    static bool IsDiskFull(int code);
    // Whether the name is a temporary file's name of the path's writes.
    static bool IsTemporaryOf(const std::string& temporary, const std::string& path);

private:
    // The temporary file of a write: path + ".tmp" + process id + "-" + a count of the process.
    static std::string TemporaryPath(const std::string& path);
    // Whether the file name is a temporary file's whose process has ended.
    static bool IsStaleTemporary(const std::string& name);
    // The process id and count of a temporary file's name ending; false when it is none.
    static bool ParseTemporarySuffix(std::string_view rest, std::string_view& pid);
};

}  // namespace Engine
