/*
 * Keeps the GL side of engine textures, one entry per instance ID, and brings it up to date when a
 * texture is asked for. Resolve takes pixel textures through Upload when their version or size has
 * changed, and hands render textures to ResolveTarget, which builds a framebuffer around the
 * colour texture. Both paths end in ApplySampling, which works on whichever texture is bound, so
 * binding must come first. Storage made with levels but no image is filled piecemeal by WriteRows.
 * Entries only watch their owners, and Collect frees those whose owner has died. A current GL
 * context is needed throughout.
 */
#include "engine/sdl/GlTextureStore.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/HeapSettings.h"
#include "engine/render/MipChain.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Leaves the new texture bound, which callers rely on to set its parameters next. Null pixels
// reserve storage with undefined contents.
GLuint MakeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// A view, not a copy: it is valid only as long as the pixels are, and it relies on Color32 being
// four bytes in red, green, blue, alpha order.
std::span<const std::uint8_t> BytesOf(std::span<const Color32> pixels) {
    return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()};
}

std::vector<std::uint8_t> AlphasOf(std::span<const Color32> pixels) {
    std::vector<std::uint8_t> alphas(pixels.size());
    std::transform(pixels.begin(), pixels.end(), alphas.begin(), [](Color32 pixel) { return pixel.a; });
    return alphas;
}

// The alphas of an alpha-only texture: those it holds, else its pixels'; `taken` keeps the latter.
std::span<const std::uint8_t> AlphasOf(const Texture2D& texture, std::vector<std::uint8_t>& taken) {
    // Alphas the texture holds win over its pixels. With neither, the span is empty, which Upload
    // treats as storage without an image.
    if (!texture.GetRawAlphas().empty() || texture.GetRawPixels().empty()) {
        return texture.GetRawAlphas();
    }
    // The returned span points into the caller's vector, so that vector must outlive the upload.
    taken = AlphasOf(texture.GetRawPixels());
    return taken;
}

// The bound one-channel texture samples as white at each alpha.
void SampleAsAlpha() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// A one-channel texture of the alphas.
GLuint MakeAlphaTexture(int width, int height, std::span<const std::uint8_t> alphas) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of one-byte pixels are packed tightly. At GL's default alignment of 4, a 5-pixel row
    // would be read as 8 bytes and every later row would be skewed. The default is put back
    // afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 alphas.empty() ? nullptr : alphas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SampleAsAlpha();
    return texture;
}

