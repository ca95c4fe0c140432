/*
 * Sends both public calls through one private helper, so a path is formed only from an id that
 * passed the check.
 */
#include "services/export/ExportPaths.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/loading/SafeFileName.h"

namespace KestinGame {

std::optional<std::string> ExportPaths::ShareFile(const std::string& picNameID,
                                                  const std::string& extension) {
    return InFolder(kTempCacheFolder, picNameID, extension);
}

std::optional<std::string> ExportPaths::VideoFile(const std::string& picNameID) {
    return InFolder(kVideoCacheFolder, picNameID, ".mp4");
}

std::optional<std::string> ExportPaths::InFolder(const char* folder, const std::string& picNameID,
                                                 const std::string& extension) {
    if (!KavoFramWork::SafeFileName::IsValidId(picNameID)) {
        Engine::Log::Warning("ExportPaths: no file for the picture id \"" + picNameID + "\"");
        return std::nullopt;
    }
    // The extension is appended as it stands and must bring its own dot: an accepted id a1 with
    // ".png" gives _TempCacheData/a1.png under the data folder.
    return (std::filesystem::path(Engine::Application::GetPersistentDataPath()) / folder /
            (picNameID + extension))
        .string();
}

}  // namespace KestinGame
