#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace UiArt {

// The shared colours of the UI art, by name: {"colors": {"sky": "#4DA3FF", ...}} in file order.
class Palette {
public:
    struct Entry {
        std::string name;
        std::string hex;
    };

    // Empty (with the reason on stderr) when the file is missing or malformed.
    static std::optional<Palette> Load(const std::filesystem::path& path);
    // The stylesheet the SVG sources are drawn with: ".f-NAME" fills, ".k-NAME" strokes and ".s-NAME"
    // gradient stops of each colour.
    std::string ToCss() const;
    const std::vector<Entry>& GetEntries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace UiArt
