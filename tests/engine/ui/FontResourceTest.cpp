/*
 * Writes the default font's bytes and a text that is no font into a resource folder, then checks
 * that loading gives a usable Font for the first and null for the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIModule.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

// Fonts as built-in resources, read from the file's bytes.
class FontResourceTest : public TestSupport::EngineFixture {
protected:
    // Runs once before the first test, so the UI module is registered by the time a Font is
    // loaded.
    static void SetUpTestSuite() { RegisterUIModule(); }

    static std::string SystemFont() {
        // If the file can't be opened, the iterators meet at once and the result is empty, which
        // the test checks before it writes anything.
        std::ifstream file(std::string(Font::kDefaultDir) + "/" + Font::kDefaultFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    TestSupport::ResourceFolder m_Folder;
};

TEST_F(FontResourceTest, LoadsAFontFromResourcesAndRefusesOtherBytes) {
    std::string bytes = SystemFont();
    ASSERT_FALSE(bytes.empty()) << "the default font is installed by scripts/setup";
    m_Folder.Write("Fonts/Body.ttf", bytes);
    m_Folder.Write("Fonts/Broken.ttf", "not a font");

    Font* font = Resources::Load<Font>("Fonts/Body");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetName(), "Body");
    GlyphMetrics regular = font->GetGlyph(FontStyle::Normal, 40, U'W');
    EXPECT_TRUE(regular.present);
    EXPECT_GT(regular.advance, 20.0f);
    EXPECT_GT(font->GetGlyph(FontStyle::Bold, 40, U'W').advance, 0.0f);  // synthetic bold

    TestSupport::LogCapture log;
    EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
}

}  // namespace
