/*
 * Provides windows, listeners and a guide panel that write what happens to them into one shared
 * journal, which tests compare as an ordered list of lines. Layer, mask and top-window setting are
 * template arguments, so most windows are a single line. Where timing matters, a window keeps the
 * animation completions for the test to call, or runs a hook the test has set at a chosen step.
 * The journal, the hook and the tutorial's stages are static and outlive a single window, so a
 * test has to clear or set them itself.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/BasicGuidePanel.h"
#include "framework/ui/GuideMask.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/WindowListener.h"

namespace WindowTestSupport {

using KavoFramWork::UIWindowBgMaskMode;
using KavoFramWork::UIWindowContextPtr;
using KavoFramWork::UIWindowProperty;
using KavoFramWork::UIWindowType;

// What the test windows and listeners did, in order.
class Journal {
public:
    // Built on first use and shared by all writers in the program. Lines stay until Clear is
    // called, also from one test to the next.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Add(std::string line) { Lines().push_back(std::move(line)); }
    static void Clear() { Lines().clear(); }
    // Compares whole lines: "NormalA:show" doesn't count a line that also has a context name after
    // it.
    static int Count(const std::string& line) {
        int count = 0;
        for (const std::string& each : Lines()) {
            count += each == line ? 1 : 0;
        }
        return count;
    }
};

// Registers the test components that templates name ("TestListener").
void RegisterTestTypes();

// A listener that writes each step with its tag ("root:Show").
class TestListener final : public KavoFramWork::WindowListener {
public:
    std::string tag;

    void OnWindowInit() override { Add("Init"); }
    void OnWindowInitEnd() override { Add("InitEnd"); }
    void OnWindowBeforeShow(const UIWindowContextPtr&) override { Add("BeforeShow"); }
    void OnWindowShow(const UIWindowContextPtr&) override { Add("Show"); }
    void OnWindowAfterShow(const UIWindowContextPtr&) override { Add("AfterShow"); }
    void OnWindowBeforeHide(const UIWindowContextPtr&) override { Add("BeforeHide"); }
    void OnWindowHide(const UIWindowContextPtr&) override { Add("Hide"); }
    void OnWindowAfterHide(const UIWindowContextPtr&) override { Add("AfterHide"); }

private:
    void Add(const std::string& step) {
        // A listener called without its window leaves a visible mark in the line, so a comparison
        // with the expected text fails instead of passing silently.
        Journal::Add(tag + ":" + step + (window() != nullptr ? "" : " (no window)"));
    }
};

// A window whose settings are chosen by its class; it writes its back key, mask clicks, new masks
// and shows (with the context's name) as "<Class>:<what>".
template <UIWindowType Layer, UIWindowBgMaskMode Mask = UIWindowBgMaskMode::None, bool MayBeTop = true>
class SimpleWindow : public KavoFramWork::BaseWindow {
protected:
    // Settings that are not named here keep the values the property object came with.
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = Layer;
        property.bgMaskMode = Mask;
        property.allowBecomeTopWindow = MayBeTop;
    }
    void OnBeforeShow(const UIWindowContextPtr& showData) override {
        // The context may be null, in which case the line ends after "show"; with a context named
        // "x" it reads "show x".
        Record("show" + (showData ? " " + showData->name() : std::string()));
    }
    void OnAfterHide(const UIWindowContextPtr&) override { Record("hidden"); }
    void OnAndroidBackDown() override { Record("back"); }
    void OnClickBgMask() override { Record("bgclick"); }
    void OnAddBgMask(Engine::SceneObject*) override { Record("addmask"); }
    void Record(const std::string& what) {
        // The object is polymorphic, so typeid gives the class of the actual window: a line
        // written from this base for a NormalB starts with "NormalB:".
        Journal::Add(KavoFramWork::TypeName::Short(typeid(*this)) + ":" + what);
    }
};

// A window with its own animations, which the test ends by calling the kept completions.
template <UIWindowType Layer>
class ManualAnimatedWindow : public SimpleWindow<Layer>, public KavoFramWork::IWindowAnimation {
public:
    // Public, so a test can see whether an animation has been started and not yet finished.
    std::function<void()> pendingEnter;
    std::function<void()> pendingExit;

    void EnterAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        // The completion is kept and not called, so the window stays in its enter phase until
        // FinishEnter. A second start before that replaces the first completion.
        pendingEnter = std::move(onComplete);
    }
    void ExitAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        pendingExit = std::move(onComplete);
    }
    void FinishEnter() { Take(pendingEnter)(); }
    void FinishExit() { Take(pendingExit)(); }

private:
    // Empties the slot before the completion runs, so a completion that starts another animation
    // can store a new one without losing it. The explicit null is needed because a moved-from
    // function has no specified content. With nothing pending it returns a function that does
    // nothing, so finishing twice does no harm.
    static std::function<void()> Take(std::function<void()>& slot) {
        std::function<void()> taken = std::move(slot);
        slot = nullptr;
        return taken ? taken : [] {};
    }
};

// Writes every hook with the flags the hook may rely on.
class LifecycleWindow final : public KavoFramWork::BaseWindow {
protected:
    // Leaves the property untouched, so this window runs with the default settings.
    void OnInitProperty(UIWindowProperty&) override { Journal::Add("OnInitProperty"); }
    void OnInit() override { Journal::Add("OnInit"); }
    void OnInitEnd() override { Journal::Add("OnInitEnd"); }
    void OnBeforeShow(const UIWindowContextPtr&) override {
        // The flags are read inside the hook, so the line records the state the window is in at
        // that very step and not after it.
        Journal::Add(std::string("OnBeforeShow shown=") + (IsShown() ? "1" : "0"));
    }
    void OnShow(const UIWindowContextPtr&) override {
        Journal::Add(std::string("OnShow active=") + (GetSceneObject()->GetActiveSelf() ? "1" : "0"));
    }
    void OnAfterShow(const UIWindowContextPtr&) override {
        Journal::Add(std::string("OnAfterShow lock=") + (IsLock() ? "1" : "0"));
    }
    void OnBeforeHide(const UIWindowContextPtr&) override { Journal::Add("OnBeforeHide"); }
    void OnHide(const UIWindowContextPtr&) override { Journal::Add("OnHide"); }
    void OnAfterHide(const UIWindowContextPtr&) override {
        // Two flags in one line, such as "OnAfterHide shown=0 active=0" for a window that is
        // neither shown nor active.
        Journal::Add(std::string("OnAfterHide shown=") + (IsShown() ? "1" : "0") +
                     " active=" + (GetSceneObject()->GetActiveSelf() ? "1" : "0"));
    }
    void OnAwake() override { Journal::Add("OnAwake"); }
};

// Binds two fields of the plain template.
class BoundWindow final : public SimpleWindow<UIWindowType::Normal> {
public:
    Engine::Image* panel = nullptr;
    Engine::Image* title = nullptr;

protected:
    void OnInit() override {
        // Fields are found by path below the window, so the title is looked up as a child of the
        // panel.
        panel = BindField<Engine::Image>("Panel");
        title = BindField<Engine::Image>("Panel/Title");
    }
};

// Binds a field the plain template lacks.
class MissingFieldWindow final : public SimpleWindow<UIWindowType::Normal> {
protected:
    // The result is not kept: the test is about the lookup itself, made while the window
    // initialises.
    void OnInit() override { BindField<Engine::Image>("Panel/Missing"); }
};

struct NormalA final : SimpleWindow<UIWindowType::Normal> {};
struct NormalB final : SimpleWindow<UIWindowType::Normal> {};
struct PlainPopup final : SimpleWindow<UIWindowType::Popup> {};
struct OrderedPopup final : SimpleWindow<UIWindowType::Popup> {};
struct FixedWindow final : SimpleWindow<UIWindowType::Fixed> {};
// The false is the allowBecomeTopWindow setting, so this window lies in the top layer without
// being allowed to count as the top window.
struct NotTopWindow final : SimpleWindow<UIWindowType::Top, UIWindowBgMaskMode::None, false> {};
struct BlackMaskWindow final : SimpleWindow<UIWindowType::Popup, UIWindowBgMaskMode::Black> {};
struct ClearMaskWindow final : SimpleWindow<UIWindowType::Normal, UIWindowBgMaskMode::Normal> {};
struct PresetBgWindow final : SimpleWindow<UIWindowType::Normal, UIWindowBgMaskMode::Black> {};
struct NoCanvasWindow final : SimpleWindow<UIWindowType::Normal, UIWindowBgMaskMode::Normal> {};
struct AnimatedWindow final : ManualAnimatedWindow<UIWindowType::Normal> {};
struct AnimatedPopup final : ManualAnimatedWindow<UIWindowType::Popup> {};
// Hides NormalB as it shows (a hide raises the popup check while the show runs).
class HidingWindow final : public SimpleWindow<UIWindowType::Normal> {
protected:
    // Defined in the source file, which includes the UI manager it calls.
    void OnBeforeShow(const UIWindowContextPtr& showData) override;
};
// Writes each show and hide step as "<Class>:<step>" and runs the test's hook once at the step it
// names: "BeforeShow", "Show", "AfterShow", "BeforeHide", "Hide" or "AfterHide".
class HookedWindow : public SimpleWindow<UIWindowType::Normal> {
public:
    // Static, so a test can set the step and the hook before the window object exists. All hooked
    // classes share them: the first one to reach the named step takes the hook.
    static inline std::string hookStep;
    static inline std::function<void()> hook;

protected:
    // Replaces the "show" line of the base, so hooked windows write step names and leave out the
    // context's name.
    void OnBeforeShow(const UIWindowContextPtr&) override { Run("BeforeShow"); }
    void OnShow(const UIWindowContextPtr&) override { Run("Show"); }
    void OnAfterShow(const UIWindowContextPtr&) override { Run("AfterShow"); }
    void OnBeforeHide(const UIWindowContextPtr&) override { Run("BeforeHide"); }
    void OnHide(const UIWindowContextPtr&) override { Run("Hide"); }
    void OnAfterHide(const UIWindowContextPtr&) override { Run("AfterHide"); }

private:
    void Run(const std::string& step) {
        // Written before the hook runs, so lines caused by the hook come after the step that
        // caused them.
        Record(step);
        if (hook && step == hookStep) {
            // The hook is taken out and cleared before it is called. If it shows or hides a window
            // that reaches the same step again, it doesn't run a second time, and a hook set from
            // inside it is kept.
            std::function<void()> once = std::move(hook);
            hook = nullptr;
            once();
        }
    }
};
// The same with an enter and an exit animation that end at once.
class HookedAnimatedWindow final : public HookedWindow, public KavoFramWork::IWindowAnimation {
public:
    void EnterAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override {
        // Completes inside the call, so the steps after the animation may run before
        // EnterAnimation has returned to its caller.
        onComplete();
    }
    void ExitAnimation(const UIWindowContextPtr&, std::function<void()> onComplete) override { onComplete(); }
};
struct HookedPlainWindow final : HookedWindow {};
// No template path is declared for it.
struct NoPathWindow final : SimpleWindow<UIWindowType::Normal> {};

class KeptWindow final : public SimpleWindow<UIWindowType::Normal> {
protected:
    void OnInitProperty(UIWindowProperty& property) override {
        // The base call sets layer, mask and top-window flag; without it this window would lose
        // the settings from its template arguments.
        SimpleWindow::OnInitProperty(property);
        property.dontDestroy = true;
    }
};

// A tutorial whose steps the test gives.
class TutorialPanel final : public Game::BasicGuidePanel {
public:
    // Static, so a test can set it before the panel exists. It gets the panel itself, to add steps
    // through the AddStep made public below.
    static inline std::function<void(TutorialPanel&)> stages;
    using BasicGuidePanel::AddStep;
    // Null until OnInit has bound the field.
    KavoFramWork::GuideMask* Mask() { return mask; }

protected:
    void OnInit() override {
        // Bound first and then handed to the base, so the steps and the test work with the same
        // mask.
        mask = BindField<KavoFramWork::GuideMask>("Mask");
        SetGuideMask(mask);
    }
    void SetStages() override {
        // Without stages from the test the panel has no steps of its own. The function stays set
        // for the next panel until it is replaced.
        if (stages) {
            stages(*this);
        }
    }

private:
    KavoFramWork::GuideMask* mask = nullptr;
};

}  // namespace WindowTestSupport