// Levels down to 1 by 1, halving each side with rounding down and never below 1: 5 by 3 goes to 2
// by 1, then 1 by 1, giving 3.
int MipLevelCount(int width, int height) {
    int levels = 1;
    for (; width > 1 || height > 1; ++levels) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

// A texture with storage for its whole mip chain, made at once (the driver clears it once), its
// first level the image when there is one: levels given one by one make the driver hold the first
// in a store of its own until the chain is complete (a second copy of the largest level while a
// board loads), and storage made without levels is made again when the pixels arrive.
GLuint MakeMippedTexture(int width, int height, std::span<const std::uint8_t> image, bool alphaOnly) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: its size, format and level count can't change later, so a change
    // of any of them needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, MipLevelCount(width, height), alphaOnly ? GL_R8 : GL_RGBA8, width, height);
    if (!image.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        image.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    if (alphaOnly) {
        SampleAsAlpha();
    }
    return texture;
}

// The bound texture's smaller levels, made on the CPU from its first: a software rasteriser's
// glGenerateMipmap draws every level and costs several times this. The texture has their storage.
void UploadMipLevels(std::span<const std::uint8_t> image, int width, int height, bool alphaOnly) {
    const int channels = alphaOnly ? 1 : 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int level = 0;
    // The chain starts below the image, so the first result goes to level 1; level 0 must already
    // hold the image.
    for (const MipChain::Level& below : MipChain::Make(image, width, height, channels)) {
        glTexSubImage2D(GL_TEXTURE_2D, ++level, 0, 0, below.width, below.height, alphaOnly ? GL_RED : GL_RGBA,
                        GL_UNSIGNED_BYTE, below.bytes.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

GlTextureStore::GlTextureStore() {
    const Color32 white{255, 255, 255, 255};
    m_White = MakeTexture(1, 1, &white);
    // GL's default minifying filter expects mip levels, and a texture with a single level would be
    // incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The context must still be current here. GlRenderBackend declares its context before its store,
// so the store is destroyed first.
GlTextureStore::~GlTextureStore() {
    for (auto& [id, entry] : m_Entries) {
        FreeTarget(entry.target);
    }
    glDeleteTextures(1, &m_White);
}

// Replaces whatever the target held and clears it to transparent. On success the new framebuffer
// stays bound, the scissor test is off and the clear values are zero, so a caller must set its own
// state again. On failure the target is left empty.
bool GlTextureStore::MakeTarget(Target& target, int width, int height) {
    FreeTarget(target);
    width = std::max(width, 1);
    height = std::max(height, 1);
    target.color = MakeTexture(width, height, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    // Draws never test depth; the stencil of nested masks is all a target needs (a quarter of the
    // bytes of a depth and stencil buffer).
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
    target.width = width;
    target.height = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        FreeTarget(target);
        return false;
    }
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    // A scissor box left on by earlier draws would limit the clear, leaving undefined contents
    // outside it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// Serves plain textures too, where only the colour texture is set. Resetting the struct makes a
// second call harmless.
void GlTextureStore::FreeTarget(Target& target) {
    if (target.framebuffer != 0) {
        glDeleteFramebuffers(1, &target.framebuffer);
    }
    if (target.depthStencil != 0) {
        glDeleteRenderbuffers(1, &target.depthStencil);
    }
    if (target.color != 0) {
        glDeleteTextures(1, &target.color);
    }
    target = Target{};
}

void GlTextureStore::ApplySampling(const Texture& texture, Entry& entry) {
    bool mipmapped = entry.mipmapped;
    // Filter mode and mip use packed in one number, so a change of either is noticed: mode value 1
    // gives 2 without levels and 3 with them.
    int filter = static_cast<int>(texture.GetFilterMode()) * 2 + (mipmapped ? 1 : 0);
    if (filter != entry.filter) {
        bool point = texture.GetFilterMode() == FilterMode::Point;
        GLint magnify = point ? GL_NEAREST : GL_LINEAR;
        // With levels, the nearest one is sampled without blending between two. Without them a
        // mipmap filter must not be chosen, as the smaller levels may be absent or not yet
        // written.
        GLint minify = !mipmapped ? magnify : point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        entry.filter = filter;
    }
    int wrap = static_cast<int>(texture.GetWrapMode());
    if (wrap != entry.wrap) {
        GLint mode = texture.GetWrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        entry.wrap = wrap;
    }
}

void GlTextureStore::Upload(const Texture2D& pixels, Entry& entry) {
    const Texture& texture = pixels;
    int width = std::max(texture.GetWidth(), 1);
    int height = std::max(texture.GetHeight(), 1);
    bool alphaOnly = texture.GetAlphaOnly();
    std::vector<std::uint8_t> taken;
    std::span<const std::uint8_t> bytes =
        alphaOnly ? AlphasOf(pixels, taken) : BytesOf(pixels.GetRawPixels());
    bool withLevels = texture.GetUseMipMap();
    bool mipmapped = withLevels && !bytes.empty();
    // The GL texture is reused only for colour pixels of the same size and the same kind of
    // storage; alpha-only textures, before or after, are made anew.
    if (entry.target.color == 0 || entry.target.width != width || entry.target.height != height ||
        alphaOnly || entry.alphaOnly || withLevels != entry.withLevels) {
        FreeTarget(entry.target);
        entry.target.color = withLevels  ? MakeMippedTexture(width, height, bytes, alphaOnly)
                             : alphaOnly ? MakeAlphaTexture(width, height, bytes)
                                         : MakeTexture(width, height, bytes.empty() ? nullptr : bytes.data());
        entry.target.width = width;
        entry.target.height = height;
        // A new GL texture has GL's default sampling, so the remembered values are dropped to make
        // ApplySampling set both.
        entry.filter = entry.wrap = -1;
        entry.alphaOnly = alphaOnly;
        entry.withLevels = withLevels;
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.target.color);
        if (!bytes.empty()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        }
    }
    if (mipmapped) {
        UploadMipLevels(bytes, width, height, alphaOnly);
    }
    // Set before ApplySampling, which reads it. Without an image it turns false, which opens
    // storage with levels to WriteRows.
    entry.mipmapped = mipmapped;
    ApplySampling(texture, entry);
    entry.version = pixels.GetVersion();
}

// Null gives the white texel; a texture of another kind, or a render target that can't be made,
// gives 0. The lookup may change the bound texture, and making a target also changes the bound
// framebuffer.
GLuint GlTextureStore::Resolve(const Texture* texture) {
    if (texture == nullptr) {
        return m_White;
    }
    auto found = m_Entries.find(texture->GetInstanceID());
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        const Target* made = ResolveTarget(*target);
        return made != nullptr ? made->color : 0;
    }
    const auto* pixels = dynamic_cast<const Texture2D*>(texture);
    if (pixels == nullptr) {
        return 0;
    }
    if (found == m_Entries.end()) {
        found = m_Entries.emplace(texture->GetInstanceID(), Entry{}).first;
        found->second.owner = ObjectWatch(*texture);
    }
    Entry& entry = found->second;
    // Sizes are clamped as in Upload, so a texture of zero width matches its 1-pixel store instead
    // of uploading at every call.
    if (entry.version != pixels->GetVersion() || entry.target.width != std::max(texture->GetWidth(), 1) ||
        entry.target.height != std::max(texture->GetHeight(), 1)) {
        Upload(*pixels, entry);
        return entry.target.color;
    }
    glBindTexture(GL_TEXTURE_2D, entry.target.color);
    ApplySampling(*texture, entry);
    return entry.target.color;
}

const GlTextureStore::Target* GlTextureStore::ResolveTarget(const RenderTexture& texture) {
    auto found = m_Entries.find(texture.GetInstanceID());
    int width = std::max(texture.GetWidth(), 1);
    int height = std::max(texture.GetHeight(), 1);
    // A changed size falls through to a new target, and what was drawn in the old one is lost.
    if (found != m_Entries.end() && found->second.target.width == width &&
        found->second.target.height == height) {
        Entry& entry = found->second;
        glBindTexture(GL_TEXTURE_2D, entry.target.color);
        ApplySampling(texture, entry);
        return &entry.target;
    }
    Entry& entry = m_Entries[texture.GetInstanceID()];
    entry.owner = ObjectWatch(texture);
    entry.filter = entry.wrap = -1;
    if (!MakeTarget(entry.target, width, height)) {
        Log::Error("GlTextureStore: no framebuffer for '" + texture.GetName() + "'");
        // MakeTarget has already freed the GL objects; dropping the entry makes the next call try
        // again.
        m_Entries.erase(texture.GetInstanceID());
        return nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, entry.target.color);
    ApplySampling(texture, entry);
    return &entry.target;
}

bool GlTextureStore::WriteRows(const Texture& texture, int level, int firstRow, int rows,
                               std::span<const std::uint8_t> bytes) {
    auto found = m_Entries.find(texture.GetInstanceID());
    // Only storage made with levels and still waiting for its image takes rows. Once complete,
    // further writes are refused until Upload runs without an image.
    if (found == m_Entries.end() || !found->second.withLevels || found->second.mipmapped) {
        return false;
    }
    Entry& entry = found->second;
    const int levels = MipLevelCount(entry.target.width, entry.target.height);
    // Sides of the level asked for: an 8 by 4 texture has 2 by 1 at level 2 and 1 by 1 at level 3.
    const int width = std::max(entry.target.width >> level, 1);
    const int height = std::max(entry.target.height >> level, 1);
    const int channels = entry.alphaOnly ? 1 : 4;
    if (level < 0 || level >= levels || firstRow < 0 || rows <= 0 || firstRow + rows > height ||
        bytes.size() < static_cast<std::size_t>(width) * rows * channels) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, entry.target.color);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, rows, entry.alphaOnly ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The last row of the smallest level alone marks the chain complete, so callers must write
    // that one last; earlier gaps aren't noticed.
    if (level == levels - 1 && firstRow + rows == height) {
        entry.mipmapped = true;
        entry.filter = -1;  // sampled with its levels from the next bind
        ApplySampling(texture, entry);
    }
    return true;
}

// True even when the held copy is older than the texture's current version.
bool GlTextureStore::Holds(const Texture& texture) const {
    return m_Entries.contains(texture.GetInstanceID());
}

void GlTextureStore::Collect() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.owner.IsAlive()) {
            ++it;
            continue;
        }
        const Target& target = it->second.target;
        // Counted before FreeTarget, which resets the struct this refers to. Only the first level
        // counts: 64 by 64 in colour is 16384 bytes, alpha-only 4096.
        const std::size_t bytes =
            static_cast<std::size_t>(target.width) * target.height * (it->second.alphaOnly ? 1 : 4);
        FreeTarget(it->second.target);
        it = m_Entries.erase(it);
        HeapSettings::Freed(bytes);  // once the driver has let go of it
    }
}

}  // namespace Engine
