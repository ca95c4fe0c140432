#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UITextTools.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using TextStyle = UITextTools::TextStyle;

// Labels with their localisation component, on texts that the test sets as a language pack would.
class LocalizationTest : public WindowTestSupport::ControlsFixture {
protected:
    LocalizationTest() {
        LocalizationAgent::SetTextSource([this](const std::string& key) {
            auto found = texts.find(key);
            return found != texts.end() ? found->second : std::string();
        });
        canvas = MakeCanvas();
    }
    ~LocalizationTest() override {
        LocalizationAgent::SetTextSource(nullptr);
        LocalizationAgent::SetChineseLanguage(false);
    }
    Engine::Text* MakeLabel(const std::string& name) {
        Engine::RectTransform* rect = MakeRect(name, canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0, 0}, {600, 80});
        auto* label = rect->GetSceneObject()->AddComponent<Engine::Text>();
        label->SetText("old");
        return label;
    }
    static void PackLoaded() {
        KestinGame::GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Invoke(
            std::make_shared<KestinGame::FinishLoadLanguageConfigArgs>());
    }

    std::map<std::string, std::string> texts;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(LocalizationTest, ALabelShownBeforeThePackIsRelabelledWhenItLoads) {
    Engine::Text* label = MakeLabel("gems");
    LocalizationAgent::SetLocalizationText(label, "+", "gems_count", "!", {"12"});
    EXPECT_EQ(label->GetText(), "");  // no text yet, prefix and suffix included
    texts["gems_count"] = "{0} gems";
    PackLoaded();
    EXPECT_EQ(label->GetText(), "+12 gems!");
    texts["gems_count"] = "{0} Edelsteine";
    PackLoaded();
    EXPECT_EQ(label->GetText(), "+12 Edelsteine!");
    // A later call replaces the remembered one.
    LocalizationAgent::SetLocalizationText(label, "gems_count", {"3"});
    PackLoaded();
    EXPECT_EQ(label->GetText(), "3 Edelsteine");
    LocalizationAgent::SetLocalizationText(nullptr, "gems_count");
}

TEST_F(LocalizationTest, TheTextIsFormattedAndStyled) {
    texts = {{"count", "{0} left"}, {"plain", "Hello there"}};
    struct Case {
        const char* key;
        std::vector<std::string> args;
        TextStyle style;
        const char* shown;
    };
    Engine::Text* label = MakeLabel("label");
    auto* agent = label->GetSceneObject()->AddComponent<LocalizationAgent>();
    for (const Case& c : std::vector<Case>{{"count", {"5"}, TextStyle::None, "5 left"},
                                           {"count", {}, TextStyle::None, "{0} left"},
                                           {"count", {"5"}, TextStyle::b, "<b>5 left</b>"},
                                           {"plain", {}, TextStyle::i, "<i>Hello there</i>"},
                                           {"plain", {}, TextStyle::u, "Hello there"},
                                           {"plain", {}, TextStyle::s, "Hello there"},
                                           {"plain", {}, TextStyle::sub, "Hello there"},
                                           {"plain", {}, TextStyle::sup, "Hello there"},
                                           {"missing", {"5"}, TextStyle::b, ""}}) {
        agent->textStyle = c.style;
        agent->SetText(c.key, c.args);
        EXPECT_EQ(label->GetText(), c.shown) << c.key << " " << static_cast<int>(c.style);
    }
}

TEST_F(LocalizationTest, SpacesTurnNoBreakOnlyForChineseWithTheFlag) {
    texts["hello"] = "ni hao ma";
    Engine::Text* label = MakeLabel("label");
    LocalizationAgent::SetLocalizationText(label, "hello", true);
    EXPECT_EQ(label->GetText(), "ni hao ma");
    LocalizationAgent::SetChineseLanguage(true);
    LocalizationAgent::SetLocalizationText(label, "hello", true);
    EXPECT_EQ(label->GetText(), GameUtil::ReplaceBreakingSpaceToNonBreakingSpace("ni hao ma"));
    LocalizationAgent::SetLocalizationText(label, "hello", false);
    EXPECT_EQ(label->GetText(), "ni hao ma");
}

TEST_F(LocalizationTest, ATemplateLabelTakesItsKeyFromItsTextAndLocalisesOnWaking) {
    texts["title_key"] = "Daily pictures";
    Engine::Text* label = MakeLabel("title");
    label->GetSceneObject()->SetActive(false);
    label->SetText("title_key");
    auto* agent = label->GetSceneObject()->AddComponent<LocalizationAgent>();
    agent->useTextContentForKey = true;
    agent->doOnAwake = true;
    agent->prefix = "> ";
    label->GetSceneObject()->SetActive(true);
    EXPECT_EQ(agent->textKey, "title_key");
    EXPECT_EQ(label->GetText(), "> Daily pictures");
}

TEST(UITextTools, StyleAndColourTags) {
    EXPECT_EQ(UITextTools::AddColorSymbol("hi", {1, 0, 0, 1}), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(UITextTools::AddSymbols(
                  "x", {TextStyle::b, Engine::Color{0, 1, 0, 1}, std::monostate{}, TextStyle::u}),
              "<color=#00FF00FF><b>x</b></color>");
    EXPECT_EQ(UITextTools::AddSymbols("x", {}), "x");
    EXPECT_EQ(UITextTools::EncodeColor("x", {0, 0, 1, 0.5f}), "[c][0000FF]x[-][/c]");
}

TEST(UITextTools, HexadecimalColours) {
    using Hex = UITextTools::HexTools;
    EXPECT_EQ(Hex::HexToDecimal('g'), 15);
    EXPECT_EQ(Hex::HexToDecimal('a'), 10);
    EXPECT_EQ(Hex::HexToDecimal('F'), 15);
    EXPECT_EQ(Hex::HexToDecimal('7'), 7);
    EXPECT_EQ(Hex::DecimalToHexChar(11), 'B');
    EXPECT_EQ(Hex::DecimalToHexChar(16), 'F');
    EXPECT_EQ(Hex::DecimalToHexChar(-1), '/');
    EXPECT_EQ(Hex::DecimalToHex8(0x1AB), "AB");
    EXPECT_EQ(Hex::DecimalToHex24(0x12345678), "345678");
    EXPECT_EQ(Hex::DecimalToHex32(-1), "FFFFFFFF");

    Engine::Color orange = UITextTools::ParseColor24("FF8000", 0);
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    EXPECT_FLOAT_EQ(UITextTools::ParseColor32("#00FF0080", 1).a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(UITextTools::ParseAlpha("[40]", 0), 64.0f / 255.0f);

    EXPECT_EQ(UITextTools::EncodeColor({1, 0, 0, 1}), "FF0000");
    EXPECT_EQ(UITextTools::EncodeColor32({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(UITextTools::EncodeAlpha(0.5f), "80");  // 127.5 rounds to even 128
    EXPECT_EQ(UITextTools::EncodeAlpha(2.0f), "FF");
    // A channel past 1 spills into its neighbour: 1.2 x 255 = 306 = 0x132.
    EXPECT_EQ(Hex::ColorToInt({0, 1.2f, 0, 0}), 0x1320000u);
    Engine::Color back = Hex::IntToColor(0xFF800040u);
    EXPECT_FLOAT_EQ(back.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(back.a, 64.0f / 255.0f);
}

}  // namespace
