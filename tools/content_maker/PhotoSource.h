#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace ContentTools {

// A freely licensed photograph or painting from a Debian wallpaper package, with its credit as
// the package's copyright file (or the wallpaper's own metadata) gives it.
struct PhotoSpec {
    std::string name;  // the picture name in the catalogue
    std::string file;  // under the photo root (normally /usr/share)
    std::string title;
    std::string author;
    std::string licence;
    std::string package;
    std::vector<int> classIds;
    float focusX = 0.5f;  // where the square is cut from the wider picture
    float focusY = 0.5f;
};

// The curated photographs, and their loading as square pictures.
class PhotoSource {
public:
    static const std::vector<PhotoSpec>& Curated();
    // The curated photographs whose files exist under the root, in the curated order.
    static std::vector<PhotoSpec> Available(const std::filesystem::path& root);
    // The photograph cut to a square at its focus and scaled to size x size; none when the
    // file cannot be read or decoded.
    static std::optional<Engine::DecodedImage> Load(const std::filesystem::path& file, int size, float focusX,
                                                    float focusY);

private:
    // JPEGs decode at the smallest scale that keeps the short side at least minSide, so that
    // large originals stay within the decoder's limits; PNGs go through the image codec.
    static std::optional<Engine::DecodedImage> Decode(const std::vector<std::uint8_t>& bytes, int minSide);
    static std::optional<Engine::DecodedImage> DecodeJpegScaled(const std::vector<std::uint8_t>& bytes,
                                                                int minSide);
};

}  // namespace ContentTools
