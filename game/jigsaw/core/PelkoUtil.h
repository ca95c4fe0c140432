#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "game/jigsaw/core/PelkoRecordData.h"

namespace KestinGame::Pelko {

// Grid arithmetic and the record file of a picture: the record's JSON in UTF-8 with every byte
// XORed with one key byte (obfuscation, not protection; the byte is the setting
// "record-xor-key", hex).
class PelkoUtil {
public:
    static constexpr const char* kRecordKeySetting = "record-xor-key";
    static constexpr const char* kDefaultRecordKeyHex = "a7";
    static constexpr const char* kHighPicturePath = "Vardune/Pictures/high_raw/";
    static constexpr const char* kLowPicturePath = "Vardune/Pictures/low/";

    // The grid side of a size (8 for a size outside the six).
    static int SideOf(PelkoMapSizeType mapSize);
    // Both counts are the side of the size; KGameSettings::LineCount takes it too.
    static void GetTilesCount(PelkoMapSizeType mapSize, int& countX, int& countY);
    // Whether the tile id lies on the edge of the current grid (KGameSettings::LineCount).
    static bool IsEdge(int index);

    // Loads the built-in low picture of the id in a routine on the host, then calls onFinish with
    // it, or with null when the picture is not built in. Nothing is called once the host is gone.
    static void LoadJigsawImage_Low(Engine::Behaviour& host, const std::string& picNameID,
                                    std::function<void(Engine::Texture2D*)> onFinish);
    // The built-in high picture of the id decoded into a new texture the caller owns; null when the
    // picture is not built in or does not decode.
    static Engine::Texture2D* LoadJigsawImage_High(const std::string& picNameID);
    // A world point seen by the game camera as a point of the UI's root canvas; without the game
    // camera its x and y.
    static Engine::Vector2 GameCameraWorldPosToUICameraCanvasPos(Engine::Vector3 worldPos);
    // Vibrates the device at the level (1 to 4) when the player's vibration switch is on.
    static void Vibrate(int level);

    // XOR every byte with the record key, in place.
    static void EncodeBytes(KavoFramWork::Bytes& bytes);
    static void DecodeBytes(KavoFramWork::Bytes& bytes) { EncodeBytes(bytes); }

    // Puts the record file of record.picNameID into the save committer's next commit; false
    // (logged) for a picture id that names no file. The size is not used: one file per picture.
    static bool SaveRecordData(const PelkoRecordData* record, PelkoMapSizeType mapSizeType);
    // The picture's record of that size, as saved last (pending or on disk); null when there is
    // none, it does not read (the file is moved aside) or it is of another size. Outside the
    // normal entry it is the fixed guide record.
    static std::unique_ptr<PelkoRecordData> LoadRecordData(const std::string& picNameID,
                                                           PelkoMapSizeType mapSizeType);
    // Puts the deletion of the picture's record file into the next commit; nothing for an empty id.
    static void DeleteRecordData(const std::string& picNameID, PelkoMapSizeType mapSizeType);

private:
    static std::unique_ptr<PelkoRecordData> GuideRecord(const std::string& picNameID);
    static std::unique_ptr<PelkoRecordData> ReadRecordFile(const std::string& path);
    static std::unique_ptr<PelkoRecordData> DecodeRecord(KavoFramWork::Bytes bytes);
};

}  // namespace KestinGame::Pelko
