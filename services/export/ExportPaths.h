#pragma once

#include <optional>
#include <string>

namespace KestinGame {

// The files that saving and sharing write or read under the persistent data folder. A picture id
// names a file only when it is a safe file name; otherwise the answer is none (logged).
class ExportPaths {
public:
    static constexpr const char* kTempCacheFolder = "_TempCacheData";
    static constexpr const char* kVideoCacheFolder = "_VideoCache";

    // The share file of the picture: the temporary-data folder, the id and the extension.
    static std::optional<std::string> ShareFile(const std::string& picNameID, const std::string& extension);
    // The picture's cached video (".mp4").
    static std::optional<std::string> VideoFile(const std::string& picNameID);

private:
    static std::optional<std::string> InFolder(const char* folder, const std::string& picNameID,
                                               const std::string& extension);
};

}  // namespace KestinGame
