#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "framework/core/persistence/JsonHelper.h"
#include "tools/content_maker/ReplyRecords.h"

namespace ContentTools {

// What a catalogue holds. The defaults make the game's catalogue; tests make small ones.
struct MakerOptions {
    std::filesystem::path out;
    std::filesystem::path photoRoot = "/usr/share";
    bool photos = true;
    int size = 2048;      // pictures are size x size
    int thumbSize = 480;  // the gallery cell
    int minimumPictures = 60;
    int gallerySingles = 44;
    int groups = 2;
    int groupSize = 3;
    int themes = 6;  // at most 6
    int themeSize = 6;
    int dailyDays = 90;               // daily pictures up to the anchor date
    int futureDays = 2;               // gallery and daily entries dated after the anchor
    std::string anchor = "20250601";  // the server moves it to its own today
    int galleryPageSize = 12;
    int themePageSize = 4;
    int groupId = 7;
    int jobs = 0;  // 0: one per hardware thread
};

// Builds a catalogue folder: the pictures (photographs where their packages are installed,
// generated art for the rest), their picture data files, thumbnails, theme covers, category and
// banner images under "cdn", every reply record with the files' MD5 values in "catalogue.json",
// and the credits. The same options and sources give the same bytes.
class CatalogueMaker {
public:
    explicit CatalogueMaker(MakerOptions options) : m_Options(std::move(options)) {}

    // Builds beside the output folder and then puts it in place; false (logged) when a picture
    // cannot be made or a file cannot be written, leaving any older catalogue as it was.
    bool Build();

private:
    struct Cut {
        std::string url;
        int width = 0;
        int height = 0;
    };
    struct Source {
        std::string name;
        std::string title;
        std::string author;
        std::string licence;
        std::string origin;
        std::vector<int> classIds;
        std::function<std::optional<Engine::DecodedImage>(int)> render;
        std::vector<Cut> cuts;
        AssetRef bin;
        AssetRef thumb;
        std::map<std::string, std::string> cutMd5;  // by url
    };
    struct ThemePlan {
        std::string id;
        std::string titleKey;
        int gemPrice = 0;
        int day = 0;
        std::vector<std::size_t> pictures;
    };
    struct GalleryItem {
        int type = 0;  // 0 one picture, 1 a group, 2 a theme card
        std::vector<std::size_t> pictures;
        std::size_t theme = 0;
        int day = 0;
        std::string unlockType = "0";
    };
    struct Placed {
        std::size_t source = 0;
        std::string url;
    };
    struct BannerPlan {
        std::string type;
        std::string action;
        Placed image;
    };

    void CollectSources();
    void PlanThemes(std::vector<bool>& used);
    void PlanGallery(std::vector<bool>& used);
    void PlanDaily();
    void PlanImages();
    std::string AddCut(std::size_t source, const std::string& url, int width, int height);
    bool RenderAll(const std::filesystem::path& cdn);
    bool RenderOne(Source& source, const std::filesystem::path& cdn) const;

    PictureEntry Entry(std::size_t source, int day, const std::string& unlockType, int level) const;
    ThemeEntry Theme(std::size_t index) const;
    AssetRef Asset(const Placed& placed) const;
    KavoFramWork::JsonData Records() const;
    KavoFramWork::JsonData GroupConfig() const;
    std::string Credits() const;

    MakerOptions m_Options;
    int m_Anchor = 0;
    std::vector<Source> m_Sources;
    std::vector<ThemePlan> m_Themes;
    std::vector<GalleryItem> m_Gallery;
    std::vector<std::pair<std::size_t, int>> m_Daily;                // source, day
    std::map<std::size_t, std::pair<Placed, Placed>> m_ThemeCovers;  // by theme: list, detail
    std::vector<std::pair<int, Placed>> m_Categories;                // class id, image
    std::vector<BannerPlan> m_Banners;
};

}  // namespace ContentTools
