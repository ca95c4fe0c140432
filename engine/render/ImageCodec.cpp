/*
 * Turns PNG and JPEG bytes into RGBA or alpha-only pixels and back, and resizes pixels on the CPU.
 * The first bytes of the data pick the decoder: libspng for PNG, TurboJPEG for JPEG. Each decoding
 * path reads the header and refuses a side outside 1..kMaxSide before it allocates pixels, which
 * bounds the buffer. Alpha decoding tries the indexed form that EncodeAlphaPng writes first and
 * falls back to a full decode. Nothing is kept between calls: each encode or decode makes its own
 * library handle, which a smart pointer frees on every way out.
 */
#include "engine/render/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/MipChain.h"

namespace Engine {

namespace {

// Only the first four of the signature's eight bytes are compared here; libspng checks the whole
// signature when it reads the header.
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
// The start-of-image marker that opens a JPEG stream.
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8};

// tjDestroy takes compressor and decompressor handles alike, so the JPEG decoders and EncodeJpeg
// share this deleter. unique_ptr does not call it for a null handle.
struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

struct SpngDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngDeleter>;

// The length is compared first, so data shorter than the prefix, empty data included, gives false
// without a read past its end.
bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The smallest of the decoder's scales of the size whose sides stay at least the wanted ones; the
// size itself when none is smaller.
Vector2Int ScaledAtLeast(int width, int height, Vector2Int wanted) {
    // TurboJPEG owns the table of factors, so there is nothing to free here.
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    Vector2Int best{width, height};
    // A null table skips the loop and leaves the full size as the answer.
    for (int i = 0; factors != nullptr && i < count; ++i) {
        const int scaledWidth = TJSCALED(width, factors[i]);
        const int scaledHeight = TJSCALED(height, factors[i]);
        // Both sides must reach the wanted size, and a narrower candidate replaces the best so
        // far; comparing widths is enough because one factor scales both sides. For 1000 x 800
        // with 300 x 300 wanted, 3/8 gives 375 x 300 and wins, while 1/4 gives 250 x 200 and is
        // too small. Factors above 1 never pass, since the search starts from the full width.
        if (scaledWidth >= wanted.x && scaledHeight >= wanted.y && scaledWidth < best.x) {
            best = {scaledWidth, scaledHeight};
        }
    }
    return best;
}

}  // namespace

// Takes 64-bit sides so that the unsigned 32-bit values of a PNG header arrive unchanged, not
// wrapped to negative numbers. A side of exactly kMaxSide is allowed.
bool ImageCodec::IsSizeAllowed(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("ImageCodec: image of " + std::to_string(width) + " x " + std::to_string(height) +
                   " refused (at most " + std::to_string(kMaxSide) + " on a side)");
        return false;
    }
    return true;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return DecodePng(bytes);
    }
    if (StartsWith(bytes, kJpegSignature)) {
        // Without a wanted size the JPEG comes out at its full size.
        return DecodeJpeg(bytes, std::nullopt);
    }
    Log::Error("ImageCodec: data is neither PNG nor JPEG (" + std::to_string(bytes.size()) + " bytes)");
    return std::nullopt;
}

std::optional<Vector2Int> ImageCodec::DecodeSize(std::span<const std::uint8_t> bytes) {
    Vector2Int size;
    if (StartsWith(bytes, kPngSignature)) {
        SpngContext context(spng_ctx_new(0));
        spng_ihdr header{};
        // libspng reads from the caller's bytes and does not copy them, so they must stay valid
        // until the context is done with. Its calls return 0 for success.
        if (!context || spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
            spng_get_ihdr(context.get(), &header) != 0) {
            return std::nullopt;
        }
        size = {static_cast<int>(header.width), static_cast<int>(header.height)};
    } else if (StartsWith(bytes, kJpegSignature)) {
        TjHandle handle(tjInitDecompress());
        int subsampling = 0;
        int colorspace = 0;
        // The call takes a non-const pointer but only reads the data. It writes the picture's
        // unscaled size straight into size.
        if (!handle || tjDecompressHeader3(handle.get(), const_cast<unsigned char*>(bytes.data()),
                                           static_cast<unsigned long>(bytes.size()), &size.x, &size.y,
                                           &subsampling, &colorspace) != 0) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    // The same limits as IsSizeAllowed, repeated here because that one logs and this method must
    // stay quiet.
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxSide || size.y > kMaxSide) {
        return std::nullopt;
    }
    return size;
}

