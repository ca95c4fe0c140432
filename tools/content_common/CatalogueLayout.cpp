/*
 * Joins a fixed folder, the given name or id and an extension into a relative URL. Nothing is
 * escaped or checked, and CatalogueMaker also uses the result as a file path, so names must suit
 * both.
 */
#include "tools/content_common/CatalogueLayout.h"

namespace ContentTools {

std::string CatalogueLayout::PictureUrl(const std::string& name) {
    return "pics/" + name + ".jpic";
}

std::string CatalogueLayout::ThumbnailUrl(const std::string& name) {
    return "thumbs/" + name + ".jpg";
}

std::string CatalogueLayout::ThemeCoverUrl(const std::string& themeId, const std::string& kind) {
    return "covers/" + themeId + "_" + kind + ".jpg";
}

std::string CatalogueLayout::CategoryImageUrl(int classId) {
    return "categories/" + std::to_string(classId) + ".jpg";
}

std::string CatalogueLayout::BannerUrl(const std::string& bannerId) {
    return "banners/" + bannerId + ".jpg";
}

}  // namespace ContentTools
