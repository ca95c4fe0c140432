/*
 * Drives the developer demos from end to end: the colour editor entry, the picture picker, the
 * upload, the long list and the file drop. A fake set of links takes the place of the game's
 * services, and the tests set its fields and read back what the demos did to it. Several demos do
 * nothing until the developer switch is on, so their tests first check the refusal and then call
 * SwitchOn. Files are written to the fixture's folder, and the upload goes to a local server that
 * answers on a thread of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/EditorPicComp.h"
#include "framework/devtools/EditorProxy.h"
#include "framework/devtools/FileDragAndDrop.h"
#include "framework/devtools/Panel_ColorEditor_Enter.h"
#include "framework/devtools/VScrollRectDemoManager.h"
#include "framework/devtools/VScrollRectDemoWindow.h"
#include "framework/devtools/VScrollRectDemoWindowItem.h"
#include "framework/devtools/WebRequestPutManager_Demo.h"
#include "tests/framework/devtools/FakeDevLinks.h"
#include "tests/framework/ui/WindowFixture.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace KavoFramWork;
using DevTestSupport::FakeLinks;

class DevDemosTest : public WindowTestSupport::WindowFixture {
protected:
    DevDemosTest() {
        links = std::make_shared<FakeLinks>();
        DevOptions::Current().SetLinks(links);
    }
    // The options object is shared and outlives the fixture, so the fake is taken out before the
    // next test.
    ~DevDemosTest() override { DevOptions::Current().SetLinks(nullptr); }
    void SwitchOn() { GetRuntime().GetSettings().Set(DevSwitch::kSetting, "true"); }
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string path = (Folder().Path() / name).string();
        EXPECT_TRUE(FileUtil::WriteAllBytes(path, bytes));
        return path;
    }

    std::shared_ptr<FakeLinks> links;
};

TEST_F(DevDemosTest, TheColourEditorEntrySwitchesViewsAndTalksToTheRegistry) {
    EXPECT_EQ(Panel_ColorEditor_Enter::ShowView(), nullptr);
    SwitchOn();
    Panel_ColorEditor_Enter* window = Panel_ColorEditor_Enter::ShowView();
    ASSERT_NE(window, nullptr);
    Engine::SceneObject* enter = window->GetSceneObject()->FindChild("obj_enter");
    Engine::SceneObject* lineCheck = window->GetSceneObject()->FindChild("obj_lineCheck");
    EXPECT_EQ(window->Status(), ColorEditor_UI_Status::Enter);
    EXPECT_TRUE(enter->GetActiveSelf());
    EXPECT_FALSE(lineCheck->GetActiveSelf());

    window->OnBtnClick_LineCheck();
    EXPECT_EQ(window->Status(), ColorEditor_UI_Status::LineCheck);
    EXPECT_FALSE(enter->GetActiveSelf());
    EXPECT_TRUE(lineCheck->GetActiveSelf());
    window->OnBtnClick_BackFromLineCheck();
    EXPECT_EQ(window->Status(), ColorEditor_UI_Status::Enter);
    // The whole visit makes exactly two registry calls, in this order; a call too many on a view
    // switch would fail here.
    EXPECT_EQ(links->registryCalls, (std::vector<std::string>{"enter colour editor", "exit 0"}));
}

TEST_F(DevDemosTest, ThePicturePickerTakesOnlySuccessfulImages) {
    Engine::SceneObject* hidden = Engine::SceneObject::CreateWith<Engine::RectTransform>("Picker");
    hidden->AddComponent<EditorPicComp>();
    EXPECT_FALSE(hidden->GetActiveSelf());  // the editor demo is off in the game

    // Set before the component is added: the first picker had switched its object off as soon as
    // it was added.
    links->editorDemo = true;
    Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>("Picker");
    auto* picker = object->AddComponent<EditorPicComp>();
    picker->rimg_main = object->AddComponent<Engine::RawImage>();
    ASSERT_TRUE(object->GetActiveSelf());
    Engine::Texture2D* picture = Solid(4, 2, UITestSupport::kRed);
    std::string thumbnail = WriteFile("thumb.png", picture->EncodeToPNG());
    links->paintLowPath = WriteFile("picture_PL.png", {1, 2, 3});

    // Each of the two is wrong in one field only, so the result type and the file type are tested
    // apart.
    const ImagePickItemInfo cancelled{ImagePickResultType::Cancel, thumbnail, thumbnail,
                                      ImagePickFileType::Image};
    const ImagePickItemInfo video{ImagePickResultType::Success, thumbnail, thumbnail,
                                  ImagePickFileType::Video};
    for (const ImagePickItemInfo& info : {cancelled, video}) {
        picker->OnImagePickResult(info);
        EXPECT_EQ(EditorProxy::Instance()->CurTexture(), nullptr);
    }
    picker->OnImagePickResult(std::nullopt);
    EXPECT_TRUE(FileUtil::Exists(links->paintLowPath));

    // Only the later path names the picture, so a texture 4 wide shows that it was loaded from
    // there.
    picker->OnImagePickResult(
        ImagePickItemInfo{ImagePickResultType::Success, "/elsewhere", thumbnail, ImagePickFileType::Image});
    Engine::Texture2D* shown = EditorProxy::Instance()->CurTexture();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetWidth(), 4);
    EXPECT_EQ(picker->rimg_main->GetTexture(), shown);
    EXPECT_FALSE(FileUtil::Exists(links->paintLowPath));
    // The proxy is shared, and the checks above rely on its texture starting as null.
    EditorProxy::Instance()->SetCurTexture(nullptr);
}

TEST_F(DevDemosTest, TheUploadSendsTheFileOnlyWhenAskedToTheSetAddress) {
    // The handler runs on a server thread, so bodies is touched only under this lock. Both are
    // declared before the server and therefore outlive it, since the handler holds them by
    // reference.
    std::mutex lock;
    std::vector<std::string> bodies;
    TestSupport::LocalServer::Options options;
    options.routes = [&](httplib::Server& http) {
        http.Put("/upload", [&](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard guard(lock);
            bodies.push_back(request.body);
            response.set_content("stored", "text/plain");
        });
    };
    TestSupport::LocalServer server(options);
    ASSERT_TRUE(server.IsRunning());
    EXPECT_EQ(WebRequestPutManager_Demo::Address(), "127.0.0.1:6080");
    GetRuntime().GetSettings().Set(WebRequestPutManager_Demo::kAddressSetting,
                                   "127.0.0.1:" + std::to_string(server.Port()));

    Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>("Upload");
    auto* demo = object->AddComponent<WebRequestPutManager_Demo>();
    demo->localPath =
        MakeRect("Path", object, {}, {}, {}, {}, {})->GetSceneObject()->AddComponent<Engine::Text>();
    // The zero byte checks that the body is sent by its length and not cut as if it ended a
    // string.
    std::string file = WriteFile("upload.bin", {'p', 'u', 't', 0, 7});
    demo->localPath->SetText(file);
    Step();
    demo->OnBtnClicked_Upload();  // the developer switch is off
    SwitchOn();
    demo->localPath->SetText("");
    demo->OnBtnClicked_Upload();  // an empty path
    // A path with no file behind it is refused too, so of the four clicks only the last one sends.
    demo->localPath->SetText(file + ".missing");
    demo->OnBtnClicked_Upload();
    demo->localPath->SetText(file);
    demo->OnBtnClicked_Upload();
    // The server counts a request before its handler has the body: the body is what is waited for.
    EXPECT_TRUE(StepUntilInRealTime(
        [&] {
            std::lock_guard guard(lock);
            return !bodies.empty();
        },
        false));
    // A wrongly sent extra request gets time to arrive before the count is taken.
    Step(10);
    std::lock_guard guard(lock);
    EXPECT_EQ(server.TotalRequests(), 1);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], std::string("put\0\7", 5));
}

TEST_F(DevDemosTest, TheListDemoUsesOneTemplatePerKindOfEntry) {
    Engine::SceneObject::Create("Demo")->AddComponent<VScrollRectDemoManager>();
    EXPECT_FALSE(Manager().IsWindowShown<VScrollRectDemoWindow>());
    SwitchOn();
    Engine::SceneObject::Create("Demo")->AddComponent<VScrollRectDemoManager>();
    auto* window = Manager().GetWindow<VScrollRectDemoWindow>(false, false);
    ASSERT_NE(window, nullptr);
    VerticalScrollRect* list = window->List();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->data(), nullptr);
    const auto& entries = list->data()->m_list;
    ASSERT_EQ(entries.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) {
        bool pair = i == 2 || i == 4 || i == 8;
        EXPECT_EQ(entries[i]->name, pair ? "Item1" : "Item0") << i;
        EXPECT_EQ(entries[i]->Length, pair ? 192.0f : 122.0f) << i;
    }
    // Only the rows in the 1040-tall viewport are shown, each bound to its entry.
    auto text = [&](std::size_t row) -> std::string {
        auto* item = dynamic_cast<VScrollRectDemoWindowItem*>(entries[row]->Item.Get());
        return item != nullptr && item->txt_main ? item->txt_main->GetText() : "(not shown)";
    };
    // The rows start at 0, 122, 244, 436, 558, 750, 872 and 994; the next starts at 1116, below
    // the 1040 viewport, so 8 are shown.
    EXPECT_EQ(list->showItems().size(), 8u);
    EXPECT_EQ(text(2), "<2> data: (Clara, 2022)");
    EXPECT_EQ(text(13), "(not shown)");

    Step(40);
    window->JumpToRow(6);
    float row6 = list->GetContent()->GetAnchoredPosition().y;
    // Row 6 starts at 872 and is 122 tall; its middle, 933, is brought to the viewport's middle,
    // 520, which gives 413.
    EXPECT_FLOAT_EQ(row6, 872.0f - 520.0f + 61.0f);
    window->JumpToRow(13);  // as far as the content goes
    // Centring row 13 would need 1796 - 520 + 61 = 1337, but the content is 11 * 122 + 3 * 192 =
    // 1918 tall, so it stops at 878.
    EXPECT_FLOAT_EQ(list->GetContent()->GetAnchoredPosition().y, 1918.0f - 1040.0f);
    EXPECT_EQ(text(13), "<13> data: gogogo");
    EXPECT_EQ(text(2), "(not shown)");
    window->GoTop();
    EXPECT_EQ(list->GetContent()->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(text(2), "<2> data: (Clara, 2022)");
    window->ScrollToRow(5, 1.0f);
    Step(70);
    float row5 = list->GetContent()->GetAnchoredPosition().y;
    // Row 5 starts at 750. The expected stop adds a quarter of its height, 30.5, where JumpToRow
    // adds half, and comes to 260.5.
    EXPECT_FLOAT_EQ(row5, 750.0f - 520.0f + 30.5f);
}

TEST_F(DevDemosTest, ADropOfOneExistingFileIsReportedBottomUp) {
    Engine::SceneObject::Create("Drop")->AddComponent<KestinGame::FileDragAndDrop>();
    std::vector<std::pair<std::string, Engine::Vector2>> drops;
    KavoFramWork::Subscription listening = KestinGame::FileDragAndDrop::onFileDropped.Subscribe(
        [&](const std::string& path, Engine::Vector2 point) { drops.emplace_back(path, point); });
    std::string file = WriteFile("dropped.png", {1});
    // Two files at once, or a path with no file, report nothing.
    Engine::Input::System().OnFilesDropped({file, file}, {10, 20});
    Engine::Input::System().OnFilesDropped({file + ".missing"}, {10, 20});
    EXPECT_TRUE(drops.empty());
    Engine::Input::System().OnFilesDropped({file}, {10, 20});
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, file);
    // The drop comes with y from the top and is reported from the bottom: 1920 - 20 = 1900.
    EXPECT_EQ(drops[0].second, (Engine::Vector2{10, 1900}));
}

}  // namespace
