/*
 * Builds a whole catalogue folder: it plans which picture appears where and on which day, renders
 * the files, then writes the records that describe them. Plans refer to pictures by index into
 * m_Sources, so that list must not change order or size once CollectSources is done. The planning
 * steps queue image cuts on the sources, RenderAll makes them and stores each checksum, and
 * Records reads those back. Build keeps this order; records made before rendering would carry
 * empty checksums.
 */
#include "tools/content_maker/CatalogueMaker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/log/Log.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/crypto/XORHelper.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/CatalogueLayout.h"
#include "tools/content_common/PictureFile.h"
#include "tools/content_maker/ArtSource.h"
#include "tools/content_maker/ImageOps.h"
#include "tools/content_maker/JpicHeader.h"
#include "tools/content_maker/Palette.h"
#include "tools/content_maker/PhotoSource.h"

namespace ContentTools {

using KavoFramWork::Bytes;
using KavoFramWork::JsonData;

namespace {

constexpr int kPictureQuality = 90;
constexpr int kThumbnailQuality = 85;
constexpr int kCutQuality = 88;

// The id becomes part of the cover URLs and the action of the collection banner. BuiltinBanners
// names "theme_blooms" too, so renaming that one means changing both places.
struct ThemeKind {
    const char* id;
    const char* titleKey;
    int classId;
    int gemPrice;
};

// Themes prefer pictures of one category; every other one costs gems. No language pack is ever
// served, so a theme's title key is its English title, which the game shows as it stands.
constexpr ThemeKind kThemeKinds[] = {
    {"theme_blooms", "Blooms", 102, 30},       {"theme_peaks", "Mountain Peaks", 103, 0},
    {"theme_glass", "Stained Glass", 105, 60}, {"theme_kaleido", "Kaleidoscopes", 104, 0},
    {"theme_wild", "Into the Wild", 101, 45},  {"theme_dreams", "Dreamscapes", 106, 0},
};

struct Category {
    int id;
    const char* name;
};

// The order here is the order in which GroupConfig lists the categories. Names must contain
// neither a comma nor a bar, which separate the entries there.
constexpr Category kCategories[] = {{101, "Nature"},   {102, "Flowers"}, {103, "Landscapes"},
                                    {104, "Patterns"}, {105, "Mosaics"}, {106, "Abstract"}};

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the check flushes the buffer, so a disk that fills up at the last moment
    // counts as a failure too. A folder that could not be created shows up here as well, as the
    // open fails.
    out.close();
    if (!out) {
        Engine::Log::Error("content_maker: cannot write " + path.string());
        return false;
    }
    return true;
}

// The checksum is taken from the very bytes that go to disk. An image that could not be encoded
// gives no bytes, and then no file is written and the result is false.
bool WriteJpeg(const std::filesystem::path& path, const Engine::DecodedImage& image, int quality,
               std::string& md5) {
    std::vector<std::uint8_t> jpeg =
        Engine::ImageCodec::EncodeJpeg(image.pixels.data(), image.width, image.height, quality);
    md5 = KavoFramWork::MD5Helper::ComputeMD5FromBytes(Bytes(jpeg.begin(), jpeg.end())).value_or("");
    return !jpeg.empty() && WriteFile(path, jpeg.data(), jpeg.size());
}

// A 32-bit FNV-1a hash of the name, folded to one byte by XOR of its four bytes: 0x12345678 would
// give 0x08. The key depends on the name alone, so a rebuild gives a picture the same key and its
// checksum can stay the same.
std::uint8_t ContainerKey(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<std::uint8_t>(hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24));
}

bool HasClass(const std::vector<int>& classIds, int classId) {
    return std::find(classIds.begin(), classIds.end(), classId) != classIds.end();
}

}  // namespace

