#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/crypto/Bytes.h"
#include "game/jigsaw/events/GameProcessChangedArgs.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "tests/game/jigsaw/FakePelkoData.h"
#include "tests/game/jigsaw/JigsawFixture.h"
#include "tests/support/LocalServer.h"

namespace JigsawTests {

// The jigsaw game entered through the registry, with a fake data facade and a local CDN that
// serves the picture files the test puts there ("/pics/<id>.JPIC"; "/pics/stall.JPIC" never ends).
class GameEntryFixture : public JigsawFixture {
protected:
    GameEntryFixture();
    ~GameEntryFixture() override;

    // A picture file: the header text and a PNG of the test picture, in the container.
    static KavoFramWork::Bytes PictureFile(const std::string& header, int side = 64);
    static KavoFramWork::Bytes PictureFile(int version = 2);
    static std::string Header(int version, const std::vector<int>& trayOrder36 = {});
    // Puts the file where the game caches the picture.
    void Cache(const std::string& picName, const KavoFramWork::Bytes& file);
    // Serves the file on the CDN for the picture, and makes its address known.
    void Serve(const std::string& picName, const KavoFramWork::Bytes& file);

    // Enters the game and steps until the entry has ended (bounded in real time for downloads).
    void Enter(const std::string& picName, PelkoMapSizeType size = PelkoMapSizeType::_36,
               bool useRecord = true);
    bool EntryEnded() const { return m_Ended; }
    bool EntrySucceeded() const { return m_Succeeded; }

    KestinGame::TotalGameCtrl& Games() const { return *KestinGame::TotalGameCtrl::Instance(); }
    KestinGame::Pelko::PelkoGameCtrl& Controller() const {
        return *Games().TryGetGameCtrl<KestinGame::Pelko::PelkoGameCtrl>(KestinGame::KGame::Jigsaw);
    }

    std::shared_ptr<FakePelkoData> data;
    std::unique_ptr<TestSupport::LocalServer> cdn;
    std::vector<float> progress;                                       // the registry's onProgress
    std::vector<KestinGame::Pelko::GameProcessChangedArgs> loadSteps;  // the controller's events
    std::vector<bool> initResults;

private:
    std::mutex m_FilesLock;  // the server's threads read the files
    std::map<std::string, KavoFramWork::Bytes> m_Files;
    bool m_Ended = false;
    bool m_Succeeded = false;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace JigsawTests
