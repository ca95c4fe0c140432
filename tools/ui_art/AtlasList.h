#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UiArt {

// The sprites of one atlas, in atlas order:
// {"sprites": [{"name": "btn_green", "border": [left, bottom, right, top]}, ...]}. Each sprite is
// drawn from svg/<atlas>/<name>.svg; the border (pixels, optional) marks it for nine-slicing.
class AtlasList {
public:
    struct Sprite {
        std::string name;
        std::array<int, 4> border{0, 0, 0, 0};
    };

    // Empty (with the reason on stderr) when the file is missing or its list is bad.
    static std::optional<AtlasList> Load(const std::filesystem::path& path);
    // False (with the reason on stderr) for a bad list: no sprites list, an entry without a name,
    // a repeated name, or a border that is not four whole numbers of at least 0.
    static bool FromJson(std::string_view text, AtlasList& out);
    const std::vector<Sprite>& GetSprites() const { return m_Sprites; }

private:
    std::vector<Sprite> m_Sprites;
};

}  // namespace UiArt
