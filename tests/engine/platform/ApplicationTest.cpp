/*
 * Checks which data, config and cache folders the application answers with, first from the
 * system's variables and its identifier, then from a data folder in the settings. The fixture
 * redirects the variables before a test makes its Runtime and puts them back once the test is
 * over.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

namespace {

using Engine::Application;

// A run without folder settings: the system's folders are the temporary folder's, through the
// variables that name them, so the application's own sub-folders show.
class ApplicationFoldersTest : public ::testing::Test {
protected:
    ApplicationFoldersTest() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied because setenv may overwrite the text getenv points to. A
            // variable that was not set is kept as nullopt, so the destructor unsets it again
            // instead of leaving it empty.
            m_Saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_DATA_HOME", (m_Folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_Folder / "config").c_str(), 1);
        setenv("TMPDIR", (m_Folder / "tmp").c_str(), 1);
        std::filesystem::create_directories(m_Folder / "tmp");
    }
    ~ApplicationFoldersTest() override {
        for (const auto& [name, value] : m_Saved) {
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
    }

    static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"};
    TestSupport::TempFolder m_Folder;
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

TEST_F(ApplicationFoldersTest, TheProgramsIdentifierNamesItsFolders) {
    Engine::Runtime runtime;
    EXPECT_EQ(Application::GetIdentifier(), Application::kDefaultIdentifier);
    EXPECT_EQ(Application::GetPersistentDataPath(), m_Folder / "data/pelko-engine");

    // The name changes while the runtime lives, so the paths must follow the current identifier
    // and not the one first asked for.
    Application::SetIdentifier("puzzle-game");
    EXPECT_EQ(Application::GetPersistentDataPath(), m_Folder / "data/puzzle-game");
    EXPECT_EQ(Application::GetConfigPath(), m_Folder / "config/puzzle-game");
    EXPECT_EQ(Application::GetTemporaryCachePath(), m_Folder / "tmp/puzzle-game");
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "config/puzzle-game"));
}

TEST_F(ApplicationFoldersTest, ARelativeDataFolderIsAnsweredAsAnAbsolutePath) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process. The answers are read while it is the
    // temporary folder, where "rel/data" means m_Folder/rel/data, and it is put back before they
    // are compared.
    std::filesystem::current_path(m_Folder.Path());
    Engine::Runtime runtime;
    runtime.GetSettings().Set("data-dir", "rel/data");
    const std::string data = Application::GetPersistentDataPath();
    const std::string config = Application::GetConfigPath();
    const std::string temp = Application::GetTemporaryCachePath();
    std::filesystem::current_path(before);
    EXPECT_EQ(data, m_Folder / "rel/data");
    EXPECT_EQ(config, m_Folder / "rel/data/config");
    EXPECT_EQ(temp, m_Folder / "rel/data/tmp");
}

}  // namespace
