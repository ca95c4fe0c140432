/*
 * Checks how GamePrefs puts its rules over the preference store: setters are tied to the main
 * thread, a flush needs a mark from Save(), and debug-picture mode moves keys aside. Results are
 * read through GamePrefs, from the store beneath it or by looking for the store's file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;

class GamePrefsTest : public TestSupport::EngineFixture {
protected:
    // Init() makes this thread the main one, without which the setters would not act. RealSave()
    // then clears a leftover save mark.
    GamePrefsTest() {
        TrellTools::Init();
        GamePrefs::RealSave();
    }
    // The mode is static and would otherwise redirect the keys of later tests.
    ~GamePrefsTest() override { GamePrefs::SetDebugPic(false); }
    std::string StoreFile() { return Engine::PreferenceStore::Get().GetFilePath(); }
};

TEST_F(GamePrefsTest, SettersActOnlyOnTheMainThread) {
    GamePrefs::SetInt("count", 1);
    std::thread([] { GamePrefs::SetInt("count", 2); }).join();
    EXPECT_EQ(GamePrefs::GetInt("count"), 1);
}

TEST_F(GamePrefsTest, BoolsAreOneOrZero) {
    GamePrefs::SetInt("two", 2);
    // The key exists, so the default true is not used, and 2 does not count as true.
    EXPECT_FALSE(GamePrefs::GetBool("two", true));
    EXPECT_TRUE(GamePrefs::GetBool("missing", true));
    GamePrefs::SetBool("flag", true);
    EXPECT_EQ(GamePrefs::GetInt("flag"), 1);
}

TEST_F(GamePrefsTest, OnlyAMarkedStoreIsFlushed) {
    GamePrefs::SetInt("unsaved", 1);
    GamePrefs::RealSave();
    EXPECT_FALSE(fs::exists(StoreFile())) << "a setter alone does not flush";
    GamePrefs::Save();
    EXPECT_TRUE(GamePrefs::IsDirty());
    GamePrefs::RealSave();
    EXPECT_TRUE(fs::exists(StoreFile()));
    EXPECT_FALSE(GamePrefs::IsDirty());
    // With the file gone, another flush would show by creating it again.
    fs::remove(StoreFile());
    GamePrefs::RealSave();
    EXPECT_FALSE(fs::exists(StoreFile())) << "the second RealSave flushes nothing";
}

TEST_F(GamePrefsTest, DebugPictureKeysLiveInTheirOwnSpace) {
    GamePrefs::SetDebugPic(true);
    GamePrefs::SetInt("level", 4);
    EXPECT_EQ(GamePrefs::GetInt("level"), 4);
    EXPECT_EQ(Engine::PreferenceStore::Get().GetInt("level_DebugPic"), 4);
    EXPECT_FALSE(Engine::PreferenceStore::Get().HasKey("level"));
    GamePrefs::SetDebugPic(false);
    GamePrefs::SetInt("level", 1);
    // Called with the mode off, yet it removes the suffixed key as well.
    GamePrefs::DeleteAll();
    EXPECT_FALSE(Engine::PreferenceStore::Get().HasKey("level"));
    EXPECT_FALSE(Engine::PreferenceStore::Get().HasKey("level_DebugPic"));
}

}  // namespace
