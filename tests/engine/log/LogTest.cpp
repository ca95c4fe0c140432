#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using Engine::Log;
using Engine::LogLevel;

// What the sink and a listener were given.
class LogTest : public ::testing::Test {
protected:
    LogTest() {
        m_Previous = Log::SetSink([this](LogLevel, std::string_view text) { written.emplace_back(text); });
        m_Listener = Log::AddListener([this](LogLevel, std::string_view text) { heard.emplace_back(text); });
    }
    ~LogTest() override {
        Log::RemoveListener(m_Listener);
        Log::SetSink(m_Previous);
    }

    std::vector<std::string> written;
    std::vector<std::string> heard;

private:
    Log::Sink m_Previous;
    int m_Listener = 0;
};

// Each message stays one line whatever it carries: control characters are written escaped, the rest
// (UTF-8 text and backslashes included) as it is.
TEST_F(LogTest, ControlCharactersAreWrittenEscaped) {
    struct Case {
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {std::string("id=art\0x", 8), "id=art\\x00x"},
        {"two\nlines", "two\\nlines"},
        {"cr\r tab\t", "cr\\r tab\\t"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"del\x7f", "del\\x7f"},
        {"当前 \\n kept", "当前 \\n kept"},
        {"", ""},
    };
    for (const Case& c : cases) {
        written.clear();
        heard.clear();
        Log::Warning(c.text);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0], c.line);
        EXPECT_EQ(heard, written) << "listeners hear the same line";
    }
}

}  // namespace