// The plan lists are appended to and not cleared here, so one object is for one build.
bool CatalogueMaker::Build() {
    std::optional<int> anchor = CatalogueDate::Parse(m_Options.anchor);
    if (!anchor || m_Options.out.empty() || m_Options.size < 16 || m_Options.thumbSize < 8) {
        Engine::Log::Error("content_maker: bad options (output folder, anchor date yyyyMMdd, sizes)");
        return false;
    }
    m_Anchor = *anchor;
    CollectSources();
    // Shared by the next two steps: a picture taken by a theme is not offered to the gallery.
    // PlanDaily does not consult it, so a daily picture may appear elsewhere as well.
    std::vector<bool> used(m_Sources.size(), false);
    PlanThemes(used);
    PlanGallery(used);
    PlanDaily();
    PlanImages();

    std::filesystem::path partial = m_Options.out;
    // Appends to the name itself, so "out" becomes "out.partial" beside it. The final rename then
    // stays within one parent folder, and an unfinished build never stands under the real name.
    partial += ".partial";
    std::error_code error;
    std::filesystem::remove_all(partial, error);
    if (!RenderAll(partial / CatalogueLayout::kCdnFolder)) {
        std::filesystem::remove_all(partial, error);
        return false;
    }
    // Must follow RenderAll, which fills in the checksums that the records quote.
    std::string records = Records().dump(1);
    std::string credits = Credits();
    if (!WriteFile(partial / CatalogueLayout::kRecordsFile, records.data(), records.size()) ||
        !WriteFile(partial / CatalogueLayout::kCreditsFile, credits.data(), credits.size())) {
        return false;
    }
    // The previous catalogue goes only now that the new one is complete. The rename resets the
    // error code, so the test below concerns the rename alone.
    std::filesystem::remove_all(m_Options.out, error);
    std::filesystem::rename(partial, m_Options.out, error);
    if (error) {
        Engine::Log::Error("content_maker: cannot move the catalogue to " + m_Options.out.string());
        return false;
    }
    Engine::Log::Info("content_maker: " + std::to_string(m_Sources.size()) + " pictures in " +
                      m_Options.out.string());
    return true;
}

void CatalogueMaker::CollectSources() {
    // Enough for every planned place: 20 singles, 2 groups of 5 and 9 requested themes of 6 need
    // 20 + 10 + 36 = 66, since only six themes exist.
    int needed = m_Options.gallerySingles + m_Options.groups * m_Options.groupSize +
                 std::min(m_Options.themes, static_cast<int>(std::size(kThemeKinds))) * m_Options.themeSize;
    needed = std::max(needed, m_Options.minimumPictures);
    if (m_Options.photos) {
        for (const PhotoSpec& photo : PhotoSource::Available(m_Options.photoRoot)) {
            if (static_cast<int>(m_Sources.size()) >= needed) {
                break;
            }
            std::filesystem::path file = m_Options.photoRoot / photo.file;
            // The loader captures the path and the photo by value because it runs much later, on a
            // render thread, when the loop variables are gone. The four empty fields are filled by
            // AddCut and RenderOne.
            m_Sources.push_back({photo.name,
                                 photo.title,
                                 photo.author,
                                 photo.licence,
                                 photo.package + ": " + photo.file,
                                 photo.classIds,
                                 [file, photo](int size) {
                                     return PhotoSource::Load(file, size, photo.focusX, photo.focusY);
                                 },
                                 {},
                                 {},
                                 {},
                                 {}});
        }
    }
    // Generated art makes up whatever the photographs leave short; with photographs switched off,
    // that is everything.
    int generated = needed - static_cast<int>(m_Sources.size());
    for (const ArtRecipe& art : ArtSource::List(std::max(0, generated))) {
        m_Sources.push_back(
            {art.name,
             art.title,
             "content_maker (generated)",
             "generated by this project",
             "tools/content_maker: " + art.kind + ", palette " + Palette::All()[art.palette].Name() +
                 ", seed " + std::to_string(art.seed),
             art.classIds,
             [art](int size) { return std::optional<Engine::DecodedImage>(ArtSource::Render(art, size)); },
             {},
             {},
             {},
             {}});
    }
    // Photographs and generated art alternate, so that every list mixes the two.
    std::vector<Source> photos, art;
    // The prefix of the name alone decides the side, so photographs must be named "photo_...",
    // while ArtSource names begin with "art_".
    for (Source& source : m_Sources) {
        (source.name.rfind("photo_", 0) == 0 ? photos : art).push_back(std::move(source));
    }
    m_Sources.clear();
    // Takes one of each in turn until both run out: two photographs and three paintings give
    // photo, art, photo, art, art.
    for (std::size_t i = 0; i < std::max(photos.size(), art.size()); ++i) {
        if (i < photos.size()) {
            m_Sources.push_back(std::move(photos[i]));
        }
        if (i < art.size()) {
            m_Sources.push_back(std::move(art[i]));
        }
    }
}

