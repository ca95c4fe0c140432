#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/math/Random.h"
#include "engine/render/ScreenCapture.h"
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

// A picture whose left half is white and right half sky blue: on the default table and in the
// tray's slots its tiles stand out clearly (the colours lie far apart), on the board and beside it.
TEST_P(ScreenShotTest, WhiteAndSkyTilesStandOutOnTheDefaultTableAndInTheTray) {
    constexpr Engine::Color32 kWhite{255, 255, 255, 255};
    constexpr Engine::Color32 kSky{142, 208, 255, 255};
    Engine::Texture2D* picture = Engine::Texture2D::Create(512, 512, kPicture);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            picture->SetPixel(x, y, x < 256 ? kWhite : kSky);
        }
    }
    picture->Apply();
    KGameSettings::mapSize = PelkoMapSizeType::_36;
    KGameSettings::picName = kPicture;
    Engine::Random::InitState(kTraySeed);
    ASSERT_TRUE(Board().InitJigsaw({kPicture, picture, PelkoMapSizeType::_36, nullptr, std::nullopt}));
    Camera().EnableCamera();
    Step(5);
    PanelView_GameView::ShowView();
    StepSeconds(1.2f);
    // Interior tiles of the second row: 7 is in the white half, 10 in the sky half.
    const int white = 7;
    const int sky = 10;
    for (int id : {white, sky}) {
        Tray().TryToRemoveItem(id);
        Spawn(id, HomeOf(id, {0.0f, 1.5f * Board().InnerSize(), 0.0f}));
    }
    Step(3);
    Engine::Texture2D* shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    auto pixel = [shot](Engine::Vector2 at) {
        return shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    auto apart = [](Engine::Color32 a, Engine::Color32 b) {
        const float dr = static_cast<float>(a.r) - b.r;
        const float dg = static_cast<float>(a.g) - b.g;
        const float db = static_cast<float>(a.b) - b.b;
        return std::sqrt(dr * dr + dg * dg + db * db);
    };
    constexpr float kClearly = 60.0f;  // of 441 between black and white
    const float pixelsPerUnit = ScreenOf({1, 0, 0}).x - ScreenOf({0, 0, 0}).x;
    for (int id : {white, sky}) {
        const Engine::Vector2 centre = ScreenOf(Tile(id)->GetPosition());
        const Engine::Vector2 beside =
            centre + Engine::Vector2{0.0f, -Board().TileSize() * 0.6f * pixelsPerUnit};
        EXPECT_GT(apart(pixel(centre), pixel(beside)), kClearly) << "tile " << id << " on the board";
    }
    const Engine::Color32 table = shot->GetPixel(3, shot->GetHeight() / 2);
    EXPECT_GT(apart(table, kWhite), kClearly) << "the table beside the board";
    EXPECT_GT(apart(table, kSky), kClearly);
    int checkedSlots = 0;
    for (const Engine::Ref<UI::DragListItem>& item : Tray().Items()) {
        if (!item || !item->ItemData() || !item->GetSceneObject()->GetActiveInHierarchy()) {
            continue;
        }
        const auto& slot = static_cast<const Engine::RectTransform&>(
            *item->GetSceneObject()->FindChild("IconRoot/Slot")->GetTransform());
        const auto corners = slot.GetWorldCorners();
        const Engine::Camera* ui = Manager().uiCamera()->currentCamera();
        const Engine::Vector2 low = ui->WorldToScreenPoint(corners[0]).XY();
        const Engine::Vector2 high = ui->WorldToScreenPoint(corners[2]).XY();
        if (high.x > static_cast<float>(shot->GetWidth())) {
            break;
        }
        const Engine::Vector2 middle = (low + high) * 0.5f;
        const Engine::Vector2 well{middle.x, low.y + 6.0f};  // inside the slot, below the icon
        EXPECT_GT(apart(pixel(middle), pixel(well)), kClearly)
            << "tray icon of tile " << item->ItemData()->id;
        ++checkedSlots;
    }
    EXPECT_GE(checkedSlots, 4);
    Engine::Object::DestroyImmediate(shot);
    Capture("white_and_sky");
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
