#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MaskMaker {

// The tile mask sets to make and the board settings that go with them, read from the mask
// tool's list (MaskSets.json).
class MaskSetList {
public:
    struct Set {
        std::string name;  // the resource name, "TileMaskArray_36"
        int side = 0;      // tiles per row and column
        std::uint64_t seed = 0;
        int innerSize = 0;         // pixels of a cell without its tabs
        std::string innerSizeKey;  // the board setting that holds innerSize
    };

    // Null (with a message on stderr) when the text is not a valid list.
    static std::optional<MaskSetList> Parse(std::string_view json);

    const Set* Find(std::string_view name) const;
    const std::vector<Set>& GetSets() const { return m_Sets; }
    int GetTileTextureSize() const { return m_TileTextureSize; }
    // The board's settings as the game scene reads them: the cell sizes of every set, the
    // picture's world size and the zoom limit.
    std::string BoardSettingsJson() const;

private:
    bool Check() const;

    int m_TileTextureSize = 0;
    float m_RenderWidth = 10;
    float m_RenderHeight = 10;
    float m_BiggestScaleRatio = 2;
    std::vector<Set> m_Sets;
};

}  // namespace MaskMaker
