/*
 * Loads an atlas image and its rectangles back into memory and samples the masks at fractional
 * positions. Read turns the image's alpha into floats and flips the rows, so that pixels and cells
 * both count from the bottom-left. Sample then blends four texels of one cell through At, treating
 * everything beyond the cell's border as empty.
 */
#include "tools/mask_maker/MaskSetFile.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"
#include "tools/mask_maker/ToolFiles.h"

namespace MaskMaker {

std::optional<MaskSetFile> MaskSetFile::Read(const std::filesystem::path& image,
                                             const std::filesystem::path& spriteList) {
    // ReadText keeps the bytes unchanged, so it serves for the binary PNG as well.
    std::optional<std::string> png = ToolFiles::ReadText(image);
    std::optional<std::string> list = ToolFiles::ReadText(spriteList);
    if (!png || !list) {
        return std::nullopt;
    }
    std::optional<Engine::DecodedImage> decoded =
        Engine::ImageCodec::Decode({reinterpret_cast<const std::uint8_t*>(png->data()), png->size()});
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // fails the check below.
    nlohmann::json document = nlohmann::json::parse(*list, nullptr, false);
    if (!decoded || !document.is_object()) {
        std::cerr << "mask set " << image << " does not read\n";
        return std::nullopt;
    }
    MaskSetFile file;
    file.m_Width = decoded->width;
    file.m_Height = decoded->height;
    file.m_Alpha.resize(decoded->pixels.size());
    for (int row = 0; row < file.m_Height; ++row) {
        for (int x = 0; x < file.m_Width; ++x) {
            // Bottom row 0 takes the last image row: with height 4, row 0 reads row 3 and row 3
            // reads row 0.
            std::size_t from = static_cast<std::size_t>(file.m_Height - 1 - row) * file.m_Width + x;
            file.m_Alpha[static_cast<std::size_t>(row) * file.m_Width + x] = decoded->pixels[from].a / 255.0f;
        }
    }
    for (const nlohmann::json& sprite : document.value("sprites", nlohmann::json::array())) {
        // Cells are square here, so the width alone gives the size. File order is kept, because a
        // cell's position in the vector is its sprite index.
        file.m_Cells.push_back({sprite.value("x", 0), sprite.value("y", 0), sprite.value("w", 0)});
    }
    return file;
}

// Both coordinates must lie within the atlas.
float MaskSetFile::At(int x, int y) const {
    return m_Alpha[static_cast<std::size_t>(y) * m_Width + x];
}

float MaskSetFile::Sample(const Cell& cell, double x, double y) const {
    // Texel centres sit at half pixels: x = 10.5 gives exactly texel 10, while x = 0 gives x0 = -1
    // and tx = 0.5, half of texel 0 and half of the empty outside. This needs floor, as a plain
    // cast would turn -0.5 into 0.
    double fx = x - 0.5;
    double fy = y - 0.5;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = static_cast<float>(fx - x0);
    float ty = static_cast<float>(fy - y0);
    auto texel = [&](int px, int py) {
        // Without this test, samples near the border would pick up the neighbouring tile's mask.
        bool inside = px >= 0 && py >= 0 && px < cell.size && py < cell.size;
        return inside ? At(cell.x + px, cell.y + py) : 0.0f;
    };
    float bottom = texel(x0, y0) * (1 - tx) + texel(x0 + 1, y0) * tx;
    float top = texel(x0, y0 + 1) * (1 - tx) + texel(x0 + 1, y0 + 1) * tx;
    return bottom * (1 - ty) + top * ty;
}

}  // namespace MaskMaker
