#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "tools/mask_maker/MaskSetFile.h"

namespace MaskMaker {

// A picture for looking at generated art: tiles of mask sets cut from a picture and spread
// apart, and images scaled into frames.
class ContactSheet {
public:
    // Where and how a mask set is laid out: the top-left corner of the panel on the sheet,
    // sheet pixels per mask pixel, the gap between tiles in mask pixels, and the tiles shown.
    struct TileLayout {
        int left = 0;
        int top = 0;
        double scale = 1;
        double gap = 0;
        int firstX = 0, firstY = 0, endX = 0, endY = 0;
    };
    struct Frame {
        int left, top, width, height;
    };

    ContactSheet(int width, int height, Engine::Color32 background);

    // Cuts the picture into the set's tiles (side x side, inner pixels per cell without tabs)
    // and draws the chosen ones with a soft shadow.
    void DrawTiles(const MaskSetFile& set, int side, int innerSize, const Engine::DecodedImage& picture,
                   const TileLayout& layout);
    // The image scaled to fill the frame (averaged over the pixels each sheet pixel covers).
    void DrawImage(const Engine::DecodedImage& image, const Frame& frame);
    // A part of the image (pixels from its top-left) scaled into the frame.
    void DrawImage(const Engine::DecodedImage& image, const Frame& frame, const Frame& part);
    void FillFrame(const Frame& frame, Engine::Color32 colour, float opacity);
    std::vector<std::uint8_t> EncodePng() const {
        return Engine::ImageCodec::EncodePng(m_Pixels.data(), m_Width, m_Height);
    }

private:
    void Blend(int x, int row, Engine::Color32 colour, float opacity);
    // The mask of one tile at a sheet pixel, averaged over 3 x 3 points of it.
    float TileAlpha(const MaskSetFile& set, const MaskSetFile::Cell& cell, const TileLayout& layout,
                    double cellLeft, double cellBottom, int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Engine::Color32> m_Pixels;  // rows from the top
};

}  // namespace MaskMaker
