/*
 * Keeps a picture in memory as rows from the top and passes it to the render backend. Callers
 * count y from the bottom, so the pixel accessors flip rows while the codecs, the resizer and the
 * backend get the buffer as it lies. Upload sends the data at once, whereas Apply only raises the
 * version. Giving the pixels away, writing rows straight to the backend or holding only alphas
 * turns m_Readable off, and a decoded image or a resize turns it on again.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/HeapSettings.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, std::string name)
    : Texture(std::move(name), width, height),
      m_Pixels(static_cast<std::size_t>(GetWidth()) * GetHeight(), Color32{0, 0, 0, 0}) {}

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    return Asset::Create<Texture2D>(width, height, std::move(name));
}

Texture2D* Texture2D::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    std::optional<DecodedImage> image = ImageCodec::Decode(bytes);
    return image ? FromImage(std::move(*image), std::move(name)) : nullptr;
}

Texture2D* Texture2D::FromImage(DecodedImage&& image, std::string name) {
    // Created at 0 by 0 so that no transparent buffer of the full size is filled only to be
    // replaced; SetSize then gives the real size.
    Texture2D* texture = Create(0, 0, std::move(name));
    texture->SetSize(image.width, image.height);
    texture->m_Pixels = std::move(image.pixels);
    texture->SetUseMipMap(true);
    return texture;
}

Texture2D* Texture2D::FromAlpha(DecodedAlpha&& image, std::string name) {
    Texture2D* texture = Create(0, 0, std::move(name));
    texture->SetSize(image.width, image.height);
    texture->m_Alphas = std::move(image.alphas);
    // No colour pixels back this size, so the flag must be off: SetPixel relies on it before it
    // indexes m_Pixels.
    texture->m_Readable = false;
    texture->SetAlphaOnly(true);
    return texture;
}

Texture2D* Texture2D::Reserve(int width, int height, std::string name) {
    Texture2D* texture = Create(0, 0, std::move(name));
    texture->SetSize(width, height);
    texture->SetUseMipMap(true);
    // The result is not checked: without a backend the caller still gets the texture, with its
    // size but no storage.
    texture->Upload();
    return texture;
}

bool Texture2D::WriteRows(int level, int firstRow, int rows, std::span<const std::uint8_t> bytes) {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    // A failed write returns before the flag changes, so the texture stays as readable as it was.
    if (backend == nullptr || !backend->WriteTextureRows(*this, level, firstRow, rows, bytes)) {
        return false;
    }
    m_Readable = false;
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::optional<DecodedImage> image = ImageCodec::Decode(bytes);
    if (!image) {
        return false;
    }
    AdoptImage(std::move(*image));
    return true;
}

void Texture2D::AdoptImage(DecodedImage&& image) {
    SetSize(image.width, image.height);
    m_Pixels = std::move(image.pixels);
    // Swapping with an empty vector releases the memory, where clear would keep the capacity.
    std::vector<std::uint8_t>().swap(m_Alphas);
    m_Readable = true;
    SetUseMipMap(true);
    // Comes last, so the new version stands for the complete size and pixels.
    Apply();
}

bool Texture2D::Upload() {
    IRenderBackend* backend = RenderPipeline::Get().GetBackend();
    return backend != nullptr && backend->UploadTexture(*this);
}

bool Texture2D::MakeNoLongerReadable() {
    // A texture made by FromAlpha is not readable yet may still hold alphas to hand over, so both
    // conditions are needed before there is nothing to do.
    if (!m_Readable && m_Alphas.empty()) {
        return true;
    }
    if (!Upload()) {
        return false;
    }
    // Counted before the swaps empty both vectors. A 1024 by 1024 picture at 4 bytes a pixel gives
    // 4194304.
    const std::size_t bytes = m_Pixels.size() * sizeof(Color32) + m_Alphas.size();
    std::vector<Color32>().swap(m_Pixels);
    std::vector<std::uint8_t>().swap(m_Alphas);
    HeapSettings::Freed(bytes);
    m_Readable = false;
    return true;
}

std::vector<Color32> Texture2D::TakePixelsAfterUpload() {
    // Readability is tested first, so an unreadable texture never reaches the upload.
    if (!m_Readable || !Upload()) {
        return {};
    }
    std::vector<Color32> pixels = std::move(m_Pixels);
    m_Pixels = {};
    m_Readable = false;
    return pixels;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJpeg(m_Pixels.data(), GetWidth(), GetHeight(), quality);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return ImageCodec::EncodePng(m_Pixels.data(), GetWidth(), GetHeight());
}

bool Texture2D::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<Color32> scaled(static_cast<std::size_t>(width) * height);
    if (!m_Pixels.empty()) {
        const auto* in = reinterpret_cast<const unsigned char*>(m_Pixels.data());
        auto* out = reinterpret_cast<unsigned char*>(scaled.data());
        // The zeros after the sizes are strides, meaning tightly packed rows. Of 4 channels,
        // number 3 is alpha, and with flags of 0 the colours are weighted by it, so hidden colours
        // of transparent pixels do not bleed into their neighbours. Linear colour space means the
        // values are filtered without gamma conversion.
        stbir_resize_uint8_generic(in, GetWidth(), GetHeight(), 0, out, width, height, 0, 4, 3, 0,
                                   STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
    }
    SetSize(width, height);
    m_Pixels = std::move(scaled);
    std::vector<std::uint8_t>().swap(m_Alphas);
    // The texture now has a full buffer of the new size, even if its pixels had been given away
    // before.
    m_Readable = true;
    Apply();
    return true;
}

// Clamps to the picture and flips y. In a 4 by 3 texture (1, 0) gives (3 - 1 - 0) * 4 + 1 = 9, in
// the last row in memory, and (1, 2) gives 1. The size must not be zero, or the clamp has no valid
// range.
std::size_t Texture2D::IndexOf(int x, int y) const {
    x = std::clamp(x, 0, GetWidth() - 1);
    y = std::clamp(y, 0, GetHeight() - 1);
    return static_cast<std::size_t>(GetHeight() - 1 - y) * GetWidth() + x;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    return m_Pixels.empty() ? Color32{0, 0, 0, 0} : m_Pixels[IndexOf(x, y)];
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> rows(m_Pixels.size());
    for (int y = 0; y < GetHeight(); ++y) {
        // With a height of 3, output row 0 comes from memory row 2. The cast widens before the
        // multiplication, so a large picture does not overflow int.
        auto source = m_Pixels.begin() + static_cast<std::ptrdiff_t>(GetHeight() - 1 - y) * GetWidth();
        std::copy(source, source + GetWidth(), rows.begin() + static_cast<std::ptrdiff_t>(y) * GetWidth());
    }
    return rows;
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Coordinates outside are dropped, not clamped as in GetPixel, so drawing past the border does
    // not smear onto the edge. The version stays the same, so Apply has to follow a batch of
    // writes.
    if (m_Readable && x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight()) {
        m_Pixels[IndexOf(x, y)] = color;
    }
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // Compared before the first copy, so a wrong count leaves the old pixels whole. Success does
    // not raise the version either.
    if (pixels.size() != m_Pixels.size()) {
        Log::Error("Texture2D: SetPixels32 with " + std::to_string(pixels.size()) + " pixels for " +
                   std::to_string(m_Pixels.size()));
        return false;
    }
    for (int y = 0; y < GetHeight(); ++y) {
        auto source = pixels.begin() + static_cast<std::ptrdiff_t>(y) * GetWidth();
        std::copy(source, source + GetWidth(),
                  m_Pixels.begin() + static_cast<std::ptrdiff_t>(GetHeight() - 1 - y) * GetWidth());
    }
    return true;
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // lround takes halves away from zero, so 10.5 becomes 11, and a width of 0.4 becomes 0 and
    // fails below.
    int x = static_cast<int>(std::lround(source.x));
    int y = static_cast<int>(std::lround(source.y));
    int width = static_cast<int>(std::lround(source.width));
    int height = static_cast<int>(std::lround(source.height));
    std::vector<Color32> rows;
    if (width <= 0 || height <= 0 || !RenderPipeline::Get().ReadActivePixels(x, y, width, height, rows)) {
        Log::Error("Texture2D: ReadPixels failed");
        return false;
    }
    for (int row = 0; row < height; ++row) {
        // With destY 10 and height 3, row 0 lands on 12 and row 2 on 10. SetPixel drops what falls
        // outside the texture.
        int targetY = destY + height - 1 - row;  // rows arrive from the top
        for (int column = 0; column < width; ++column) {
            SetPixel(destX + column, targetY, rows[static_cast<std::size_t>(row) * width + column]);
        }
    }
    return true;
}

}  // namespace Engine
