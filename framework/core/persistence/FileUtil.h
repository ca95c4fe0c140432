#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/crypto/UTF8Encoding.h"

namespace Engine {
class Texture2D;
}

namespace KavoFramWork {

// The file layer. Whole-file writes go to a temporary file that is flushed and renamed over
// the old one, so a failed write (a full disk, a crash) keeps the old file. A write equal to
// the last one of the same path in this run is skipped. Errors are logged and answered with
// false or none; nothing throws.
class FileUtil {
public:
    // Why player data could not be written.
    enum class StorageFailure {
        // The disk or quota is full, or a file is over the size limit.
        DiskFull,
        // The folder cannot be written at all (no permission, read-only, not a folder).
        NotWritable,
    };
    using StorageFailureHandler = std::function<void(StorageFailure)>;

    // WriteAllBytes with the unchanged-content skip on.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes) {
        return WriteAllBytes(path, bytes, true);
    }
    // Writes the bytes atomically, making missing folders; with checkMD5, content equal to the
    // last write of the same path in this run is skipped and answers true. A failure is logged,
    // forgets the path's last content and, for a full disk, raises the disk-full handlers.
    static bool WriteAllBytes(const std::string& path, const Bytes& bytes, bool checkMD5);
    // Writes the scrambled form (StringHelper) of the text.
    static bool WriteAllText(const std::string& path, const std::string& contents);
    // Writes the encoded text, unscrambled; false for no encoding.
    static bool WriteAllText(const std::string& path, const std::string& contents,
                             const UTF8Encoding* encoding);
    // The unscrambled text of the file; none (logged) when it cannot be read or is not Base64.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // The file's plain text in the encoding (a leading byte-order mark dropped); none (logged)
    // when it cannot be read.
    static std::optional<std::string> ReadAllText(const std::string& path, const UTF8Encoding& encoding);
    // The whole file; none (logged) when it cannot be read.
    static std::optional<Bytes> ReadAllBytes(const std::string& path);

    // Whether the file exists (two names for one test).
    static bool Exists(const std::string& path);
    static bool FileExist(const std::string& path) { return Exists(path); }
    // Whether the folder exists.
    static bool DirExit(const std::string& path);

    // Copies one file; false (logged) on error or when it exists and overwrite is off.
    static bool Copy(const std::string& source, const std::string& destination, bool overwrite);
    // Copies folder/oldName to folder/newName, then deletes the old file; false (logged) on error.
    static bool Rename(const std::string& folder, const std::string& oldName, const std::string& newName);
    // Deletes the file when it exists and forgets its last written content.
    static void DeleteFile(const std::string& path);
    // DeleteFile under its other name.
    static void Delete(const std::string& path) { DeleteFile(path); }
    // Forgets the last written content of the path, so the next equal write is not skipped.
    static void ClearMD5(const std::string& path);

    // Makes the folder (and, with checkParent, its parent) when missing; nothing for "".
    static void CreateDirectoryIfNeed(const std::string& folder, bool checkParent = false);
    // Deletes the folder with everything in it; false for "" or a missing folder.
    static bool DeleteFolderRecursive(const std::string& folder);
    // Deletes everything inside the folder except the named files and sub-folders; keeps the
    // folder; false for "" or a missing folder.
    static bool DeleteFolderContentRecursive(const std::string& folder,
                                             const std::vector<std::string>& keepFiles = {},
                                             const std::vector<std::string>& keepFolders = {});
    // Appends the full paths of the folder's files, then those of each sub-folder, recursively.
    static std::vector<std::string>& GetFilesInfo(const std::string& folder, std::vector<std::string>& list);
    // Copies the folder's files (not its sub-folders, which are logged) into the destination.
    static bool CopyFolder(const std::string& source, const std::string& destination);
    // Copies the folder with its sub-folders into the destination, making folders as needed.
    static bool CopyFolder_Deep(const std::string& source, const std::string& destination);

    // Encodes the texture as JPEG at the quality (0..100) and writes it; false for no texture, an
    // empty path or a failed encoding (logged). A failed write is logged by WriteAllBytes.
    static bool SaveJPG(const std::string& path, const Engine::Texture2D* texture, int quality);
    // The same with PNG.
    static bool SavePng(const std::string& path, const Engine::Texture2D* texture);
    // A new texture of the size with the image bytes loaded (the image's own size wins); the
    // caller destroys it. When the bytes do not decode it keeps the given size, blank.
    static Engine::Texture2D* BytesToTexture2D(const Bytes& bytes, int width, int height);
    // The URL of the read-only assets packed with the app (the engine's resources folder).
    static std::string GetPackagedAssetsUrl() {
        return GetPackagedAssetsUrl(Engine::Application::GetPlatform());
    }
    // The same as that platform writes it: "jar:file://" + path + "!/assets/" on Android,
    // "file://" + path + "/" elsewhere (a "/" put in front on Windows when missing).
    static std::string GetPackagedAssetsUrl(Engine::RuntimePlatform platform);
    // The absolute path of the packaged assets folder (the engine's resources), without a final "/".
    static std::string GetPackagedAssetsFolder();

    // Adds a handler of storage failures: every whole-file write that runs out of space (a full
    // disk or quota, or a file over the size limit), the preference store's saves included, and
    // whatever ReportStorageFailure reports; it runs on the reporting thread. Any thread.
    static std::uint64_t AddStorageFailureHandler(StorageFailureHandler handler);
    // Removes a handler by the id AddStorageFailureHandler gave. Any thread.
    static void RemoveStorageFailureHandler(std::uint64_t id);
    // Hands a failure to every handler. Any thread.
    static void ReportStorageFailure(StorageFailure failure);
};

}  // namespace KavoFramWork
