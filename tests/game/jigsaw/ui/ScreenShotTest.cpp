#include <gtest/gtest.h>

#include <string>

#include "engine/core/FindObjects.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasWalker.h"
#include "framework/loading/DataCacheManager.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "services/ads/GameADManager.h"
#include "services/ads/sdk/PlaceholderBanner.h"
#include "tests/game/jigsaw/ui/GameViewFixture.h"
#include "tools/content_maker/ArtSource.h"

namespace JigsawUITests {
namespace {

using namespace KestinGame::Pelko;
using KestinGame::KGameSettings;

constexpr const char* kPicture = "art_shot";
constexpr std::uint32_t kTraySeed = 39;

// The game view drawn headless over a board of generated art, at the phone's and the tablet's
// size, with the desktop's placeholder banner in its strip as a phone shows a banner: each screen
// passes the layout check and matches its reference.
class ScreenShotTest : public GameViewFixture, public ::testing::WithParamInterface<Engine::Vector2Int> {
protected:
    ScreenShotTest() {
        const Engine::Vector2Int screen = GetParam();
        GetPlatform().SetWindowSize(screen.x, screen.y);
        SetScreen(screen.x, screen.y);
        // The banner loaded and shown, as the game's banner controller shows it over a playing board.
        SDK::GameADManager::Instance()->InitAd();
        StepSeconds(1.0f);
        SDK::GameADManager::Instance()->ShowBanner();
    }
    std::string Name(const std::string& name) const {
        return "game-" + name + "-" + std::to_string(GetParam().x);
    }
    static Engine::Texture2D* Art() {
        const ContentTools::ArtRecipe recipe = ContentTools::ArtSource::List(1).front();
        return Engine::Texture2D::FromImage(ContentTools::ArtSource::Render(recipe, 1024), kPicture);
    }
    // Lays the art out and opens the view; the picture's small and painted textures are cached
    // as the loading road leaves them for the preview and the finish view.
    PanelView_GameView& OpenArt(PelkoMapSizeType size) {
        auto* cache = KavoFramWork::DataCacheManager::Instance();
        for (auto type :
             {KavoFramWork::PicTextureType::NoPaint_Low, KavoFramWork::PicTextureType::Paint_Low}) {
            cache->CacheTexture(kPicture, type, KavoFramWork::PicAspectType::Normal, Art(), false);
        }
        KGameSettings::mapSize = size;
        KGameSettings::picName = kPicture;
        // The tray's order is shuffled: the same each run, for the references.
        Engine::Random::InitState(kTraySeed);
        EXPECT_TRUE(Board().InitJigsaw({kPicture, Art(), size, nullptr, std::nullopt}));
        Camera().EnableCamera();
        Step(5);
        PanelView_GameView::ShowView();
        StepSeconds(1.2f);
        return *Manager().GetWindow<PanelView_GameView>(false, false);
    }
    void CompleteInHintOrder(std::size_t count) {
        const auto order = Board().HintOrder();
        for (std::size_t i = 0; i < count && i < order.size(); ++i) {
            const int id = order[i]->tileID;
            Tray().TryToRemoveItem(id);
            Board().Rules().CompleteTile(Spawn(id, HomeOf(id)), 0.0f, nullptr, true);
        }
        Step(3);
    }
    void Capture(const std::string& name) const {
        TestSupport::ScreenShot::Expect(std::string(PELKO_SHOT_DIR) + "/" + Name(name) + ".png", Name(name));
    }
    // The banner on screen fills the bottom of the game view's banner strip.
    static void ExpectBannerInItsStrip(const PanelView_GameView& view) {
        const auto* banner = Engine::FindObjectOfType<AdsSdk::PlaceholderBanner>();
        ASSERT_NE(banner, nullptr);
        const Engine::Rect strip =
            Engine::CanvasWalker::WorldBounds(*banner->GetSceneObject()->FindChild("Strip"));
        const Engine::Rect reserved = Engine::CanvasWalker::WorldBounds(
            *view.GetSceneObject()->FindChild("MoveRoot/BottomPanel/Banner"));
        const Engine::Camera* camera =
            view.GetSceneObject()->GetComponent<Engine::Canvas>()->GetEventCamera();
        const Engine::Vector3 top = camera->WorldToScreenPoint({0, reserved.YMax(), 0});
        EXPECT_FLOAT_EQ(strip.YMin(), 0.0f);
        EXPECT_LE(strip.YMax(), top.y + 0.5f) << "inside the strip kept for it";
        EXPECT_GT(strip.height, 0.7f * top.y) << "filling most of it";
    }
};

TEST_P(ScreenShotTest, AFresh100TileGame) {
    PanelView_GameView& view = OpenArt(PelkoMapSizeType::_100);
    Step(10);
    EXPECT_EQ(view.GetUIRemainList(false).size(), 100u);
    ExpectBannerInItsStrip(view);
    Capture("fresh100");
}

TEST_P(ScreenShotTest, AHalfSolved225TileGameWithAGroupDraggedAndThePreview) {
    PanelView_GameView& view = OpenArt(PelkoMapSizeType::_225);
    CompleteInHintOrder(112);
    // A few loose tiles, two of them linked into a group that the finger is carrying.
    const auto order = Board().HintOrder();
    int left = -1;
    for (std::size_t i = 112; i < order.size() && left < 0; ++i) {
        const int id = order[i]->tileID;
        const int right = id + 1;
        if (id % 15 < 14 && !Tile(right)->IsCompleted() && !Board().CheckTileIsEdge(id)) {
            left = id;
        }
    }
    ASSERT_GE(left, 0);
    for (int id : {left, left + 1}) {
        Tray().TryToRemoveItem(id);
    }
    const Engine::Vector3 spot{-2.5f, -3.2f, 0};
    Spawn(left, spot);
    Spawn(left + 1, spot + Engine::Vector3{2.0f, 0.6f, 0});
    Step(3);
    DragTileTo(left + 1, spot + (HomeOf(left + 1) - HomeOf(left)), 10);
    StepSeconds(0.5f);
    ASSERT_NE(Tile(left)->GetLink(KestinGame::Pelko::TileNeighbourDirection::Right), nullptr) << "a group";
    int spread = 0;
    for (std::size_t i = 150; i < order.size() && spread < 4; i += 7) {
        const int id = order[i]->tileID;
        if (id == left || id == left + 1 || Tile(id)->IsCompleted()) {
            continue;
        }
        Tray().TryToRemoveItem(id);
        Spawn(id,
              {3.2f - 1.6f * static_cast<float>(spread), 5.6f - 0.4f * static_cast<float>(spread % 2), 0});
        ++spread;
    }
    Step(3);
    const Engine::Vector2 from = ScreenOf(Tile(left)->GetPosition());
    TouchDown(from);
    Step();
    for (int i = 1; i <= 8; ++i) {
        TouchMove(from + Engine::Vector2{14.0f * static_cast<float>(i), 22.0f * static_cast<float>(i)});
        Step();
    }
    Capture("half225-group");
    TouchUp(from + Engine::Vector2{112, 176});
    StepSeconds(0.5f);
    EXPECT_EQ(view.GetUIRemainList(false).size(), 225u - 112u - 2u - static_cast<std::size_t>(spread));

    Board().SetShowTipView(true);
    StepSeconds(0.4f);
    ExpectBannerInItsStrip(view);
    Capture("half225-preview");
}

TEST_P(ScreenShotTest, TheFinishView) {
    OpenArt(PelkoMapSizeType::_36);
    CompleteInHintOrder(36);
    StepSeconds(2.5f);
    Manager().ShowWindow<UI::PanelView_GameFinish>();
    StepSeconds(4.0f);
    ASSERT_TRUE(Manager().IsWindowShown<UI::PanelView_GameFinish>());
    Capture("finish");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ScreenShotTest,
                         ::testing::Values(Engine::Vector2Int{1080, 1920}, Engine::Vector2Int{1536, 1920}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace JigsawUITests
