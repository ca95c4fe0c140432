// Draws contact sheets of the generated art:
//   contact_sheet MASKLIST MASKDIR BGLIST BGDIR OUTDIR
// OUTDIR/contact_sheet.png: the six mask sets cut from a test picture with gaps between the
// tiles, and every background as a phone screen with a few tiles on its board;
// OUTDIR/close_up.png: a few tiles of the smallest set at twice their mask's size;
// OUTDIR/backgrounds.png: a piece of every background texture at its own size.
#include <iostream>

#include "tools/mask_maker/BackgroundList.h"
#include "tools/mask_maker/ContactSheet.h"
#include "tools/mask_maker/MaskSetList.h"
#include "tools/mask_maker/TestPicture.h"
#include "tools/mask_maker/ToolFiles.h"

namespace {

using namespace MaskMaker;

constexpr int kMargin = 40;
constexpr int kPanel = 760;
constexpr double kGapShare = 0.12;  // gap between tiles, as a share of a cell
constexpr int kScreenWidth = 216;   // a background shown as a phone screen
constexpr int kScreenHeight = 384;
constexpr int kCropWidth = 400;
constexpr int kCropHeight = 500;

// files runs parallel to the sets in masks: files[i] belongs to GetSets()[i]. Of the background
// textures only the folder is kept, because each one is loaded when it is drawn.
struct Inputs {
    MaskSetList masks;
    std::vector<MaskSetFile> files;
    BackgroundList backgrounds;
    std::filesystem::path backgroundFolder;
    Engine::DecodedImage picture;
};

// Panels fill three columns, then the next row: set 4 lands in column 1, row 1, with its corner at
// 40 + 800 = 840 both ways. The sheet is sized for two such rows; a seventh set would start at
// 1640, where the row of backgrounds begins.
void DrawMaskSets(ContactSheet& sheet, ContactSheet& closeUp, const Inputs& in) {
    int cellSize = in.masks.GetTileTextureSize();
    for (std::size_t i = 0; i < in.files.size(); ++i) {
        const MaskSetList::Set& set = in.masks.GetSets()[i];
        double gap = kGapShare * set.innerSize;
        // The last tile has no gap after it, and cellSize - innerSize adds the room tabs take
        // beyond the outer tiles. With side 4, inner size 100, cell size 160 and gap 12 this is
        // 448 - 12 + 60 = 496 mask pixels, so the scale becomes 760 / 496, about 1.53.
        double extent = set.side * (set.innerSize + gap) - gap + (cellSize - set.innerSize);
        ContactSheet::TileLayout layout{kMargin + static_cast<int>(i % 3) * (kPanel + kMargin),
                                        kMargin + static_cast<int>(i / 3) * (kPanel + kMargin),
                                        kPanel / extent,
                                        gap,
                                        0,
                                        0,
                                        set.side,
                                        set.side};
        sheet.DrawTiles(in.files[i], set.side, set.innerSize, in.picture, layout);
        if (i == 0) {
            // A block of 3 x 3 tiles from the left border, with the gap widened to 2.5 x 0.12 =
            // 0.3 of a cell.
            ContactSheet::TileLayout detail{kMargin, kMargin, 2.0, 2.5 * gap, 0, 2, 3, 5};
            closeUp.DrawTiles(in.files[i], set.side, set.innerSize, in.picture, detail);
        }
    }
}

// The result is empty when the file cannot be read as well as when decoding gives no image; the
// caller treats both alike.
std::optional<Engine::DecodedImage> ReadTexture(const Inputs& in, const BackgroundList::Entry& entry) {
    std::optional<std::string> bytes =
        ToolFiles::ReadText(in.backgroundFolder / (entry.textureName + ".bytes"));
    return bytes ? Engine::ImageCodec::Decode(
                       {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})
                 : std::nullopt;
}

// Each background as the game shows it: the texture or colour over the screen, the board's
// inner background in the middle, and a few loose tiles on it.
bool DrawBackgrounds(ContactSheet& sheet, ContactSheet& crops, const Inputs& in) {
    // Below the two rows of panels: 2 x 800 + 40 = 1640. main computes the sheet's height from the
    // same constants, so the two must change together.
    int top = 2 * (kPanel + kMargin) + kMargin;
    // Counts textured entries only, so that plain colours leave no holes in the grid of crops.
    int crop = 0;
    const MaskSetList::Set& set = in.masks.GetSets().front();
    for (std::size_t i = 0; i < in.backgrounds.GetEntries().size(); ++i) {
        const BackgroundList::Entry& entry = in.backgrounds.GetEntries()[i];
        // Screens step by 240 pixels; ten fit the sheet's width of 2440, the tenth ending at 40 +
        // 2160 + 216 = 2416.
        ContactSheet::Frame screen{kMargin + static_cast<int>(i) * (kScreenWidth + 24), top, kScreenWidth,
                                   kScreenHeight};
        if (entry.pureColor) {
            sheet.FillFrame(screen, Tone::FromHtml(entry.colorStr)->ToColor32(), 1.0f);
        } else {
            std::optional<Engine::DecodedImage> texture = ReadTexture(in, entry);
            if (!texture) {
                // One failed texture ends the whole run, as main then returns before writing any
                // sheet.
                return false;
            }
            sheet.DrawImage(*texture, screen);
            // Part and frame have the same size, so the middle of the texture appears unscaled: a
            // width of 1080 gives cropX = 340.
            int cropX = (texture->width - kCropWidth) / 2;
            crops.DrawImage(*texture,
                            {kMargin + (crop % 3) * (kCropWidth + 20),
                             kMargin + (crop / 3) * (kCropHeight + 20), kCropWidth, kCropHeight},
                            {cropX, (texture->height - kCropHeight) / 2, kCropWidth, kCropHeight});
            ++crop;
        }
        // The board is 192 pixels square, 12 from the sides of the screen and 96 from its top and
        // bottom. It is filled after the screen so that its opacity lets the background show
        // through.
        int board = kScreenWidth - 24;
        ContactSheet::Frame inner{screen.left + 12, top + (kScreenHeight - board) / 2, board, board};
        sheet.FillFrame(inner, Tone::FromHtml(entry.innerBgColorStr)->ToColor32(),
                        static_cast<float>(entry.innerBgAlpha));
        ContactSheet::TileLayout tiles{
            inner.left + 12, inner.top + 36, 0.34, 0.3 * set.innerSize, 1, 1, 4, 3};
        sheet.DrawTiles(in.files.front(), set.side, set.innerSize, in.picture, tiles);
    }
    return true;
}

std::optional<Inputs> ReadInputs(char** argv) {
    std::optional<std::string> maskText = ToolFiles::ReadText(argv[1]);
    std::optional<std::string> bgText = ToolFiles::ReadText(argv[3]);
    // A text that could not be read skips parsing and stays empty, so the single check below
    // covers both reading and parsing.
    std::optional<MaskSetList> masks = maskText ? MaskSetList::Parse(*maskText) : std::nullopt;
    std::optional<BackgroundList> backgrounds = bgText ? BackgroundList::Parse(*bgText) : std::nullopt;
    if (!masks || !backgrounds) {
        return std::nullopt;
    }
    Inputs in{*masks, {}, *backgrounds, argv[4], TestPicture::Make(1024)};
    std::filesystem::path maskFolder = argv[2];
    // Files are added in list order, and one unreadable set fails the whole read; the drawing code
    // depends on this when it uses one index for both lists.
    for (const MaskSetList::Set& set : masks->GetSets()) {
        std::optional<MaskSetFile> file =
            MaskSetFile::Read(maskFolder / (set.name + ".png"), maskFolder / (set.name + ".atlas.json"));
        if (!file) {
            return std::nullopt;
        }
        in.files.push_back(std::move(*file));
    }
    return in;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: contact_sheet MASKLIST MASKDIR BGLIST BGDIR OUTDIR\n";
        return 2;
    }
    std::optional<Inputs> in = ReadInputs(argv);
    if (!in) {
        return 1;
    }
    Engine::Color32 paper{236, 232, 224, 255};
    // 2440 x 2064 pixels: three panels and four margins across; two rows of panels, one row of
    // screens and four margins down.
    ContactSheet sheet(3 * kPanel + 4 * kMargin, 2 * kPanel + 3 * kMargin + kScreenHeight + kMargin, paper);
    ContactSheet closeUp(900, 900, paper);
    ContactSheet crops(3 * kCropWidth + 2 * 20 + 2 * kMargin, 2 * kCropHeight + 20 + 2 * kMargin, paper);
    DrawMaskSets(sheet, closeUp, *in);
    if (!DrawBackgrounds(sheet, crops, *in)) {
        return 1;
    }
    std::filesystem::path folder = argv[5];
    // The chain stops at the first failed write; sheets already written stay on disk.
    bool written = ToolFiles::Write(folder / "contact_sheet.png", sheet.EncodePng()) &&
                   ToolFiles::Write(folder / "close_up.png", closeUp.EncodePng()) &&
                   ToolFiles::Write(folder / "backgrounds.png", crops.EncodePng());
    return written ? 0 : 1;
}
