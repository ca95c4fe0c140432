/*
 * Supplies square pictures from a fixed list of wallpaper photos. Curated holds the list with
 * paths relative to a root folder, and Available narrows it to the files that exist there. Load
 * reads one file whole, has Decode turn it into pixels and crops the result around a focus point.
 * JPEGs take a separate path that shrinks them while decoding, so large photos need not be
 * unpacked at full size. Load reports failures as a warning and an empty result, so a caller has
 * to check for one.
 */
#include "tools/content_maker/PhotoSource.h"

#include <turbojpeg.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/log/Log.h"
#include "tools/content_maker/ImageOps.h"

namespace ContentTools {

namespace {

// Packages the photos are listed under. They are stored in the specs only; no path is built from
// them.
constexpr const char* kPlasma = "plasma-workspace-wallpapers";
constexpr const char* kMate = "mate-backgrounds";
constexpr const char* kLomiri16 = "lomiri-wallpapers-16.04";
constexpr const char* kLomiri20 = "lomiri-wallpapers-20.04";

// Categories (see CatalogueMaker): 101 nature, 102 flowers, 103 landscapes, 104 patterns,
// 105 mosaics, 106 abstract.
PhotoSpec Plasma(const char* name, const char* folder, const char* size, const char* title,
                 const char* author, const char* licence, std::vector<int> classes, float focusX = 0.5f) {
    // The size argument is a file name with its extension: folder "Path" and "2560x1600.jpg" give
    // wallpapers/Path/contents/images/2560x1600.jpg. The values are matched to PhotoSpec's members
    // by position, and swapping two of the strings would still compile. The vertical focus is left
    // to PhotoSpec's default.
    return {name,
            std::string("wallpapers/") + folder + "/contents/images/" + size,
            title,
            author,
            licence,
            kPlasma,
            std::move(classes),
            focusX};
}

// Takes the whole path below the root as it is, for packages without the folder layout used by
// Plasma. The package comes after the licence here, while Plasma fills it in itself.
PhotoSpec Other(const char* name, const char* file, const char* title, const char* author,
                const char* licence, const char* package, std::vector<int> classes, float focusX = 0.5f,
                float focusY = 0.5f) {
    return {name, file, title, author, licence, package, std::move(classes), focusX, focusY};
}

}  // namespace

const std::vector<PhotoSpec>& PhotoSource::Curated() {
    // Built once, on the first call. The numbers in braces are the categories listed above, and a
    // photo may have several; the floats after them move the focus away from the middle, first
    // across, then down. An entry whose file is absent does no harm, as Available leaves it out.
    static const std::vector<PhotoSpec> photos = {
        Plasma("photo_colorful_cups", "ColorfulCups", "2560x1600.jpg", "Colorful Cups", "Dmitri Popov",
               "LGPL-3.0", {106}),
        Plasma("photo_evening_glow", "EveningGlow", "2560x1600.jpg", "Evening Glow", "Ian Hex", "LGPL-3.0",
               {103}, 0.6f),
        Plasma("photo_fallen_leaf", "FallenLeaf", "2560x1600.jpg", "Fallen Leaf", "Martin Klapetek",
               "LGPL-3.0", {101}, 0.6f),
        Plasma("photo_one_stands_out", "OneStandsOut", "2560x1600.jpg", "One Stands Out", "Risto Saukonpää",
               "LGPL-3.0", {101}),
        Plasma("photo_forest_path", "Path", "2560x1600.jpg", "Path", "Risto Saukonpää", "LGPL-3.0",
               {101, 103}),
        Plasma("photo_safe_landing", "SafeLanding", "5120x2880.jpg", "Safe Landing", "Louis Durrant",
               "CC-BY-SA-4.0", {106}, 0.45f),
        Plasma("photo_hex_flow", "Flow", "5120x2880.jpg", "Flow", "Sandra Smukaste", "CC-BY-SA-4.0",
               {104, 106}),
        Plasma("photo_autumn", "Autumn", "2560x1600.jpg", "Autumn", "RJ Quiralta", "LGPL-3.0", {101}, 0.7f),
        Plasma("photo_by_the_water", "BytheWater", "2560x1600.jpg", "By the Water", "Maciej Wiklo",
               "LGPL-3.0", {103}),
        Other("photo_garden", "backgrounds/mate/nature/Garden.jpg", "Garden", "Charles Barbin", "GPL-2.0+",
              kMate, {102}),
        Other("photo_lady_bird", "backgrounds/mate/nature/LadyBird.jpg", "Lady Bird", "Charles Barbin",
              "GPL-2.0+", kMate, {101, 102}, 0.7f),
        Other("photo_yellow_flower", "backgrounds/mate/nature/YellowFlower.jpg", "Yellow Flower",
              "Charles Barbin", "GPL-2.0+", kMate, {102}, 0.7f),
        Other("photo_fresh_flower", "backgrounds/mate/nature/FreshFlower.jpg", "Fresh Flower", "Jens Ansorg",
              "GPL-2.0+", kMate, {102}),
        Other("photo_two_wings", "backgrounds/mate/nature/TwoWings.jpg", "Two Wings",
              "Charles Barbin, Hylke Bons", "GPL-2.0+", kMate, {101, 102}, 0.4f),
        Other("photo_rain_drops", "backgrounds/mate/nature/RainDrops.jpg", "Rain Drops",
              "blackcombwhistler07", "GPL-2.0+", kMate, {101}),
        Other("photo_blinds", "backgrounds/mate/nature/Blinds.jpg", "Blinds",
              "Lennart Poettering, Andrea Cimitan", "GPL-2.0+", kMate, {101}),
        Other("photo_elephants", "backgrounds/mate/abstract/Elephants_5640x3172.jpg", "Elephants",
              "Wyng Stancikaite", "GPL-2.0+", kMate, {106}),
        Other("photo_infinite_sea", "backgrounds/Infinite-Sea_by_Aury88.jpg", "Infinite Sea", "Aury88",
              "CC-BY-SA-3.0", kLomiri20, {103}),
        Other("photo_kleiber", "backgrounds/Kleiber_by_Lukas_Baubkus.jpg", "Kleiber", "Lukas Baubkus",
              "CC-BY-SA-3.0", kLomiri20, {101}, 0.35f),
        Other("photo_dragonfly", "backgrounds/Dragonfly_by_Bolly.jpg", "Dragonfly", "Bolly", "CC-BY-SA-4.0",
              kLomiri16, {101}),
        Other("photo_fig", "backgrounds/Picture_0B_by_freespace.jpg", "Picture 0B", "Trevor \"Freespace\"",
              "CC-BY-4.0", kLomiri16, {106}),
        Other("photo_wine", "backgrounds/Wine_by_Jakkub_Mede.jpg", "Wine", "Jakub Mede", "CC-BY-4.0",
              kLomiri16, {106}, 0.5f, 0.6f),
        Other("photo_aitzgorri", "backgrounds/aitzgorri_by_Aitzol_Berasategi.jpg", "Aitzgorri",
              "Aitzol Berasategi", "CC-BY-4.0", kLomiri16, {103}),
        Other("photo_friends", "backgrounds/friends_by_Aitzol_Berasategi.jpg", "Friends", "Aitzol Berasategi",
              "CC-BY-4.0", kLomiri16, {101}, 0.5f, 0.45f),
        Other("photo_stream", "backgrounds/life_by_Aitzol_Berasategi.jpg", "Life", "Aitzol Berasategi",
              "CC-BY-4.0", kLomiri16, {101, 103}),
        Other("photo_picos", "backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg", "Picos de Europa",
              "Aitzol Berasategi", "CC-BY-4.0", kLomiri16, {103}),
        Other("photo_dandelions", "backgrounds/seeding_by_Clements_Engelhardt.jpg", "Seeding",
              "Clemens Engelhardt", "CC0-1.0", kLomiri16, {101, 102}, 0.3f),
        Other("photo_sunset_hills", "backgrounds/sunset_by_Aitzol_Berasategi.jpg", "Sunset",
              "Aitzol Berasategi", "CC-BY-4.0", kLomiri16, {103}),
    };
    return photos;
}

std::vector<PhotoSpec> PhotoSource::Available(const std::filesystem::path& root) {
    std::vector<PhotoSpec> found;
    for (const PhotoSpec& recipe : Curated()) {
        std::error_code error;
        // The overload with an error code returns false for a missing or unreachable file instead
        // of throwing, so one bad path does not end the search. The listed path must stay
        // relative, since joining an absolute one would discard root.
        if (std::filesystem::is_regular_file(root / recipe.file, error)) {
            found.push_back(recipe);
        }
    }
    return found;
}

std::optional<Engine::DecodedImage> PhotoSource::Load(const std::filesystem::path& file, int size,
                                                      float focusX, float focusY) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators copy raw bytes without skipping white space. The extra parentheses
    // keep the line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Covers a file that cannot be opened as well as an empty one, since both yield no bytes.
    if (bytes.empty()) {
        Engine::Log::Warning("content_maker: cannot read " + file.string());
        return std::nullopt;
    }
    // Passing size as the smallest allowed side lets a JPEG be decoded just large enough for the
    // crop below.
    std::optional<Engine::DecodedImage> image = Decode(bytes, size);
    if (!image) {
        Engine::Log::Warning("content_maker: cannot decode " + file.string());
        return std::nullopt;
    }
    return ImageOps::Cover(*image, size, size, focusX, focusY);
}

