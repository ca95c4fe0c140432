#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "game/jigsaw/core/JpicInfo.h"

namespace KestinGame::Pelko {

// A picture-file payload read back: the header and the decoded picture. Layout, integers
// little-endian: int32 N, N bytes of UTF-8 JSON header, int32 M, M bytes of PNG or JPEG; bytes
// after the image are ignored.
struct JpicInfo_Read : JpicInfo {
    // The picture; the reader's caller owns it.
    Engine::Ref<Engine::Texture2D> resultTex2D;
    // The picture as the payload encodes it: within the bytes read, valid while they live.
    std::span<const std::uint8_t> encodedImage;

    // Reads a payload; false (logged with the picture id) for a payload that is cut short or
    // meaningless, a version other than the one the game reads, or an image that does not decode.
    static bool TryRead(const KavoFramWork::Bytes& bytes, const std::string& picName, JpicInfo_Read& result);

private:
    static bool Parse(const KavoFramWork::Bytes& bytes, const std::string& picName, JpicInfo_Read& result,
                      std::string& error);
};

}  // namespace KestinGame::Pelko
