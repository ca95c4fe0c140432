#pragma once

#include <optional>
#include <string>

namespace KestinGame::Pelko {

// The persistent paths of the jigsaw game. Picture ids become file names only when they pass
// SafeFileName; the path builders answer none otherwise.
class PelkoPathDefine {
public:
    // The engine's persistent data folder.
    static std::string __PersistentDataPath();
    // The folder of the cached picture files, ending with "/".
    static std::string JpicSavePath();
    // The cached picture file of a picture.
    static std::optional<std::string> GetJpicSavePath(const std::string& picNameID);
    // The folder of the puzzle records, ending with "/".
    static std::string RecordDataFolderPath();
    // The record file of a picture, whatever its grid size.
    static std::optional<std::string> GetJigsawRecordDataPath(const std::string& picNameID);

private:
    static std::string ScrambledFolder(const std::string& name);
};

}  // namespace KestinGame::Pelko