std::optional<Engine::DecodedImage> PhotoSource::Decode(const std::vector<std::uint8_t>& bytes, int minSide) {
    // Goes by the JPEG start marker FF D8, not the file's extension. The length test must come
    // first, so that short input is not indexed. Other formats are decoded without regard to
    // minSide.
    bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    return jpeg ? DecodeJpegScaled(bytes, minSide) : Engine::ImageCodec::Decode(bytes);
}

std::optional<Engine::DecodedImage> PhotoSource::DecodeJpegScaled(const std::vector<std::uint8_t>& bytes,
                                                                  int minSide) {
    // The deleter closes the decompressor on every return path. A null handle is caught below
    // before the header is read.
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto length = static_cast<unsigned long>(bytes.size());
    if (!handle ||
        tjDecompressHeader3(handle.get(), data, length, &width, &height, &subsampling, &colourspace) != 0) {
        return std::nullopt;
    }
    int count = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&count);
    // Full size is the fallback, kept when no factor fits. A photo whose shorter side is already
    // below minSide is therefore returned smaller than asked.
    tjscalingfactor chosen{1, 1};
    int chosenSide = std::min(width, height);
    for (int i = 0; i < count; ++i) {
        int side = std::min(TJSCALED(width, factors[i]), TJSCALED(height, factors[i]));
        // Looks for the smallest shorter side that still reaches minSide. For 2560x1600 and
        // minSide 512, 3/8 gives 960x600 and fits, while 1/4 gives 640x400 and is too small.
        // Starting from the full side also rules out factors that enlarge.
        if (side >= minSide && side < chosenSide) {
            chosen = factors[i];
            chosenSide = side;
        }
    }
    Engine::DecodedImage image;
    // TJSCALED rounds up as the library does, so the buffer matches the size the decoder will
    // write.
    image.width = TJSCALED(width, chosen);
    image.height = TJSCALED(height, chosen);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Writes straight into the pixel array, which relies on Color32 being four bytes in the order
    // r, g, b, a. The 0 is the pitch and means rows packed without padding. The flag asks for the
    // more accurate transform at some cost in speed.
    if (tjDecompress2(handle.get(), data, length, reinterpret_cast<unsigned char*>(image.pixels.data()),
                      image.width, 0, image.height, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace ContentTools
