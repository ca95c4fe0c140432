#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mask_maker/Tone.h"

namespace MaskMaker {

// The backgrounds behind the board, read from the background tool's list (Backgrounds.json):
// the game's settings of each one, and how the tool paints the textured ones.
class BackgroundList {
public:
    struct Entry {
        int index = 0;
        bool pureColor = true;
        std::string colorStr;  // the camera's colour
        std::string textureName;
        std::string innerBgColorStr;
        double innerBgAlpha = 0;
        int skinId = 0;  // 1: the dark UI skin
        // How a texture is painted: the material, its seed and its tones (light to dark).
        std::string material;
        std::uint64_t seed = 0;
        std::vector<Tone> tones;
    };

    // Null (with a message on stderr) when the text is not a valid list.
    static std::optional<BackgroundList> Parse(std::string_view json);

    const std::vector<Entry>& GetEntries() const { return m_Entries; }
    const Entry* FindTexture(std::string_view name) const;
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    // The game's background settings, in index order (the selector's order).
    std::string ConfigListJson() const;

private:
    bool Check() const;
    static bool CheckEntry(const Entry& entry);

    int m_Width = 0;
    int m_Height = 0;
    std::vector<Entry> m_Entries;
};

}  // namespace MaskMaker