std::optional<DecodedAlpha> ImageCodec::DecodeAlpha(std::span<const std::uint8_t> bytes) {
    // An empty result only means that the short way does not apply or failed; the full decode
    // below then gives the answer and logs any error.
    if (std::optional<DecodedAlpha> indexed = DecodeIndexedAlpha(bytes)) {
        return indexed;
    }
    std::optional<DecodedImage> image = Decode(bytes);
    if (!image) {
        return std::nullopt;
    }
    // One byte per pixel, in the same row order, so alphas[i] belongs to pixels[i].
    DecodedAlpha alpha{image->width, image->height, std::vector<std::uint8_t>(image->pixels.size())};
    std::transform(image->pixels.begin(), image->pixels.end(), alpha.alphas.begin(),
                   [](Color32 pixel) { return pixel.a; });
    return alpha;
}

// Empty, without a log, for anything but a readable 8-bit indexed PNG of an allowed size: the
// caller then decodes it whole, which tells why it failed.
std::optional<DecodedAlpha> ImageCodec::DecodeIndexedAlpha(std::span<const std::uint8_t> bytes) {
    if (!StartsWith(bytes, kPngSignature)) {
        return std::nullopt;
    }
    SpngContext context(spng_ctx_new(0));
    spng_ihdr header{};
    // The order matters: the header's fields are looked at only after the calls that fill them
    // have succeeded. The depth must be 8 because the decode below relies on one whole byte per
    // pixel.
    if (!context || spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0 || header.color_type != SPNG_COLOR_TYPE_INDEXED ||
        header.bit_depth != 8 || header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide) {
        return std::nullopt;
    }
    // An index without an entry in the transparency chunk is opaque.
    std::array<std::uint8_t, 256> alphaOf{};
    // Opaque is the starting value because a PNG may list fewer alphas than palette entries, or
    // none at all. With the entries {0, 128}, index 1 gives 128 and index 2 gives 255.
    alphaOf.fill(255);
    spng_trns transparency{};
    // A failure here includes a PNG without the chunk, which is no error: every index then stays
    // opaque.
    if (spng_get_trns(context.get(), &transparency) == 0) {
        std::copy_n(transparency.type3_alpha, std::min<std::uint32_t>(transparency.n_type3_entries, 256),
                    alphaOf.begin());
    }
    DecodedAlpha image{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    image.alphas.resize(static_cast<std::size_t>(image.width) * image.height);
    // SPNG_FMT_PNG keeps the file's own format, so the bytes written are palette indices, not
    // alphas yet. The buffer of width x height bytes is exactly what an 8-bit indexed image needs.
    if (spng_decode_image(context.get(), image.alphas.data(), image.alphas.size(), SPNG_FMT_PNG, 0) != 0) {
        return std::nullopt;
    }
    // Checks whether the table maps every index to itself, as it does for PNGs from
    // EncodeAlphaPng. The pass over all the pixels can then be skipped without changing the
    // result.
    bool identity = true;
    for (int i = 0; i < 256; ++i) {
        identity = identity && alphaOf[static_cast<std::size_t>(i)] == i;
    }
    if (!identity) {  // a mask's palette is its alphas in order: its indices are its alphas
        for (std::uint8_t& value : image.alphas) {
            value = alphaOf[value];
        }
    }
    return image;
}

std::optional<DecodedImage> ImageCodec::Decode(std::span<const std::uint8_t> bytes, int atLeast) {
    // A PNG ignores the wanted size and decodes whole, as does data of neither kind, which Decode
    // then refuses with a log.
    return atLeast > 0 && StartsWith(bytes, kJpegSignature) ? DecodeJpeg(bytes, Vector2Int{atLeast, atLeast})
                                                            : Decode(bytes);
}

std::optional<DecodedImage> ImageCodec::DecodeJpegAtLeast(std::span<const std::uint8_t> bytes, int width,
                                                          int height) {
    if (!StartsWith(bytes, kJpegSignature)) {
        Log::Error("ImageCodec: data is not JPEG (" + std::to_string(bytes.size()) + " bytes)");
        return std::nullopt;
    }
    return DecodeJpeg(bytes, Vector2Int{width, height});
}

std::optional<DecodedImage> ImageCodec::DecodeJpeg(std::span<const std::uint8_t> bytes,
                                                   std::optional<Vector2Int> atLeast) {
    TjHandle handle(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    // The casts only suit TurboJPEG's parameter types; the caller's bytes are not written.
    auto* data = const_cast<unsigned char*>(bytes.data());
    auto size = static_cast<unsigned long>(bytes.size());
    if (!handle ||
        tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) {
        Log::Error(std::string("ImageCodec: JPEG header unreadable: ") + tjGetErrorStr2(handle.get()));
        return std::nullopt;
    }
    // The limit is held against the full size, before scaling: a JPEG 5000 pixels wide is refused
    // even if a scale would bring it under 4096.
    if (!IsSizeAllowed(width, height)) {
        return std::nullopt;
    }
    if (atLeast) {
        // tjDecompress2 chooses the largest scale that fits the size it is given. As this size
        // comes from its own table of factors, the picture fills the buffer exactly; any other
        // size could leave part of it unwritten.
        const Vector2Int scaled = ScaledAtLeast(width, height, *atLeast);
        width = scaled.x;
        height = scaled.y;
    }
    DecodedImage image{width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height)};
    // The decoder writes R, G, B, A bytes directly into the pixels, so Color32 must stay four
    // bytes in that order.
    auto* out = reinterpret_cast<unsigned char*>(image.pixels.data());
    // A nonzero result alone is not enough to give up: TurboJPEG also reports warnings that way,
    // for example for a truncated file, and the picture decoded so far is then kept. The pitch of
    // 0 means tightly packed rows.
    if (tjDecompress2(handle.get(), data, size, out, width, 0, height, TJPF_RGBA, TJFLAG_FASTDCT) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL) {
        Log::Error(std::string("ImageCodec: JPEG damaged: ") + tjGetErrorStr2(handle.get()));
        return std::nullopt;
    }
    return image;
}

std::optional<DecodedImage> ImageCodec::DecodePng(std::span<const std::uint8_t> bytes) {
    SpngContext context(spng_ctx_new(0));
    spng_ihdr header{};
    // A context that could not be made is turned into libspng's out-of-memory code, so the check
    // below handles and logs both failures.
    int error = context ? spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) : SPNG_EMEM;
    if (error == 0) {
        error = spng_get_ihdr(context.get(), &header);
    }
    if (error != 0) {
        Log::Error(std::string("ImageCodec: PNG header unreadable: ") + spng_strerror(error));
        return std::nullopt;
    }
    if (!IsSizeAllowed(header.width, header.height)) {
        return std::nullopt;
    }
    DecodedImage image{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // The format makes libspng convert every kind of PNG to 8-bit RGBA, and the flag applies the
    // transparency chunk; without it an indexed mask would come out opaque. The length is in
    // bytes, not pixels.
    error = spng_decode_image(context.get(), image.pixels.data(), image.pixels.size() * sizeof(Color32),
                              SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (error != 0) {
        Log::Error(std::string("ImageCodec: PNG damaged: ") + spng_strerror(error));
        return std::nullopt;
    }
    return image;
}

std::vector<Color32> ImageCodec::Scale(std::span<const Color32> pixels, int width, int height, int toWidth,
                                       int toHeight) {
    // A span longer than needed is accepted; only the first width x height pixels are used.
    if (width <= 0 || height <= 0 || toWidth <= 0 || toHeight <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * height) {
        return {};
    }
    // Halved while both sides stay at least twice the size, then sampled bilinearly: as a renderer
    // draws a texture smaller with its smaller levels.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                        pixels.size_bytes());
    // Owns the pixels that bytes points to once a halving has run, so it must live until the
    // sampling is over.
    MipChain::Level level;
    // For 1000 x 1000 to 300 x 300, one halving gives 500 x 500; a second would need 600, so the
    // loop stops and the rest is bilinear. Both sides must qualify: 1000 x 400 to 300 x 300 is not
    // halved at all.
    while (width >= 2 * toWidth && height >= 2 * toHeight) {
        // Halve reads through bytes, possibly from the old level, and returns before the
        // assignment replaces that level. Until bytes is set again below it must not be read.
        level = MipChain::Halve(bytes, width, height, 4);
        width = level.width;
        height = level.height;
        bytes = level.bytes;
    }
    std::vector<Color32> scaled(static_cast<std::size_t>(toWidth) * toHeight);
    auto* out = reinterpret_cast<std::uint8_t*>(scaled.data());
    // The two source pixels around a target pixel's centre along one side, and the weight of the second.
    auto around = [](int at, int from, int to, int& low, int& high) {
        // Pixel centres are matched, hence the two halves. From 3 pixels to 2, target 0 lands at
        // 0.25 (pixels 0 and 1, weight 0.25) and target 1 at 1.75 (pixels 1 and 2, weight 0.75).
        // The clamp keeps edge pixels inside: from 2 to 4, target 0 would land at -0.25 and is
        // held at 0.
        float position = std::clamp(
            (static_cast<float>(at) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f, 0.0f,
            static_cast<float>(from - 1));
        low = static_cast<int>(position);
        // On the last pixel low and high are the same, so there is no read beyond the side.
        high = std::min(low + 1, from - 1);
        return position - static_cast<float>(low);
    };
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < toHeight; ++y) {
        int top = 0;
        int bottom = 0;
        // The row pair and its weight depend on y alone and are found once per row.
        float down = around(y, height, toHeight, top, bottom);
        for (int x = 0; x < toWidth; ++x) {
            int left = 0;
            int right = 0;
            float across = around(x, width, toWidth, left, right);
            const std::uint8_t* upperLeft =
                bytes.data() + top * rowBytes + static_cast<std::size_t>(left) * 4;
            const std::uint8_t* upperRight =
                bytes.data() + top * rowBytes + static_cast<std::size_t>(right) * 4;
            const std::uint8_t* lowerLeft =
                bytes.data() + bottom * rowBytes + static_cast<std::size_t>(left) * 4;
            const std::uint8_t* lowerRight =
                bytes.data() + bottom * rowBytes + static_cast<std::size_t>(right) * 4;
            // Blends along the two rows first, then between them, for each channel on its own;
            // colour is not weighted by alpha.
            for (int c = 0; c < 4; ++c) {
                float upper = upperLeft[c] + (upperRight[c] - upperLeft[c]) * across;
                float lower = lowerLeft[c] + (lowerRight[c] - lowerLeft[c]) * across;
                *out++ = static_cast<std::uint8_t>(std::lround(upper + (lower - upper) * down));
            }
        }
    }
    return scaled;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Color32* pixels, int width, int height, int quality) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    TjHandle handle(tjInitCompress());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(pixels);
    // With a null buffer and a size of 0 TurboJPEG allocates the output itself. JPEG has no alpha,
    // so the fourth byte of each pixel is dropped. A quality outside 1..100 is clamped, not
    // refused.
    int result = handle ? tjCompress2(handle.get(), in, width, 0, height, TJPF_RGBA, &buffer, &size,
                                      TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_FASTDCT)
                        : -1;
    std::vector<std::uint8_t> bytes;
    if (result == 0) {
        bytes.assign(buffer, buffer + size);
    } else {
        Log::Error(std::string("ImageCodec: JPEG encoding failed: ") + tjGetErrorStr2(handle.get()));
    }
    // The buffer belongs to TurboJPEG's allocator and is freed on failure too; the bytes were
    // copied out before.
    tjFree(buffer);
    return bytes;
}

namespace {

// A PNG of the header's kind from the rows, with the palette and its alphas when given.
std::vector<std::uint8_t> EncodeSpng(spng_ihdr header, const void* data, std::size_t length,
                                     spng_plte* palette, spng_trns* transparency) {
    SpngContext context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) {
        return {};
    }
    // Must be set before encoding starts, since the finished PNG is fetched from libspng's
    // internal buffer below.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(context.get(), &header);
    if (palette != nullptr) {
        spng_set_plte(context.get(), palette);
    }
    if (transparency != nullptr) {
        spng_set_trns(context.get(), transparency);
    }
    // SPNG_FMT_PNG says the data already has the header's format, so length must match it: four
    // bytes a pixel for RGBA, one for indexed.
    int error = spng_encode_image(context.get(), data, length, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0) {
        Log::Error(std::string("ImageCodec: PNG encoding failed: ") + spng_strerror(error));
        return {};
    }
    std::size_t size = 0;
    // Fetching the buffer hands its ownership to the caller, and the context no longer frees it.
    void* buffer = spng_get_png_buffer(context.get(), &size, &error);
    std::vector<std::uint8_t> bytes;
    if (buffer != nullptr) {
        const auto* begin = static_cast<const std::uint8_t*>(buffer);
        bytes.assign(begin, begin + size);
        // Plain free matches because the context was made with libspng's default allocator.
        free(buffer);
    }
    return bytes;
}

// The fields left at zero select the standard compression and filter methods and no interlacing.
spng_ihdr Header(int width, int height, std::uint8_t colorType) {
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = colorType;
    return header;
}

}  // namespace

