#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

struct DecodedAlpha;
struct DecodedImage;

// A texture whose RGBA pixels live in memory; the renderer uploads them when they were applied.
// Pixel coordinates have their origin at the bottom-left, as texture coordinates do.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height, std::string name = {});

    // Makes a texture of the size, every pixel transparent black.
    static Texture2D* Create(int width, int height, std::string name = {});
    // Decodes PNG or JPEG bytes into a new texture; null (logged) when they do not decode.
    static Texture2D* Decode(std::span<const std::uint8_t> bytes, std::string name = {});
    // Makes a texture that takes over the pixels of an image decoded earlier (on any thread).
    static Texture2D* FromImage(DecodedImage&& image, std::string name = {});
    // Makes a texture of the size without pixels, to be drawn with its smaller levels, and has the
    // renderer (when one runs) make its storage now: while the pixels decode elsewhere, so that
    // AdoptImage's upload later only copies them in.
    static Texture2D* Reserve(int width, int height, std::string name = {});
    // Makes an alpha-only texture (white at each alpha, see Texture::SetAlphaOnly) that takes over
    // decoded alphas. Only the renderer reads it: it is not readable, and the alphas go to the
    // renderer at the first draw or at MakeNoLongerReadable.
    static Texture2D* FromAlpha(DecodedAlpha&& image, std::string name = {});

    // Writes rows (from the top, packed) of one level of a texture made by Reserve straight to the
    // renderer's storage (see IRenderBackend::WriteTextureRows): the texture keeps no pixels and
    // is not readable from then. False when no renderer holds that storage.
    bool WriteRows(int level, int firstRow, int rows, std::span<const std::uint8_t> bytes);
    // Replaces size and pixels with the decoded image; false (nothing changed) when it fails.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // Replaces size and pixels with those of an image decoded earlier (on any thread).
    void AdoptImage(DecodedImage&& image);
    // The pixels as JPEG of a quality of 1..100; empty on failure.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    // The pixels as PNG; empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Scales the picture to the new size with bilinear filtering; false for an empty size.
    bool Resize(int width, int height);

    // The pixel at (x, y), clamped to the edges.
    Color32 GetPixel(int x, int y) const;
    // Every pixel, row by row from the bottom.
    std::vector<Color32> GetPixels32() const;
    void SetPixel(int x, int y, Color32 color);
    // Sets every pixel, row by row from the bottom; false when the count does not match.
    bool SetPixels32(std::span<const Color32> pixels);
    // Marks the pixels for upload before the next draw.
    void Apply() { ++m_Version; }
    // Hands the pixels to the renderer now and frees the texture's own copy, for a texture no
    // code reads again (a large one held only to be drawn): its size stays, reads answer nothing
    // and pixel writes are ignored until LoadImage or Resize gives it pixels again. False, the
    // pixels kept, when no renderer can take them.
    bool MakeNoLongerReadable();
    // As MakeNoLongerReadable, but the texture's own copy of the pixels goes to the caller instead
    // of being freed; empty, the texture unchanged, when it is not readable or no renderer can
    // take the pixels.
    std::vector<Color32> TakePixelsAfterUpload();
    bool IsReadable() const { return m_Readable; }
    // Copies a rectangle of the active render texture (the screen when none) to (destX, destY).
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Rows from the top, as the codecs and the renderer keep them.
    std::span<const Color32> GetRawPixels() const { return m_Pixels; }
    std::span<Color32> GetRawPixels() { return m_Pixels; }
    // The alphas of a texture made FromAlpha until the renderer has taken them; empty otherwise.
    std::span<const std::uint8_t> GetRawAlphas() const { return m_Alphas; }
    // Changes with every Apply, load and resize.
    std::uint64_t GetVersion() const { return m_Version; }

private:
    std::size_t IndexOf(int x, int y) const;
    bool Upload();

    std::vector<Color32> m_Pixels;
    std::vector<std::uint8_t> m_Alphas;
    std::uint64_t m_Version = 1;
    bool m_Readable = true;
};

}  // namespace Engine
