#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/TestSkeleton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

class SkeletonDataTest : public TestSupport::EngineFixture {
protected:
    SkeletonData* Load() { return SkeletonData::LoadFromText(kTestSkeletonJson, "hero"); }
};

TEST_F(SkeletonDataTest, ReadsBonesSlotsSkinsAndAnimationsInFileOrder) {
    SkeletonData* data = Load();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetBones().size(), 2u);
    EXPECT_EQ(data->GetBones()[1].parent, 0);
    EXPECT_EQ(data->GetSlots()[0].attachment, "body");
    ASSERT_EQ(data->GetAnimations().size(), 3u);
    EXPECT_EQ(data->GetAnimations()[0].GetName(), "wave");
    EXPECT_EQ(data->GetAnimations()[1].GetName(), "blink");
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->GetDuration(), 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("blink")->GetDuration(), 0.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("jump")->GetDuration(), 2.0f);
    EXPECT_EQ(data->GetSkins()[1].name, "gold");
    EXPECT_EQ(data->FindAnimation("wave")->GetEvents()[0].intValue, 3);
    EXPECT_EQ(data->FindAnimation("run"), nullptr);
}

TEST_F(SkeletonDataTest, InvalidDocumentsGiveNoData) {
    TestSupport::LogCapture log;
    const char* documents[] = {
        "not json",
        R"({"slots": []})",
        R"({"bones": []})",
        R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})",
        R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"ghost": {}}}}})",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
    };
    for (const char* document : documents) {
        EXPECT_EQ(SkeletonData::LoadFromText(document, "broken"), nullptr) << document;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SkeletonData: cannot read broken"));
    EXPECT_EQ(SkeletonData::LoadFromFile(Folder().Path() / "none.json"), nullptr);
}

TEST_F(SkeletonDataTest, PoseAtATimeAndWorldPlacement) {
    Skeleton skeleton(Load());
    EXPECT_TRUE(skeleton.PoseWithAnimation("wave", 0.5f));
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 45.0f);
    EXPECT_NEAR(skeleton.FindSlot("body")->color.a, 0.5f, 1e-6f);
    EXPECT_FALSE(skeleton.PoseWithAnimation("run", 0.5f));

    skeleton.Bones()[0].rotation = 90.0f;  // turn the root: the arm swings up
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(skeleton.FindBone("arm")->world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(skeleton.FindBone("arm")->world.y, 10.0f, 1e-4f);

    EXPECT_TRUE(skeleton.PoseWithAnimation("blink", 0.3f));
    EXPECT_FALSE(skeleton.FindSlot("body")->attachment.has_value());
    EXPECT_TRUE(skeleton.PoseWithAnimation("jump", 1.5f));
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 10.0f);  // held after the last key

    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("body")->attachment, "body");
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->y, 0.0f);
}

TEST_F(SkeletonDataTest, SkinsChooseTheSprites) {
    Skeleton skeleton(Load());
    EXPECT_EQ(skeleton.GetSkinName(), "default");
    EXPECT_EQ(skeleton.GetAttachmentSprite(0), "sprites/body");
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.GetAttachmentSprite(0), "sprites/body_gold");
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.GetSkinName(), "gold");
    skeleton.Slots()[0].attachment.reset();
    EXPECT_EQ(skeleton.GetAttachmentSprite(0), "");
    EXPECT_EQ(skeleton.GetAttachmentSprite(5), "");
}

}  // namespace
}  // namespace Engine
