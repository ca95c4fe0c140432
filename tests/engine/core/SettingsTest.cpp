/*
 * Parses one sample command line into Settings and reads it back by type, checking that a failed
 * lookup gives the caller's default.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"

namespace {

TEST(SettingsTest, ParsesValuesFlagsAndWords) {
    // "--headless" is a flag because another option follows it, while "--frames" takes the next
    // word, 120, as its value.
    const char* argv[] = {"app",  "--headless", "--frames",    "120", "--data-dir=/tmp/x",
                          "word", "--bad=",     "--screenshot"};
    Engine::Settings settings = Engine::Settings::FromCommandLine(8, argv);
    EXPECT_TRUE(settings.GetFlag("headless"));
    EXPECT_EQ(settings.GetInt("frames", -1), 120);
    EXPECT_EQ(settings.GetString("data-dir"), "/tmp/x");
    EXPECT_EQ(settings.GetPositional(), std::vector<std::string>{"word"});
    EXPECT_EQ(settings.GetString("bad", "unset"), "");
    EXPECT_TRUE(settings.GetFlag("screenshot"));
    EXPECT_FALSE(settings.GetFlag("missing"));
    EXPECT_EQ(settings.GetInt("data-dir", 5), 5);  // not a number
}

}  // namespace
