// Makes the tile mask sets and the board settings that go with them:
//   mask_maker LIST --set NAME OUTDIR    writes OUTDIR/NAME.png and OUTDIR/NAME.atlas.json
//   mask_maker LIST --settings FILE      writes the board settings
#include <iostream>
#include <string>

#include "tools/mask_maker/MaskAtlas.h"
#include "tools/mask_maker/MaskSetList.h"
#include "tools/mask_maker/ToolFiles.h"

namespace {

using namespace MaskMaker;

// Returns the process exit code. The name must match an entry of the list exactly, so the files
// can be named from either the argument or the set.
int WriteSet(const MaskSetList& list, const std::string& name, const std::filesystem::path& folder) {
    const MaskSetList::Set* set = list.Find(name);
    if (set == nullptr) {
        std::cerr << "mask_maker: no set named '" << name << "'\n";
        return 1;
    }
    JigsawCut cut(set->side, set->seed);
    MaskAtlas atlas = MaskAtlas::Make(cut, list.GetTileTextureSize(), set->innerSize, set->name);
    std::vector<std::uint8_t> png = atlas.EncodePng();
    // The chain stops at the first failure: an empty PNG writes nothing, and the sprite list is
    // written only once the image is in place.
    bool written = !png.empty() && ToolFiles::Write(folder / (name + ".png"), png) &&
                   ToolFiles::WriteText(folder / (name + ".atlas.json"), atlas.GetSpriteList());
    return written ? 0 : 1;
}

}  // namespace

// Exit codes: 0 when the files are written, 1 when the list, the set or a write fails, 2 for a
// wrong command line.
int main(int argc, char** argv) {
    std::string mode = argc > 2 ? argv[2] : "";
    // The counts are exact and include the program name, so --set with NAME and OUTDIR makes 5.
    // This also guarantees that argv[3] and argv[4] exist where they are used below.
    bool setMode = mode == "--set" && argc == 5;
    bool settingsMode = mode == "--settings" && argc == 4;
    if (!setMode && !settingsMode) {
        std::cerr << "usage: mask_maker LIST --set NAME OUTDIR | mask_maker LIST --settings FILE\n";
        return 2;
    }
    std::optional<std::string> text = ToolFiles::ReadText(argv[1]);
    // A list that was not read is not parsed; both cases end in the same empty optional.
    std::optional<MaskSetList> list = text ? MaskSetList::Parse(*text) : std::nullopt;
    if (!list) {
        return 1;
    }
    if (settingsMode) {
        return ToolFiles::WriteText(argv[3], list->BoardSettingsJson()) ? 0 : 1;
    }
    return WriteSet(*list, argv[3], argv[4]);
}
