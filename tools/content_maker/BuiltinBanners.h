#pragma once

#include <filesystem>

namespace ContentTools {

// The game's built-in banners: a "daily" banner, a "collection" banner of the catalogue's first
// theme and a "show" banner, with images painted from the generated art. Writes "config.json"
// (the banner records) and "ImageIcons/<picId>.bytes" (the JPEG of each image) into the folder.
class BuiltinBanners {
public:
    static constexpr int kWidth = 990;
    static constexpr int kHeight = 480;

    // False (logged) when a file cannot be written.
    static bool Write(const std::filesystem::path& folder);
};

}  // namespace ContentTools