std::vector<std::uint8_t> ImageCodec::EncodePng(const Color32* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    // Widened before multiplying, so the product is not computed in int.
    std::size_t length = static_cast<std::size_t>(width) * height * sizeof(Color32);
    return EncodeSpng(Header(width, height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), pixels, length, nullptr,
                      nullptr);
}

std::vector<std::uint8_t> ImageCodec::EncodeAlphaPng(const Color32* pixels, int width, int height) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    std::size_t count = static_cast<std::size_t>(width) * height;
    // The first pixel sets the colour that all the others must share. Fully transparent pixels
    // count too: one with alpha 0 and another RGB makes the encoding fail.
    Color32 colour = pixels[0];
    std::vector<std::uint8_t> alphas(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (pixels[i].r != colour.r || pixels[i].g != colour.g || pixels[i].b != colour.b) {
            Log::Error("ImageCodec: an alpha PNG holds one colour only");
            return {};
        }
        alphas[i] = pixels[i].a;
    }
    spng_plte palette{};
    spng_trns transparency{};
    palette.n_entries = 256;
    transparency.n_type3_entries = 256;
    // Entry i holds alpha i, so each pixel's alpha serves directly as its palette index: alpha 128
    // is stored as index 128. DecodeIndexedAlpha recognises this order and returns the indices as
    // they are.
    for (std::uint32_t i = 0; i < 256; ++i) {
        palette.entries[i] = {colour.r, colour.g, colour.b, 0};
        transparency.type3_alpha[i] = static_cast<std::uint8_t>(i);
    }
    return EncodeSpng(Header(width, height, SPNG_COLOR_TYPE_INDEXED), alphas.data(), alphas.size(), &palette,
                      &transparency);
}

}  // namespace Engine
