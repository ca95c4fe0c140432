/*
 * Paints one image per plan, stores it as a JPEG and gathers a matching record for the
 * configuration. The configuration is written last, after all images have succeeded, and the first
 * failed write ends the run.
 */
#include "tools/content_maker/BuiltinBanners.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/crypto/MD5Helper.h"
#include "tools/content_common/CatalogueLayout.h"
#include "tools/content_maker/ArtSource.h"
#include "tools/content_maker/ImageOps.h"
#include "tools/content_maker/ReplyRecords.h"

namespace ContentTools {

namespace {

// The painting is square; at 1024 it is wider than the 990 of a banner, so it need not be enlarged
// to span it.
constexpr int kPaintSize = 1024;
constexpr int kJpegQuality = 85;

struct Plan {
    const char* type;
    const char* action;
    // Must stay below the number of plans, because Write asks for just that many recipes and
    // art.at throws beyond them.
    std::size_t art;  // index into the generated art
};

constexpr Plan kPlans[] = {{"daily", "", 0}, {"collection", "theme_blooms", 1}, {"show", "", 2}};

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Engine::Log::Error("content_maker: cannot write " + path.string());
        return false;
    }
    return true;
}

}  // namespace

bool BuiltinBanners::Write(const std::filesystem::path& folder) {
    std::error_code error;
    // The error is not examined here: without the folder the first image cannot be opened, and
    // WriteFile reports that.
    std::filesystem::create_directories(folder / "ImageIcons", error);
    std::vector<ArtRecipe> art = ArtSource::List(static_cast<int>(std::size(kPlans)));
    KavoFramWork::JsonData config = KavoFramWork::JsonData::array();
    int id = 1;
    for (const Plan& plan : kPlans) {
        Engine::DecodedImage image =
            ImageOps::Cover(ArtSource::Render(art.at(plan.art), kPaintSize), kWidth, kHeight);
        // The encoder is given the constants, so the image must have been cut to exactly this
        // size.
        std::vector<std::uint8_t> jpeg =
            Engine::ImageCodec::EncodeJpeg(image.pixels.data(), kWidth, kHeight, kJpegQuality);
        std::string picId = std::string("builtin_banner_") + plan.type;
        if (!WriteFile(folder / "ImageIcons" / (picId + ".bytes"), std::string(jpeg.begin(), jpeg.end()))) {
            return false;
        }
        // The checksum covers the same JPEG bytes that were just written, and picId links file,
        // URL and record.
        AssetRef asset{CatalogueLayout::BannerUrl(picId), KavoFramWork::MD5Helper::ComputeMD5FromBytes(
                                                              KavoFramWork::Bytes(jpeg.begin(), jpeg.end()))
                                                              .value_or("")};
        config.push_back(ReplyRecords::Banner(id++, plan.type, plan.action, picId, asset));
    }
    return WriteFile(folder / "config.json",
                     KavoFramWork::JsonHelper::Dump(config, KavoFramWork::JsonHelper::JsonLib::FullLibrary));
}

}  // namespace ContentTools
