/*
 * Tests the layout check itself against a real window, so that its silence elsewhere means
 * something. It first has to find nothing on the clean window at two screen widths. Then faults
 * are planted one by one in the same open window; each must give exactly one message with the
 * expected parts, and taking it back must leave the window clean for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/flow/Panel_VersionUpdate.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

using PelkoParade::UI::Panel_VersionUpdate;
using TestSupport::LayoutCheck;

// The layout check over a real window: clean, it finds nothing; each planted fault is found and
// named, and once the fault is taken back the window is clean again.
class LayoutCheckTest : public ScreenTests::ScreenFixture<TestSupport::EngineFixture> {
public:
    // The parts of the window, for the planted cases.
    Engine::SceneObject& Part(const std::string& path) {
        Engine::SceneObject* part = m_Window->GetSceneObject()->FindChild(path);
        // An ASSERT cannot stand in a function that returns a value, so the missing path is
        // reported by an expectation.
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    template <class T>
    T& Get(const std::string& path) {
        // The part must carry a T.
        return *Part(path).GetComponent<T>();
    }
    Engine::RectTransform& Rect(const std::string& path) {
        return static_cast<Engine::RectTransform&>(*Part(path).GetTransform());
    }

protected:
    // Set by the test when it shows the window; Part, Get and Rect work only after that.
    Panel_VersionUpdate* m_Window = nullptr;
};

// One fault with its undo and its message. The undo holds references to parts of the window, so it
// must run while that window still exists.
struct Planted {
    const char* name;
    // Plants the fault and answers what takes it back.
    std::function<std::function<void()>(LayoutCheckTest&)> plant;
    // What the one fault found says.
    std::vector<std::string> says;
};

TEST_F(LayoutCheckTest, FindsEachPlantedFaultAndNothingOnTheCleanWindow) {
    // 9:16 and the wider 4:5.
    for (int width : {1080, 1536}) {
        SetScreen(width, 1920);
        m_Window = Manager().ShowWindow<Panel_VersionUpdate>(true);
        StepSeconds(1.0f);
        ASSERT_NE(m_Window, nullptr);
        EXPECT_EQ(LayoutCheck::Run(), std::vector<std::string>{}) << "the clean window at " << width;
        // Hidden between the rounds, so the next show happens under the new screen size.
        Manager().HideWindow<Panel_VersionUpdate>(false);
        StepSeconds(0.5f);
    }
    // The messages below name sizes and edges as they come out at this width.
    SetScreen(1080, 1920);
    m_Window = Manager().ShowWindow<Panel_VersionUpdate>(true);
    StepSeconds(1.0f);

    // The strings at the end of a case are pieces of one message, not several faults; the numbers
    // that may vary, such as how far a text spills, are left out.
    const std::vector<Planted> cases = {
        {"a title too long for its box",
         [](LayoutCheckTest& t) {
             auto& title = t.Get<Engine::Text>("Content/Title");
             // A copy, and captured as one: this local is gone by the time the undo runs, whereas
             // the title lives on in the window.
             const std::string was = title.GetText();
             title.SetText("A new version of the puzzles is waiting for you in the store today");
             return std::function<void()>([&title, was] { title.SetText(was); });
         },
         {"Content/Title: text \"A new version", "glyphs in its 820 x 100 box"}},
        {"a label that overflows sideways",
         [](LayoutCheckTest& t) {
             auto& label = t.Get<Engine::Text>("Content/Confirm/Label");
             // With wrapping off, the long text stays on one line and runs out on both sides,
             // which is why the message names left and right.
             label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
             label.SetText("Update to the newest version now");
             return std::function<void()>([&label] {
                 // Put back from fixed values, which must match what the window itself starts
                 // with, or later cases would run on a changed label.
                 label.SetText("Update");
                 label.SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
             });
         },
         {"Content/Confirm/Label: text \"Update to the newest version now\" spills out of its 620 x 150 box "
          "by",
          "on the left", "on the right"}},
        {"a close button pushed past the screen's edge",
         [](LayoutCheckTest& t) {
             auto& close = t.Rect("Content/Close");
             const Engine::Vector2 was = close.GetAnchoredPosition();
             // The button hangs on the top right corner, so a positive x pushes it out over the
             // right edge; y stays as it was.
             close.SetAnchoredPosition({30, was.y});
             return std::function<void()>([&close, was] { close.SetAnchoredPosition(was); });
         },
         {"Content/Close: button reaches 80 past the right edge of the screen"}},
        {"two buttons on one place",
         [](LayoutCheckTest& t) {
             auto& close = t.Rect("Content/Close");
             const Engine::Vector2 was = close.GetAnchoredPosition();
             // A position counts from its anchors, so the anchors move to the bottom centre, where
             // the confirm button is, before the position is set. The undo needs both steps too.
             close.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
             close.SetAnchoredPosition({300, 160});
             return std::function<void()>([&close, was] {
                 close.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
                 close.SetAnchoredPosition(was);
             });
         },
         {"buttons ", "Content/Confirm", "Content/Close", " overlap by "}},
        {"a logo whose sprite is gone",
         [](LayoutCheckTest& t) {
             auto& logo = t.Get<Engine::Image>("Content/Logo");
             Engine::Sprite* was = logo.GetSprite();
             // Without a sprite the image still draws, as a plain box of its own size.
             logo.SetSprite(nullptr);
             return std::function<void()>([&logo, was] { logo.SetSprite(was); });
         },
         {"Content/Logo: image draws a bare 260 x 260 box: it has no sprite"}},
        {"a button squeezed below its sprite's height",
         [](LayoutCheckTest& t) {
             auto& confirm = t.Rect("Content/Confirm");
             const Engine::Vector2 was = confirm.GetSizeDelta();
             // Only the height shrinks. The borders of the sprite keep their size, so the loss
             // falls on the middle alone, which is squeezed far more than the button as a whole.
             confirm.SetSizeDelta({was.x, 134});
             return std::function<void()>([&confirm, was] { confirm.SetSizeDelta(was); });
         },
         {"Content/Confirm: image squeezes the middle of its sprite btn_green 4.0 times into its 640 x 134 "
          "box"}},
        {"a body text as pale as the sheet",
         [](LayoutCheckTest& t) {
             auto& body = t.Get<Engine::Text>("Content/Body");
             const Engine::Color was = body.GetColor();
             // A pale grey close to the sheet's own colour, which brings the contrast under the 20
             // the message names.
             body.SetColor({0.85f, 0.86f, 0.88f, 1.0f});
             return std::function<void()>([&body, was] { body.SetColor(was); });
         },
         {"Content/Body: text \"A new version", "stands out by a lightness contrast of",
          "(legible from 20)"}},
    };
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.name);
        const std::function<void()> takeBack = planted.plant(*this);
        // The check runs on a window that has had a frame to take in the change.
        Step();
        const std::vector<std::string> faults = LayoutCheck::Run();
        // More than one message would mean that the fault also sets off a check it was not planted
        // for.
        EXPECT_EQ(faults.size(), 1u) << LayoutCheck::Describe(faults);
        for (const std::string& part : planted.says) {
            // The list is tested for being empty first, because the expectation above does not
            // stop the test and faults[0] would read past the end.
            EXPECT_TRUE(!faults.empty() && faults[0].find(part) != std::string::npos)
                << LayoutCheck::Describe(faults) << "lacks: " << part;
        }
        takeBack();
        Step();
        // Checked after each case, so an undo that leaves something behind fails here and not in
        // the case that follows.
        EXPECT_EQ(LayoutCheck::Run(), std::vector<std::string>{}) << "taken back";
    }
}

}  // namespace
