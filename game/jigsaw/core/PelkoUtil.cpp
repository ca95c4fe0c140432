/*
 * Provides the grid arithmetic, picture loading, coordinate conversion and record storage that the
 * board relies on. A record travels from struct to JSON to XORed bytes and is handed to
 * SaveCommitter; loading asks the committer first and the disk second, then reverses the steps.
 * The grid helpers share KGameSettings::LineCount, which GetTilesCount sets and IsEdge reads, so
 * GetTilesCount must run first for each new board size.
 */
#include "game/jigsaw/core/PelkoUtil.h"

#include <algorithm>

#include "data/manager/DataLinks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "framework/core/crypto/KeySettings.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/loading/SafeFileName.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/view/PelkoCamera.h"

namespace KestinGame::Pelko {

using KavoFramWork::Bytes;
using KavoFramWork::FileUtil;

int PelkoUtil::SideOf(PelkoMapSizeType mapSize) {
    switch (mapSize) {
        case PelkoMapSizeType::_36:
            return 6;
        case PelkoMapSizeType::_64:
            return 8;
        case PelkoMapSizeType::_100:
            return 10;
        case PelkoMapSizeType::_144:
            return 12;
        case PelkoMapSizeType::_225:
            return 15;
        case PelkoMapSizeType::_400:
            return 20;
        default:
            return 8;
    }
}

void PelkoUtil::GetTilesCount(PelkoMapSizeType mapSize, int& countX, int& countY) {
    countX = countY = SideOf(mapSize);
    // This side effect is what IsEdge depends on. Asking for the counts of another size while a
    // board is running would change the edge test for that board too.
    KGameSettings::LineCount = countX;
}

// Ids run row by row from 0. On a side of 6, id 11 is column 5, row 1 and lies on the edge, while
// id 7 is column 1, row 1 and does not. The index is not checked against the tile count.
bool PelkoUtil::IsEdge(int index) {
    int side = KGameSettings::LineCount;
    // Before a side is set there is no grid, and the remainder below would divide by zero.
    if (side <= 0) {
        return false;
    }
    int column = index % side;
    int row = index / side;
    return column == 0 || column == side - 1 || row == 0 || row == side - 1;
}

namespace {

// An id that is no safe name (it comes with the picture list) loads nothing.
Engine::Routine LoadLowPicture(std::string picNameID, std::function<void(Engine::Texture2D*)> onFinish) {
    // Stays null when the id is refused, so onFinish still runs and the caller is not left
    // waiting.
    Engine::Texture2D* texture = nullptr;
    if (KavoFramWork::SafeFileName::IsValidId(picNameID)) {
        std::shared_ptr<Engine::ResourceRequest> request =
            Engine::Resources::LoadAsync<Engine::Texture2D>(PelkoUtil::kLowPicturePath + picNameID);
        co_await request;
        texture = request->GetAsset<Engine::Texture2D>();
    }
    if (onFinish) {
        onFinish(texture);
    }
}

}  // namespace

void PelkoUtil::LoadJigsawImage_Low(Engine::Behaviour& host, const std::string& picNameID,
                                    std::function<void(Engine::Texture2D*)> onFinish) {
    // The routine takes the id and the callback by value, so both outlive this call while the
    // picture loads. Whatever the callback captures must still be valid when it runs.
    host.StartRoutine(LoadLowPicture(picNameID, std::move(onFinish)));
}

Engine::Texture2D* PelkoUtil::LoadJigsawImage_High(const std::string& picNameID) {
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(kHighPicturePath + picNameID);
    if (asset == nullptr || asset->GetBytes().empty()) {
        return nullptr;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Decode(asset->GetBytes(), picNameID);
    if (texture != nullptr) {
        // Bilinear filtering smooths the picture when it is scaled, and clamping keeps its borders
        // from blending with the opposite side.
        texture->SetFilterMode(Engine::FilterMode::Bilinear);
        texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    }
    return texture;
}

// Converts in two steps, because the point is seen by one camera and drawn by another: world to
// screen with the game camera, then screen to canvas with the UI camera.
Engine::Vector2 PelkoUtil::GameCameraWorldPosToUICameraCanvasPos(Engine::Vector3 worldPos) {
    const PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    if (camera == nullptr || camera->GetCamera() == nullptr) {
        return {worldPos.x, worldPos.y};
    }
    const Engine::Vector2 screen = KavoFramWork::StaticTool::WorldToScreen(*camera->GetCamera(), worldPos);
    return KavoFramWork::StaticTool::ScreenToCanvas(screen, KavoFramWork::GameUtil::GetUICamera());
}

void PelkoUtil::Vibrate(int level) {
    std::shared_ptr<PelkoParade::QD::IPlatformLink> platform = PelkoParade::QD::DataLinks::Platform();
    if (platform && platform->GetShakeSwitch()) {
        // Levels out of range are pulled to the nearest end: 0 vibrates at 1 and 9 at 4.
        platform->DeviceVibrate(std::clamp(level, 1, 4));
    }
}

// XOR with the same byte undoes itself, which is why DecodeBytes can call this method. With a key
// of 0x0f, 0x41 becomes 0x4e and a second pass gives 0x41 again. A record must therefore be read
// with the key it was written with.
void PelkoUtil::EncodeBytes(Bytes& bytes) {
    std::uint8_t key = KavoFramWork::KeySettings::GetHexBytes(kRecordKeySetting, kDefaultRecordKeyHex, 1)[0];
    for (std::uint8_t& byte : bytes) {
        byte ^= key;
    }
}

bool PelkoUtil::SaveRecordData(const PelkoRecordData* record, PelkoMapSizeType) {
    if (record == nullptr) {
        return false;
    }
    std::optional<std::string> path = PelkoPathDefine::GetJigsawRecordDataPath(record->picNameID);
    if (!path) {
        Engine::Log::Error("JigsawUtil: SaveRecordData() error! errorMsg = no file for the picture id");
        return false;
    }
    std::string text = KavoFramWork::JsonHelper::ToJson(*record);
    Bytes bytes(text.begin(), text.end());
    EncodeBytes(bytes);
    // The bytes are only queued here, so a true result means accepted for the next commit, not
    // written to disk.
    KavoFramWork::SaveCommitter::Put(*path, std::string(bytes.begin(), bytes.end()));
    return true;
}

std::unique_ptr<PelkoRecordData> PelkoUtil::LoadRecordData(const std::string& picNameID,
                                                           PelkoMapSizeType mapSizeType) {
    // Tested before any path is built, so a guide puzzle neither reads the player's saved progress
    // nor goes through the size check below.
    if (KGameSettings::jigsawEnterParam != PelkoEnterParam::Normal) {
        return GuideRecord(picNameID);
    }
    std::optional<std::string> path = PelkoPathDefine::GetJigsawRecordDataPath(picNameID);
    if (!path) {
        return nullptr;
    }
    std::unique_ptr<PelkoRecordData> record;
    KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Get();
    // Two levels of optional: the outer one tells whether a change to this path is waiting, the
    // inner one holds the new content, or nothing when the change is a deletion.
    std::optional<std::optional<std::string>> pending = committer ? committer->Peek(*path) : std::nullopt;
    if (pending) {
        // Saved a moment ago and not yet on disk.
        if (!*pending) {
            // A waiting deletion must win over the old file still on disk, or the deleted progress
            // would come back.
            return nullptr;
        }
        record = DecodeRecord(Bytes(pending->value().begin(), pending->value().end()));
    } else if (FileUtil::Exists(*path)) {
        record = ReadRecordFile(*path);
    }
    // The file name carries no grid size, so the size is compared here. A 36-tile record asked for
    // as 64 gives null and its file stays, until a save of the same picture replaces it.
    if (record && record->mapSize != static_cast<int>(mapSizeType)) {
        return nullptr;
    }
    return record;
}

std::unique_ptr<PelkoRecordData> PelkoUtil::ReadRecordFile(const std::string& path) {
    std::optional<Bytes> bytes = FileUtil::ReadAllBytes(path);
    if (!bytes) {
        Engine::Log::Error("JigsawUtil: LoadRecordData() error! picNameID = " + path +
                           ", errorMsg = the file could not be read");
        return nullptr;
    }
    // Noted before the bytes are moved into DecodeRecord, because the vector cannot be relied on
    // for its size afterwards.
    const bool empty = bytes->empty();
    std::unique_ptr<PelkoRecordData> record = empty ? nullptr : DecodeRecord(std::move(*bytes));
    if (!record) {
        KavoFramWork::SaveFile::MoveAside(path, empty ? "it is empty" : "its record does not read");
    }
    return record;
}

// Takes its own copy of the bytes, since decoding overwrites them in place.
std::unique_ptr<PelkoRecordData> PelkoUtil::DecodeRecord(Bytes bytes) {
    DecodeBytes(bytes);
    return KavoFramWork::JsonHelper::ToObjectLogged<PelkoRecordData>(std::string(bytes.begin(), bytes.end()));
}

std::unique_ptr<PelkoRecordData> PelkoUtil::GuideRecord(const std::string& picNameID) {
    auto record = std::make_unique<PelkoRecordData>();
    record->picNameID = picNameID;
    record->mapSize = static_cast<int>(PelkoMapSizeType::_36);
    for (int id = 0; id < 36; ++id) {
        // These are the top-left ids of the 6 by 6 grid in index order: 0 is the corner, 1 its
        // neighbour in the row and 6 its neighbour in the column. They go to the tray and the
        // other 33 count as completed, with no loose tiles.
        if (id == 0 || id == 1 || id == 6) {
            record->uiTileArray.push_back(id);
        } else {
            record->finishedTiles.push_back(id);
        }
    }
    return record;
}

void PelkoUtil::DeleteRecordData(const std::string& picNameID, PelkoMapSizeType) {
    if (picNameID.empty()) {
        return;
    }
    if (std::optional<std::string> path = PelkoPathDefine::GetJigsawRecordDataPath(picNameID)) {
        // An empty value stands for deletion, and LoadRecordData reads it that way while it is
        // still pending.
        KavoFramWork::SaveCommitter::Put(*path, std::nullopt);
    }
}

}  // namespace KestinGame::Pelko
