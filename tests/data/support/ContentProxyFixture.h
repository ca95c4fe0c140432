#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/content/BuiltInBannerManager.h"
#include "data/content/ContentProxies.h"
#include "data/content/NetBackupPictureDataProxy.h"
#include "data/content/NetBannerDataProxy.h"
#include "data/content/NetDailyDataProxy.h"
#include "data/content/NetFeatureDataProxy.h"
#include "data/content/NetPictureDataProxy.h"
#include "data/content/NetPictureLoadManager.h"
#include "data/net/NetConfigDataLoadHelper.h"
#include "data/net/NetListener.h"
#include "data/net/NetParameterCtrl.h"
#include "data/net/ServerConfig.h"
#include "data/player/PlayerDataProxy.h"
#include "tests/data/DataFixture.h"
#include "tests/data/support/ContentDataFixture.h"
#include "tools/content_common/CatalogueDate.h"

namespace ContentDataTests {

using namespace PelkoParade::QD;

// The data manager with the real content proxies over the local content server, the game clock
// and the server's today both on the catalogue's anchor date (noon on 2025-06-01).
class ContentProxyFixture : public DataTests::BasicDataFixture<ContentDataFixture> {
protected:
    using Code = NetLoadResponseType;

    ContentProxyFixture() : BasicDataFixture(ContentProxies::Makers) {
        Options().today = ContentTools::CatalogueDate::Parse(ContentTests::FixtureCatalogue::kAnchor);
        SetNow(2025, 6, 1);
    }
    ~ContentProxyFixture() override { ResetContentRun(); }

    void RestartEngine() override { RestartGame(); }
    void EndRun() override {
        BasicDataFixture::EndRun();
        ResetContentRun();
    }
    // Boots the data as start-up does: the finished-load listener first.
    DataManager* BootContent() {
        NetListener::Instance();
        return Boot();
    }
    NetPictureDataProxy& Gallery() { return *Get<NetPictureDataProxy>(); }
    NetDailyDataProxy& Daily() { return *Get<NetDailyDataProxy>(); }
    NetFeatureDataProxy& Themes() { return *Get<NetFeatureDataProxy>(); }
    NetBannerDataProxy& Banners() { return *Get<NetBannerDataProxy>(); }
    NetBackupPictureDataProxy& Backup() { return *Get<NetBackupPictureDataProxy>(); }

    // Starts the ask (which gets the finishing action) and steps until it answered once; game
    // time stands still unless asked to run.
    Code Await(const std::function<void(std::function<void(Code)>)>& ask, bool runGameTime = false) {
        std::optional<Code> answer;
        int answers = 0;
        ask([&answer, &answers](Code code) {
            answer = code;
            ++answers;
        });
        EXPECT_TRUE(StepUntil([&] { return answers > 0; }, runGameTime));
        Step(2);
        EXPECT_EQ(answers, 1) << "one answer per ask";
        return answer.value_or(Code::None);
    }
    Code RefreshGallery(int classId = 0) {
        return Await([&](auto done) {
            NetPictureLoadManager::Instance()->LoadPictureListByPullDown(
                classId, "class", [done](Code code, int) { done(code); });
        });
    }
    Code NextGalleryPage(int classId = 0) {
        return Await([&](auto done) {
            NetPictureLoadManager::Instance()->LoadPictureListByScrollUp(
                classId, "class", [done](Code code, int) { done(code); });
        });
    }
    // Every picture name of the class's list, in order.
    std::vector<std::string> GalleryNames(int classId = 0) {
        std::vector<std::string> names;
        for (const auto& entry : Gallery().GetNetPictureList(classId)) {
            names.insert(names.end(), entry->normalPicIds.begin(), entry->normalPicIds.end());
            if (!entry->featureId.empty()) {
                names.push_back("theme:" + entry->featureId);
            }
        }
        return names;
    }
    // A catalogue like the fixture's whose gallery fits one reply page.
    static const std::filesystem::path& OnePageCatalogue();
    // Marks the picture as finished in the player's record.
    void FinishPicture(const std::string& name) {
        Get<PlayerDataProxy>()->OnSaveJigsawPlayData(name, true, KestinGame::Pelko::PelkoMapSizeType::_36,
                                                     1.0f);
    }

private:
    static void ResetContentRun() {
        NetConfigDataLoadHelper::StopRetry();
        KavoFramWork::SingletonTestAccess::Reset<ServerConfig>();
        KavoFramWork::SingletonTestAccess::Reset<BuiltInBannerManager>();
        KavoFramWork::SingletonTestAccess::Reset<NetParameterCtrl>();
    }
};

}  // namespace ContentDataTests
