// Draws the contact sheet of the generated art:
//   contact_sheet MASKLIST MASKDIR OUTDIR
// OUTDIR/contact_sheet.png: the six mask sets cut from a test picture with gaps between the
// tiles; OUTDIR/close_up.png: a few tiles of the smallest set at twice their mask's size.
#include <iostream>

#include "tools/mask_maker/ContactSheet.h"
#include "tools/mask_maker/MaskSetList.h"
#include "tools/mask_maker/TestPicture.h"
#include "tools/mask_maker/ToolFiles.h"

namespace {

using namespace MaskMaker;

constexpr int kMargin = 40;
constexpr int kPanel = 760;
constexpr double kGapShare = 0.12;  // gap between tiles, as a share of a cell

bool DrawMaskSets(ContactSheet& sheet, ContactSheet& closeUpSheet, const MaskSetList& list,
                  const std::filesystem::path& folder, const Engine::DecodedImage& picture) {
    int cellSize = list.GetTileTextureSize();
    for (std::size_t i = 0; i < list.GetSets().size(); ++i) {
        const MaskSetList::Set& set = list.GetSets()[i];
        std::optional<MaskSetFile> file =
            MaskSetFile::Read(folder / (set.name + ".png"), folder / (set.name + ".atlas.json"));
        if (!file) {
            return false;
        }
        double gap = kGapShare * set.innerSize;
        double extent = set.side * (set.innerSize + gap) - gap + (cellSize - set.innerSize);
        ContactSheet::TileLayout layout{kMargin + static_cast<int>(i % 3) * (kPanel + kMargin),
                                        kMargin + static_cast<int>(i / 3) * (kPanel + kMargin),
                                        kPanel / extent,
                                        gap,
                                        0,
                                        0,
                                        set.side,
                                        set.side};
        sheet.DrawTiles(*file, set.side, set.innerSize, picture, layout);
        if (i == 0) {
            ContactSheet::TileLayout closeUp{kMargin, kMargin, 2.0, 2.5 * gap, 0, 2, 3, 5};
            closeUpSheet.DrawTiles(*file, set.side, set.innerSize, picture, closeUp);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: contact_sheet MASKLIST MASKDIR OUTDIR\n";
        return 2;
    }
    std::optional<std::string> text = ToolFiles::ReadText(argv[1]);
    std::optional<MaskSetList> list = text ? MaskSetList::Parse(*text) : std::nullopt;
    if (!list) {
        return 1;
    }
    Engine::Color32 paper{236, 232, 224, 255};
    ContactSheet sheet(3 * kPanel + 4 * kMargin, 2 * kPanel + 3 * kMargin, paper);
    ContactSheet closeUp(1300, 1300, paper);
    Engine::DecodedImage picture = TestPicture::Make(1024);
    if (!DrawMaskSets(sheet, closeUp, *list, argv[2], picture)) {
        return 1;
    }
    std::filesystem::path folder = argv[3];
    return ToolFiles::Write(folder / "contact_sheet.png", sheet.EncodePng()) &&
                   ToolFiles::Write(folder / "close_up.png", closeUp.EncodePng())
               ? 0
               : 1;
}
