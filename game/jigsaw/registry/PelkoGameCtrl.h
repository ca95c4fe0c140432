#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/events/EnterJigsawGameStepStatus.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/NetUrl.h"
#include "game/jigsaw/core/JpicInfo_Read.h"
#include "game/jigsaw/events/CallMultiSpawnTilesArgs.h"
#include "game/jigsaw/registry/CBaseGameCtrl.h"

namespace KestinGame::Pelko {

// The controller of the jigsaw game kind: it finds the picture file (cached, or downloaded from
// the CDN after asking for the picture's configuration when needed), reads it, writes the two
// derived images the first time, loads the saved record, hands everything to the board and
// reports progress and the outcome through the jigsaw events. It also leaves a game, plays the
// jigsaw sounds, lays out the tiles sent from the multi-select panel and accepts an abort while
// the picture file downloads.
class PelkoGameCtrl final : public CBaseGameCtrl, public std::enable_shared_from_this<PelkoGameCtrl> {
public:
    static constexpr const char* kMultiSelectSwitchKey = "multiSelectSwitchSaveKey";
    static constexpr int kLowSide = 800;
    static constexpr int kLowQuality = 100;
    static constexpr int kOriginalSide = 2048;
    static constexpr int kOriginalQuality = 70;
    static constexpr int kFramesAfterLoad = 3;

    explicit PelkoGameCtrl(KGame kind);
    ~PelkoGameCtrl() override;

    bool EnterGame() override;
    bool ExitGame(ExitGameReason reason) override { return ExitJigsaw(reason); }
    bool TryAbortEnterGame() override;
    bool DataLoadFinished() const override { return dataLoadEnd; }
    float GetProcess() const override { return process; }
    bool DataLoadSuccess() const override { return loadSuccess; }

    // Starts loading the puzzle; false while a load runs.
    bool StartJigsaw(const std::string& picNameID, PelkoMapSizeType mapSizeType, bool useRecordData);
    // Leaves the puzzle; false (nothing done) while a load runs or in the frames right after it.
    bool ExitJigsaw(ExitGameReason reason);
    // Reads a picture-file payload.
    static bool TryReadJpic(const KavoFramWork::Bytes& bytes, JpicInfo_Read& binReadInfo);

    // The screen point the tiles sent from the multi-select panel are laid out around: the middle
    // of the table between the top bar and the tray.
    static Engine::Vector2 MultiSpawnScreenPoint();

    // The stored multi-select switch (on when nothing is stored).
    bool MultiSelectSwitch() const { return multiSelectSwitch; }
    void SetMultiSelectSwitch(bool value);
    // A load runs, or ended less than three frames ago.
    bool IsLoading() const { return m_Loading; }
    EnterJigsawGameStepStatus EnterStatus() const { return enterStatus; }
    // The default tray order the picture file gave for the size being played.
    const std::map<PelkoMapSizeType, std::vector<int>>& DefaultItemArrays() const {
        return dic_mapDefaultItemArray;
    }

private:
    Engine::Routine _DoStartJigsaw(std::string picNameID, PelkoMapSizeType mapSizeType, bool useRecordData);
    // Chooses the cache or the CDN and starts fetching the picture file's bytes.
    void FetchPictureBytes(const std::string& picNameID);
    void RequestConfigThenDownload(const std::string& picNameID);
    void StartDownload(const std::string& picNameID);
    // Deletes the cached file of a picture whose bytes could not be read.
    void ForgetUnreadableCache(const std::string& picNameID);
    void OnDownloaded(const std::string& picNameID, int load,
                      const std::shared_ptr<KavoFramWork::NetLoadRequest>& request, int callbackIndex);
    // Starts writing the picture's derived images that are missing (scaled and encoded on workers)
    // and hands the picture to the renderer, without its CPU copy.
    void WriteDerivedImages(const std::string& picNameID, Engine::Texture2D& picture,
                            std::span<const std::uint8_t> encoded) const;
    void Fail(const std::string& picNameID, PelkoMapSizeType mapSizeType);
    void OnLoadFinished(bool result);
    void CallProgressEvent(float value);
    void SetCameraOnJigsawStart();
    void SetCameraToJigsawExit();
    void PlaySound(const char* name) const;
    static void OnCallMultiSpawnTiles(const std::shared_ptr<CallMultiSpawnTilesArgs>& args);

    Engine::RoutineHandle cor_loading;
    bool m_Loading = false;
    float process = 0.0f;
    bool dataLoadEnd = false;
    bool loadSuccess = false;
    bool multiSelectSwitch = false;
    EnterJigsawGameStepStatus enterStatus = EnterJigsawGameStepStatus::None;
    std::optional<KavoFramWork::NetUrl> recordNetUrl;
    bool haveAbort = false;
    std::map<PelkoMapSizeType, std::vector<int>> dic_mapDefaultItemArray;

    // The fetch of the current load; callbacks of an older load leave it alone.
    int m_Load = 0;
    bool m_Fetching = false;
    KavoFramWork::Bytes m_Bytes;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
