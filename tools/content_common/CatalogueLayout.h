#pragma once

#include <string>

namespace ContentTools {

// Where things live in a catalogue folder. The records file holds every reply record; the CDN
// folder holds every file the records name, by the relative URL the records give.
class CatalogueLayout {
public:
    static constexpr const char* kRecordsFile = "catalogue.json";
    static constexpr const char* kCreditsFile = "credits.txt";
    static constexpr const char* kCdnFolder = "cdn";
    static constexpr int kFormat = 1;

    // Relative CDN URLs.
    static std::string PictureUrl(const std::string& name);
    static std::string ThumbnailUrl(const std::string& name);
    static std::string ThemeCoverUrl(const std::string& themeId, const std::string& kind);
    static std::string CategoryImageUrl(int classId);
    static std::string BannerUrl(const std::string& bannerId);
};

}  // namespace ContentTools
