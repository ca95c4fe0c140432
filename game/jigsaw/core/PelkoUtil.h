#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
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

    // The grid side of a size (8 for a size outside the six).
    static int SideOf(PelkoMapSizeType mapSize);
    // Both counts are the side of the size; KGameSettings::LineCount takes it too.
    static void GetTilesCount(PelkoMapSizeType mapSize, int& countX, int& countY);
    // Whether the tile id lies on the edge of the current grid (KGameSettings::LineCount).
    static bool IsEdge(int index);

    // XOR every byte with the record key, in place.
    static void EncodeBytes(KavoFramWork::Bytes& bytes);
    static void DecodeBytes(KavoFramWork::Bytes& bytes) { EncodeBytes(bytes); }

    // Writes the record file of record.picNameID atomically; false (logged) when it could not be
    // written. The size is not used: one file per picture.
    static bool SaveRecordData(const PelkoRecordData* record, PelkoMapSizeType mapSizeType);
    // The picture's record of that size; null when there is none, it does not read or it is of
    // another size. Outside the normal entry it is the fixed guide record.
    static std::unique_ptr<PelkoRecordData> LoadRecordData(const std::string& picNameID,
                                                           PelkoMapSizeType mapSizeType);
    // Deletes the picture's record file when it exists; nothing for an empty id.
    static void DeleteRecordData(const std::string& picNameID, PelkoMapSizeType mapSizeType);

    // Loads the built-in low picture of the id in a routine on the host, then calls back with a new
    // texture the caller owns, or null when there is none (or the id is no safe name).
    static void LoadJigsawImage_Low(Engine::Behaviour& host, const std::string& picNameID,
                                    std::function<void(Engine::Texture2D*)> callback);

private:
    static std::unique_ptr<PelkoRecordData> GuideRecord(const std::string& picNameID);
    static std::unique_ptr<PelkoRecordData> ReadRecordFile(const std::string& path);
};

}  // namespace KestinGame::Pelko
