/*
 * Builds one crowded phone screen out of the UI controls, captures it to a picture file and checks
 * a few of its pixels. The fixture's constructor loads two sprite atlases and installs static text
 * and skin sources. The Build methods then hang panels on the shared root through small helpers
 * for nodes, images, labels and buttons. The test calls them, steps frames, captures, and then
 * repeats the capture with a popup on top. Positions count from the parent's centre with y upwards
 * unless a rectangle gets other anchors. The destructor clears the static sources so that they do
 * not reach later tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/AttentionWindow.h"
#include "framework/ui/BaseRewardItem.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/LongPressScaleButton.h"
#include "framework/ui/MyText.h"
#include "framework/ui/MyUnderLine.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/SliceSlider.h"
#include "framework/ui/SoundButton.h"
#include "framework/ui/TextWidthCtrl.h"
#include "framework/ui/Text_AutoMiddle.h"
#include "framework/ui/UICornerRadius_Rectangle.h"
#include "framework/ui/UIGray.h"
#include "framework/ui/UIScanLine.h"
#include "framework/ui/UISkinAgent.h"
#include "framework/ui/UISkinManager.h"
#include "tests/framework/ui/ControlsFixture.h"
#include "tools/content_maker/LandscapePainter.h"
#include "tools/content_maker/Palette.h"

namespace {

using namespace KavoFramWork;
using Engine::Color;
using Engine::Vector2;

const Color kInk{0.18f, 0.21f, 0.31f, 1};
const Color kSoftInk{0.36f, 0.40f, 0.50f, 1};

// A sample screen of every control and effect, drawn headless at 1080 x 1920 for a person to
// look at: picture cells (rounded, greyed and locked, shining), buttons (one held down, one
// disabled), sliced progress bars, an underlined title, a localised label, a text with links and
// inline icons, a reward line and a skinned panel; then the attention popup over it.
class SampleScreenTest : public WindowTestSupport::ControlsFixture {
protected:
    SampleScreenTest() {
        DrawEveryFrame();
        common = Engine::Resources::Load<Engine::SpriteAtlas>("UI/Arts/Atlas/Common");
        main = Engine::Resources::Load<Engine::SpriteAtlas>("UI/Arts/Atlas/Main");
        root = Manager().Root()->GetSceneObject();
        // The source returns the pattern with its {0} placeholder still in it; the argument comes
        // from the caller, as "12" does in BuildTexts. Being static, it stays installed until the
        // destructor resets it.
        LocalizationAgent::SetTextSource([](const std::string& key) -> std::string {
            if (key == "sample_daily") {
                return "Daily pictures: {0} new";
            }
            return key == "Gems x {0}" ? "+{0} gems" : "";
        });
        PelkoParade::UISkinManager::SetSkinIdSource([] { return 2; });
    }
    // funLoadSprite holds a lambda that captures this, so leaving it set would let later code in
    // the process call into a destroyed fixture. The other two capture nothing but would go on
    // feeding sample texts and skin 2 to other tests.
    ~SampleScreenTest() override {
        LocalizationAgent::SetTextSource(nullptr);
        LinkImageText::funLoadSprite = nullptr;
        PelkoParade::UISkinManager::SetSkinIdSource(nullptr);
    }

    // Anchors and pivot all sit at the middle, so the offset runs from the parent's centre to the
    // node's centre and the size does not depend on the parent. Example: {330, 95} with size {240,
    // 80} spans x 210 to 450 and y 55 to 135.
    Engine::SceneObject* Node(const std::string& name, Engine::SceneObject* parent, Vector2 at,
                              Vector2 size) {
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size)->GetSceneObject();
    }
    // The image goes on the given object itself. An object that already has a graphic needs a
    // child for the next one, which is why icons get nodes of their own.
    Engine::Image* Art(Engine::SpriteAtlas* atlas, const char* sprite, Engine::SceneObject* object,
                       bool sliced) {
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(atlas->GetSprite(sprite));
        if (sliced) {
            image->SetType(Engine::ImageType::Sliced);
        }
        return image;
    }
    Engine::Text* Label(Engine::SceneObject* parent, const std::string& text, Vector2 at, Vector2 size,
                        int fontSize, Color color,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
        auto* label = Node("label", parent, at, size)->AddComponent<Engine::Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetColor(color);
        label->SetAlignment(alignment);
        return label;
    }
    // The callers stack the panels 20 units apart below the 190-unit header: pictures span y 750
    // to 250, buttons 230 to -110, progress -130 to -400, texts -420 to -820, and the skinned
    // panel -840 to -930. Changing one height means moving its neighbours too.
    Engine::SceneObject* Section(const std::string& title, float y, float height) {
        Engine::SceneObject* panel = Node(title, root, {0, y}, {1000, height});
        Art(common, "panel_card", panel, true);
        // The box is centred at x -170 and is 600 wide, so its left edge is at -470, 30 units
        // inside the panel's edge at -500. The 42 leaves 14 units between the top of the 56-unit
        // box and the panel's top.
        Label(panel, "<b>" + title + "</b>", {-470 + 300, height / 2 - 42}, {600, 56}, 40, kInk,
              Engine::TextAnchor::MiddleLeft);
        return panel;
    }
    // The palette index wraps round the list, so an index past the end still picks an entry. The
    // list must not be empty, because its size is the divisor.
    static Engine::Texture2D* Picture(std::uint32_t seed, std::size_t palette) {
        const auto& palettes = ContentTools::Palette::All();
        Engine::DecodedImage image =
            ContentTools::LandscapePainter::Paint(512, seed, palettes[palette % palettes.size()]);
        Engine::Texture2D* texture = Engine::Texture2D::Create(image.width, image.height, "picture");
        texture->SetPixels32(image.pixels);
        texture->Apply();
        return texture;
    }
    // The object is switched off while it is put together and switched on last, so the control
    // becomes active with its image, icon and label in place. It is appended as the parent's last
    // child, which BuildHeader relies on.
    template <class T>
    T* MakeButton(Engine::SceneObject* parent, const char* sprite, const std::string& text, Vector2 at,
                  const char* icon = nullptr) {
        Engine::SceneObject* object = Node(text, parent, at, {290, 120});
        object->SetActive(false);
        Art(common, sprite, object, true);
        T* button = object->AddComponent<T>();
        if (icon != nullptr) {
            // The icon spans x -120 to -56. The text box shrinks from 260 to 180 and moves right,
            // to -60 to 120, to make room for it.
            Art(common, icon, Node("icon", object, {-88, 6}, {64, 64}), false);
            Label(object, "<b>" + text + "</b>", {30, 6}, {180, 80}, 40, Color::White());
        } else {
            Label(object, "<b>" + text + "</b>", {0, 6}, {260, 80}, 40, Color::White());
        }
        object->SetActive(true);
        return button;
    }

    void BuildHeader() {
        // Anchored to both top corners with the pivot on the top edge: the width of 0 means no
        // difference from the root's width, and 190 is the height hanging down from the top.
        Engine::SceneObject* header =
            MakeRect("header", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 190})->GetSceneObject();
        Art(main, "header_bar", header, true);
        MakeButton<ScaleButton>(header, "btn_back", "", {0, 0});
        // Fetched as the last child, so this must come before the title is added, which would then
        // be last. The centred 290 x 120 layout from MakeButton is replaced: anchored to the
        // middle of the left edge, 100 wide at x 90, the button spans 40 to 140.
        Engine::SceneObject* back = header->GetChild(header->GetChildCount() - 1);
        auto& backRect = static_cast<Engine::RectTransform&>(*back->GetTransform());
        backRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        backRect.SetSizeDelta({100, 107});
        backRect.SetAnchoredPosition({90, -8});
        // MakeButton made the image sliced; Simple stretches the sprite as a whole over the new
        // rectangle.
        back->GetComponent<Engine::Image>()->SetType(Engine::ImageType::Simple);
        Engine::Text* title = Label(header, "<b>Controls and Effects</b>", {0, -8}, {640, 80}, 52,
                                    Color::White(), Engine::TextAnchor::MiddleLeft);
        title->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        title->GetSceneObject()->AddComponent<Text_AutoMiddle>();
    }

    void BuildPictures() {
        Engine::SceneObject* panel = Section("Picture cells", 500, 500);
        const char* captions[] = {"Rounded", "Locked", "Finished"};
        for (int i = 0; i < 3; ++i) {
            float x = -320.0f + 320.0f * static_cast<float>(i);
            Engine::SceneObject* cell = Node("cell", panel, {x, -15}, {280, 320});
            // Off until the mask, picture and effects have their values, as in MakeButton.
            cell->SetActive(false);
            // The first cell carries the picture itself and is cut by the corner effect. The other
            // two already hold the mask's image, so their picture goes on a child, which the mask
            // then clips.
            Engine::SceneObject* pictureNode = cell;
            if (i > 0) {  // cut by an image mask of the rounded sprite
                Art(common, "mask_rounded", cell, true);
                cell->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
                pictureNode = Node("picture", cell, {0, 0}, {280, 320});
            }
            auto* raw = pictureNode->AddComponent<Engine::RawImage>();
            // The three cells get seeds 11, 18 and 25 and palette indexes 0, 2 and 4, before
            // Picture wraps them.
            raw->SetTexture(Picture(11 + static_cast<std::uint32_t>(i) * 7, static_cast<std::size_t>(i) * 2));
            if (i == 0) {
                auto* corners = cell->AddComponent<UICornerRadius_Rectangle>();
                corners->SetCornerRadius(0.12f);
                // 512 is the side length that Picture paints, so the two have to change together.
                corners->AdaptTextureSize(512, 512, TextureSizeAdaptStyle::Center);
            } else if (i == 1) {
                pictureNode->AddComponent<UIGray>();
                // A child of the cell, not of the greyed node, and added after the picture so that
                // it is drawn over it.
                Art(common, "icon_lock", Node("lock", cell, {0, 0}, {110, 110}), false);
            } else {
                auto* scan = pictureNode->AddComponent<UIScanLine>();
                scan->scanlineLightTex =
                    Engine::Resources::Load<Engine::Texture2D>("UI/Arts/Textures/scanline_light");
                scan->color = {1, 0.96f, 0.85f, 0.9f};
                scan->ratio = 0.18f;
                scan->scale = 0.9f;
                scan->dir = {1, 0.6f};
                scan->SetAmount(0.55f);
                Art(common, "icon_check", Node("done", cell, {100, 120}, {64, 64}), false);
            }
            cell->SetActive(true);
            Engine::SceneObject* tag = Node("tag", panel, {x, -210}, {120, 60});
            Art(common, i == 1 ? "tag_dark" : "tag_green", tag, true);
            auto* tagText =
                Label(tag, "<b>" + std::string(captions[i]) + "</b>", {0, 2}, {120, 60}, 34, Color::White());
            tagText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
            auto* widths = tagText->GetSceneObject()->AddComponent<TextWidthCtrl>();
            widths->minWidht = 120;
            widths->maxWidht = 240;
            // The label's width has to be settled before it is read for the tag, which adds 36
            // units: a label of 120 gives a tag of 156, one of 240 a tag of 276. The label is
            // anchored to the tag's centre, so resizing the tag does not change the width just
            // measured.
            widths->RefreshWidth();
            tag->GetTransform()->SetLocalScale({1, 1, 1});
            static_cast<Engine::RectTransform*>(tag->GetTransform())
                ->SetSizeDelta({tagText->GetRectTransform().GetRect().width + 36, 60});
        }
    }

    void BuildButtons() {
        Engine::SceneObject* panel = Section("Buttons", 60, 340);
        MakeButton<ScaleButton>(panel, "btn_green", "Play", {-320, 35}, "icon_puzzle");
        auto* pressed = MakeButton<ScaleButton>(panel, "btn_blue", "Pressed", {0, 35});
        // The press is started and never released, so the capture shows the button held down.
        pressed->PlayPointDownAnimation();
        MakeButton<SoundButton>(panel, "btn_orange", "Sound", {320, 35}, "icon_sound");
        MakeButton<LongPressScaleButton>(panel, "btn_pink", "Hold", {-320, -95}, "icon_gift");
        auto* disabled = MakeButton<ScaleButton>(panel, "btn_green", "Disabled", {0, -95});
        disabled->SetInteractable(false);
        disabled->GetSceneObject()->AddComponent<UIGray>();
        MakeButton<ScaleButton>(panel, "btn_purple", "Share", {320, -95}, "icon_share");
    }

    void BuildProgress() {
        Engine::SceneObject* panel = Section("Progress", -265, 270);
        struct Bar {
            const char* fill;
            float value;
            const char* caption;
        };
        // The first value lies below the minimum of 0.08 set further down and so exercises the
        // lower limit; the others show the middle and the top of the range.
        const Bar bars[] = {{"progress_fill_green", 0.02f, "2% shows the least fill"},
                            {"progress_fill_gold", 0.5f, "Half way"},
                            {"progress_fill_blue", 1.0f, "Complete"}};
        for (int i = 0; i < 3; ++i) {
            float y = 30.0f - 65.0f * static_cast<float>(i);
            Engine::SceneObject* track = Node("track", panel, {-130, y}, {560, 40});
            Art(common, "progress_track", track, true);
            Engine::SceneObject* fill =
                MakeRect("fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetSceneObject();
            Art(common, bars[i].fill, fill, true);
            auto* slider = track->AddComponent<SliceSlider>();
            // The minimum and the fill rectangle come before the value, so that SetValue works
            // with both in place.
            slider->m_minSliderValue = 0.08f;
            slider->SetFillRect(static_cast<Engine::RectTransform*>(fill->GetTransform()));
            slider->SetValue(bars[i].value);
            Label(panel, bars[i].caption, {330, y}, {300, 50}, 30, kSoftInk, Engine::TextAnchor::MiddleLeft);
        }
    }

    void BuildTexts() {
        Engine::SceneObject* panel = Section("Texts", -620, 400);
        auto* title = Node("title", panel, {-170, 95}, {560, 60})->AddComponent<MyText>();
        title->SetText("<b>Underlined theme title</b>");
        title->SetFontSize(40);
        title->SetColor(kInk);
        title->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
        // The pivot is on the line's left end, at x -450, which is also the left edge of the
        // title's box (-170 - 280). A change of width therefore extends the line to the right and
        // keeps it aligned with the title.
        Engine::SceneObject* line =
            MakeRect("underline", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-450, 60}, {40, 6})
                ->GetSceneObject();
        Art(common, "progress_fill_blue", line, false);
        line->AddComponent<MyUnderLine>()->SetMyText(title);

        Engine::Text* daily =
            Label(panel, "", {-170, 10}, {560, 50}, 34, kSoftInk, Engine::TextAnchor::MiddleLeft);
        LocalizationAgent::SetLocalizationText(daily, "sample_daily", {"12"});

        // Set before the text below, whose quad tags name sprites of the common atlas.
        LinkImageText::funLoadSprite = [this](const std::string& name) { return common->GetSprite(name); };
        auto* links = Node("links", panel, {0, -110}, {900, 150})->AddComponent<LinkImageText>();
        links->SetFontSize(36);
        links->ImgOffset_Y = -10;
        links->SetColor(kInk);
        links->SetHerfColor("#2872DE");
        links->SethasUnderLine(true, {0.16f, 0.45f, 0.87f, 1}, -1);
        links->SetSpecilText(
            "By playing you accept our <a href=terms>Terms of Service</a> and "
            "<a href=privacy>Privacy Policy</a>.\nEarn <quad name=icon_gem size=48 width=1.3 /> "
            "gems and <quad name=icon_hint size=48 width=1.3 /> hints as you play!");

        Engine::SceneObject* reward = Node("reward", panel, {330, 95}, {240, 80});
        reward->AddComponent<Engine::CanvasGroup>();
        Art(common, "counter_pill", reward, true);
        Art(common, "icon_gem", Node("gem", reward, {-80, 4}, {64, 64}), false);
        // The item is given no pointer to this label, and OnInit runs after the gem and the label
        // exist. Keep the children, their names and this order together.
        auto* amount = Node("txt_main", reward, {30, 2}, {160, 60})->AddComponent<Engine::Text>();
        amount->SetFontSize(36);
        amount->SetColor(kInk);
        amount->SetAlignment(Engine::TextAnchor::MiddleCenter);
        auto* item = reward->AddComponent<BaseRewardItem>()->OnInit();
        item->Refresh({KestinGame::RewardItemType::NormalGems, 25});
    }

    void BuildSkinnedPanel() {
        Engine::SceneObject* panel = Node("skin", root, {0, -885}, {1000, 90});
        // The skin list is filled while the panel is off, so the agent already has its entry when
        // it becomes active. The constructor's source answers 2 and the entry is for Skin_2.
        panel->SetActive(false);
        Art(common, "panel_inset", panel, true);
        auto* agent = panel->AddComponent<PelkoParade::UISkinAgent>();
        agent->m_SkinInfoList = {{PelkoParade::UISkinType::Skin_2, {0.80f, 0.92f, 1.0f, 1}}};
        panel->SetActive(true);
        Label(panel, "This panel takes the colour of the table's skin", {0, 0}, {960, 60}, 32, kInk);
    }

    Engine::SpriteAtlas* common = nullptr;
    Engine::SpriteAtlas* main = nullptr;
    Engine::SceneObject* root = nullptr;
};

TEST_F(SampleScreenTest, EveryControlAndEffectAtPhoneSize) {
    // gtest allows no ASSERT in a constructor, so the loads are checked here. The Build methods
    // use both atlases without a check of their own.
    ASSERT_NE(common, nullptr);
    ASSERT_NE(main, nullptr);
    // Made first, so that everything built later under the same root is drawn over it.
    MakeImage("background", root, {0, 0}, {1080, 1920}, {0.95f, 0.96f, 0.98f, 1});
    BuildHeader();
    BuildPictures();
    BuildButtons();
    BuildProgress();
    BuildTexts();
    BuildSkinnedPanel();
    Step(30);
    const std::string file = "controls-sample-1080x1920.png";
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    Engine::Texture2D* shot = Capture();
    // The locked picture is grey; the first one keeps its colours.
    Engine::Color32 locked = shot->GetPixel(540, 960 + 500 - 15 + 110);
    EXPECT_LE(std::abs(locked.r - locked.g), 3);
    EXPECT_LE(std::abs(locked.g - locked.b), 3);

    // The attention popup over it, from its template.
    AttentionWindow::Show("No connection. Check your network and try again.", nullptr);
    Step(40);
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("controls-sample-attention-1080x1920.png"));
    // Its mask darkens the whole screen, the skinned panel at the bottom too.
    Engine::Color32 dimmed = Capture()->GetPixel(540 - 420, 960 - 885);
    EXPECT_LT(dimmed.b, 100);
}

}  // namespace
