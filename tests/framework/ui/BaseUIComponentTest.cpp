/*
 * Checks the order of a UI component's show and hide hooks, its lock and its completion callbacks
 * by comparing logs written by test subclasses. One subclass has no animation, so a show or hide
 * finishes inside the call. The other keeps the completion callback it is handed, which lets a
 * test look at the half-finished state before ending the animation by hand. The fixture's helper
 * builds parts on inactive objects unless told otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIComponent.h"
#include "framework/ui/IUIComponentAnimation.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::UI::BaseUIComponent;

// Records its hooks with the lock state each one saw.
class Part : public BaseUIComponent {
public:
    std::vector<std::string> log;

protected:
    void OnInit() override { log.push_back("init"); }
    // The base hook runs first, so the sign logged is the lock state it leaves behind: "+" for
    // locked, "-" for unlocked.
    void OnBeforeShow() override {
        BaseUIComponent::OnBeforeShow();
        log.push_back(std::string("beforeShow") + (isLock() ? "+" : "-"));
    }
    void OnAfterShow() override {
        BaseUIComponent::OnAfterShow();
        log.push_back(std::string("afterShow") + (isShown() ? " shown" : " hidden"));
    }
    void OnBeforeHide() override {
        BaseUIComponent::OnBeforeHide();
        log.push_back("beforeHide");
    }
    void OnAfterHide() override {
        BaseUIComponent::OnAfterHide();
        log.push_back(std::string("afterHide") + (isShown() ? " shown" : " hidden"));
    }
};

// A part with enter and exit animations that end when the test says so.
class AnimatedPart final : public Part, public Game::UI::IUIComponentAnimation {
public:
    // Enter and exit share one slot, so starting a second animation drops the first one's
    // unfinished completion.
    void EnterAnimation(std::function<void()> onComplete) override { pending = std::move(onComplete); }
    void ExitAnimation(std::function<void()> onComplete) override { pending = std::move(onComplete); }
    // Empties the slot before the call, so a completion that starts another animation can store a
    // new callback without losing it. Needs an animation pending: calling an empty std::function
    // throws.
    void EndAnimation() { std::exchange(pending, nullptr)(); }

    std::function<void()> pending;
};

class BaseUIComponentTest : public TestSupport::EngineFixture {
protected:
    template <class T>
    static T* Make(bool active = false) {
        Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>("part");
        object->SetActive(active);
        return object->AddComponent<T>();
    }
};

TEST_F(BaseUIComponentTest, InitRunsItsHookOnceAndShowDoesNotInit) {
    Part* part = Make<Part>();
    part->Show(false);
    part->Init();
    part->Init();
    // No "init" comes before the show entries, and the second Init adds none.
    EXPECT_EQ(part->log, (std::vector<std::string>{"beforeShow+", "afterShow shown", "init"}));
}

TEST_F(BaseUIComponentTest, ShowAndHideRunTheirHooksAroundTheActivationEveryTime) {
    Part* part = Make<Part>();
    part->SetActive(true, false);
    // The part is already shown here, yet the before and after hooks run again, giving the second
    // pair in the log.
    part->Show(false);
    part->SetActive(false, true);
    EXPECT_EQ(part->log, (std::vector<std::string>{"beforeShow+", "afterShow shown", "beforeShow+",
                                                   "afterShow shown", "beforeHide", "afterHide hidden"}));
    EXPECT_FALSE(part->isShown());
    EXPECT_FALSE(part->isLock());
}

TEST_F(BaseUIComponentTest, WithoutAnimationTheCompletionRunsInsideTheCallAfterTheAfterStep) {
    Part* part = Make<Part>();
    // Starts true so that a completion that never runs fails the check below.
    bool lockedAtFinish = true;
    part->Show([&] {
        part->log.push_back("finish");
        lockedAtFinish = part->isLock();
    });
    EXPECT_EQ(part->log, (std::vector<std::string>{"beforeShow+", "afterShow shown", "finish"}));
    EXPECT_FALSE(lockedAtFinish);
    bool hidden = false;
    part->Hide([&] { hidden = !part->isShown(); });
    EXPECT_TRUE(hidden);
}

TEST_F(BaseUIComponentTest, AnAnimatedPartHoldsTheLockUntilItsAnimationEnds) {
    AnimatedPart* part = Make<AnimatedPart>();
    int finished = 0;
    part->Show(true);
    EXPECT_TRUE(part->isShown()) << "active while it animates in";
    EXPECT_TRUE(part->isLock());
    part->EndAnimation();
    EXPECT_FALSE(part->isLock());

    part->Hide([&] { ++finished; });
    EXPECT_TRUE(part->isShown()) << "deactivated only when the exit animation ends";
    EXPECT_TRUE(part->isLock());
    part->EndAnimation();
    EXPECT_FALSE(part->isShown());
    EXPECT_FALSE(part->isLock());
    EXPECT_EQ(finished, 1);

    part->Show(false);
    // EndAnimation emptied the slot earlier, so a callback here could only come from this show.
    EXPECT_FALSE(part->pending) << "an unanimated show skips the animation";
}

TEST_F(BaseUIComponentTest, AnAnimationEndingAfterThePartIsGoneDoesNothing) {
    AnimatedPart* part = Make<AnimatedPart>(true);
    std::function<void()> pending;
    bool finished = false;
    part->Hide([&] { finished = true; });
    // Copied out because the part's own member dies with the part. Calling the copy then imitates
    // an animation that outlives its target.
    pending = part->pending;
    Engine::Object::DestroyImmediate(part->GetSceneObject());
    pending();
    EXPECT_FALSE(finished);
}

TEST_F(BaseUIComponentTest, ReleaseDestroysThePartsObjectAndTheRectTransformIsCached) {
    Part* part = Make<Part>();
    Engine::RectTransform* rect = part->rectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(part->rectTransform(), rect);
    // This object is created without a RectTransform, so the lookup has nothing to find.
    Part* plain = Engine::SceneObject::Create("plain")->AddComponent<Part>();
    EXPECT_EQ(plain->rectTransform(), nullptr);

    Engine::Ref<Engine::SceneObject> object = part->GetSceneObject();
    part->Release();
    // Gives the destruction a frame to take effect before the reference is tested.
    Step();
    EXPECT_FALSE(object);
}

}  // namespace
