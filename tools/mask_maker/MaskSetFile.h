#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace MaskMaker {

// A mask set read back from its atlas image and rectangles file, as the game would see it.
class MaskSetFile {
public:
    struct Cell {
        int x, y, size;  // pixels of the atlas, from its bottom-left
    };

    // Null (with a message on stderr) when either file is missing or bad.
    static std::optional<MaskSetFile> Read(const std::filesystem::path& image,
                                           const std::filesystem::path& spriteList);

    // The cells in sprite-index order.
    const std::vector<Cell>& GetCells() const { return m_Cells; }
    // The mask's alpha at a point of a cell (pixels from its bottom-left), bilinear, 0..1;
    // 0 outside the cell.
    float Sample(const Cell& cell, double x, double y) const;

private:
    float At(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<float> m_Alpha;  // rows from the bottom
    std::vector<Cell> m_Cells;
};

}  // namespace MaskMaker
