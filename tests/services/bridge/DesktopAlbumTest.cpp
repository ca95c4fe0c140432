/*
 * Checks where the picture album lies and what is stored in it, using home and config paths under
 * the test's temporary folder. The environment is redirected first, then DesktopAlbum::Folder is
 * asked again after each change of settings, and Save is fed short byte strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/core/persistence/FileUtil.h"
#include "services/bridge/DesktopAlbum.h"
#include "tests/services/ScopedEnv.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using SDK::DesktopAlbum;
using ServicesTestSupport::ScopedEnv;

class DesktopAlbumTest : public TestSupport::EngineFixture {
protected:
    std::string Home() const { return Folder() / "home"; }
    // Opening the file empties it, so only the latest line counts; the temporary stream is closed
    // at the end of the statement, before the album folder is asked for.
    void WriteUserDirs(const std::string& line) const {
        fs::create_directories(Folder().Path() / "config");
        std::ofstream(Folder().Path() / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                                     << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                                     << line << "\n";
    }

    // The base class is built before these members, so Folder() can be used in their initialisers.
    ScopedEnv m_Home{"HOME", Home()};
    ScopedEnv m_Config{"XDG_CONFIG_HOME", Folder() / "config"};
    // A value from the tester's own session would win over the file.
    ScopedEnv m_Pictures{"XDG_PICTURES_DIR", std::nullopt};
};

TEST_F(DesktopAlbumTest, TheAlbumIsTheGamesFolderInTheUsersPicturesFolder) {
    EXPECT_EQ(DesktopAlbum::Folder(), Home() + "/Pictures/Jigsaw") << "no XDG setting: ~/Pictures";
    WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(DesktopAlbum::Folder(), Home() + "/Bilder/Jigsaw");
    WriteUserDirs("XDG_PICTURES_DIR=\"/srv/photos\"");
    EXPECT_EQ(DesktopAlbum::Folder(), "/srv/photos/Jigsaw");
    WriteUserDirs("XDG_PICTURES_DIR=\"relative/photos\"");
    EXPECT_EQ(DesktopAlbum::Folder(), Home() + "/Pictures/Jigsaw") << "a relative entry is ignored";
    // The variable is asked before the file, which still holds the ignored relative entry.
    ScopedEnv direct("XDG_PICTURES_DIR", Folder() / "direct");
    EXPECT_EQ(DesktopAlbum::Folder(), Folder() / "direct/Jigsaw");
}

TEST_F(DesktopAlbumTest, PicturesAreNamedByTheirContentAndOnlyImagesAreSaved) {
    const KavoFramWork::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
    const KavoFramWork::Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 9, 9};
    std::optional<std::string> first = DesktopAlbum::Save(png);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(fs::path(*first).extension(), ".png");
    EXPECT_EQ(fs::path(*first).parent_path(), Home() + "/Pictures/Jigsaw");
    EXPECT_EQ(DesktopAlbum::Save(png), first) << "the same picture keeps one file";
    std::optional<std::string> second = DesktopAlbum::Save(jpeg);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(fs::path(*second).extension(), ".jpg");
    EXPECT_EQ(KavoFramWork::FileUtil::ReadAllBytes(*second), jpeg);
    EXPECT_EQ(DesktopAlbum::Save(KavoFramWork::Bytes{'G', 'I', 'F', '8'}), std::nullopt);
    // Three accepted saves leave two files, and the refused bytes leave none.
    EXPECT_EQ(std::distance(fs::directory_iterator(Home() + "/Pictures/Jigsaw"), fs::directory_iterator()),
              2);
}

}  // namespace
