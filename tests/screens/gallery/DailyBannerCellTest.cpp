/*
 * Exercises the daily banner cell, the taps on banners of several kinds, and two older gallery
 * parts, then takes pictures of the cell at phone and tablet size. The fixture builds the cell
 * from its template and records each picture click sent over the UI bridge, so a test can tell a
 * tap that starts a picture from one that does not. Today's picture is put into the fake daily
 * proxy before the cell or a banner tap looks for it. The thumbnail is filled in by hand, which
 * lets a test tap both before and after it arrives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/content/NetBannerConfig.h"
#include "data/picture/DailyPicture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PictureItemClickArgs.h"
#include "framework/core/events/UIBridge.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/SubscriptWindow.h"
#include "screens/gallery/BannerItem_Daily.h"
#include "screens/gallery/JigsawItem.h"
#include "screens/gallery/SubGalleryWindow.h"
#include "tests/data/DataFixture.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenSizes.h"
#include "tests/screens/support/UINodes.h"

namespace {

using PelkoParade::QD::DateTime;
using PelkoParade::QD::NetBannerConfig;
using PelkoParade::UI::BannerItem_Daily;

// The daily banner cell from its template over the fake content, whose daily list may hold a
// picture unlocked on 2024-12-07.
class DailyBannerCellTest : public ScreenTests::ScreenFixture<DataTests::DataFixture> {
protected:
    // Boot comes first, so the environment is up before the template is loaded and the cell
    // initialised. The subscription is made here too, so clicks holds whatever is sent from the
    // first line of a test.
    DailyBannerCellTest() {
        Boot();
        cell = Engine::Instantiate(Engine::Resources::Load<Engine::Template>(
                                       "UI/Prefabs/GameMainView/Items/BannerItem_Daily"))
                   ->GetComponent<BannerItem_Daily>();
        cell->Init();
        m_Clicks = KestinGame::UIBridge::onPictureItemClick.Subscribe(
            [this](const std::shared_ptr<KestinGame::PictureItemClickArgs>& args) {
                clicks.push_back(args);
            });
    }
    // Must run before SetItem or a daily banner tap, which look the picture up. The date is fixed
    // at 2024-12-07, so the labels can be compared with "December" and "7".
    void SetToday(const char* name) {
        auto picture = std::make_shared<PelkoParade::QD::DailyPicture>();
        picture->SetPicName(name);
        picture->SetUnlockDate(*DateTime::Make(2024, 12, 7));
        Content<DataTests::FakeNetDailyDataProxy>()->today = picture;
    }
    // Builds the record through its JSON conversion instead of setting fields, so the cell
    // receives a record made by the parsing code.
    static std::shared_ptr<const NetBannerConfig> Record() {
        return std::make_shared<NetBannerConfig>(nlohmann::json{
            {"bannerType", 2},
            {"action", "daily"},
            {"picId", "banner_daily"}}.get<NetBannerConfig>());
    }
    std::string Label(const char* path) const {
        return cell->GetSceneObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
    // The thumbnail as it is once its texture has arrived.
    void ThumbnailArrives() {
        Engine::SceneObject* thumb = cell->GetSceneObject()->FindChild("Picture");
        // A small evening landscape: sky fading to orange over green hills.
        m_Thumbnail = Engine::Texture2D::Create(96, 96);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                // The hill line is a sine wave around row 30. The cast cuts towards zero, so its
                // height runs from 21 to 39 rows.
                const bool hill = y < 30 + static_cast<int>(10.0 * std::sin(x / 12.0));
                // Scales the row to 0..168 over the 96 rows. At y = 95, t is 168, giving green 150
                // + 56 = 206 and blue 80 + 168 = 248, so both fit in a byte without wrapping.
                const int t = y * 170 / 96;
                m_Thumbnail->SetPixel(x, y,
                                      hill ? Engine::Color32{70, 140, 80, 255}
                                           : Engine::Color32{255, static_cast<std::uint8_t>(150 + t / 3),
                                                             static_cast<std::uint8_t>(80 + t), 255});
            }
        }
        // SetPixel calls come before Apply, which makes the pixel changes take effect in the
        // texture that is drawn.
        m_Thumbnail->Apply();
        thumb->FindChild("Picture")->GetComponent<Engine::RawImage>()->SetTexture(m_Thumbnail.Get());
        // The loading mark is switched off together with setting the texture, so the cell is left
        // in one consistent loaded state.
        thumb->FindChild("Loading")->SetActive(false);
    }

    BannerItem_Daily* cell = nullptr;
    std::vector<std::shared_ptr<KestinGame::PictureItemClickArgs>> clicks;

private:
    // Keeps the click subscription with the fixture, since its callback writes to this object's
    // clicks.
    KavoFramWork::Subscription m_Clicks;
    // Holds a reference for the length of the test, because the image is handed only a plain
    // pointer.
    Engine::Ref<Engine::Texture2D> m_Thumbnail;
};

// The same tap is made twice. With no thumbnail it shows the tip and sends no click; once the
// thumbnail is there it sends exactly one, carrying the picture and the top banner as its origin.
TEST_F(DailyBannerCellTest, ShowsTodaysMonthAndDayAndATapBeforeTheThumbnailSaysWait) {
    SetToday("daily_1");
    cell->SetItem(Record(), 0);
    ASSERT_NE(cell->picData(), nullptr);
    EXPECT_EQ(Label("TopPanel/Tag"), "Daily");
    EXPECT_EQ(Label("TopPanel/Title"), "December");
    EXPECT_EQ(Label("TopPanel/Day"), "7");

    cell->OnTap();
    EXPECT_TRUE(Manager().IsWindowShown<PelkoParade::UI::PanelView_CommonTipView>());
    EXPECT_TRUE(clicks.empty());

    ThumbnailArrives();
    cell->OnTap();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->picData->GetPicNameID(), "daily_1");
    ASSERT_NE(clicks[0]->customData, nullptr);
    EXPECT_EQ(clicks[0]->customData->picViewType, PelkoParade::UI::PicViewType::TopBanner);
}

TEST_F(DailyBannerCellTest, WithoutADailyPictureTheLabelsAreEmptyAndTheThumbnailWaits) {
    // SetToday is deliberately not called, so the lookup gives no picture. The order of 3 must
    // still be stored, which shows that the cell takes its record even when there is nothing to
    // display.
    cell->SetItem(Record(), 3);
    EXPECT_EQ(cell->picData(), nullptr);
    EXPECT_EQ(cell->order(), 3);
    EXPECT_EQ(Label("TopPanel/Title"), "");
    EXPECT_EQ(Label("TopPanel/Day"), "");
    EXPECT_TRUE(cell->GetSceneObject()->FindChild("Picture/Loading")->GetActiveSelf());
    // With no picture data a tap must end without a click being sent.
    cell->OnTap();
    EXPECT_TRUE(clicks.empty());
}

// A tap on a banner of each kind that opens a screen of the game reaches it: the store, today's
// picture, a chosen picture and a category that exists.
TEST_F(DailyBannerCellTest, BannerTapsOfTheScreenKindsReachTheirScreens) {
    using PelkoParade::QD::NetBannerType;
    using PelkoParade::UI::BannerBaseItem;
    std::vector<std::string> categories;
    // The openers are shared by all banner items rather than owned by the cell. The lambda writes
    // into a local vector by reference, so it may stay installed only while this test's locals
    // live.
    BannerBaseItem::SetOpeners({[&categories](const PelkoParade::QD::PictureClass& picClass) {
                                    categories.push_back(picClass.name);
                                },
                                nullptr});
    SetToday("daily_1");
    auto chosen = std::make_shared<PelkoParade::QD::DailyPicture>();
    chosen->SetPicName("pic_9");
    // Registers the picture under the id that the banner action will name; the lookup goes by this
    // key.
    Content<DataTests::FakeNetDailyDataProxy>()->pictures["pic_9"] = chosen;

    BannerBaseItem::BannerClick(NetBannerType::shop, "");
    EXPECT_TRUE(Manager().IsWindowShown<PelkoParade::UI::SubscriptWindow>());
    BannerBaseItem::BannerClick(NetBannerType::daily, "daily");
    // Only the part before the bar is the picture id: "pic_9|x" has to find "pic_9".
    BannerBaseItem::BannerClick(NetBannerType::picture, "pic_9|x");
    BannerBaseItem::BannerClick(NetBannerType::picture, "pic_unknown");
    // Two clicks come from four taps: the daily one and "pic_9". The shop tap opens a window
    // instead, and the unknown id finds no picture.
    ASSERT_EQ(clicks.size(), 2u) << "an unknown picture starts nothing";
    EXPECT_EQ(clicks[0]->picData->GetPicNameID(), "daily_1");
    EXPECT_EQ(clicks[1]->picData->GetPicNameID(), "pic_9");
    BannerBaseItem::BannerClick(NetBannerType::category, "5");
    BannerBaseItem::BannerClick(NetBannerType::category, "6");
    // Id 5 resolves to "Animals" and reaches the opener. Id 6 must not call it, so the list holds
    // one name.
    EXPECT_EQ(categories, std::vector<std::string>{"Animals"});
    // Removes the opener before the vector it refers to goes out of scope.
    BannerBaseItem::SetOpeners({});
}

// The older list parts nothing uses: the page names its category, and the older cell keeps its
// loading look when the built-in picture is not there.
TEST_F(DailyBannerCellTest, TheOlderPageAndCellShowWhatTheyAreGiven) {
    Engine::SceneObject* pageObject = ScreenTests::UINodes::Node("Page", nullptr, {0, 0}, {1080, 1600});
    Engine::SceneObject* name = ScreenTests::UINodes::Node("Name", pageObject, {0, 0}, {600, 80});
    name->AddComponent<Engine::Text>();
    auto* page = pageObject->AddComponent<PelkoParade::UI::SubGalleryWindow>();
    page->Init();
    page->RefreshData(0, std::string("Animals"));
    EXPECT_EQ(page->CategoryName(), "Animals");
    EXPECT_EQ(name->GetComponent<Engine::Text>()->GetText(), "Animals");
    // The page data can hold any type. An int is not a category name, so the name given earlier
    // has to stay.
    page->RefreshData(1, 42);
    EXPECT_EQ(page->CategoryName(), "Animals");
    EXPECT_FALSE(page->GetData_Category().has_value());
    EXPECT_EQ(page->GetPictureRect("any"), nullptr);

    Engine::SceneObject* cellObject = ScreenTests::UINodes::Node("Cell", nullptr, {0, 0}, {480, 480});
    // The node names and their nesting matter, since the older cell is built here by hand instead
    // of from a template. Init comes after all nodes exist.
    Engine::SceneObject* root = ScreenTests::UINodes::Node("Root", cellObject, {0, 0}, {480, 480});
    ScreenTests::UINodes::Node("Picture", root, {0, 0}, {480, 480})->AddComponent<Engine::RawImage>();
    Engine::SceneObject* loading = ScreenTests::UINodes::Node("Loading", root, {0, 0}, {480, 480});
    Engine::SceneObject* top = ScreenTests::UINodes::Node("Top", root, {0, 0}, {480, 100});
    auto* older = cellObject->AddComponent<PelkoParade::UI::JigsawItem>();
    older->Init();
    older->RefreshData(0, {});
    EXPECT_FALSE(root->GetActiveSelf()) << "no entry: nothing shows";
    // One id has no built-in picture and the other points outside the picture folder. Both must
    // end the same way: loading mark on, top bar off and no texture.
    for (const char* id : {"not_built_in", "../outside"}) {
        older->LoadTexture(id);
        Step(2);
        // GetActiveSelf reads the node's own flag, so the check holds even though the parent was
        // hidden by the empty entry above.
        EXPECT_TRUE(loading->GetActiveSelf()) << id;
        EXPECT_FALSE(top->GetActiveSelf()) << id;
        EXPECT_EQ(root->FindChild("Picture")->GetComponent<Engine::RawImage>()->GetTexture(), nullptr);
    }
}

// The daily banner as a player sees it at the head of the gallery, on a phone and on a tablet.
class DailyBannerShots : public DailyBannerCellTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// The parameter pair gives the screen width and the word used in the file name. The test checks
// only that the capture succeeds; it compares no pixels.
TEST_P(DailyBannerShots, TodaysPicture) {
    SetScreen(GetParam().first, 1920);
    Engine::SceneObject* canvas = ScreenTests::UINodes::Canvas();
    Engine::SceneObject* page = ScreenTests::UINodes::Node("Page", canvas, {0, 0}, {0, 0});
    auto* pageRect = static_cast<Engine::RectTransform*>(page->GetTransform());
    // Anchors at opposite corners with a zero size stretch the page over the whole canvas,
    // whatever its width, so one layout serves both sizes.
    pageRect->SetAnchorMin({0, 0});
    pageRect->SetAnchorMax({1, 1});
    page->AddComponent<Engine::Image>()->SetColor({0.95f, 0.96f, 0.99f, 1.0f});
    cell->GetSceneObject()->SetParent(canvas, false);
    auto* cellRect = static_cast<Engine::RectTransform*>(cell->GetSceneObject()->GetTransform());
    // Both anchors sit at the middle of the top edge. The cell therefore stays centred on either
    // width and hangs 360 units below the top.
    cellRect->SetAnchorMin({0.5f, 1.0f});
    cellRect->SetAnchorMax({0.5f, 1.0f});
    cellRect->SetAnchoredPosition({0, -360});
    SetToday("daily_1");
    cell->SetItem(Record(), 0);
    ThumbnailArrives();
    Step(2);
    EXPECT_TRUE(
        Engine::ScreenCapture::CaptureScreenshot(std::string("daily-banner-") + GetParam().second + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyBannerShots, ScreenTests::PhoneAndTablet(), ScreenTests::SizeName());

}  // namespace
