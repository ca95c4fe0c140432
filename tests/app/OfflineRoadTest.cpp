#include <gtest/gtest.h>

#include <string>

#include "app/boot/GameScenes.h"
#include "data/net/ContentServerState.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "framework/loading/AESCenter.h"
#include "screens/gallery/GalleryNetTipItem.h"
#include "tests/app/RoadFixture.h"

namespace {

using PelkoParade::QD::ContentServerState;
using PelkoParade::UI::GalleryMainListItem;
using PelkoParade::UI::GalleryNetTipItem;
using PelkoParade::UI::NewGalleryWindow;

// The game started against a content server that gives no answer: the Library says so and lets
// the player try again, and it fills once the server answers, without a restart.
class OfflineRoadTest : public RoadTests::RoadFixture {
protected:
    // Starts the game pointed at a server that is not running; StartServer later brings it up
    // on the same ports.
    void LaunchWithoutServer() {
        ASSERT_TRUE(StartServer());
        Options().apiPort = Server().ApiPort();
        Options().cdnPort = Server().CdnPort();
        Server().Stop();
        GetRuntime().GetSceneManager().LoadScene(KavoFramWork::GameScenes::kStartScene);
        Step();
        ASSERT_TRUE(WaitForMainWindow());
    }
    // The gallery's no-network row while it is shown, else null.
    static GalleryNetTipItem* NetTipRow() {
        GalleryNetTipItem* found = nullptr;
        NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
            [&found](KavoFramWork::ScrollViewItem& item) {
                if (auto* row = dynamic_cast<GalleryNetTipItem*>(&item); row != nullptr && found == nullptr) {
                    found = row;
                }
            });
        return found;
    }
    // A shown placeholder cell (one without a picture), or null.
    static GalleryMainListItem* PlaceholderCell() {
        GalleryMainListItem* found = nullptr;
        NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
            [&found](KavoFramWork::ScrollViewItem& item) {
                auto* cell = dynamic_cast<GalleryMainListItem*>(&item);
                if (found == nullptr && cell != nullptr && cell->ItemData() && !cell->ItemData()->picData &&
                    OnScreen(*cell->GetSceneObject())) {
                    found = cell;
                }
            });
        return found;
    }
    static std::string RowText(const GalleryNetTipItem& row, const std::string& path) {
        return row.GetSceneObject()->FindChild(path)->GetComponent<Engine::Text>()->GetText();
    }
    // The row is up, visible, with its texts; a tap on a placeholder cell names the cause.
    void ExpectTheNoNetworkState() {
        ASSERT_TRUE(StepUntil([] { return NetTipRow() != nullptr; }, true));
        GalleryNetTipItem* row = NetTipRow();
        EXPECT_FALSE(ContentServerState::IsReachable());
        EXPECT_TRUE(row->GetSceneObject()->GetActiveInHierarchy());
        EXPECT_TRUE(OnScreen(*row->GetSceneObject()));
        EXPECT_EQ(RowText(*row, "Title"), "No Internet");
        EXPECT_EQ(RowText(*row, "Label"), "Something wrong, please try again later.");
        EXPECT_EQ(RowText(*row, "Button/Label"), "Try again");
        TapObject(PlaceholderCell() != nullptr ? PlaceholderCell()->GetSceneObject() : nullptr);
        EXPECT_EQ(ToastText(), "Tips") << "the no-network tip, not \"Puzzle waiting\"";
    }
    // The Library shows pictures with their thumbnails and no longer the row.
    void ExpectTheLibraryFills() {
        ASSERT_TRUE(StepUntil([] { return ReadyCell(false) != nullptr; }, true));
        EXPECT_TRUE(ContentServerState::IsReachable());
        EXPECT_EQ(NetTipRow(), nullptr);
    }
};

// Without a server at the first start, then the server started late: the loaders' repeats fill
// the Library on their own. Drawn at the phone and the tablet size.
class NoServerRoadTest : public OfflineRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoServerRoadTest, TheLibrarySaysSoAndFillsOnceTheServerIsStarted) {
    const std::string size = GetParam();
    if (size == "tablet") {
        SetScreen(1536, 1920);
    }
    LaunchWithoutServer();
    ExpectTheNoNetworkState();
    StepSeconds(3.0f);  // the tip gone again
    EXPECT_TRUE(Engine::ScreenCapture::CaptureScreenshot("offline-library-" + size + ".png"));
    ASSERT_TRUE(StartServer());
    ExpectTheLibraryFills();
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoServerRoadTest, ::testing::Values("phone", "tablet"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// Each way a running server can fail to give a page; the server then mends and "Try again" asks
// at once.
struct HostileServer {
    const char* name;
    void (*apply)(ContentTools::ServerOptions&);
};

class HostileServerRoadTest : public OfflineRoadTest, public ::testing::WithParamInterface<HostileServer> {};

TEST_P(HostileServerRoadTest, TheLibrarySaysSoAndTryAgainFillsItOnceTheServerMends) {
    ShortenWebTimeouts(1.0);  // a stalled reply ends soon
    GetParam().apply(Options());
    Launch();
    ASSERT_TRUE(WaitForMainWindow());
    ExpectTheNoNetworkState();
    Options().hostile = {};
    Options().aesKey = KavoFramWork::AESCenter::kDefualtServerAESKey;
    Options().apiPort = Server().ApiPort();
    Options().cdnPort = Server().CdnPort();
    ASSERT_TRUE(StartServer());
    StepSeconds(0.6f);
    TapObject(NetTipRow()->GetSceneObject()->FindChild("Button"));
    ExpectTheLibraryFills();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HostileServerRoadTest,
    ::testing::Values(HostileServer{"GarbageJson", [](auto& o) { o.hostile.garbageJson = true; }},
                      HostileServer{"InvalidDates", [](auto& o) { o.hostile.invalidDates = true; }},
                      HostileServer{"Stall", [](auto& o) { o.hostile.stall = true; }},
                      HostileServer{"WrongKey",
                                    [](auto& o) {
                                        o.encrypt = true;
                                        o.aesKey = "AnotherKey123456";
                                    }}),
    [](const ::testing::TestParamInfo<HostileServer>& info) { return std::string(info.param.name); });

}  // namespace
