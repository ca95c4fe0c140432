#pragma once

#include <optional>
#include <string>

namespace KavoFramWork {

// Where the URL builders find the relative CDN paths that content replies announced; the data
// layer provides it. Each answer is none when the table has no entry for the id, and may be an
// empty text when the entry has no such path.
class INetAssetUrlSource {
public:
    virtual ~INetAssetUrlSource() = default;
    // The relative path of a UI image.
    virtual std::optional<std::string> GetUiImageUrl(const std::string& imageNameID) const = 0;
    // The relative path of a picture's medium thumbnail.
    virtual std::optional<std::string> GetThumbnailMediumUrl(const std::string& picNameID) const = 0;
    // The relative path of a picture's data file.
    virtual std::optional<std::string> GetBinUrl(const std::string& picNameID) const = 0;
};

}  // namespace KavoFramWork
