/*
 * Stores settings as text and checks how they read back as flags, numbers and strings.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"

namespace {

TEST(SettingsTest, ReadsValuesFlagsAndFallbacks) {
    Engine::Settings settings;
    settings.Set("headless", "true");
    settings.Set("frames", "120");
    settings.Set("data-dir", "/tmp/x");
    settings.Set("empty", "");
    settings.Set("off", "false");
    EXPECT_TRUE(settings.GetFlag("headless"));
    EXPECT_FALSE(settings.GetFlag("off"));
    EXPECT_FALSE(settings.GetFlag("missing"));
    EXPECT_EQ(settings.GetInt("frames", -1), 120);
    EXPECT_EQ(settings.GetInt("data-dir", 5), 5);  // not a number
    EXPECT_EQ(settings.GetString("data-dir"), "/tmp/x");
    // A key set to an empty text counts as set, so the fallback is used only for a key that is
    // missing.
    EXPECT_EQ(settings.GetString("empty", "unset"), "");
    EXPECT_EQ(settings.GetString("missing", "unset"), "unset");
}

}  // namespace