void CatalogueMaker::PlanThemes(std::vector<bool>& used) {
    int count = std::min(m_Options.themes, static_cast<int>(std::size(kThemeKinds)));
    for (int t = 0; t < count; ++t) {
        const ThemeKind& kind = kThemeKinds[t];
        // The day stays 0 until PlanGallery places the theme's card.
        ThemePlan theme{kind.id, kind.titleKey, kind.gemPrice, 0, {}};
        // The first pass takes unused pictures of the theme's own category, the second fills the
        // remaining places with any unused ones. Both passes finish before the next theme starts,
        // so earlier themes choose first, and a late theme may end up short or empty.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < m_Sources.size(); ++i) {
                if (static_cast<int>(theme.pictures.size()) >= m_Options.themeSize) {
                    break;
                }
                if (!used[i] && (pass == 1 || HasClass(m_Sources[i].classIds, kind.classId))) {
                    used[i] = true;
                    theme.pictures.push_back(i);
                }
            }
        }
        m_Themes.push_back(std::move(theme));
    }
}

void CatalogueMaker::PlanGallery(std::vector<bool>& used) {
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < m_Sources.size(); ++i) {
        if (!used[i]) {
            rest.push_back(i);
        }
    }
    std::vector<GalleryItem> groups;
    std::size_t next = 0;
    // Only whole groups are formed: with 12 pictures left and groups of 5 there are two, and the
    // last 2 pictures become singles.
    for (int g = 0;
         g < m_Options.groups && next + static_cast<std::size_t>(m_Options.groupSize) <= rest.size(); ++g) {
        // In a gallery item, type 0 is a single picture, 1 a group and 2 a theme card, which
        // refers to its theme by index and holds no pictures itself.
        GalleryItem group{1, {}, 0, 0, "0"};
        for (int k = 0; k < m_Options.groupSize; ++k) {
            group.pictures.push_back(rest[next++]);
        }
        groups.push_back(std::move(group));
    }
    // Single pictures, with a theme card after every seventh item and a group after every
    // fourteenth, starting early so that the first page shows each kind.
    std::size_t theme = 0, group = 0;
    int singles = 0;
    while (next < rest.size() || theme < m_Themes.size() || group < groups.size()) {
        // Theme cards fall on positions 3, 10, 17 and groups on 6, 20, 34, so the two never
        // compete for a place. Once the singles are used up, the remaining cards and then groups
        // follow without gaps. Each round adds one item, so the loop ends.
        std::size_t position = m_Gallery.size();
        if (theme < m_Themes.size() && (position % 7 == 3 || next >= rest.size())) {
            m_Gallery.push_back({2, {}, theme++, 0, "0"});
        } else if (group < groups.size() && (position % 14 == 6 || next >= rest.size())) {
            m_Gallery.push_back(groups[group++]);
        } else if (next < rest.size()) {
            // The counter is raised before the test, so singles 3, 6, 9 get the unlock type "1"
            // and the others "0".
            m_Gallery.push_back({0, {rest[next++]}, 0, 0, ++singles % 3 == 0 ? "1" : "0"});
        }
    }
    for (std::size_t k = 0; k < m_Gallery.size(); ++k) {
        // One day per item, newest first. With 3 future days, items 0 to 2 lie after the anchor
        // date, item 3 falls on it and the rest go back in time.
        m_Gallery[k].day = m_Anchor + m_Options.futureDays - static_cast<int>(k);
        if (m_Gallery[k].type == 2) {
            m_Themes[m_Gallery[k].theme].day = m_Gallery[k].day;
        }
    }
}

