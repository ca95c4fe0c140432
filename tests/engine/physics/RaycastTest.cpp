/*
 * Checks layers and ray casts against box colliders, mostly by picking tiles under a screen point.
 * The fixture sets up a camera whose window centre, pixel (100, 100), looks at the world origin
 * along +z. MakeBox places tiles, and Pick sends a ray through a pixel and gives back the names of
 * the tiles hit, so expected results can be worked out at 20 pixels per unit.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

// The window size and the camera position set here are what the pixel numbers in the tests rest
// on.
class RaycastTest : public TestSupport::EngineFixture {
protected:
    RaycastTest() {
        GetPlatform().SetWindowSize(200, 200);  // 20 pixels per unit at size 5
        SceneObject* object = SceneObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        m_Camera = object->AddComponent<Camera>();
        m_TileLayer = LayerMask::AddLayer("JigsawTile");
    }

    // A tile as the board makes it: a scaled child "root" carries the collider.
    BoxCollider* MakeBox(const std::string& name, Vector3 position, float scale = 1.0f) {
        SceneObject* tile = SceneObject::Create(name);
        tile->GetTransform()->SetPosition(position);
        SceneObject* root = SceneObject::Create("root", tile);
        root->GetTransform()->SetLocalScale({scale, scale, 1});
        root->SetLayer(m_TileLayer);
        // The collider sits on the child, so a test reaches the tile itself through GetParent.
        return root->AddComponent<BoxCollider>();
    }

    // The names of the tiles hit under the screen point, nearest first.
    std::vector<std::string> Pick(Vector2 screen, int capacity = 30) {
        // Capacity must not exceed the 30 entries of this array, as the span below is cut from it.
        std::array<RaycastHit, 30> hits;
        int count = Physics::RaycastNonAlloc(m_Camera->ScreenPointToRay({screen.x, screen.y, 0}),
                                             std::span(hits).first(static_cast<std::size_t>(capacity)),
                                             Physics::kInfinity, LayerMask::GetMask({"JigsawTile"}));
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            // Each collider's own object is called "root", so the name that tells tiles apart is
            // the parent's.
            names.push_back(
                hits[static_cast<std::size_t>(i)].collider->GetSceneObject()->GetParent()->GetName());
        }
        return names;
    }

    Camera* m_Camera = nullptr;
    int m_TileLayer = -1;
};

TEST_F(RaycastTest, LayerNamesAndMasks) {
    EXPECT_GE(m_TileLayer, 8);
    EXPECT_EQ(LayerMask::AddLayer("JigsawTile"), m_TileLayer);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(m_TileLayer), "JigsawTile");
    // An unknown name adds no bit: the mask is 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nothing"}), (1 << 0) | (1 << 5));
    // A mask has one bit per layer, so the layers end at 31.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
}

// The box "front" spans x from -0.1 to 0.9 and so still covers the centre. "aside" at x = 3 lies
// at pixel 100 + 3 * 20 = 160. "back" is created first, so the order comes from the distance.
TEST_F(RaycastTest, PicksUnderTheFingerNearestFirst) {
    MakeBox("back", {0, 0, 2});
    MakeBox("front", {0.4f, 0, -1});
    MakeBox("aside", {3, 0, 0});
    EXPECT_EQ(Pick({100, 100}), (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(Pick({160, 100}), (std::vector<std::string>{"aside"}));
    EXPECT_TRUE(Pick({100, 180}).empty());
    EXPECT_EQ(Pick({100, 100}, 1), (std::vector<std::string>{"front"}));  // a full buffer keeps the nearest
}

TEST_F(RaycastTest, ScaleAndOffsetShapeTheBox) {
    BoxCollider* wide = MakeBox("wide", {0, 0, 0}, 2.0f);  // 2 x 2 units: 80..120 pixels
    EXPECT_EQ(Pick({118, 100}), (std::vector<std::string>{"wide"}));
    // The size is multiplied by the scale: 1.7 * 2 = 3.4 units, or pixels 66 to 134.
    wide->SetSize({1.7f, 1.7f, 1});  // 3.4 units wide
    EXPECT_EQ(Pick({133, 100}), (std::vector<std::string>{"wide"}));
    // The centre is scaled too, so the box moves by 2 units and covers 0.3 to 3.7, or pixels 106
    // to 174. Pixel 70 was inside before the move.
    wide->SetCenter({1, 0, 0});
    EXPECT_TRUE(Pick({70, 100}).empty());
    EXPECT_EQ(Pick({150, 100}), (std::vector<std::string>{"wide"}));
}

TEST_F(RaycastTest, SkipsDisabledInactiveAndOtherLayers) {
    BoxCollider* disabled = MakeBox("disabled", {0, 0, 0});
    BoxCollider* inactive = MakeBox("inactive", {0, 0, 1});
    BoxCollider* other = MakeBox("other", {0, 0, 2});
    MakeBox("seen", {0, 0, 3});
    disabled->SetEnabled(false);
    // Turns off the tile, not the child with the collider; an inactive parent is enough to hide it
    // from the ray.
    inactive->GetSceneObject()->GetParent()->SetActive(false);
    other->GetSceneObject()->SetLayer(0);
    EXPECT_EQ(Pick({100, 100}), (std::vector<std::string>{"seen"}));

    disabled->SetEnabled(true);
    inactive->GetSceneObject()->GetParent()->SetActive(true);
    EXPECT_EQ(Pick({100, 100}), (std::vector<std::string>{"disabled", "inactive", "seen"}));
    Object::DestroyImmediate(disabled->GetSceneObject());
    EXPECT_EQ(Pick({100, 100}), (std::vector<std::string>{"inactive", "seen"}));
}

TEST_F(RaycastTest, MaxDistanceLimitsTheRay) {
    MakeBox("near", {0, 0, 0});
    MakeBox("far", {0, 0, 50});
    std::array<RaycastHit, 4> hits;
    Ray ray = m_Camera->ScreenPointToRay({100, 100, 0});
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, hits, 20.0f), 1);
    // The ray starts 0.3 in front of the camera at z = -10, and the near face of the box is at z =
    // -0.5, which gives 9.2. The face of "far" is 59.2 away, beyond the limit of 20.
    EXPECT_NEAR(hits[0].distance, 10.0f - 0.3f - 0.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.z, -0.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, hits), 2);
    // The mask holds layer 0 only, while both boxes are in the tile layer.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, hits, Physics::kInfinity, 1 << 0), 0);
}

}  // namespace
