/*
 * Checks keyframed animation from the clip up to its two players. A clip holds curves addressed by
 * object path and property, and sampling it writes the pose into transforms and colours. Animation
 * plays clips by name, while Animator plays named states from a normalised time. A step is a
 * quarter of a second, which floats hold exactly, so poses can be compared closely. Colours reach
 * the Tint component through functions registered with ColorBindings.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/Animation.h"
#include "engine/effects/AnimationClip.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ColorBindings.h"
#include "tests/support/EngineFixture.h"

namespace Engine {
namespace {

// A component with a colour, reached by animated colours through a binding.
class Tint final : public Component {
public:
    Color color = Color::White();
};

class AnimationTest : public TestSupport::EngineFixture {
protected:
    AnimationTest() {
        GetClock().SetStep(0.25);
        // The fixture is built anew for each test, but a static initialiser runs once, so the
        // binding is registered a single time per process.
        static const bool kBound = [] {
            ColorBindings::Register(
                [](SceneObject& object) -> std::optional<Color> {
                    Tint* tint = object.GetComponent<Tint>();
                    // An empty optional tells the caller that this object has no colour to offer
                    // here.
                    return tint != nullptr ? std::optional<Color>(tint->color) : std::nullopt;
                },
                [](SceneObject& object, Color color) {
                    Tint* tint = object.GetComponent<Tint>();
                    if (tint != nullptr) {
                        tint->color = color;
                    }
                    // The result says whether a colour was written.
                    return tint != nullptr;
                });
            return true;
        }();
        (void)kBound;
    }

    // x of the child "arm" from 0 to 10 and the root's alpha from 1 to 0, over one second.
    AnimationClip* MakeClip(const char* name, WrapMode mode, float length = 1.0f) {
        AnimationClip* clip = Asset::Create<AnimationClip>(name);
        clip->SetCurve("arm", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, length, 10));
        clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, length, 0));
        clip->SetWrapMode(mode);
        return clip;
    }

    SceneObject* MakeRig() {
        SceneObject* root = SceneObject::Create("rig");
        SceneObject::Create("arm", root);
        root->AddComponent<Tint>();
        return root;
    }
    static float ArmX(SceneObject* root) {
        return root->FindChild("arm")->GetTransform()->GetLocalPosition().x;
    }
};

TEST_F(AnimationTest, ClipPosesTransformsAndColoursByPath) {
    SceneObject* root = MakeRig();
    AnimationClip* clip = MakeClip("wave", WrapMode::Once);
    EXPECT_FLOAT_EQ(clip->GetLength(), 1.0f);
    // A quarter of the way along, x is 2.5 and alpha 0.75. Red has no curve, so it must keep its
    // 1.0.
    clip->Sample(*root, 0.25f);
    EXPECT_FLOAT_EQ(ArmX(root), 2.5f);
    EXPECT_FLOAT_EQ(root->GetComponent<Tint>()->color.a, 0.75f);
    EXPECT_FLOAT_EQ(root->GetComponent<Tint>()->color.r, 1.0f);
    EXPECT_EQ(AnimationClip::PropertyFromName("localScale.y"), AnimatedProperty::LocalScaleY);
    EXPECT_FALSE(AnimationClip::PropertyFromName("scale").has_value());
}

TEST_F(AnimationTest, LegacyAnimationPlaysOnceOrLoopsAtItsSpeed) {
    SceneObject* root = MakeRig();
    // The object stays inactive while clips are added, because activation starts the default clip,
    // here the one added first.
    root->SetActive(false);
    Animation* animation = root->AddComponent<Animation>();
    animation->AddClip(MakeClip("once", WrapMode::Once));
    animation->AddClip(MakeClip("loop", WrapMode::Loop));
    root->SetActive(true);  // plays the default clip automatically
    EXPECT_TRUE(animation->IsPlaying("once"));
    Step(2);
    EXPECT_FLOAT_EQ(ArmX(root), 5.0f);
    Step(2);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ArmX(root), 10.0f);

    ASSERT_TRUE(animation->Play("loop"));
    animation->GetState("loop")->speed = 2.0f;
    // Three steps at double speed make 1.5 seconds, which loops round to 0.5 and gives x = 5.
    Step(3);
    EXPECT_TRUE(animation->IsPlaying("loop"));
    EXPECT_FLOAT_EQ(ArmX(root), 5.0f);
    animation->GetState("loop")->speed = 0.0f;  // a paused clip still counts as playing
    Step(1);
    EXPECT_FLOAT_EQ(ArmX(root), 5.0f);
    EXPECT_TRUE(animation->IsPlaying());
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(animation->Play("missing"));
}

TEST_F(AnimationTest, AnimatorPlaysAStateAtANormalisedTime) {
    SceneObject* root = MakeRig();
    Animator* animator = root->AddComponent<Animator>();
    animator->AddState("spin", MakeClip("spin", WrapMode::Loop, 2.0f));
    animator->AddState("still", MakeClip("still", WrapMode::Once, 2.0f));
    // The start time is a share of the length: 0.75 of 2 seconds is 1.5 seconds, so x is 7.5. The
    // pose is applied at once, before a step runs.
    ASSERT_TRUE(animator->Play("spin", 0, 0.75f));
    EXPECT_FLOAT_EQ(ArmX(root), 7.5f);
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("spin"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    Step(2);  // a quarter past the end: round two
    // The normalised time goes from 0.75 to 1.0 and is not wrapped, while the pose is, so the arm
    // is back at 0. One more step reaches 0.25 seconds of the new round, or x = 1.25.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(ArmX(root), 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(ArmX(root), 1.25f);

    ASSERT_TRUE(animator->Play("still", 0, 0.9f));
    Step(4);
    EXPECT_FLOAT_EQ(ArmX(root), 10.0f);  // a clip that does not loop holds its last pose
    // A failed Play leaves the current state in place.
    EXPECT_FALSE(animator->Play("missing"));
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("still"));
}

}  // namespace
}  // namespace Engine
