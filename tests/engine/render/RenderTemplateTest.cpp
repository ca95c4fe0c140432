/*
 * Builds objects from JSON template text and checks the components that result, what they draw on
 * the 200 x 200 screen and what a ray from the camera hits. The fixture writes the images that the
 * templates name, and Build turns text into live objects or null. The tests of good templates read
 * the settings back from the components, while the test of bad ones relies on that null and on a
 * logged entry. The last test goes without a template and copies a live object with Instantiate.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayer.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/engine/render/ImageFiles.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

// Templates that describe a scene of sprites, a camera and colliders.
class RenderTemplateTest : public RenderFixture {
protected:
    // Runs once, before the first fixture of the suite is constructed. The templates below name
    // both render and physics components, so both modules are registered.
    static void SetUpTestSuite() {
        RegisterRenderModule();
        RegisterPhysicsModule();
    }

    // Runs anew for each test, so every test starts with the same files. The atlas is an 8 x 4
    // image of which "left" takes the 4 x 4 pixels at the origin; at 1 pixel per unit that is a
    // sprite of 4 x 4 units, which the scene scales down.
    RenderTemplateTest() {
        m_Folder.Write("Art/Tile.png", PngFile(40, 40, kRed, kRed));  // 0.4 units: 8 screen pixels
        m_Folder.Write("UI/Icons.png", PngFile(8, 4, kWhite, kWhite));
        m_Folder.Write(
            "UI/Icons.atlas.json",
            R"({"pixelsPerUnit": 1, "sprites": [{"name": "left", "x": 0, "y": 0, "w": 4, "h": 4}]})");
    }

    // Builds the text as a template; null (errors logged) when it does not build.
    SceneObject* Build(const std::string& text) {
        // Null can come from either step: the text gives no template, or the template gives no
        // object. Callers see the same result for both.
        const Template* document = Template::FromJson("Test/Scene", text);
        return document != nullptr ? document->Instantiate() : nullptr;
    }

    // As a member of the derived class it is made after the engine fixture and destroyed before
    // it, so the files exist only while the engine is up.
    TestSupport::ResourceFolder m_Folder;
};

// The numbers are chosen to meet on the screen. The tile's collider is 0.4 units wide like its
// sprite, so drawing and picking can be checked at the same place. The icon is 4 units times a
// scale of 0.1, again 0.4 units or 8 pixels, centred on pixel 100 + 2 * 20 = 140.
constexpr const char* kScene = R"({"name": "Board", "children": [
  {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0, 0, 0],
                   "clearFlags": "solidColor", "depth": 1}]},
  {"name": "Tile", "transform": {"position": [-2, 0, 0]},
   "components": [{"type": "SpriteRenderer", "sprite": "Art/Tile", "sortingOrder": 1},
                  {"type": "BoxCollider", "size": [0.4, 0.4]}]},
  {"name": "Icon", "transform": {"position": [2, 0, 0], "scale": [0.1, 0.1, 1]},
   "components": [{"type": "SpriteRenderer", "sprite": {"atlas": "UI/Icons", "name": "left"},
                   "color": [0, 0, 1]}]}]})";

// Takes one template through all its uses: the camera must be found as the main one, the sprites
// must show at their positions, and the collider must be hit through the same camera.
TEST_F(RenderTemplateTest, SceneOfSpritesCameraAndColliderBuildsDrawsAndPicks) {
    SceneObject* board = Build(kScene);
    ASSERT_NE(board, nullptr);
    Camera* camera = Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetDepth(), 1.0f);

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(60, 100), kRed);    // the tile at (-2, 0): 20 pixels per unit
    EXPECT_EQ(shot->GetPixel(65, 100), kBlack);  // 8 pixels wide: 56..64
    EXPECT_EQ(shot->GetPixel(140, 100), kBlue);  // the white atlas sprite, tinted
    EXPECT_EQ(shot->GetPixel(100, 100), kBlack);

    // Room for two hits, though one is expected: a result of 1 then means that one collider was
    // hit, not that the buffer was full.
    std::array<RaycastHit, 2> hits;
    // Pixel (61, 101) is the world point (-1.95, 0.05), inside the collider's -2.2 to -1.8 across
    // and -0.2 to 0.2 up.
    ASSERT_EQ(Physics::RaycastNonAlloc(camera->ScreenPointToRay({61, 101, 0}), hits), 1);
    EXPECT_EQ(hits[0].collider->GetSceneObject()->GetName(), "Tile");
    EXPECT_FLOAT_EQ(hits[0].collider->GetSize().z, 1.0f);  // two numbers keep the depth
    // Pixel 70 is x = -1.5, past the collider's right edge at -1.8, so the ray hits nothing.
    EXPECT_EQ(Physics::RaycastNonAlloc(camera->ScreenPointToRay({70, 100, 0}), hits), 0);
}

TEST_F(RenderTemplateTest, OptionalSettingsReachTheComponents) {
    // The layer is added before the template that names it is built.
    SortingLayer::Add("JigsawFront");
    SceneObject* root = Build(R"({"name": "Root", "components": [
      {"type": "Camera", "cullingMask": [0, 5], "clearFlags": "depth", "nearClipPlane": 1, "farClipPlane": 50},
      {"type": "MeshFilter"},
      {"type": "MeshRenderer", "texture": "Art/Tile", "shader": "Engine/Gray", "sortingLayer": "JigsawFront"}],
      "children": [{"name": "Sliced", "components": [
        {"type": "SpriteRenderer", "drawMode": "sliced", "size": [3, 2], "sprite": null}]}]})");
    ASSERT_NE(root, nullptr);
    const Camera* camera = root->GetComponent<Camera>();
    // The list holds layer numbers, each setting one bit: layers 0 and 5 give 1 + 32 = 33.
    EXPECT_EQ(camera->GetCullingMask(), 0b100001);
    EXPECT_EQ(camera->GetClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->GetFarClipPlane(), 50.0f);
    const MeshRenderer* mesh = root->GetComponent<MeshRenderer>();
    ASSERT_NE(mesh->GetMaterial(), nullptr);
    EXPECT_EQ(mesh->GetMaterial()->GetShader().GetName(), "Engine/Gray");
    // The pointers are compared, so the template must hand the material the very texture that
    // Resources gives for this path, not a second one decoded from the same file.
    EXPECT_EQ(mesh->GetMaterial()->GetMainTexture(), Resources::Load<Texture2D>("Art/Tile"));
    EXPECT_EQ(mesh->GetSortingLayerName(), "JigsawFront");
    const SpriteRenderer* sliced = root->FindChild("Sliced")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sliced->GetDrawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sliced->GetSize().x, 3.0f);
    EXPECT_EQ(sliced->GetSprite(), nullptr);  // null: no sprite
}

// A single wrong setting must fail the whole object, not leave it with a default value or without
// the component.
TEST_F(RenderTemplateTest, BadSettingsFailTheBuild) {
    // The cases mix values of the wrong type, numbers out of range or not whole, names that are
    // not found, and lists that are too short. A colour of three numbers and a size of two are
    // accepted in the scene above; here two and one are not.
    const char* cases[] = {
        R"({"type": "Camera", "orthographicSize": "big"})",
        R"({"type": "Camera", "orthographicSize": 0})",
        R"({"type": "Camera", "clearFlags": "skybox"})",
        R"({"type": "Camera", "cullingMask": [40]})",
        R"({"type": "SpriteRenderer", "sprite": "Art/Missing"})",
        R"({"type": "SpriteRenderer", "sprite": 7})",
        R"({"type": "SpriteRenderer", "sprite": {"atlas": "UI/Icons", "name": "nope"}})",
        R"({"type": "SpriteRenderer", "sprite": {"atlas": "UI/Icons"}})",
        R"({"type": "SpriteRenderer", "drawMode": "tiled"})",
        R"({"type": "SpriteRenderer", "shader": "No/Such"})",
        R"({"type": "SpriteRenderer", "sortingOrder": 1.5})",
        R"({"type": "SpriteRenderer", "color": [1, 0]})",
        R"({"type": "MeshRenderer", "texture": "Art/Missing"})",
        R"({"type": "BoxCollider", "size": [1]})",
        R"({"type": "BoxCollider", "center": "middle"})",
    };
    for (const char* component : cases) {
        // Made anew for each case and before the build, so an entry logged by an earlier case
        // cannot satisfy the check below.
        TestSupport::LogCapture log;
        EXPECT_EQ(Build(std::string(R"({"name": "Node", "components": [)") + component + "]}"), nullptr)
            << component;
        EXPECT_FALSE(log.Entries().empty()) << component;
    }
}

// Here the values are set through the components' own methods, so the copy has to pick them up
// from live state.
TEST_F(RenderTemplateTest, CopiesOfLiveObjectsKeepTheSettings) {
    SceneObject* source = SceneObject::Create("Live");
    auto* camera = source->AddComponent<Camera>();
    camera->SetOrthographicSize(3.0f);
    camera->SetCullingMask(4);
    auto* sprite = source->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Resources::Load<Sprite>("Art/Tile"));
    sprite->SetColor(Color::Red());
    sprite->SetSortingOrder(7);
    source->AddComponent<MeshFilter>()->SetMesh(Mesh::Create());
    auto* collider = source->AddComponent<BoxCollider>();
    collider->SetCenter({1, 2, 0});
    collider->SetSize({3, 4, 5});

    SceneObject* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Camera>()->GetOrthographicSize(), 3.0f);
    EXPECT_EQ(copy->GetComponent<Camera>()->GetCullingMask(), 4);
    // Compared by pointer, as is the mesh below: the copy refers to the same sprite and mesh as
    // its source, while plain values such as the colour and size are compared by value.
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->GetSprite(), sprite->GetSprite());
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->GetSortingOrder(), 7);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->GetColor(), Color::Red());
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->GetMesh(), source->GetComponent<MeshFilter>()->GetMesh());
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->GetSize().z, 5.0f);
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->GetCenter().y, 2.0f);
}

}  // namespace
