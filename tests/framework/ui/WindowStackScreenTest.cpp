/*
 * Shows windows through the manager on a screen of a fixed size, lets their animations end and
 * checks single pixels of the captured frame, so that layer order, the black mask and canvas
 * scaling are tested as drawn. Three small window classes stand for the Normal, Popup and Top
 * layers, and each passes its animation's completion on to a tween helper. The fixture's shared
 * routine shows all three and returns the picture, or null when a window could not be made. The
 * last test instead puts a tutorial panel over the Normal window alone. Each capture also leaves a
 * PNG under a relative path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/CircleImage.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "tests/framework/ui/WindowFixture.h"

namespace {

using namespace KavoFramWork;
using namespace WindowTestSupport;

// A gallery-like screen in the Normal layer that slides in from the right.
class StackNormalWindow final : public BaseWindow, public IWindowAnimation {
public:
    // The window stays locked until onComplete is called, so it is moved into the tween, which has
    // to call it at its end. Dropping it would leave IsLock true and fail the checks in ShowStack.
    void EnterAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::ScreenRightToCenter(GetSceneObject(), nullptr, std::move(onComplete));
    }
    void ExitAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::ScreenCenterToRight(GetSceneObject(), nullptr, std::move(onComplete));
    }

protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Normal; }
    // Colours the pictures and labels the tags of Grid/Card0 to Grid/Card3. The loop bound must
    // not exceed the number of colours. Even indices get NEW and odd ones HOT, so Card2 has the
    // third colour and reads NEW.
    void OnInit() override {
        const Engine::Color colours[] = {
            {0.56f, 0.82f, 1, 1}, {0.76f, 0.68f, 1, 1}, {1, 0.78f, 0.6f, 1}, {0.6f, 0.9f, 0.7f, 1}};
        for (int i = 0; i < 4; ++i) {
            std::string card = "Grid/Card" + std::to_string(i);
            if (auto* picture = BindField<Engine::Image>(card + "/Picture")) {
                picture->SetColor(colours[i]);
            }
            if (auto* tag = BindField<Engine::Text>(card + "/Tag/Label")) {
                tag->SetText(i % 2 == 0 ? "<b>NEW</b>" : "<b>HOT</b>");
            }
        }
    }
};

// A reward popup with a black mask that pops its panel.
class StackPopupWindow final : public BaseWindow, public IWindowAnimation {
public:
    void EnterAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::PopupOpen2(m_Panel, BgMask(), std::move(onComplete));
    }
    // The manager deactivates the window only when the exit's completion runs, so the panel can
    // still be seen while it closes.
    void ExitAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::PopupClose2(m_Panel, BgMask(), std::move(onComplete));
    }

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Black;
    }
    // OnInit runs once, ahead of the show steps, so the panel is bound before EnterAnimation first
    // needs it.
    void OnInit() override { m_Panel = BindObject("Panel"); }

private:
    Engine::SceneObject* m_Panel = nullptr;
};

// A toast in the Top layer that fades in; it never becomes the top window.
class StackToastWindow final : public BaseWindow, public IWindowAnimation {
public:
    void EnterAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::PopupOpen(m_Group, std::move(onComplete));
    }
    void ExitAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        UITweenHelper::PopupClose(m_Group, std::move(onComplete));
    }

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Top;
        // Top window selection goes by depth among the windows that allow it. Without this line
        // the toast, in a higher layer, would compete with the popup for the back key.
        property.allowBecomeTopWindow = false;
    }
    void OnInit() override { m_Group = BindField<Engine::CanvasGroup>("Toast"); }

private:
    Engine::CanvasGroup* m_Group = nullptr;
};

// Initialising this constant runs the registrations before the tests start; its value is not read.
// A window class without a template path cannot be created. The && chain stops at the first false
// result, which would leave the later classes unregistered.
[[maybe_unused]] const bool kDeclared = UIResPath<StackNormalWindow>("UI/Prefabs/Test/ScreenNormal") &&
                                        UIResPath<StackPopupWindow>("UI/Prefabs/Test/ScreenPopup") &&
                                        UIResPath<StackToastWindow>("UI/Prefabs/Test/ScreenToast");

class WindowStackScreenTest : public WindowFixture {
protected:
    // Shows the stack animated on a screen of the size, lets the animations end and saves the picture.
    Engine::Texture2D* ShowStack(int width, int height) {
        SetScreen(width, height);
        Step();
        auto* normal = Manager().ShowWindow<StackNormalWindow>();
        auto* popup = Manager().ShowWindow<StackPopupWindow>();
        auto* toast = Manager().ShowWindow<StackToastWindow>();
        // These are EXPECT checks because ASSERT needs a function returning void. The run
        // therefore goes on after a failure, and the null test below guards the calls through the
        // pointers. Callers must check the returned picture for null.
        EXPECT_NE(normal, nullptr);
        EXPECT_NE(popup, nullptr);
        EXPECT_NE(toast, nullptr);
        // The wait must outlast the slowest enter animation, or the lock checks fail and the
        // picture shows a window in motion. At the 60 frames a second that the tween test's
        // numbers imply, 70 frames are about 1.17 seconds.
        Step(70);
        if (normal == nullptr || popup == nullptr || toast == nullptr) {
            return nullptr;
        }
        EXPECT_FALSE(normal->IsLock());
        EXPECT_FALSE(popup->IsLock());
        EXPECT_FALSE(toast->IsLock());
        // The toast is shown too, in the layer above, but is not eligible, so the popup is
        // expected here.
        EXPECT_EQ(Manager().GetCurrentTopWindow(), popup);
        // The size is part of the name, for example window-stack-1080x1920.png, so the phone and
        // tablet runs don't overwrite each other's picture.
        const std::string file =
            "window-stack-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot(file));
        EXPECT_TRUE(std::filesystem::exists(file));
        return Capture();
    }

    // Integer mean of the three colour channels, from 0 to 255, with alpha ignored. The sum is
    // made in int, so 8-bit channels can't overflow: (250, 120, 90) gives 460 / 3 = 153.
    static int Brightness(Engine::Color32 c) { return (c.r + c.g + c.b) / 3; }
};

// The Normal screen lies under the popup's black mask; the popup's green button and the toast in
// the Top layer draw above the mask.
TEST_F(WindowStackScreenTest, PhoneSize) {
    Engine::Texture2D* shot = ShowStack(1080, 1920);
    ASSERT_NE(shot, nullptr);
    // A point near the left edge, away from the popup's panel, where the Normal screen shows only
    // through the mask.
    EXPECT_LT(Brightness(shot->GetPixel(20, 900)), 70);
    // 540 and 960 are the middle of the 1080 x 1920 screen, so this samples (540, 700), 260 pixels
    // from the centre. Green must lead red by more than 60, which a grey or merely darkened pixel
    // would not do.
    Engine::Color32 button = shot->GetPixel(540, 960 - 260);
    EXPECT_GT(button.g, button.r + 60);
    // Compares (790, 360) on the toast with (790, 250) beside it in the same column. Being
    // relative, the check needs no exact toast colour; it fails if the mask covers both points
    // alike.
    EXPECT_GT(Brightness(shot->GetPixel(540 + 250, 300 + 60)), Brightness(shot->GetPixel(540 + 250, 250)));
}

// On a tablet screen (4:5) the canvas fits the height: 1536 x 1920 canvas units.
TEST_F(WindowStackScreenTest, TabletSize) {
    Engine::Texture2D* shot = ShowStack(1536, 1920);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Manager().GetCanvasActiveSize(), (Engine::Vector2{1536, 1920}));
    EXPECT_LT(Brightness(shot->GetPixel(20, 900)), 70);
    // The middle is now x = 768, half of 1536. The canvas has as many units as the screen has
    // pixels, so the button keeps its offset of 260 from the phone test.
    Engine::Color32 button = shot->GetPixel(768, 960 - 260);
    EXPECT_GT(button.g, button.r + 60);
}

// A tutorial over the library screen: the mask darkens all but the second card, and a round
// avatar (a circle image over a painted picture) sits in the header.
TEST_F(WindowStackScreenTest, GuideMaskAndCircleImage) {
    SetScreen(1080, 1920);
    Step();
    ASSERT_NE(Manager().ShowWindow<StackNormalWindow>(), nullptr);
    Step(70);
    Engine::SceneObject* header = Engine::SceneObject::Find("Header");
    ASSERT_NE(header, nullptr);
    Engine::RectTransform* avatarRect =
        MakeRect("Avatar", header, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 20}, {170, 170});
    auto* avatar = avatarRect->GetSceneObject()->AddComponent<Engine::RawImage>();
    Engine::Texture2D* painting = Engine::Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The channels stay within a byte for all x and y up to 63, so the casts don't wrap:
            // red falls from 250 to 124, green rises from 120 to 246 and blue from 90 to 216.
            painting->SetPixel(x, y,
                               Engine::Color32{static_cast<std::uint8_t>(250 - x * 2),
                                               static_cast<std::uint8_t>(120 + y * 2),
                                               static_cast<std::uint8_t>(90 + x + y), 255});
        }
    }
    painting->Apply();
    avatar->SetTexture(painting);
    avatarRect->GetSceneObject()->AddComponent<KavoFramWork::CircleImage>()->SetSmooth(0.01f);

    // The callback is static and must be set before the panel is shown. It is cleared after the
    // wait so that a later tutorial panel doesn't inherit this step. Card numbers start at 0, so
    // Card1 is the second card.
    TutorialPanel::stages = [](TutorialPanel& panel) {
        panel.AddStep(nullptr, "Card1", KavoFramWork::GuideType::EnForce, nullptr, true);
    };
    ASSERT_NE(Manager().ShowWindow<TutorialPanel>(), nullptr);
    Step(70);
    TutorialPanel::stages = nullptr;
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("guide-mask-and-circle.png"));
    Engine::Texture2D* shot = Capture();
    Engine::SceneObject* card = Engine::SceneObject::Find("Card1");
    ASSERT_NE(card, nullptr);
    // The card's position is in world space while the capture is read in pixels, so it goes
    // through the UI camera first. The sample is then taken 150 pixels from the centre along y,
    // which must still lie on the card and inside the hole.
    Engine::Vector3 centre = card->GetTransform()->GetPosition();
    Engine::Vector2 inHole =
        KavoFramWork::StaticTool::WorldToScreen(*Manager().uiCamera()->currentCamera(), centre);
    // The hole shows the card as bright as without the mask; outside it the screen is darkened.
    EXPECT_GT(Brightness(shot->GetPixel(static_cast<int>(inHole.x), static_cast<int>(inHole.y) - 150)), 150);
    // The limits of 150 inside and 110 outside leave a gap of 40, so a mask that darkened
    // everything, or nothing, could not pass both checks with similar brightness at the two
    // points.
    EXPECT_LT(Brightness(shot->GetPixel(60, 700)), 110);
}

}  // namespace
