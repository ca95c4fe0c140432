/*
 * Drives one puzzle from entry to exit: it gets the picture's bytes from the cache or the net,
 * decodes them, lays out the board and reports progress and result. StartJigsaw runs
 * _DoStartJigsaw as a routine, which waits on m_Fetching and then reads m_Bytes; FetchPictureBytes
 * and the download callbacks set both. m_Load numbers the fetches, and the download callbacks
 * compare it to tell a late answer from a current one. While m_Loading is set, a second start and
 * ExitJigsaw are both refused.
 */
#include "game/jigsaw/registry/PelkoGameCtrl.h"

#include "engine/log/Log.h"
#include "engine/render/JpegTranscoder.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/loading/AssetbundleDataParser.h"
#include "framework/loading/NetLoader.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/TableMD5.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIConst.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/DerivedImageWriter.h"
#include "game/jigsaw/registry/PelkoAutoDel.h"
#include "game/jigsaw/registry/PelkoAutoReplay.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "game/jigsaw/registry/PelkoLoadListener.h"
#include "game/jigsaw/tile/PZPieceMaskArray.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoCameraBg.h"

namespace KestinGame::Pelko {

using KavoFramWork::Bytes;
using KavoFramWork::FileUtil;
using KavoFramWork::PicTextureType;

PelkoGameCtrl::PelkoGameCtrl(KGame kind) : CBaseGameCtrl(kind) {
    // Asking for the instances here puts their event subscriptions in place before the first
    // puzzle starts; the returned values are not needed.
    PelkoAutoSaver::Instance();
    PelkoAutoDel::Instance();
    PelkoLoadListener::Instance();
    UI::PelkoBgCtrl::Instance();
    m_Subscriptions.push_back(PelkoResponse::onTileIdleLinked.Subscribe(
        [this](const std::shared_ptr<TileIdleLinkedArgs>&) { PlaySound("UI_Jigsaw_Merge"); }));
    m_Subscriptions.push_back(
        PelkoResponse::onTileCompleted.Subscribe([this](const std::shared_ptr<TileCompletedArgs>&) {
            PelkoAutoReplay* replay = PelkoAutoReplay::Instance();
            // The sound of a single tile is left out during an automatic replay, where hints can
            // follow each other very quickly.
            if (replay == nullptr || !replay->IsRun()) {
                PlaySound("UI_Jigsaw_Down");
            }
        }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawCompleted.Subscribe(
        [this](const std::shared_ptr<PelkoCompletedArgs>&) { PlaySound("UI_Jigsaw_AllSuccess"); }));
    m_Subscriptions.push_back(PelkoResponse::OnCallMultiSpawnTiles.Subscribe(&OnCallMultiSpawnTiles));
    SetMultiSelectSwitch(KavoFramWork::GamePrefs::GetBool(kMultiSelectSwitchKey, true));
}

PelkoGameCtrl::~PelkoGameCtrl() {
    // The routine works on this object's members, so it must not resume once the object is gone.
    // The host is looked up without creating one during teardown.
    if (auto* host = KavoFramWork::RoutineController::InstanceNotAutoCreate(); host != nullptr && m_Loading) {
        host->StopRoutine(cor_loading);
    }
}

void PelkoGameCtrl::PlaySound(const char* name) const {
    PelkoDataHelper::PlaySound2D(name);
}

Engine::Vector2 PelkoGameCtrl::MultiSpawnScreenPoint() {
    const Engine::Vector2 screen = KavoFramWork::CanvasMetrics::GetScreenSize();
    const float canvasHeight = KavoFramWork::GameHelper::GetCanvasSize().y;
    // Finds the middle of the area between the bars, in screen pixels. With a top bar of 300, a
    // bottom bar of 100, no banner, a canvas height of 2000 and a screen height of 1000, bars is
    // 200 and shift is 50, so y is 450 instead of 500. A canvas height of zero gives no shift.
    const float bars = KavoFramWork::UIConst::gameview_topPanelHeight -
                       KavoFramWork::UIConst::gameview_bottomPanelHeight - PelkoDataHelper::GetBannerHeight();
    const float shift = canvasHeight > 0.0f ? bars * 0.5f / canvasHeight * screen.y : 0.0f;
    return {screen.x * 0.5f, screen.y * 0.5f - shift};
}

void PelkoGameCtrl::OnCallMultiSpawnTiles(const std::shared_ptr<CallMultiSpawnTilesArgs>& args) {
    PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    if (args && !args->tileIDs.empty() && board != nullptr) {
        board->SpawnTiles(args->tileIDs, MultiSpawnScreenPoint());
    }
}

void PelkoGameCtrl::SetMultiSelectSwitch(bool value) {
    // An unchanged value is skipped only if the key is already stored, so the first run writes its
    // default to the preferences.
    if (value == multiSelectSwitch && KavoFramWork::GamePrefs::HasKey(kMultiSelectSwitchKey)) {
        return;
    }
    multiSelectSwitch = value;
    // The field already holds the new value when listeners run, but the preference is written
    // after them; a listener should read the field.
    if (UIBridge::OnMultiSelectSwitchChanged.HasSubscribers()) {
        UIBridge::OnMultiSelectSwitchChanged.Invoke();
    }
    KavoFramWork::GamePrefs::SetBool(kMultiSelectSwitchKey, value);
    KavoFramWork::GamePrefs::Save();
}

bool PelkoGameCtrl::EnterGame() {
    return StartJigsaw(KGameSettings::picName, KGameSettings::mapSize, KGameSettings::LoadRecordData);
}

bool PelkoGameCtrl::StartJigsaw(const std::string& picNameID, PelkoMapSizeType mapSizeType,
                                bool useRecordData) {
    if (m_Loading) {
        return false;
    }
    PelkoResponse::Raise(PelkoResponse::onJigsawInitStart, PelkoInitStartArgs{picNameID, mapSizeType});
    process = 0.0f;
    dataLoadEnd = false;
    loadSuccess = false;
    // An abort flag left set by an earlier load would end the new routine at its first check.
    haveAbort = false;
    m_Loading = true;  // before the routine's first step, which runs inside DoRoutine
    cor_loading =
        KavoFramWork::RoutineController::DoRoutine(_DoStartJigsaw(picNameID, mapSizeType, useRecordData));
    return true;
}

void PelkoGameCtrl::OnLoadFinished(bool result) {
    // Cleared before OnEnterResultGet, so that an override which starts or leaves a puzzle from
    // there is not refused as still loading.
    m_Loading = false;
    cor_loading = Engine::RoutineHandle();
    OnEnterResultGet(result);
}

void PelkoGameCtrl::CallProgressEvent(float value) {
    // Stored before the event is sent, so that a listener asking the controller sees the same
    // value as the event carries.
    process = value;
    if (PelkoResponse::onGameProcessChanged.HasSubscribers()) {
        PelkoResponse::onGameProcessChanged.Invoke(GameProcessChangedArgs{value, enterStatus});
    }
}

void PelkoGameCtrl::Fail(const std::string& picNameID, PelkoMapSizeType mapSizeType) {
    // The one way out for every failed load. The state is final before the first event goes out:
    // progress runs to 1 with loadSuccess false, then the load is closed, and the failed
    // init-finish comes last, when a listener can already start another puzzle.
    enterStatus = EnterJigsawGameStepStatus::None;
    dataLoadEnd = true;
    loadSuccess = false;
    CallProgressEvent(1.0f);
    OnLoadFinished(false);
    PelkoResponse::Raise(PelkoResponse::onJigsawInitFinish,
                         PelkoInitFinishArgs{false, picNameID, mapSizeType, nullptr});
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Engine::Routine PelkoGameCtrl::_DoStartJigsaw(std::string picNameID, PelkoMapSizeType mapSizeType,
                                              bool useRecordData) {
    enterStatus = EnterJigsawGameStepStatus::Begin;
    CallProgressEvent(0.0f);
    // The mask set decodes on a worker while the picture is fetched and read; the board takes it
    // from the cache when it lays out.
    std::shared_ptr<Engine::ResourceRequest> masks = PZPieceMaskArray::LoadAsync(mapSizeType);
    // The first step runs inside DoRoutine, so this wait lets StartJigsaw store cor_loading before
    // anything can fail. Otherwise OnLoadFinished would clear the handle first and the finished
    // routine's handle would be stored afterwards.
    co_await Engine::NextFrame{};

    FetchPictureBytes(picNameID);
    // The fetch may have ended already, as it does for a cached file; then no frame is spent here.
    // An abort ends the wait without the download having answered.
    while (m_Fetching && !haveAbort) {
        co_await Engine::NextFrame{};
    }
    // Empty bytes stand for every kind of failed fetch: no path, no address, an unreadable file, a
    // failed download or an MD5 mismatch.
    if (haveAbort || m_Bytes.empty()) {
        Engine::Log::Info("bytes Is null!! ");
        Fail(picNameID, mapSizeType);
        co_return;
    }
    enterStatus = EnterJigsawGameStepStatus::AsyncRun;
    std::optional<Bytes> payload = KavoFramWork::AssetbundleDataParser::DecodeBundleBytes(m_Bytes);
    m_Bytes.clear();
    JpicInfo_Read picture;
    // Either failure means the bytes are not a usable picture, so the cached file goes too;
    // keeping it would bring the same failure back from the disk.
    if (!payload || !TryReadJpic(*payload, picture)) {
        ForgetUnreadableCache(picNameID);
        Fail(picNameID, mapSizeType);
        co_return;
    }
    // Emptied for each load so that an order from the previous picture cannot reach this board.
    dic_mapDefaultItemArray.clear();
    auto sizeIndex = static_cast<std::size_t>(KGameSettings::mapSize);
    if (sizeIndex < picture.itemArrays.size() && picture.itemArrays[sizeIndex]) {
        dic_mapDefaultItemArray[KGameSettings::mapSize] = *picture.itemArrays[sizeIndex];
    }
    std::shared_ptr<const PelkoRecordData> record;
    if (useRecordData) {
        record = PelkoUtil::LoadRecordData(picNameID, mapSizeType);
    }
    PelkoInitParameters parameters{picNameID, picture.resultTex2D, mapSizeType, record, std::nullopt};
    // A saved record takes precedence over the picture's default order. A record with an empty
    // uiTileArray leaves defaultItemArray unset and does not fall back to the picture's order.
    if (record) {
        if (!record->uiTileArray.empty()) {
            parameters.defaultItemArray = record->uiTileArray;
        }
    } else if (auto found = dic_mapDefaultItemArray.find(mapSizeType);
               found != dic_mapDefaultItemArray.end()) {
        parameters.defaultItemArray = found->second;
    }
    // The layout needs the masks, and the picture may be ready before them. A null request is not
    // waited for.
    while (masks && !masks->IsDone()) {
        co_await Engine::NextFrame{};
    }
    PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    // The order matters: InitJigsaw runs only with parameters that passed the check and with a
    // board present.
    bool laidOut = parameters.CheckCanStart() && board != nullptr && board->InitJigsaw(parameters);
    masks.reset();  // the board holds the mask set from here
    if (!laidOut) {
        Engine::Log::Info("Init Data Check Error!! ");
        // No board is running with this texture, so the routine destroys it here; otherwise each
        // failed start would leave a picture in memory.
        if (Engine::Texture2D* texture = picture.resultTex2D.Get()) {
            Engine::Object::DestroyImmediate(texture);
        }
        Fail(picNameID, mapSizeType);
        co_return;
    }
    SetCameraOnJigsawStart();
    // Both flags are set before the progress event, so a listener that reacts to 1 by asking for
    // the result finds success.
    dataLoadEnd = true;
    loadSuccess = true;
    CallProgressEvent(1.0f);
    // m_Loading is still set during these frames, so ExitJigsaw keeps returning false until
    // OnLoadFinished below.
    co_await Engine::WaitFrames{kFramesAfterLoad};
    // From here the picture is only drawn on the GPU. Its copies are made once the board stands,
    // not beside its load.
    if (Engine::Texture2D* texture = picture.resultTex2D.Get()) {
        WriteDerivedImages(picNameID, *texture, picture.encodedImage);
    }
    enterStatus = EnterJigsawGameStepStatus::None;
    OnLoadFinished(true);
}

void PelkoGameCtrl::FetchPictureBytes(const std::string& picNameID) {
    // The new number makes callbacks of an earlier fetch stale: their progress is ignored and
    // their bytes are not handed to this load.
    ++m_Load;
    m_Bytes.clear();
    m_Fetching = true;
    std::optional<std::string> path = PelkoPathDefine::GetJpicSavePath(picNameID);
    if (!path) {
        m_Fetching = false;  // no file can hold this picture: the load fails
        return;
    }
    bool dirty = PelkoDataHelper::CheckDataInDirtyData(KGameSettings::picName);
    // The cached file is used only if it is not marked dirty, has no pending update and exists;
    // failing any of these, the picture is downloaded.
    if (!dirty && !PelkoDataHelper::CheckPicUpdate(picNameID) && FileUtil::Exists(*path)) {
        enterStatus = EnterJigsawGameStepStatus::LoadFromLocal;
        // A failed read leaves m_Bytes empty, which the routine treats as a failed load.
        if (std::optional<Bytes> bytes = FileUtil::ReadAllBytes(*path)) {
            m_Bytes = std::move(*bytes);
        }
        m_Fetching = false;
        // A local read jumps straight to the 0.9 at which a download ends; the last tenth belongs
        // to decoding and layout.
        CallProgressEvent(0.9f);
        return;
    }
    enterStatus = EnterJigsawGameStepStatus::DownFromNet;
    CallProgressEvent(0.0f);
    recordNetUrl = KavoFramWork::NetUrlDefine::GetJigsaw_JPIC_Url(picNameID);
    // Without an address, or with dirty data, the picture's configuration is requested first, and
    // StartDownload then looks the address up again.
    if (!recordNetUrl || dirty) {
        Engine::Log::Info("配置为null或不可用_先请求配置。。。。");
        RequestConfigThenDownload(picNameID);
        return;
    }
    StartDownload(picNameID);
}

void PelkoGameCtrl::ForgetUnreadableCache(const std::string& picNameID) {
    // A cached file that cannot be read would fail every later load: the next one downloads it.
    DerivedImageWriter::WaitAll();  // a download's file on its way lands first
    if (std::optional<std::string> path = PelkoPathDefine::GetJpicSavePath(picNameID);
        path && FileUtil::Exists(*path)) {
        Engine::Log::Warning("PelkoGameCtrl: the cached picture file of " + picNameID +
                             " cannot be read; it is downloaded again next time");
        FileUtil::DeleteFile(*path);
    }
}

void PelkoGameCtrl::RequestConfigThenDownload(const std::string& picNameID) {
    // The controller may be gone when the answer comes, so the callback holds only a weak
    // reference. This needs a controller owned by a shared_ptr; for any other, the reference is
    // empty and the callback does nothing.
    std::weak_ptr<PelkoGameCtrl> weak = weak_from_this();
    int load = m_Load;
    PelkoDataHelper::RequestMultiPictureConfig({picNameID}, [weak, load, picNameID](bool success) {
        std::shared_ptr<PelkoGameCtrl> self = weak.lock();
        if (!self) {
            return;
        }
        if (success) {
            self->StartDownload(picNameID);
            return;
        }
        Engine::Log::Info("请求配置失败");
        // A failed answer to an earlier request must not end the fetch that is running now.
        if (load == self->m_Load) {
            self->m_Fetching = false;
        }
    });
}

void PelkoGameCtrl::StartDownload(const std::string& picNameID) {
    recordNetUrl = KavoFramWork::NetUrlDefine::GetJigsaw_JPIC_Url(picNameID);
    if (!recordNetUrl) {
        Engine::Log::Info("配置任然为空");
        // Ends the routine's wait with m_Bytes still empty, so the load fails instead of waiting
        // forever.
        m_Fetching = false;
        return;
    }
    std::weak_ptr<PelkoGameCtrl> weak = weak_from_this();
    int load = m_Load;
    auto onFinish = KavoFramWork::NetLoader::FinishCallback::From(
        [weak, load, picNameID](const std::shared_ptr<KavoFramWork::NetLoadRequest>& request,
                                const int& index, const int&) {
            if (std::shared_ptr<PelkoGameCtrl> self = weak.lock()) {
                self->OnDownloaded(picNameID, load, request, index);
            }
        });
    auto onProgress = KavoFramWork::NetLoader::ProgressCallback::From([weak, load](const float& value) {
        std::shared_ptr<PelkoGameCtrl> self = weak.lock();
        if (self && load == self->m_Load) {
            // Scales the download into the first nine tenths: half of the file shows as 0.45.
            self->CallProgressEvent(0.9f * value);
        }
    });
    KavoFramWork::NetLoader::Instance()->Load(recordNetUrl, KavoFramWork::LoadPriority::High, onFinish,
                                              onProgress, -1);
}

void PelkoGameCtrl::OnDownloaded(const std::string& picNameID, int load,
                                 const std::shared_ptr<KavoFramWork::NetLoadRequest>& request,
                                 int callbackIndex) {
    bool current = load == m_Load;
    // Cleared before the checks below, so each early return ends the routine's wait and leaves it
    // without bytes, which fails the load. A late answer leaves the flag alone.
    if (current) {
        m_Fetching = false;
    }
    if (!request || !request->IsSuccess()) {
        return;
    }
    std::optional<std::string> md5 = PelkoDataHelper::GetNetPicMD5(picNameID);
    // Bytes that do not match the table's MD5 are neither stored nor shown. If the table has no
    // MD5 for the picture, the comparison is skipped.
    if (md5 && !KavoFramWork::TableMD5::Matches(request->bytes(), *md5)) {
        Engine::Log::Warning("PelkoGameCtrl: the picture file of " + picNameID +
                             " is not the one its table names");
        return;
    }
    // Only the callback with index 0 stores the file, so that several callbacks on one request do
    // not write it several times.
    if (callbackIndex == 0) {
        PelkoDataHelper::OnPicUpdateSuccess(picNameID, request->bytes());
        if (std::optional<std::string> path = PelkoPathDefine::GetJpicSavePath(picNameID)) {
            DerivedImageWriter::WriteFile(std::move(*path),
                                          request->bytes());  // the disk's sync off this thread
        }
    }
    // The dirty mark goes only after a download that passed the checks; after a failure it stays,
    // and the picture is fetched again.
    if (PelkoDataHelper::CheckDataInDirtyData(picNameID)) {
        PelkoDataHelper::TryRemoveDirtyData(picNameID);
    }
    // A late answer has still refreshed the file on disk above, but its bytes may belong to
    // another picture and are kept from this load.
    if (current) {
        m_Bytes = request->bytes();
    }
}

bool PelkoGameCtrl::TryReadJpic(const Bytes& bytes, JpicInfo_Read& binReadInfo) {
    return JpicInfo_Read::TryRead(bytes, KGameSettings::picName, binReadInfo);
}

void PelkoGameCtrl::WriteDerivedImages(const std::string& picNameID, Engine::Texture2D& picture,
                                       std::span<const std::uint8_t> encoded) const {
    struct Derived {
        PicTextureType type;
        int side;
        int quality;
    };
    std::vector<DerivedImageWriter::Copy> copies;
    for (const Derived& derived : {Derived{PicTextureType::Paint_Low, kLowSide, kLowQuality},
                                   Derived{PicTextureType::Paint_Ori, kOriginalSide, kOriginalQuality}}) {
        std::optional<std::string> path = PelkoDataHelper::GetPicTexturePath(picNameID, derived.type);
        // Makes only the copies that are neither on disk nor on their way. This is an early
        // filter; the writer checks the path again under its lock when it claims it.
        if (path && !FileUtil::Exists(*path) && !DerivedImageWriter::IsWriting(*path)) {
            copies.push_back({std::move(*path), derived.side, derived.quality});
        }
    }
    // With nothing to write, the texture gives up its readable pixels as well. Only a picture that
    // is not a JPEG and still lacks a copy goes on to the pixel path below.
    if (copies.empty() || Engine::JpegTranscoder::IsJpeg(encoded)) {
        picture.MakeNoLongerReadable();  // copies of a JPEG come from its bytes: no pixels kept for them
        if (!copies.empty()) {
            // The bytes are copied into a vector of their own because the worker runs on after
            // this call has returned.
            DerivedImageWriter::WriteFromJpeg(std::move(copies), {encoded.begin(), encoded.end()});
        }
        return;
    }
    int width = picture.GetWidth();
    int height = picture.GetHeight();
    std::vector<Engine::Color32> pixels = picture.TakePixelsAfterUpload();
    // Without pixels no write starts; the files stay absent, so the next start of this picture
    // tries again.
    if (!pixels.empty()) {  // scaled on the workers: no read back from the GPU on this thread
        DerivedImageWriter::Write(std::move(copies), width, height, std::move(pixels));
    }
}

void PelkoGameCtrl::SetCameraOnJigsawStart() {
    // Either camera may be absent; the lookup then gives null and nothing is created for it.
    if (PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate()) {
        camera->EnableCamera();
    }
    if (PelkoCameraBg* background = PelkoCameraBg::InstanceNotAutoCreate()) {
        background->EnableCamera();
    }
}

void PelkoGameCtrl::SetCameraToJigsawExit() {
    if (PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate()) {
        camera->DisableCamera();
    }
}

bool PelkoGameCtrl::ExitJigsaw(ExitGameReason reason) {
    // While the routine runs it still works on the board and the picture, so leaving is refused
    // and the caller has to ask again.
    if (m_Loading) {
        return false;
    }
    DerivedImageWriter::WaitAll();  // the finish view and the picture's users read those files
    process = 0.0f;
    dataLoadEnd = false;
    loadSuccess = false;
    haveAbort = false;
    PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    SetCameraToJigsawExit();
    OnExitSuccess();
    if (reason == ExitGameReason::Finish && PelkoResponse::onJigsawCompleted.HasSubscribers()) {
        PelkoResponse::Raise(PelkoResponse::onJigsawCompleted, PelkoCompletedArgs{KGameSettings::picName});
    } else {
        std::shared_ptr<IPelkoRuntimeData> runtime;
        // Taken before the board is reset below, so that the exit event can carry the state of the
        // puzzle being left.
        if (board != nullptr) {
            runtime = board->RunTimeData();
        }
        PelkoResponse::Raise(PelkoResponse::onJigsawExit, PelkoExitArgs{ExitGameReason::ReturnMenu, runtime});
    }
    if (board != nullptr) {
        // The reset comes after the events, so that their listeners still find the board as the
        // player left it.
        board->ExitAndResetData();
    }
    return true;
}

bool PelkoGameCtrl::TryAbortEnterGame() {
    // An abort is accepted only during a download whose address is known. While the configuration
    // is being requested without an address, the answer is false.
    bool accepted = enterStatus == EnterJigsawGameStepStatus::DownFromNet && recordNetUrl.has_value();
    if (recordNetUrl) {
        KavoFramWork::NetLoader::Instance()->AbortNetLoadRequest(recordNetUrl);
    }
    if (accepted) {
        // Only sets the flag; the routine sees it on its next step and ends the load through Fail,
        // so the failure events come after this call has returned.
        haveAbort = true;
    }
    return accepted;
}

}  // namespace KestinGame::Pelko
