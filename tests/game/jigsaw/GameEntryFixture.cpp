/*
 * Enters the jigsaw game through its registry against a fake data facade and a local HTTP server,
 * and keeps the outcome for the tests. The constructor installs the facade and the server's
 * address, so both are in place before a test enters a game. A test first makes a picture
 * available with Cache or Serve, then calls Enter, which steps frames until the end callback sets
 * the flags. The picture map is shared between the test and the server's threads, so it is used
 * under a lock.
 */
#include "tests/game/jigsaw/GameEntryFixture.h"

#include <httplib.h>

#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/XORHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/NetUrlDefine.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "tools/content_common/PictureFile.h"

namespace JigsawTests {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using KavoFramWork::Bytes;

GameEntryFixture::GameEntryFixture() : data(std::make_shared<FakePelkoData>(Folder().Path().string())) {
    PelkoDataHelper::SetDataSource(data);
    KavoFramWork::NetUrlDefine::SetAssetUrlSource(data);
    TestSupport::LocalServer::Options options;
    options.routes = [this](httplib::Server& server) {
        // Registered before the general route, whose pattern also matches "stall": the server
        // takes the first handler that fits. The request is held until the stalls are released,
        // then gets a 503.
        server.Get(R"(/+pics/stall\.JPIC)", [this](const httplib::Request&, httplib::Response& response) {
            cdn->WaitForRelease();
            response.status = 503;
        });
        server.Get(R"(/+pics/([A-Za-z0-9_]+)\.JPIC)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       // This runs on a server thread, possibly while the test is adding a file in
                       // Serve.
                       std::lock_guard lock(m_FilesLock);
                       auto found = m_Files.find(request.matches[1]);
                       if (found == m_Files.end()) {
                           response.status = 404;
                           return;
                       }
                       response.set_content(std::string(found->second.begin(), found->second.end()),
                                            "application/octet-stream");
                   });
    };
    cdn = std::make_unique<TestSupport::LocalServer>(options);
    GetRuntime().GetSettings().Set(KavoFramWork::NetUrlDefine::kCdnBaseSetting,
                                   "127.0.0.1:" + std::to_string(cdn->Port()));
    // The handlers capture this, so the subscriptions are kept as a member and dropped in the
    // destructor.
    m_Subscriptions.push_back(PelkoResponse::onGameProcessChanged.Subscribe(
        [this](const GameProcessChangedArgs& args) { loadSteps.push_back(args); }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        [this](const std::shared_ptr<PelkoInitFinishArgs>& args) { initResults.push_back(args->Success); }));
}

GameEntryFixture::~GameEntryFixture() {
    // Stalled requests are let go first, as a handler still waiting would keep its server thread
    // busy. The global sources are then emptied so that the next test does not find this fake.
    cdn->ReleaseStalls();
    m_Subscriptions.clear();
    PelkoDataHelper::SetDataSource({});
    KavoFramWork::NetUrlDefine::SetAssetUrlSource({});
}

// An empty order leaves the key out altogether, so Header(2) gives {"version":2} and not an empty
// list.
std::string GameEntryFixture::Header(int version, const std::vector<int>& trayOrder36) {
    KavoFramWork::JsonData header;
    header["version"] = version;
    if (!trayOrder36.empty()) {
        header["itemArray_0"] = trayOrder36;
    }
    return header.dump();
}

Bytes GameEntryFixture::PictureFile(const std::string& header, int side) {
    Engine::Texture2D* picture = MakePicture(side);
    std::vector<std::uint8_t> png = picture->EncodeToPNG();
    // The PNG bytes are already copied out, so the texture can go at once; nothing else would
    // release it here.
    Engine::Object::DestroyImmediate(picture);
    return ContentTools::PictureFile::Pack(header, Bytes(png.begin(), png.end()), 0x5b,
                                           KavoFramWork::XORHelper::Key());
}

Bytes GameEntryFixture::PictureFile(int version) {
    return PictureFile(Header(version));
}

// A failed ASSERT returns from this helper only; the calling test goes on with the failure
// recorded.
void GameEntryFixture::Cache(const std::string& picName, const Bytes& file) {
    ASSERT_TRUE(
        KavoFramWork::FileUtil::WriteAllBytes(*PelkoPathDefine::GetJpicSavePath(picName), file, false));
}

// Both halves are needed: the bytes for the route and the known name for the facade to give out an
// address. The name may hold only letters, digits and underscores, or the route answers nothing.
void GameEntryFixture::Serve(const std::string& picName, const Bytes& file) {
    std::lock_guard lock(m_FilesLock);
    m_Files[picName] = file;
    data->knownUrls.insert(picName);
}

void GameEntryFixture::Enter(const std::string& picName, PelkoMapSizeType size, bool useRecord) {
    // Cleared before the call, so a second Enter does not stop on the flags of the first. The
    // progress list is not cleared and grows across entries.
    m_Ended = false;
    m_Succeeded = false;
    Games().TryEnterGame(
        picName, size, useRecord,
        [this](const EnterGameProcess& entry) {
            m_Ended = true;
            m_Succeeded = entry.isSuccess;
        },
        [this](float value) { progress.push_back(value); });
    StepUntilInRealTime([this] { return m_Ended; }, true);
}

}  // namespace JigsawTests
