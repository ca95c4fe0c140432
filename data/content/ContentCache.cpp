/*
 * Gives the record readers a cache file's text, telling an absent file, which is normal, from one
 * that is there but fails to read.
 */
#include "data/content/ContentCache.h"

namespace PelkoParade::QD {

std::optional<std::string> ContentCache::ReadText(const std::string& path) {
    if (!KavoFramWork::FileUtil::Exists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> text = KavoFramWork::FileUtil::ReadAllText(path);
    if (!text) {
        KavoFramWork::SaveFile::MoveAside(path, "it cannot be read or unscrambled");
    }
    return text;
}

}  // namespace PelkoParade::QD
