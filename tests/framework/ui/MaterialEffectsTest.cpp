#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RawImage.h"
#include "framework/ui/UICornerRadius_Rectangle.h"
#include "framework/ui/UIGray.h"
#include "framework/ui/UIScanLine.h"
#include "tests/framework/ui/ControlsFixture.h"

namespace {

using namespace KavoFramWork;
using Engine::Vector4;

// The effects' parameters, on graphics under the window manager's root so that the UI camera's
// pre-render callback writes them.
class MaterialEffectsTest : public WindowTestSupport::ControlsFixture {
protected:
    MaterialEffectsTest() { DrawEveryFrame(); }

    template <class T>
    T* MakeEffect(Engine::Vector2 size) {
        Engine::SceneObject* root = Manager().Root()->GetSceneObject();
        Engine::RectTransform* rect =
            MakeRect("graphic", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        rect->GetSceneObject()->SetActive(false);
        rect->GetSceneObject()->AddComponent<Engine::RawImage>();
        T* effect = rect->GetSceneObject()->AddComponent<T>();
        rect->GetSceneObject()->SetActive(true);
        return effect;
    }
};

TEST_F(MaterialEffectsTest, RadiusAndSmoothingAreClamped) {
    auto* corners = MakeEffect<UICornerRadius_Rectangle>({100, 100});
    struct Case {
        float given, stored;
    };
    for (Case c : std::vector<Case>{{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}}) {
        corners->SetCornerRadius(c.given);
        corners->SetSmooth(c.given);
        EXPECT_FLOAT_EQ(corners->cornerRadius(), c.stored);
        EXPECT_FLOAT_EQ(corners->smooth(), c.stored);
    }
}

TEST_F(MaterialEffectsTest, TheTextureFitTable) {
    struct Case {
        Engine::Vector2 rect;
        int texWidth, texHeight;
        TextureSizeAdaptStyle style;
        Vector4 sample;
    };
    const std::vector<Case> cases{
        {{200, 100}, 100, 100, TextureSizeAdaptStyle::Top, {1, 0.5f, 0, 0.5f}},
        {{200, 100}, 100, 100, TextureSizeAdaptStyle::Center, {1, 0.5f, 0, 0.25f}},
        {{200, 100}, 100, 100, TextureSizeAdaptStyle::Bottom, {1, 0.5f, 0, 0}},
        {{100, 200}, 100, 100, TextureSizeAdaptStyle::Top, {0.5f, 1, 0.25f, 0}},
        {{100, 200}, 100, 100, TextureSizeAdaptStyle::Center, {0.5f, 1, 0.25f, 0}},
        {{100, 200}, 100, 100, TextureSizeAdaptStyle::Bottom, {0.5f, 1, 0.25f, 0}},
        {{300, 300}, 64, 64, TextureSizeAdaptStyle::Top, {1, 1, 0, 0}},
        {{300, 300}, 0, 64, TextureSizeAdaptStyle::Center, {1, 1, 0, 0}},
        {{0, 300}, 64, 64, TextureSizeAdaptStyle::Center, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* corners = MakeEffect<UICornerRadius_Rectangle>(c.rect);
        corners->SetTexSampleST({0.3f, 0.3f, 0.3f, 0.3f});
        corners->AdaptTextureSize(c.texWidth, c.texHeight, c.style);
        Vector4 got = corners->GetTexSampleST();
        EXPECT_NEAR(got.x, c.sample.x, 1e-6f)
            << c.rect.x << "x" << c.rect.y << " " << static_cast<int>(c.style);
        EXPECT_NEAR(got.y, c.sample.y, 1e-6f);
        EXPECT_NEAR(got.z, c.sample.z, 1e-6f);
        EXPECT_NEAR(got.w, c.sample.w, 1e-6f);
    }
}

TEST_F(MaterialEffectsTest, ParametersReachTheMaterialBeforeTheCameraDraws) {
    auto* corners = MakeEffect<UICornerRadius_Rectangle>({300, 100});
    Step();
    Engine::Material* material = corners->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(corners->GetSceneObject()->GetComponent<Engine::Graphic>()->GetMaterial(), material);
    EXPECT_FLOAT_EQ(material->GetFloat("_CornerRadius"), 0.028f);
    EXPECT_EQ(material->GetVector("_Aspect"), (Vector4{3, 1.0f / 3, 1, 1}));
    EXPECT_FALSE(material->IsKeywordEnabled("USE_CORNER_MASK"));

    corners->SetCornerRadius(0.2f);
    corners->SetCornerPosEnable(true);
    corners->SetCornerPosTopRight(false);
    EXPECT_FLOAT_EQ(material->GetFloat("_CornerRadius"), 0.028f);  // not before the frame draws
    Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_CornerRadius"), 0.2f);
    EXPECT_TRUE(material->IsKeywordEnabled("USE_CORNER_MASK"));
    EXPECT_EQ(material->GetVector("_CornerMaskValue"), (Vector4{1, 1, 0, 1}));

    // The same fit twice marks the sample dirty once.
    corners->AdaptTextureSize(100, 100, TextureSizeAdaptStyle::Center);
    EXPECT_TRUE(corners->IsTexSampleSTDirty());
    Step();
    EXPECT_FALSE(corners->IsTexSampleSTDirty());
    EXPECT_EQ(material->GetVector("_TexSampleST"), (Vector4{1, 1.0f / 3, 0, (1 - 1.0f / 3) / 2}));
    corners->AdaptTextureSize(100, 100, TextureSizeAdaptStyle::Center);
    EXPECT_FALSE(corners->IsTexSampleSTDirty());

    // A rect that its layout resizes gets corners of its new aspect.
    corners->GetSceneObject()->GetComponent<Engine::Graphic>()->GetRectTransform().SetSizeDelta({100, 100});
    Step();
    EXPECT_EQ(material->GetVector("_Aspect"), (Vector4{1, 1, 1, 1}));

    Engine::Graphic* graphic = corners->GetSceneObject()->GetComponent<Engine::Graphic>();
    Engine::Object::DestroyImmediate(corners);
    EXPECT_EQ(graphic->GetMaterial(), nullptr);
}

TEST_F(MaterialEffectsTest, GreyIsOneSharedMaterialSwitchedOnlyOnAChange) {
    auto* first = MakeEffect<UIGray>({100, 100});
    auto* second = MakeEffect<UIGray>({100, 100});
    Engine::Graphic* graphic = first->GetSceneObject()->GetComponent<Engine::Graphic>();
    EXPECT_EQ(graphic->GetMaterial(), UIGray::GetSharedGrayMaterial());
    EXPECT_EQ(second->GetSceneObject()->GetComponent<Engine::Graphic>()->GetMaterial(),
              graphic->GetMaterial());
    // Another material put on the graphic stays while the switch does not change.
    graphic->SetMaterial(nullptr);
    first->SetUseGray(true);
    EXPECT_EQ(graphic->GetMaterial(), nullptr);
    first->SetUseGray(false);
    first->SetUseGray(true);
    EXPECT_EQ(graphic->GetMaterial(), UIGray::GetSharedGrayMaterial());
    first->SetEnabled(false);
    EXPECT_EQ(graphic->GetMaterial(), nullptr);
}

TEST_F(MaterialEffectsTest, TheScanLinePlaceRunsFromStartToEndUnclamped) {
    auto* scan = MakeEffect<UIScanLine>({100, 100});
    scan->startAmount = 2;
    scan->endAmount = 6;
    Step();
    Engine::Material* material = UIScanLine::GetSharedMaterial();
    EXPECT_FLOAT_EQ(material->GetFloat("_ScanlineSpeed"), 2.0f);
    scan->SetAmount(0.25f);
    EXPECT_TRUE(scan->IsDirty());
    Step();
    EXPECT_FALSE(scan->IsDirty());
    EXPECT_FLOAT_EQ(material->GetFloat("_ScanlineSpeed"), 3.0f);
    scan->SetAmount(1.5f);
    scan->CheckApply();
    EXPECT_FLOAT_EQ(material->GetFloat("_ScanlineSpeed"), 8.0f);
}

}  // namespace
