/*
 * Checks that preferences survive a restart of the engine and that damage to their file costs as
 * little as possible. Restart ends one run and begins the next, so a value read after it has been
 * through the file. Some tests rewrite that file between the restart and the first use of the new
 * store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

class PreferenceStoreTest : public TestSupport::EngineFixture {};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    PreferenceStore& store = PreferenceStore::Get();
    store.SetInt("count", 7);
    store.SetFloat("volume", 0.25f);
    // Quotes and a letter outside ASCII check that the text is escaped and encoded the same way in
    // both directions.
    store.SetString("name", "pelko \"quoted\" ü");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    Restart();
    // The store is asked for again because the earlier reference belongs to the run that Restart
    // ended.
    PreferenceStore& again = PreferenceStore::Get();
    EXPECT_EQ(again.GetInt("count"), 7);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_EQ(again.GetString("name"), "pelko \"quoted\" ü");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("volume", -1), -1);  // stored as another type
    EXPECT_EQ(again.GetString("missing", "fallback"), "fallback");
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreWrittenWhenTheRunEnds) {
    // Save is not called here or after DeleteAll below, so both changes can reach the file only
    // through the end of the run.
    PreferenceStore::Get().SetInt("late", 3);
    Restart();
    EXPECT_EQ(PreferenceStore::Get().GetInt("late"), 3);
    PreferenceStore::Get().DeleteAll();
    Restart();
    EXPECT_FALSE(PreferenceStore::Get().HasKey("late"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndLogged) {
    PreferenceStore::Get().SetInt("kept", 1);
    std::string path = PreferenceStore::Get().GetFilePath();
    // Ending the run writes the file, so the damage is done after it. The new store reads the file
    // when Get is first called, which is why the log capture also has to exist before that call.
    Restart();
    { std::ofstream(path, std::ios::trunc) << "{\"entries\": {\"kept\": {\"type\": \"int\", \"val"; }
    TestSupport::LogCapture log;
    PreferenceStore& store = PreferenceStore::Get();
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    // After the damaged file was moved aside, the store must still take values and write a new
    // file in its place.
    store.SetInt("fresh", 2);
    ASSERT_TRUE(store.Save());
    Restart();
    EXPECT_EQ(PreferenceStore::Get().GetInt("fresh"), 2);
}

// A float JSON cannot hold is not stored (it reads as its default); a stored entry whose number
// is null or out of its type's range is dropped alone.
TEST_F(PreferenceStoreTest, UnstorableOrUnreadableNumbersLoseOnlyTheirKey) {
    PreferenceStore& store = PreferenceStore::Get();
    store.SetInt("count", 7);
    store.SetFloat("volume", std::numeric_limits<float>::infinity());
    store.SetFloat("speed", std::nanf(""));
    TestSupport::LogCapture log;
    // Save still succeeds, with a warning that names the key, because the other values can be
    // written.
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "volume"));
    std::string path = store.GetFilePath();
    Restart();
    EXPECT_EQ(PreferenceStore::Get().GetInt("count"), 7);
    EXPECT_EQ(PreferenceStore::Get().GetFloat("volume", 0.5f), 0.5f);
    EXPECT_FALSE(PreferenceStore::Get().HasKey("speed"));
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));

    // Apart from the nulls, the values lie outside their type: 3e30 written out and -3000000000 do
    // not fit an int, which ends at -2147483648, and 1e39 is above the largest float.
    const char* entries[] = {
        R"("bad": {"type": "float", "value": null})",
        R"("bad": {"type": "int", "value": null})",
        R"("bad": {"type": "int", "value": 3000000000000000000000000000000})",
        R"("bad": {"type": "int", "value": -3000000000})",
        R"("bad": {"type": "float", "value": 1e39})",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        // Restart comes before the file is replaced, so that the next Get loads the new text and
        // does not answer from the store of the previous round.
        Restart();
        {
            std::ofstream(path, std::ios::trunc)
                << R"({"version": 1, "entries": {"count": {"type": "int", "value": 7}, )" << entry << "}}";
        }
        EXPECT_EQ(PreferenceStore::Get().GetInt("count"), 7);
        EXPECT_FALSE(PreferenceStore::Get().HasKey("bad"));
        EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    }
}

}  // namespace
