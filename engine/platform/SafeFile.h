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

private:
    // The temporary file of a write: path + ".tmp" + process id + "-" + a count of the process.
    static std::string TemporaryPath(const std::string& path);
    // Whether the file name is a temporary file's whose process has ended.
    static bool IsStaleTemporary(const std::string& name);
};

}  // namespace Engine
