/*
 * Builds small scenes, draws them and compares single pixels of the captured picture with colours
 * worked out from the geometry. World origin falls on pixel (100, 100), y grows upwards, and an
 * orthographic size of 5 gives 20 pixels per unit, so an unscaled sprite covers one pixel per
 * texel: 20 x 20 at the origin spans 90..110. Scene, materials and cameras are set up before
 * Capture, and a change between two captures has to show in the second. Two tests look at the
 * pipeline instead of the picture, one through a drawable that records its calls and one through
 * the count of drawn frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ICameraDrawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace RenderTestSupport;

class SceneRenderTest : public RenderFixture {};

// A drawable that writes what the pipeline asks of it into a shared record.
class RecordingDrawable final : public ICameraDrawable {
public:
    // The record is kept by reference and shared by several drawables, so it must outlive them;
    // their calls land in one list, in the order the pipeline makes them.
    RecordingDrawable(std::string name, int order, std::vector<std::string>& record)
        : m_Name(std::move(name)), m_Order(order), m_Record(record) {}
    // Being seen by every camera and sharing one layer value leaves the sorting order as the only
    // thing that ranks two of these.
    bool IsSeenBy(const Camera&) const override { return true; }
    int GetSortingLayerValue() const override { return 0; }
    int GetSortingOrder() const override { return m_Order; }
    void PrepareDraw() override { m_Record.push_back("prepare " + m_Name); }
    void Draw(RenderContext&) override { m_Record.push_back("draw " + m_Name); }

private:
    std::string m_Name;
    int m_Order;
    std::vector<std::string>& m_Record;
};

// At (105, 100) blue (80..120), red (90..110) and green (100..120) overlap, so that pixel shows
// which rule wins: red has the lowest order, -5, but the layer in front. At (115, 100) only blue
// and green are left and order 200 beats 100.
TEST_F(SceneRenderTest, SortingLayersBeatOrdersAndEqualSlotsDrawInEnableOrder) {
    SortingLayer::Add("JigsawFront");
    MakeCamera();
    MakeSprite(Solid(40, 40, kBlue), {0, 0, 0}, "Default", 100);
    MakeSprite(Solid(20, 20, kRed), {0, 0, 0}, "JigsawFront", -5);
    MakeSprite(Solid(20, 20, kGreen), {0.5f, 0, 0}, "Default", 200);
    // White and red share place, layer and order, so only the order in which they were made can
    // decide; both span 55..65 around pixel (60, 60).
    MakeSprite(Solid(10, 10, kWhite), {-2, -2, 0}, "Default", 0);
    MakeSprite(Solid(10, 10, kRed), {-2, -2, 0}, "Default", 0);

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(105, 100), kRed);    // front layer over both
    EXPECT_EQ(shot->GetPixel(115, 100), kGreen);  // higher order over blue
    EXPECT_EQ(shot->GetPixel(85, 115), kBlue);
    EXPECT_EQ(shot->GetPixel(150, 150), kBlack);  // the camera's background
    EXPECT_EQ(shot->GetPixel(60, 60), kRed);      // same slot: the later one on top
}

TEST_F(SceneRenderTest, CameraMovedAndZoomed) {
    Camera* camera = MakeCamera();
    MakeSprite(Solid(20, 20, kRed), {0, 0, 0});
    // One unit to the right moves the picture 20 pixels to the left: the sprite now spans 70..90,
    // so 80 is inside it and 95, inside before the move, is not.
    camera->GetTransform()->SetPosition({1, 0, -10});
    Texture2D* moved = Capture();
    EXPECT_EQ(moved->GetPixel(80, 100), kRed);
    EXPECT_EQ(moved->GetPixel(95, 100), kBlack);

    camera->GetTransform()->SetPosition({0, 0, -10});
    // Half the size doubles the scale, so the 20 texel sprite, one unit wide, covers 80..120. The
    // points 82 and 118 lie just inside that square, 78 and 122 just outside.
    camera->SetOrthographicSize(2.5f);  // 40 pixels per unit
    Texture2D* zoomed = Capture();
    EXPECT_EQ(zoomed->GetPixel(82, 118), kRed);
    EXPECT_EQ(zoomed->GetPixel(78, 100), kBlack);
    EXPECT_EQ(zoomed->GetPixel(100, 122), kBlack);
}

TEST_F(SceneRenderTest, SlicedSpriteKeepsItsBorders) {
    // 30 x 30: red corners, green edges, blue middle, each border 10 pixels.
    Texture2D* texture = Solid(30, 30, kBlue);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Counts the axes on which the texel lies in a border: (5, 5) gives 2, a corner; (5,
            // 15) gives 1, an edge; (15, 15) gives 0, the middle.
            int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            texture->SetPixel(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    }
    // Point filtering keeps the colours from blending where the slices meet, so the exact
    // comparisons below hold close to the borders.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    MakeCamera();
    SpriteRenderer* renderer = MakeSprite(texture, {0, 0, 0});
    // Replaces the sprite made by MakeSprite with one that has borders. At 20 pixels per unit a
    // border of 10 texels stays 10 screen pixels wide, whatever the size set below.
    renderer->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 20.0f, {10, 10, 10, 10}));
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize({4, 2});  // 80 x 40 pixels: x 60..140, y 80..120

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(62, 82), kRed);
    EXPECT_EQ(shot->GetPixel(137, 117), kRed);
    EXPECT_EQ(shot->GetPixel(62, 100), kGreen);
    EXPECT_EQ(shot->GetPixel(100, 117), kGreen);
    EXPECT_EQ(shot->GetPixel(100, 100), kBlue);
    // Pixel 72 is 12 pixels in from the left side at 60, just past the border. Had the whole
    // picture been stretched to 80 pixels, the border would be about 27 wide and this pixel green.
    EXPECT_EQ(shot->GetPixel(72, 100), kBlue);  // the middle stretches, the border does not
    EXPECT_EQ(shot->GetPixel(58, 100), kBlack);
}

// Four sprites stand clear of each other, two units from the centre, so each pixel read below
// depends on one of them: left tinted, right grey, top culled, bottom half transparent.
TEST_F(SceneRenderTest, MaterialsTintAndGreyAndLayersAreCulled) {
    Camera* camera = MakeCamera();
    SpriteRenderer* tinted = MakeSprite(Solid(20, 20, kWhite), {-2, 0, 0});
    Material* tint = Material::Create("Engine/Tinted");
    tint->SetColor("_Color", Color::Green());
    tinted->SetMaterial(tint);
    SpriteRenderer* gray = MakeSprite(Solid(20, 20, kRed), {2, 0, 0});
    gray->SetMaterial(Material::Create("Engine/Gray"));
    SpriteRenderer* hidden = MakeSprite(Solid(20, 20, kWhite), {0, 2, 0});
    hidden->GetSceneObject()->SetLayer(3);
    // The mask has one bit per layer; this one keeps all layers but 3, so the white sprite at the
    // top leaves the background showing.
    camera->SetCullingMask(~(1 << 3));
    SpriteRenderer* halfSeen = MakeSprite(Solid(20, 20, kWhite), {0, -2, 0});
    halfSeen->SetColor({1, 1, 1, 0.5f});

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(60, 100), kGreen);
    // Pure red turned to grey by the usual luma weight: 0.299 * 255 is about 76, the same in all
    // three channels.
    EXPECT_EQ(shot->GetPixel(140, 100), (Color32{76, 76, 76, 255}));
    EXPECT_EQ(shot->GetPixel(100, 140), kBlack);
    Color32 half = shot->GetPixel(100, 60);
    // Half of white over the black background is 127.5, so the result may round either way.
    EXPECT_NEAR(half.r, 128, 1);
}

// A game's own effect: GLSL that reads a material float, a colour and a keyword; a broken one
// draws plainly and says why.
TEST_F(SceneRenderTest, RegisteredEffectsReadMaterialPropertiesAndKeywords) {
    // The effect source supplies only its own uniforms and Effect(); the main texture, vUV and
    // vColor are used without being declared here. The first string names the main texture.
    Shader::Register("Test/Mix", ShaderDesc{"_MainTex", R"(
uniform float _Amount;
uniform vec4 _Other;
vec4 Effect() {
    vec4 colour = mix(texture(_MainTex, vUV), _Other, _Amount) * vColor;
#ifdef SWAP_RED_BLUE
    colour = colour.bgra;
#endif
    return colour;
}
)"});
    // Registered like a good shader: the fault is in the GLSL, and it is reported when the shader
    // is built.
    Shader::Register("Test/Broken", ShaderDesc{"_MainTex", "vec4 Effect() { return undefinedThing; }"});
    MakeCamera();
    Material* mix = Material::Create("Test/Mix");
    // An amount of 1 makes mix() return _Other alone, so the red sprite comes out blue.
    mix->SetFloat("_Amount", 1.0f);
    mix->SetColor("_Other", Color::Blue());
    MakeSprite(Solid(20, 20, kRed), {-2, 0, 0})->SetMaterial(mix);
    Material* swapped = Material::Instantiate(*mix);
    // With amount 0 the copy shows its red texture, which the keyword then turns blue. Had the 1
    // of the first material stayed in force, blue would be swapped to red, so the pixel checks the
    // float and the keyword together.
    swapped->SetFloat("_Amount", 0.0f);
    swapped->EnableKeyword("SWAP_RED_BLUE");
    MakeSprite(Solid(20, 20, kRed), {2, 0, 0})->SetMaterial(swapped);
    MakeSprite(Solid(20, 20, kGreen), {0, 2, 0})->SetMaterial(Material::Create("Test/Broken"));

    // Opened just before the frame is drawn, so the message about the broken shader is expected
    // from the drawing itself.
    TestSupport::LogCapture log;
    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(60, 100), kBlue);
    EXPECT_EQ(shot->GetPixel(140, 100), kBlue);  // red with red and blue swapped
    EXPECT_EQ(shot->GetPixel(100, 140), kGreen);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "shader 'Test/Broken' does not build"));
}

// The square's half side is 20 pixels and its half diagonal about 28. Turned by 45 degrees it
// reaches up to 128, so (100, 125) is covered, while (118, 118) lies 18 + 18 = 36 from the centre
// along the axes, more than 28.
TEST_F(SceneRenderTest, RotatedSpriteDrawsAsTriangles) {
    MakeCamera();
    SpriteRenderer* renderer = MakeSprite(Solid(40, 40, kRed), {0, 0, 0});
    renderer->GetTransform()->SetEulerAngles({0, 0, 45});
    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(100, 100), kRed);
    EXPECT_EQ(shot->GetPixel(100, 125), kRed);    // a corner now points up
    EXPECT_EQ(shot->GetPixel(118, 118), kBlack);  // the old corner is cut away
}

TEST_F(SceneRenderTest, MeshesOtherThanQuadsDrawTheirTrianglesWithVertexColours) {
    MakeCamera();
    Mesh* mesh = Mesh::Create("triangle");
    // On screen the corners are (60, 60), (100, 140) and (140, 60). At height 130 the left edge
    // has come in to x = 95, so (65, 130) is outside the triangle though inside its bounding box.
    std::vector<Vector3> vertices{{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}};
    std::vector<Color32> colors(3, kRed);
    std::vector<int> triangles{0, 1, 2};
    mesh->SetVertices(vertices);
    mesh->SetColors32(colors);
    mesh->SetTriangles(triangles);
    SceneObject* object = SceneObject::Create("triangle");
    object->AddComponent<MeshFilter>()->SetMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetMaterial(Material::Create(Shader::GetPlain()));

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(100, 90), kRed);
    EXPECT_EQ(shot->GetPixel(65, 130), kBlack);  // outside the slanted edge

    // Index 7 points past the three vertices. The object stays in the scene with its renderer, so
    // the second capture shows that the pipeline skips the mesh.
    std::vector<int> broken{0, 1, 7};
    mesh->SetTriangles(broken);
    EXPECT_FALSE(mesh->IsValid());
    EXPECT_EQ(Capture()->GetPixel(100, 90), kBlack);  // a broken mesh draws nothing
}

// A tile: a picture cut by one cell of a mask atlas, through the second texture coordinates.
class MaskedTileTest : public RenderFixture {
protected:
    // Builds the whole scene, so a test only changes what it is about. On screen the tile spans
    // 84..116, one pixel per mask texel, which puts the opaque middle of cell 0 at 92..108; the
    // picture's 40 texels are squeezed into the same 32 pixels, with red meeting blue at x = 100.
    MaskedTileTest() {
        MakeCamera();
        // Picture 40 x 40: left half red, right half blue.
        m_Picture = Solid(40, 40, kRed);
        for (int y = 0; y < 40; ++y) {
            for (int x = 20; x < 40; ++x) {
                m_Picture->SetPixel(x, y, kBlue);
            }
        }
        m_Picture->Apply();
        // Mask atlas 64 x 32: cell 0 opaque in its middle 16 x 16, cell 1 opaque throughout.
        m_Mask = Solid(64, 32, {255, 255, 255, 0});
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                bool inner = x >= 8 && x < 24 && y >= 8 && y < 24;
                m_Mask->SetPixel(x, y,
                                 {255, 255, 255, static_cast<std::uint8_t>(inner || x >= 32 ? 255 : 0)});
            }
        }
        m_Mask->Apply();
        m_Material = Material::Create("Engine/MaskedTile");
        m_Material->SetTexture("_MainTex", m_Picture);
        m_Material->SetTexture("_TileMaskTex", m_Mask);
        // 1.6 units = 32 pixels, the size of a mask cell: x and y 84..116.
        m_Mesh = Mesh::Create("tile");
        // Corners run bottom left, top left, top right, bottom right. Both sets of texture
        // coordinates and the vertex colours must keep this order, and the two triangles share the
        // diagonal from 0 to 2.
        std::vector<Vector3> vertices{{-0.8f, -0.8f, 0}, {-0.8f, 0.8f, 0}, {0.8f, 0.8f, 0}, {0.8f, -0.8f, 0}};
        std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // u stops at 0.5 because cell 0 is the left half of the atlas.
        std::vector<Vector2> uv2{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
        std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        m_Mesh->SetVertices(vertices);
        m_Mesh->SetUV(uv);
        m_Mesh->SetUV2(uv2);
        m_Mesh->SetTriangles(triangles);
        // Needs m_Mesh to exist already. Red 0 means no highlight and alpha 255 fully shown.
        SetVertexColor({0, 0, 0, 255});
        SceneObject* tile = SceneObject::Create("tile");
        tile->AddComponent<MeshFilter>()->SetMesh(m_Mesh);
        tile->AddComponent<MeshRenderer>()->SetMaterial(m_Material);
    }

    // One colour for each of the mesh's four vertices, so the tile changes evenly.
    void SetVertexColor(Color32 color) {
        std::vector<Color32> colors(4, color);
        m_Mesh->SetColors32(colors);
    }

    Texture2D* m_Picture = nullptr;
    Texture2D* m_Mask = nullptr;
    Material* m_Material = nullptr;
    Mesh* m_Mesh = nullptr;
};

TEST_F(MaskedTileTest, MaskCutsThePicture) {
    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(95, 100), kRed);
    EXPECT_EQ(shot->GetPixel(104, 100), kBlue);
    // Pixel 88 is mask texel 4, left of the opaque square that starts at 8; height 112 is texel
    // 28, above its end at 24.
    EXPECT_EQ(shot->GetPixel(88, 100), kBlack);
    EXPECT_EQ(shot->GetPixel(100, 112), kBlack);
}

TEST_F(MaskedTileTest, RedAddsAHighlightAndAlphaHides) {
    SetVertexColor({128, 0, 0, 255});
    Texture2D* lit = Capture();
    // The vertex colour's red is added to all three channels and clamped: red (255, 0, 0) plus 128
    // gives (255, 128, 128). The pixel at 88 stays black because the mask cuts the highlight too.
    EXPECT_EQ(lit->GetPixel(95, 100), (Color32{255, 128, 128, 255}));
    EXPECT_EQ(lit->GetPixel(104, 100), (Color32{128, 128, 255, 255}));
    EXPECT_EQ(lit->GetPixel(88, 100), kBlack);

    SetVertexColor({0, 0, 0, 0});
    Texture2D* hidden = Capture();
    EXPECT_EQ(hidden->GetPixel(95, 100), kBlack);
}

TEST_F(MaskedTileTest, PictureIsSampledBilinearly) {
    Texture2D* stripes = Texture2D::Create(2, 1);
    stripes->SetPixels32(std::vector<Color32>{kRed, kBlue});
    stripes->Apply();
    m_Material->SetTexture("_MainTex", stripes);
    // The fully opaque right cell replaces cell 0, which would hide the pixels at 85 and 115.
    std::vector<Vector2> opaqueCell{{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
    m_Mesh->SetUV2(opaqueCell);
    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(85, 100), kRed);
    EXPECT_EQ(shot->GetPixel(115, 100), kBlue);
    // Pixel 99 has its middle 15.5 of 32 pixels into the tile, at 0.97 of the two texels. Texel
    // middles lie at 0.5 and 1.5, so blue weighs 0.47 and red 0.53: about 119 and 136.
    Color32 middle = shot->GetPixel(99, 100);
    EXPECT_NEAR(middle.r, 136, 4);
    EXPECT_NEAR(middle.b, 119, 4);
    EXPECT_EQ(middle.g, 0);
}

TEST_F(MaskedTileTest, ThePictureIsDrawnAgainWhenItChanges) {
    // This first capture matters: the pipeline has drawn the old pixels before they change, so a
    // picture it never refreshed would still show red below.
    EXPECT_EQ(Capture()->GetPixel(95, 100), kRed);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 20; ++x) {
            m_Picture->SetPixel(x, y, kGreen);
        }
    }
    m_Picture->Apply();
    EXPECT_EQ(Capture()->GetPixel(95, 100), kGreen);
}

TEST_F(MaskedTileTest, MaskSpriteCornersFeedTheSecondCoordinates) {
    // The mask cell as a sprite of an atlas: its UV corners are what a tile puts in uv2.
    std::vector<std::uint8_t> png = m_Mask->EncodeToPNG();
    SpriteAtlas* atlas =
        SpriteAtlas::Load(png, R"({"sprites": [{"name": "full", "x": 32, "y": 0, "w": 32, "h": 32}]})");
    ASSERT_NE(atlas, nullptr);
    SpriteUVCorners corners = atlas->GetSprite("full")->GetUVCorners();
    // The same corner order as the vertices; another order would turn or mirror the mask. The
    // sprite covers the right half, so u runs from 0.5 to 1.
    std::vector<Vector2> uv2{corners.bottomLeft, corners.topLeft, corners.topRight, corners.bottomRight};
    m_Mesh->SetUV2(uv2);
    m_Material->SetTexture("_TileMaskTex", atlas->GetTexture());
    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(88, 100), kRed);  // the whole cell is opaque
    EXPECT_EQ(shot->GetPixel(114, 86), kBlue);
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrderAndDepthOnlyKeepsThePicture) {
    // Made before the base camera but given a higher depth, so drawing in creation order would
    // give the wrong picture.
    Camera* overlay = MakeCamera(5, {0, 0, -10}, "Overlay Camera");
    overlay->SetDepth(1);
    // Clearing depth alone leaves the base camera's colours in place, which is why blue is still
    // there at (85, 85).
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1 << 4);
    Camera* base = MakeCamera();
    base->SetCullingMask(1 << 0);
    // Blue has the higher order but is on the base camera's layer, red the lower one on the
    // overlay's. Orders rank drawables within one camera only, so red ends up on top.
    MakeSprite(Solid(40, 40, kBlue), {0, 0, 0}, "Default", 50);
    MakeSprite(Solid(20, 20, kRed), {0, 0, 0}, "Default", -50)->GetSceneObject()->SetLayer(4);
    Camera* off = MakeCamera(5, {0, 0, -10}, "Off Camera");
    off->SetDepth(2);
    off->SetEnabled(false);  // would clear everything to black

    Texture2D* shot = Capture();
    EXPECT_EQ(shot->GetPixel(100, 100), kRed);  // the later camera draws over, whatever the orders
    EXPECT_EQ(shot->GetPixel(85, 85), kBlue);
    EXPECT_EQ(shot->GetPixel(10, 10), kBlack);
}

TEST_F(SceneRenderTest, EveryDrawableOfACameraIsPreparedBeforeTheFirstDraws) {
    MakeCamera();
    std::vector<std::string> record;
    RecordingDrawable back("back", 0, record);
    RecordingDrawable front("front", 1, record);
    RenderPipeline& pipeline = RenderPipeline::Get();
    // Added front first, so the expected record can only come from sorting by order.
    pipeline.AddDrawable(&front);
    pipeline.AddDrawable(&back);
    pipeline.RenderFrame();
    // Both drawables live on this test's stack and the pipeline was given their addresses, so they
    // are taken out before they go out of scope.
    pipeline.RemoveDrawable(&front);
    pipeline.RemoveDrawable(&back);
    EXPECT_EQ(record, (std::vector<std::string>{"prepare back", "prepare front", "draw back", "draw front"}));
}

TEST_F(SceneRenderTest, HeadlessFramesAreDrawnOnlyWhenAsked) {
    MakeCamera();
    RenderPipeline& pipeline = RenderPipeline::Get();
    // The count is compared with its value at the start, so frames drawn earlier do not matter.
    std::uint64_t before = pipeline.GetDrawnFrameCount();
    Step(3);
    EXPECT_EQ(pipeline.GetDrawnFrameCount(), before);
    // One request is good for one frame: of the two steps that follow, only one draws.
    pipeline.RequestFrame();
    Step(2);
    EXPECT_EQ(pipeline.GetDrawnFrameCount(), before + 1);
}

}  // namespace