void CatalogueMaker::PlanDaily() {
    std::vector<std::size_t> order(m_Sources.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // A Fisher-Yates shuffle with a fixed seed. The output of mt19937 is laid down by the
    // standard, so the order is the same with every library, which std::shuffle does not promise.
    std::mt19937 random(20250601u);
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[random() % i]);
    }
    std::size_t count =
        std::min(order.size(), static_cast<std::size_t>(m_Options.dailyDays + m_Options.futureDays));
    // The days run backwards from the last future day, one picture each and none twice. With fewer
    // sources than days, the oldest days are left out.
    for (std::size_t j = 0; j < count; ++j) {
        m_Daily.emplace_back(order[j], m_Anchor + m_Options.futureDays - static_cast<int>(j));
    }
}

// Only queues the cut; RenderOne makes the file. It has to be called before RenderAll, and the URL
// must be unique because it is both the file's path and the key of its checksum.
std::string CatalogueMaker::AddCut(std::size_t source, const std::string& url, int width, int height) {
    m_Sources[source].cuts.push_back({url, width, height});
    return url;
}

void CatalogueMaker::PlanImages() {
    for (std::size_t t = 0; t < m_Themes.size(); ++t) {
        const ThemePlan& theme = m_Themes[t];
        // A theme that found no picture has no front() to cut from. It gets no covers, and Theme
        // leaves both cover fields empty.
        if (theme.pictures.empty()) {
            continue;
        }
        std::size_t source = theme.pictures.front();
        Placed list{source, AddCut(source, CatalogueLayout::ThemeCoverUrl(theme.id, "list"), 990, 480)};
        Placed detail{source, AddCut(source, CatalogueLayout::ThemeCoverUrl(theme.id, "detail"), 1080, 720)};
        m_ThemeCovers[t] = {list, detail};
    }
    for (const Category& category : kCategories) {
        // The first picture of a category supplies its image. A category without any picture gets
        // no entry and therefore does not appear in GroupConfig.
        for (std::size_t i = 0; i < m_Sources.size(); ++i) {
            if (HasClass(m_Sources[i].classIds, category.id)) {
                m_Categories.push_back(
                    {category.id, {i, AddCut(i, CatalogueLayout::CategoryImageUrl(category.id), 990, 320)}});
                break;
            }
        }
    }
    // The type is part of the file name, so each type may be used only once.
    auto banner = [this](const std::string& type, const std::string& action, std::size_t source) {
        m_Banners.push_back(
            {type, action, {source, AddCut(source, CatalogueLayout::BannerUrl("banner_" + type), 990, 480)}});
    };
    // Daily days are all different, so at most one picture matches the anchor date.
    for (const auto& [source, day] : m_Daily) {
        if (day == m_Anchor) {
            banner("daily", "", source);
        }
    }
    // The gallery runs from newest to oldest, so the first single that is not in the future is the
    // latest one already out.
    for (const GalleryItem& item : m_Gallery) {
        if (item.type == 0 && item.day <= m_Anchor) {
            banner("picture", m_Sources[item.pictures.front()].name, item.pictures.front());
            break;
        }
    }
    // Uses the theme's last picture, as the covers were cut from its first; with more than one
    // picture the banner looks different from the cover.
    if (!m_Themes.empty() && !m_Themes.front().pictures.empty()) {
        banner("collection", m_Themes.front().id, m_Themes.front().pictures.back());
    }
}

bool CatalogueMaker::RenderAll(const std::filesystem::path& cdn) {
    // hardware_concurrency may return 0 when the number is unknown, and without the lower bound no
    // worker would start.
    unsigned jobs = m_Options.jobs > 0 ? static_cast<unsigned>(m_Options.jobs)
                                       : std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < std::min<std::size_t>(jobs, m_Sources.size()); ++w) {
        workers.emplace_back([&] {
            // The atomic counter hands each index to one worker, which writes only to that Source,
            // so the sources need no lock. After a failure no further picture is begun, but those
            // under way are finished.
            for (std::size_t i = next++; i < m_Sources.size() && !failed; i = next++) {
                if (!RenderOne(m_Sources[i], cdn)) {
                    failed = true;
                }
            }
        });
    }
    // The workers hold references to the local variables, so all must be joined before the
    // function returns, on failure too.
    for (std::thread& worker : workers) {
        worker.join();
    }
    return !failed;
}

