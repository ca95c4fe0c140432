#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "framework/ui/LinkImageText.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector2;

// A 700-wide label of font size 40 in the middle of a 1080 x 1920 overlay canvas.
class LinkImageTextTest : public WindowTestSupport::ControlsFixture {
protected:
    LinkImageTextTest() {
        DrawEveryFrame();
        Engine::Canvas* canvas = MakeCanvas();
        Engine::RectTransform* rect = MakeRect("label", canvas->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {0, 0}, {700, 300});
        label = rect->GetSceneObject()->AddComponent<LinkImageText>();
        label->SetFontSize(40);
        label->onHrefClick().AddListener(
            [this](const std::optional<std::string>& target) { clicked.push_back(target); });
    }
    static Vector2 ScreenOf(const Engine::Rect& box) { return {540 + box.Center().x, 960 + box.Center().y}; }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    LinkImageText* label = nullptr;
    std::vector<std::optional<std::string>> clicked;
};

TEST_F(LinkImageTextTest, LinkTagsBecomeColouredTextWithTheirGlyphRanges) {
    EXPECT_EQ(label->GetOutputText("Read <a href=terms>our terms</a> now"),
              "Read <color=blue>our terms</color> now");
    label->SetSpecilText("Read <a href=terms>our terms</a> now");
    ASSERT_EQ(label->GetHrefInfos().size(), 1u);
    const HrefInfo& link = label->GetHrefInfos().front();
    EXPECT_EQ(link.name, "terms");
    EXPECT_EQ(link.startIndex, 16);
    EXPECT_EQ(link.endIndex, 47);

    label->SetHerfColor("");
    EXPECT_EQ(label->herfColor(), "blue");
    label->SetHerfColor("#3968FF");
    EXPECT_EQ(label->GetOutputText("<a href=a>x</a>"), "<color=#3968FF>x</color>");
    // In normal mode the tags are the label's text.
    label->SetNormalText("Read <a href=terms>our terms</a> now");
    Step();
    EXPECT_GT(label->GetMesh().GetCurrentVertCount(), 4 * 30);
}

TEST_F(LinkImageTextTest, ATapOnALinkRaisesItsTargetAndElsewhereNone) {
    label->SetSpecilText(
        "See the <a href=privacy>privacy policy</a>\nand the <a href=terms>terms of use</a>.");
    Step();
    const std::vector<HrefInfo>& links = label->GetHrefInfos();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_EQ(links[0].boxes.size(), 1u);
    ASSERT_EQ(links[1].boxes.size(), 1u);
    EXPECT_GT(links[0].boxes[0].y, links[1].boxes[0].y);  // the first line is higher
    EXPECT_EQ(links[0].boxCount[0], 4 * 13);

    Tap(ScreenOf(links[1].boxes[0]));
    Tap(ScreenOf(links[0].boxes[0]));
    Tap({540 - 330, 960 - 130});  // on the label, away from both links
    EXPECT_EQ(clicked, (std::vector<std::optional<std::string>>{"terms", "privacy", std::nullopt}));
}

TEST_F(LinkImageTextTest, AWrappedLinkGetsABoxPerLine) {
    label->GetRectTransform().SetSizeDelta({300, 300});
    label->SetSpecilText("Tap <a href=long>this long link that wraps</a> ok");
    Step();
    ASSERT_EQ(label->GetHrefInfos().size(), 1u);
    const HrefInfo& link = label->GetHrefInfos().front();
    ASSERT_GE(link.boxes.size(), 2u);
    int covered = 0;
    for (int count : link.boxCount) {
        covered += count;
    }
    EXPECT_EQ(covered, link.endIndex - link.startIndex + 1);
    Tap(ScreenOf(link.boxes.back()));
    EXPECT_EQ(clicked, (std::vector<std::optional<std::string>>{"long"}));
}

TEST_F(LinkImageTextTest, UnderlinesFollowEveryLinkCellButNotAnEmptyLink) {
    const std::string text = "<a href=a>ABCD</a> and <a href=b> </a>";
    label->SetSpecilText(text);
    Step();
    int without = label->GetMesh().GetCurrentVertCount();
    label->SethasUnderLine(true, {1, 0, 0, 1}, -1);
    Step();
    int with = label->GetMesh().GetCurrentVertCount();
    EXPECT_EQ(with - without, 4 * 4);  // one quad under each of the four cells
    const Engine::UIVertex& first = label->GetMesh().GetVertices()[static_cast<std::size_t>(without)];
    EXPECT_EQ(first.color, (Engine::Color32{255, 0, 0, 255}));
    EXPECT_NEAR(first.position.y, label->GetHrefInfos()[0].boxes[0].y, 1e-3f);
    // Drawn in its colour: a glyph's image spans the font's height, so the ink must be found.
    Engine::Texture2D* shot = Capture();
    Engine::Vector3 at = first.position;
    EXPECT_EQ(shot->GetPixel(540 + static_cast<int>(at.x) + 4, 960 + static_cast<int>(at.y) + 2),
              (Engine::Color32{255, 0, 0, 255}));
}

TEST_F(LinkImageTextTest, InlineImagesComeFromAPoolOfChildImages) {
    Engine::SpriteAtlas* atlas = Engine::Resources::Load<Engine::SpriteAtlas>("UI/Arts/Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    LinkImageText::funLoadSprite = [atlas](const std::string& name) { return atlas->GetSprite(name); };
    for (int i = 0; i < 2; ++i) {
        Engine::RectTransform* child = MakeRect("pooled", label->GetSceneObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0.5f, 0.5f}, {0, 0}, {10, 10});
        child->GetSceneObject()->AddComponent<Engine::Image>();
    }
    label->SetSpecilText(
        "Gems <quad name=icon_gem size=48 width=1 /> hints <quad name=icon_hint size=48 width=1 /> "
        "and <quad name=icon_star size=40 width=1 />");
    Step();
    const auto& pool = label->GetImagesPool();
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(label->GetSceneObject()->GetChildCount(), 3u);
    EXPECT_EQ(pool[0]->GetSprite()->GetName(), "icon_gem");
    EXPECT_EQ(pool[2]->GetRectTransform().GetSizeDelta(), (Vector2{40, 40}));
    // Each image stands where its place is, to the right of the one before.
    EXPECT_LT(pool[0]->GetRectTransform().GetAnchoredPosition().x,
              pool[1]->GetRectTransform().GetAnchoredPosition().x);

    label->SetSpecilText("Only <quad name=icon_gem size=48 width=1 />");
    Step();
    EXPECT_TRUE(pool[0]->GetEnabled());
    EXPECT_FALSE(pool[1]->GetEnabled());
    EXPECT_FALSE(pool[2]->GetEnabled());
    LinkImageText::funLoadSprite = nullptr;
}

}  // namespace
