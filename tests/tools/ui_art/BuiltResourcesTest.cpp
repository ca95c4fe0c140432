#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIModule.h"
#include "framework/ui/UIAdaptor.h"
#include "framework/ui/UICamera.h"
#include "framework/ui/UIFrameworkModule.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;
using namespace UITestSupport;

// The build's resources folder, with the loaders of every kind it holds.
class BuiltResourcesTest : public UIFixture {
protected:
    static void SetUpTestSuite() {
        RegisterRenderModule();
        RegisterUIModule();
        RegisterAudioModule();
        KavoFramWork::RegisterUIFrameworkModule();
    }
    BuiltResourcesTest() { GetRuntime().GetService<ResourceStore>().SetRoot(PELKO_BUILT_RESOURCES_DIR); }

    static nlohmann::json AtlasList(const std::string& atlas) {
        std::ifstream file(std::string(UI_ART_SOURCE_DIR) + "/atlases/" + atlas + ".json");
        return nlohmann::json::parse(file);
    }
};

// Each atlas loads with every sprite of its list, cut at the list's border.
TEST_F(BuiltResourcesTest, EveryAtlasLoadsWithItsSprites) {
    for (const char* atlas : {"Common", "Main", "Game", "Flow"}) {
        TestSupport::LogCapture log;
        const std::string path = std::string("UI/Arts/Atlas/") + atlas;
        SpriteAtlas* loaded = Resources::Load<SpriteAtlas>(path);
        ASSERT_NE(loaded, nullptr) << path;
        nlohmann::json list = AtlasList(atlas);
        EXPECT_EQ(loaded->GetSpriteCount(), list["sprites"].size()) << path;
        for (const nlohmann::json& entry : list["sprites"]) {
            const std::string name = entry["name"];
            Sprite* sprite = loaded->GetSprite(name);
            ASSERT_NE(sprite, nullptr) << path << ": " << name;
            std::vector<int> border = entry.value("border", std::vector<int>{0, 0, 0, 0});
            Vector4 cut = sprite->GetBorder();
            EXPECT_EQ((std::vector<int>{int(cut.x), int(cut.y), int(cut.z), int(cut.w)}), border) << name;
        }
        EXPECT_TRUE(log.Entries().empty()) << path << ": " << log.Entries().front().text;
    }
}

// Every sound the game plays by name decodes for the (headless) audio device.
TEST_F(BuiltResourcesTest, EverySoundDecodes) {
    const char* names[] = {"UI_Click_Button", "UI_Click_Difficulty", "click_btn_tools",
                           "UI_gems collect", "UI_Jigsaw_Merge",     "UI_Jigsaw_Down",
                           "UI_Jigsaw_Area",  "UI_Jigsaw_AllSuccess"};
    for (const char* name : names) {
        AudioClip* clip = Resources::Load<AudioClip>(std::string("Sound/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->GetName(), name);
        EXPECT_NE(clip->GetSound(), nullptr) << name << " is not decoded";
        EXPECT_GT(clip->GetLength(), 0.05f) << name;
        EXPECT_LT(clip->GetLength(), 3.0f) << name;
    }
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Sound").size(), std::size(names));
}

// The UI root: a root canvas drawn by the UI camera, scaled against the phone design size, with the
// framework's UI camera component and the adaptor that matches the scaler to the screen's aspect.
TEST_F(BuiltResourcesTest, UIRootHasItsCanvasScalerAndCamera) {
    const Template* document = Resources::Load<Template>("UI/Prefabs/UI Root");
    ASSERT_NE(document, nullptr);
    SceneObject* root = document->Instantiate();
    ASSERT_NE(root, nullptr);
    SceneObject* cameraObject = root->FindChild("UICamera");
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCullingMask(), 1 << UISystem::kUILayer);
    EXPECT_NE(cameraObject->GetComponent<KavoFramWork::UICamera>(), nullptr);
    auto* canvas = root->FindChild("Canvas")->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->GetWorldCamera(), camera);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetReferenceResolution(), CanvasScaler::kPhoneReference);
    EXPECT_NE(canvas->GetComponent<KavoFramWork::UIAdaptor>(), nullptr);

    SetScreen(1080, 1920);
    Step();
    EXPECT_EQ(canvas->GetRectTransform().GetRect().Size(), (Vector2{1080, 1920}));
    // A tablet screen (4:5) is wider than the design: the adaptor matches its height, which gives the
    // tablet design canvas.
    SetScreen(1200, 1500);
    Step();
    Vector2 tablet = canvas->GetRectTransform().GetRect().Size();
    EXPECT_NEAR(tablet.x, 1536.0f, 0.5f);
    EXPECT_NEAR(tablet.y, 1920.0f, 0.5f);
    Object::DestroyImmediate(root);
}

}  // namespace