// The method is const for the catalogue, yet it fills in the checksums of the source it is given.
// The picture is made once, and thumbnail and cuts come from those pixels, not from the compressed
// JPEG.
bool CatalogueMaker::RenderOne(Source& source, const std::filesystem::path& cdn) const {
    std::optional<Engine::DecodedImage> image = source.render(m_Options.size);
    if (!image) {
        Engine::Log::Error("content_maker: cannot make the picture " + source.name);
        return false;
    }
    std::vector<std::uint8_t> jpeg =
        Engine::ImageCodec::EncodeJpeg(image->pixels.data(), image->width, image->height, kPictureQuality);
    Bytes file = PictureFile::Pack(JpicHeader::Make(source.name), Bytes(jpeg.begin(), jpeg.end()),
                                   ContainerKey(source.name), KavoFramWork::XORHelper::Key());
    // The checksum is that of the packed file as it is served, not of the JPEG inside it.
    source.bin = {CatalogueLayout::PictureUrl(source.name),
                  KavoFramWork::MD5Helper::ComputeMD5FromBytes(file).value_or("")};
    // An empty JPEG would still be packed into a file with bytes in it, so it has to be tested
    // separately.
    if (jpeg.empty() || !WriteFile(cdn / source.bin.url, file.data(), file.size())) {
        return false;
    }
    source.thumb.url = CatalogueLayout::ThumbnailUrl(source.name);
    Engine::DecodedImage thumbnail = ImageOps::Resize(*image, m_Options.thumbSize, m_Options.thumbSize);
    if (!WriteJpeg(cdn / source.thumb.url, thumbnail, kThumbnailQuality, source.thumb.md5)) {
        return false;
    }
    for (const Cut& cut : source.cuts) {
        if (!WriteJpeg(cdn / cut.url, ImageOps::Cover(*image, cut.width, cut.height), kCutQuality,
                       source.cutMd5[cut.url])) {
            return false;
        }
    }
    Engine::Log::Info("content_maker: made " + source.name);
    return true;
}

// Day, unlock type and level come from the caller, so one picture can have different values in the
// gallery and in the daily list while sharing its files.
PictureEntry CatalogueMaker::Entry(std::size_t source, int day, const std::string& unlockType,
                                   int level) const {
    const Source& from = m_Sources[source];
    return {from.name, from.classIds, level, unlockType, day, from.bin, from.thumb};
}

AssetRef CatalogueMaker::Asset(const Placed& placed) const {
    const auto& md5s = m_Sources[placed.source].cutMd5;
    auto found = md5s.find(placed.url);
    return {placed.url, found != md5s.end() ? found->second : std::string()};
}

ThemeEntry CatalogueMaker::Theme(std::size_t index) const {
    const ThemePlan& theme = m_Themes[index];
    ThemeEntry entry{theme.id, theme.titleKey, theme.day, theme.gemPrice, {}, {}, {}};
    if (auto covers = m_ThemeCovers.find(index); covers != m_ThemeCovers.end()) {
        entry.listCover = Asset(covers->second.first);
        entry.detailCover = Asset(covers->second.second);
    }
    for (std::size_t k = 0; k < theme.pictures.size(); ++k) {
        // Pictures 0, 2 and 4 get "0" and pictures 1, 3 and 5 get "1", while the level cycles
        // through 0, 1 and 2.
        std::string unlock = k == 0 || k % 2 == 0 ? "0" : "1";
        entry.pictures.push_back(Entry(theme.pictures[k], theme.day, unlock, static_cast<int>(k % 3)));
    }
    return entry;
}

JsonData CatalogueMaker::GroupConfig() const {
    std::string list, names;
    for (const auto& [classId, image] : m_Categories) {
        const char* name = "";
        for (const Category& category : kCategories) {
            name = category.id == classId ? category.name : name;
        }
        // Appended piece by piece: g++ 12 at -O3 warns falsely about "a" + std::string&&.
        if (!list.empty()) {
            list += ',';
            names += '|';
        }
        list += std::to_string(classId);
        names += std::string(name) + "," + std::to_string(classId) + "," + image.url;
    }
    JsonData config;
    // With two categories the list is "101,102", and the names read
    // "Nature,101,categories/101.jpg|Flowers,102,categories/102.jpg".
    config["set_func_category_list"] = list;
    config["set_func_category_name_id"] = names;
    config["set_puz_count_ad_show"] = "2";
    config["set_ad_cd_time"] = "60";
    config["test_inter_start_2nd_day"] = "A";
    config["multiple_select_unlock"] = "3";
    config["set_aderror_events_trans"] = "off";
    config["set_puz_count_before_rate_show"] = "2";
    config["set_puz_count_before_notification"] = "3";
    config["func_update_dlg_lowest_version"] = "1.0.8";
    config["func_btn_consent_reset"] = "A";
    return config;
}

