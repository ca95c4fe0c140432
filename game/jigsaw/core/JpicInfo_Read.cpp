/*
 * Turns the bytes of a picture payload into a header and a texture. TryRead runs Parse and logs
 * the reason when it fails. Parse cuts the bytes into two parts with the cursor, checks the header
 * and its version, and only then decodes the image, so a refused header costs no decode. The
 * texture and the image view are stored last, once nothing more can fail.
 */
#include "game/jigsaw/core/JpicInfo_Read.h"

#include <cstring>
#include <span>

#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/JpegTranscoder.h"
#include "engine/render/TextureStream.h"
#include "game/jigsaw/core/KGameSettings.h"

namespace KestinGame::Pelko {

namespace {

// Reads the payload's two length-prefixed parts in order.
class PayloadCursor {
public:
    explicit PayloadCursor(const KavoFramWork::Bytes& bytes) : m_Bytes(bytes) {}

    // The next part; false with the reason when its length is cut, negative or beyond the bytes.
    bool NextPart(std::span<const std::uint8_t>& part, std::string& error) {
        // m_Offset never passes the size, so this unsigned subtraction cannot wrap.
        if (m_Bytes.size() - m_Offset < 4) {
            error = "the payload ends inside a length field";
            return false;
        }
        std::uint32_t raw = 0;
        // Folds the bytes from the last to the first: 05 01 00 00 gives 0x0105, or 261, whatever
        // the machine's own byte order.
        for (int i = 3; i >= 0; --i) {
            raw = (raw << 8) | m_Bytes[m_Offset + static_cast<std::size_t>(i)];
        }
        m_Offset += 4;
        auto length = static_cast<std::int32_t>(raw);
        // Comparing with the bytes left, not adding to the offset, avoids overflow. A length of 0
        // passes and gives an empty part.
        if (length < 0 || static_cast<std::size_t>(length) > m_Bytes.size() - m_Offset) {
            error = "a length of " + std::to_string(length) + " does not fit the payload";
            return false;
        }
        part = std::span<const std::uint8_t>(m_Bytes).subspan(m_Offset, static_cast<std::size_t>(length));
        m_Offset += static_cast<std::size_t>(length);
        return true;
    }

private:
    // Held by reference: the bytes must outlive the cursor and the spans it hands out.
    const KavoFramWork::Bytes& m_Bytes;
    std::size_t m_Offset = 0;
};

// The picture decoded on a worker while its texture's GPU storage is made here: the decode and
// the driver's clearing of that storage take about as long each. A JPEG goes to the storage band
// by band, without its whole pixels in memory.
Engine::Texture2D* DecodeBesideStorage(std::span<const std::uint8_t> image, const std::string& name) {
    if (Engine::JpegTranscoder::IsJpeg(image)) {
        return Engine::TextureStream::DecodeJpeg(image, name);
    }
    // Storage must be sized before the pixels exist, so the dimensions are read on their own
    // first.
    std::optional<Engine::Vector2Int> size = Engine::ImageCodec::DecodeSize(image);
    if (!size) {
        return Engine::Texture2D::Decode(image, name);  // which logs why it cannot
    }
    std::optional<Engine::DecodedImage> decoded;
    Engine::Texture2D* texture = nullptr;
    // Each lambda writes its own local and both are read right after, so this call must return
    // only once both have finished.
    Engine::ThreadPool::Shared().RunBeside(
        [&] { decoded = Engine::ImageCodec::Decode(image); },
        [&] { texture = Engine::Texture2D::Reserve(size->x, size->y, name); });
    // The storage was reserved whether or not the decode worked, so it is given up here.
    if (!decoded) {
        Engine::Object::DestroyImmediate(texture);
        return nullptr;
    }
    texture->AdoptImage(std::move(*decoded));
    return texture;
}

}  // namespace

bool JpicInfo_Read::TryRead(const KavoFramWork::Bytes& bytes, const std::string& picName,
                            JpicInfo_Read& result) {
    if (bytes.empty()) {
        return false;
    }
    std::string error;
    if (Parse(bytes, picName, result, error)) {
        return true;
    }
    // Parse stores a texture only when about to succeed, so one found here was already in the
    // result before the call.
    if (Engine::Texture2D* texture = result.resultTex2D.Get()) {
        Engine::Object::DestroyImmediate(texture);
    }
    Engine::Log::Error(picName + " bin 解析失败 info: " + error);
    return false;
}

bool JpicInfo_Read::Parse(const KavoFramWork::Bytes& bytes, const std::string& picName, JpicInfo_Read& result,
                          std::string& error) {
    PayloadCursor cursor(bytes);
    std::span<const std::uint8_t> header;
    std::span<const std::uint8_t> image;
    // Both parts must fit before either is examined. A 20-byte header and a 1000-byte image put
    // the second length at offset 24 and the image at 28, needing 1028 bytes.
    if (!cursor.NextPart(header, error) || !cursor.NextPart(image, error)) {
        return false;
    }
    std::string text(header.begin(), header.end());
    if (text.empty()) {
        error = "json Info serialize error";
        return false;
    }
    KavoFramWork::JsonData json = KavoFramWork::JsonData::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the header is not JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "json Info serialize error";
        return false;
    }
    // This writes straight into the result, so the version and tray orders may have changed even
    // when TryRead returns false.
    if (!result.Read(json, error)) {
        return false;
    }
    if (result.version == 1) {
        Engine::Log::Error("图片 " + picName + " 使用了不支持的图片解析模式 v1");
        error = "version 1 is not read";
        return false;
    }
    if (result.version != KGameSettings::binCreateVersion) {
        error = "version " + std::to_string(result.version) + " is not read";
        return false;
    }
    Engine::Texture2D* texture = DecodeBesideStorage(image, picName);
    if (texture == nullptr) {
        error = "the image does not decode";
        return false;
    }
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    result.resultTex2D = texture;
    result.encodedImage = image;
    return true;
}

}  // namespace KestinGame::Pelko
