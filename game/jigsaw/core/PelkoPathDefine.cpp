/*
 * Builds the file paths for cached pictures and puzzle records. Both are made the same way: a
 * folder whose name has gone through StringHelper::Encrypt, then a checked picture id with a fixed
 * extension. Nothing here creates a folder or touches a file.
 */
#include "game/jigsaw/core/PelkoPathDefine.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/loading/SafeFileName.h"

namespace KestinGame::Pelko {

namespace {

std::optional<std::string> FileIn(const std::string& folder, const std::string& picNameID,
                                  const char* extension) {
    // The id is checked before it is joined to the folder, so a refused id never becomes part of a
    // path.
    if (!KavoFramWork::SafeFileName::IsValidId(picNameID)) {
        Engine::Log::Warning("PelkoPathDefine: refused the picture id '" + picNameID + "' as a file name");
        return std::nullopt;
    }
    return folder + picNameID + extension;
}

}  // namespace

std::string PelkoPathDefine::__PersistentDataPath() {
    return Engine::Application::GetPersistentDataPath();
}

std::string PelkoPathDefine::ScrambledFolder(const std::string& name) {
    // The name is worked out afresh on each call, so saved files are found again only while
    // Encrypt gives the same text for the same name.
    return __PersistentDataPath() + "/" + KavoFramWork::StringHelper::Encrypt(name) + "/";
}

std::string PelkoPathDefine::JpicSavePath() {
    return ScrambledFolder("Jpic");
}

std::optional<std::string> PelkoPathDefine::GetJpicSavePath(const std::string& picNameID) {
    return FileIn(JpicSavePath(), picNameID, ".bin");
}

std::string PelkoPathDefine::RecordDataFolderPath() {
    return ScrambledFolder("Record");
}

std::optional<std::string> PelkoPathDefine::GetJigsawRecordDataPath(const std::string& picNameID) {
    return FileIn(RecordDataFolderPath(), picNameID, ".jg");
}

}  // namespace KestinGame::Pelko