JsonData CatalogueMaker::Records() const {
    JsonData records;
    records["format"] = CatalogueLayout::kFormat;
    records["anchorDate"] = CatalogueDate::Format(m_Anchor);
    records["galleryPageSize"] = m_Options.galleryPageSize;
    records["themePageSize"] = m_Options.themePageSize;
    records["groupId"] = m_Options.groupId;
    records["groupConfig"] = GroupConfig();
    // Collects the pictures of the gallery and, further down, of the themes. Daily pictures are
    // recorded only under "daily".
    records["pictures"] = JsonData::array();
    records["gallery"] = JsonData::array();
    // Runs on across the whole gallery, groups included, so the levels 0, 1, 2 keep alternating
    // and do not restart with each item; theme cards do not advance it.
    int level = 0;
    for (const GalleryItem& item : m_Gallery) {
        if (item.type == 2) {
            records["gallery"].push_back(ReplyRecords::ThemeCardItem(Theme(item.theme)));
            continue;
        }
        std::vector<PictureEntry> pictures;
        for (std::size_t source : item.pictures) {
            pictures.push_back(Entry(source, item.day, item.unlockType, level++ % 3));
            // Members of a group are listed here one by one as well as inside their group item.
            records["pictures"].push_back(ReplyRecords::GalleryPicture(pictures.back()));
        }
        records["gallery"].push_back(item.type == 1 ? ReplyRecords::GroupItem(pictures)
                                                    : ReplyRecords::GalleryPicture(pictures.front()));
    }
    records["themes"] = JsonData::array();
    for (std::size_t t = 0; t < m_Themes.size(); ++t) {
        ThemeEntry theme = Theme(t);
        for (const PictureEntry& picture : theme.pictures) {
            records["pictures"].push_back(ReplyRecords::GalleryPicture(picture));
        }
        records["themes"].push_back(ReplyRecords::Theme(theme));
    }
    records["daily"] = JsonData::array();
    for (std::size_t j = 0; j < m_Daily.size(); ++j) {
        const auto& [source, day] = m_Daily[j];
        records["daily"].push_back(
            ReplyRecords::DailyPicture(Entry(source, day, "0", static_cast<int>(j % 3))));
    }
    records["banners"] = JsonData::array();
    for (std::size_t b = 0; b < m_Banners.size(); ++b) {
        const BannerPlan& banner = m_Banners[b];
        // Banner ids start at 1, and the picture id repeats the name used in the banner's URL.
        records["banners"].push_back(ReplyRecords::Banner(static_cast<int>(b + 1), banner.type, banner.action,
                                                          "banner_" + banner.type, Asset(banner.image)));
    }
    records["credits"] = JsonData::array();
    for (const Source& source : m_Sources) {
        JsonData credit;
        credit["picture"] = source.name;
        credit["title"] = source.title;
        credit["author"] = source.author;
        credit["licence"] = source.licence;
        credit["source"] = source.origin;
        records["credits"].push_back(credit);
    }
    return records;
}

// Gives the same facts as the "credits" records, in the same source order, as text for people to
// read.
std::string CatalogueMaker::Credits() const {
    std::string text =
        "Pictures of this catalogue. Photographs and paintings come from Debian wallpaper packages, cut to "
        "a\n"
        "square and scaled; each keeps its author and licence as the package's copyright file or the\n"
        "wallpaper's metadata gives them. Generated pictures are made by tools/content_maker.\n\n";
    for (const Source& source : m_Sources) {
        text += source.name + "\n  " + source.title + " by " + source.author +
                "\n  licence: " + source.licence + "\n  from: " + source.origin + "\n";
    }
    return text;
}

}  // namespace ContentTools
