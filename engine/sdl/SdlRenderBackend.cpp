/*
 * Draws the engine's quads and triangles through an SDL renderer, either a borrowed one or a
 * software renderer on its own surface. Each draw calls Resolve, which finds or makes the SDL copy
 * of an engine texture and uploads its pixels when their version has changed. The copies are held
 * in m_Held by instance ID, with a watch on the owner so that Collect can free those whose texture
 * is gone. They belong to the current renderer and have to be released before it is replaced.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Names the byte order R, G, B, A in memory on any machine, so uploads and read-backs need no
// swapping here.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_Surface* MakeSurface(Vector2Int size) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(size.x, 1), std::max(size.y, 1), 32, kPixelFormat);
}

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForRenderer(SDL_Renderer* renderer) {
    // The null surface marks the renderer as borrowed: the destructor leaves it alive and
    // SetScreenSize does nothing.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateSoftware(Vector2Int size) {
    SDL_Surface* surface = MakeSurface(size);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::Error(std::string("SdlRenderBackend: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : m_Renderer(renderer), m_Surface(surface) {}

SdlRenderBackend::~SdlRenderBackend() {
    // Goes first, because destroying a renderer also frees its textures and would leave the held
    // pointers dangling.
    ReleaseAll();
    if (m_Surface != nullptr) {
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Surface);
    }
}

void SdlRenderBackend::ReleaseAll() {
    for (auto& [id, held] : m_Held) {
        SDL_DestroyTexture(held.texture);
    }
    m_Held.clear();
}

Vector2Int SdlRenderBackend::GetScreenSize() const {
    if (m_Surface != nullptr) {
        return {m_Surface->w, m_Surface->h};
    }
    Vector2Int size;
    SDL_GetRendererOutputSize(m_Renderer, &size.x, &size.y);
    return size;
}

void SdlRenderBackend::SetScreenSize(Vector2Int size) {
    if (m_Surface == nullptr || (size.x == m_Surface->w && size.y == m_Surface->h) || size.x <= 0 ||
        size.y <= 0) {
        return;
    }
    // The new surface and renderer are made before the old ones are touched, so a failure leaves
    // the present screen in use.
    SDL_Surface* surface = MakeSurface(size);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::Error(std::string("SdlRenderBackend: cannot resize the screen: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    ReleaseAll();  // textures belong to the old renderer
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
    m_Renderer = renderer;
    m_Surface = surface;
}

SDL_Texture* SdlRenderBackend::Make(const Texture& texture, bool target) {
    int access = target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* made = SDL_CreateTexture(m_Renderer, kPixelFormat, access, std::max(texture.GetWidth(), 1),
                                          std::max(texture.GetHeight(), 1));
    if (made == nullptr) {
        Log::Error("SdlRenderBackend: no texture for '" + texture.GetName() + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // The stored version starts at 0, so Resolve uploads as soon as the texture reports any other
    // version and has pixels.
    m_Held[texture.GetInstanceID()] =
        Held{ObjectWatch(texture), made, 0, texture.GetWidth(), texture.GetHeight()};
    // A new target has undefined contents, so it is cleared to transparent. The previous target is
    // put back because Resolve may run in the middle of drawing to it.
    if (target) {
        SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, made);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_Renderer);
        SDL_SetRenderTarget(m_Renderer, previous);
    }
    return made;
}

SDL_Texture* SdlRenderBackend::Resolve(const Texture& texture) {
    auto found = m_Held.find(texture.GetInstanceID());
    // An SDL texture cannot change size, so one that no longer fits is destroyed and made again
    // below.
    if (found != m_Held.end() &&
        (found->second.width != texture.GetWidth() || found->second.height != texture.GetHeight())) {
        SDL_DestroyTexture(found->second.texture);
        m_Held.erase(found);
        found = m_Held.end();
    }
    const auto* pixels = dynamic_cast<const Texture2D*>(&texture);
    // Whatever is not a Texture2D is made as a render target, and it skips the pixel upload below.
    SDL_Texture* held = found != m_Held.end() ? found->second.texture : Make(texture, pixels == nullptr);
    if (held == nullptr) {
        return nullptr;
    }
    if (pixels != nullptr) {
        Held& entry = m_Held[texture.GetInstanceID()];
        if (entry.version != pixels->GetVersion() && !pixels->GetRawPixels().empty()) {
            // The last argument is the row length in bytes, at 4 per pixel: a width of 64 gives
            // 256.
            SDL_UpdateTexture(held, nullptr, pixels->GetRawPixels().data(), pixels->GetWidth() * 4);
            entry.version = pixels->GetVersion();
        }
    }
    // Set on every call, so a changed filter mode takes effect without a new upload.
    SDL_SetTextureScaleMode(
        held, texture.GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return held;
}

bool SdlRenderBackend::SetTarget(RenderTexture* target) {
    SDL_Texture* texture = target != nullptr ? Resolve(*target) : nullptr;
    // Null asks for the screen, so a target that could not be made has to stop here, or the
    // drawing would land on the screen instead.
    if (target != nullptr && texture == nullptr) {
        return false;
    }
    return SDL_SetRenderTarget(m_Renderer, texture) == 0;
}

void SdlRenderBackend::Clear(Color32 color) {
    SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_Renderer);
}

int SdlRenderBackend::ToSdlBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderBackend::DrawQuad(const Texture& texture, const BackendQuad& quad) {
    SDL_Texture* held = Resolve(texture);
    // SDL takes the source in whole pixels, while the destination keeps its fractions. An srcX of
    // 10.6 becomes 11, and a width of 0.4 becomes 0, which skips the quad.
    SDL_Rect source{static_cast<int>(std::lround(quad.srcX)), static_cast<int>(std::lround(quad.srcY)),
                    static_cast<int>(std::lround(quad.srcWidth)),
                    static_cast<int>(std::lround(quad.srcHeight))};
    if (held == nullptr || source.w <= 0 || source.h <= 0) {
        return;
    }
    SDL_FRect target{quad.dstX, quad.dstY, quad.dstWidth, quad.dstHeight};
    // Tint, alpha and blend mode stay on the SDL texture between draws, so each draw sets all of
    // them.
    SDL_SetTextureColorMod(held, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(held, quad.color.a);
    SDL_SetTextureBlendMode(held, static_cast<SDL_BlendMode>(ToSdlBlend(quad.blend)));
    int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopyF(m_Renderer, held, &source, &target);
    } else {
        SDL_RenderCopyExF(m_Renderer, held, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, std::span<const BackendVertex> vertices,
                                     std::span<const int> indices, BlendMode blend) {
    SDL_Texture* held = texture != nullptr ? Resolve(*texture) : nullptr;
    if (texture != nullptr && held == nullptr) {
        return;
    }
    // Clearing keeps the capacity, so later calls can fill the list without allocating again.
    m_Vertices.clear();
    for (const BackendVertex& vertex : vertices) {
        m_Vertices.push_back(SDL_Vertex{{vertex.x, vertex.y},
                                        {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                        {vertex.u, vertex.v}});
    }
    auto mode = static_cast<SDL_BlendMode>(ToSdlBlend(blend));
    if (held != nullptr) {
        // The vertices carry the colours here, so any tint left by DrawQuad is reset to white.
        SDL_SetTextureColorMod(held, 255, 255, 255);
        SDL_SetTextureAlphaMod(held, 255);
        SDL_SetTextureBlendMode(held, mode);
    } else {
        // Geometry without a texture takes its blending from the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
    }
    SDL_RenderGeometry(m_Renderer, held, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlRenderBackend::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    // SDL writes straight into out, so it needs its full size first: a 3x2 read takes 6 colours,
    // in rows of 3 * 4 = 12 bytes.
    out.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    SDL_Rect rect{x, y, width, height};
    if (SDL_RenderReadPixels(m_Renderer, &rect, kPixelFormat, out.data(), width * 4) != 0) {
        Log::Error(std::string("SdlRenderBackend: read-back failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderBackend::PrepareTarget(RenderTexture& texture) {
    return Resolve(texture) != nullptr;
}

bool SdlRenderBackend::HoldsTexture(const Texture& texture) const {
    return m_Held.contains(texture.GetInstanceID());
}

void SdlRenderBackend::Collect() {
    // An SDL texture outlives its engine texture until this runs. It is destroyed before its entry
    // is erased, as the pointer would be lost with it.
    std::erase_if(m_Held, [](auto& item) {
        if (item.second.owner.IsAlive()) {
            return false;
        }
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace Engine
