#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/boot/SaveNotices.h"
#include "data/globals/PathDefine.h"
#include "data/manager/DataHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "screens/flow/PanelView_CommonTitleTxtPopView.h"
#include "tests/app/BootFixture.h"

namespace {

namespace fs = std::filesystem;
using KestinGame::SaveNotices;
using PelkoParade::UI::PanelView_CommonTitleTxtPopView;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every file below the folder with its content, to see that a run wrote nothing.
std::string Snapshot(const fs::path& folder) {
    std::string all;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            all += entry.path().string() + "=" + Read(entry.path()) + "\n";
        }
    }
    return all;
}

// The player's message box of the game (the desktop's native message box), and its text.
class StartStorageTest : public BootTests::BootFixture {
protected:
    std::string ShownMessage() {
        auto* box = Manager().GetWindow<PanelView_CommonTitleTxtPopView>(false, false);
        if (box == nullptr || !box->IsShown()) {
            return {};
        }
        const Engine::SceneObject* body = box->GetSceneObject()->FindChild("Content/Body");
        const Engine::Text* text = body != nullptr ? body->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    // Starts the game and waits for the gallery and a message box over it.
    std::string StartAndReadMessage() {
        Launch();
        EXPECT_TRUE(WaitForMainWindow());
        StepUntil([this] { return !ShownMessage().empty(); }, true);
        return ShownMessage();
    }
    static fs::path PlayerSaves() {
        return fs::path(PelkoParade::QD::PathDefine::PlayerSaveFolderPath()).lexically_normal().parent_path();
    }
};

// A data folder that is a file: the player is told at start, with the folder, and nothing is
// written over it.
TEST_F(StartStorageTest, ADataFolderThatIsAFileIsToldAndNothingIsWritten) {
    const fs::path data = Engine::Application::GetPersistentDataPath();
    fs::remove_all(data);
    std::ofstream(data) << "not a folder";
    const std::string message = StartAndReadMessage();
    EXPECT_NE(message.find(SaveNotices::kUnusableKey), std::string::npos) << message;
    EXPECT_NE(message.find(data.string()), std::string::npos) << "the folder is named: " << message;
    EXPECT_TRUE(KavoFramWork::SaveCommitter::Instance()->IsDisabled());
    PelkoParade::QD::DataHelper::AddPropCount(KestinGame::PropType::Gem, 5,
                                              PelkoParade::QD::PropChangedReason::Editor, false, false);
    EXPECT_FALSE(KavoFramWork::SaveCommitter::Instance()->CommitNow());
    EXPECT_EQ(Read(data), "not a folder");
}

// Saves that cannot be written (an immutable save folder for root, a read-only one otherwise): the
// player is told at start, and the saves stay as they were.
TEST_F(StartStorageTest, SavesThatCannotBeWrittenAreToldAndKept) {
    fs::create_directories(PlayerSaves());
    std::ofstream(PlayerSaves() / "kept.pr") << "an old save";
    const std::string before = Snapshot(PlayerSaves());
    const bool root = ::geteuid() == 0;
    const std::string lock = root ? "chattr +i " + PlayerSaves().string() + " 2>/dev/null"
                                  : "chmod 0555 " + PlayerSaves().string();
    if (std::system(lock.c_str()) != 0) {
        GTEST_SKIP() << "the save folder cannot be made read-only here";
    }
    const std::string message = StartAndReadMessage();
    const std::string unlock =
        root ? "chattr -i " + PlayerSaves().string() : "chmod 0755 " + PlayerSaves().string();
    EXPECT_NE(message.find(SaveNotices::kUnusableKey), std::string::npos) << message;
    EXPECT_NE(message.find(PlayerSaves().string()), std::string::npos) << message;
    RestartGame();  // the end of the run writes nothing either
    EXPECT_EQ(std::system(unlock.c_str()), 0);
    EXPECT_EQ(Snapshot(PlayerSaves()), before);
}

// Damaged saves (garbage, an empty file, a garbage puzzle record) are moved aside and the player
// is told once, also when a damaged record turns up later; the rest of the progress is kept.
TEST_F(StartStorageTest, DamagedSavesAreSetAsideAndToldOnce) {
    fs::create_directories(PlayerSaves());
    const std::string player = KavoFramWork::StringHelper::Encrypt("PlayerSaveData");
    const std::string props = KavoFramWork::StringHelper::Encrypt("UserPropSaveData");
    std::ofstream(PelkoParade::QD::PathDefine::GetPlayerSavePath(player)) << "garbage, not a save";
    std::ofstream(PelkoParade::QD::PathDefine::GetPlayerSavePath(props)).flush();
    const std::string message = StartAndReadMessage();
    EXPECT_EQ(message, SaveNotices::kDamagedKey);
    EXPECT_TRUE(fs::exists(PelkoParade::QD::PathDefine::GetPlayerSavePath(player) + ".bad"));
    EXPECT_TRUE(fs::exists(PelkoParade::QD::PathDefine::GetPlayerSavePath(props) + ".bad"));

    auto* box = Manager().GetWindow<PanelView_CommonTitleTxtPopView>(false, false);
    ASSERT_TRUE(StepUntil([box] { return !box->IsLock(); }, true));
    box->OnOKBtnClick();
    ASSERT_TRUE(StepUntil([this] { return ShownMessage().empty(); }, true));
    const std::optional<std::string> record =
        KestinGame::Pelko::PelkoPathDefine::GetJigsawRecordDataPath("art_landscape_01");
    ASSERT_TRUE(record);
    fs::create_directories(fs::path(*record).parent_path());
    std::ofstream(*record) << "}{ not a record";
    EXPECT_EQ(KestinGame::Pelko::PelkoUtil::LoadRecordData("art_landscape_01",
                                                           KestinGame::Pelko::PelkoMapSizeType::_36),
              nullptr);
    EXPECT_TRUE(fs::exists(*record + ".bad"));
    Step(30);
    EXPECT_TRUE(ShownMessage().empty()) << "told once a run";
}

}  // namespace
