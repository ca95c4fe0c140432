#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/render/ObjectWatch.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

// The backend on SDL_Renderer: a window's renderer, or SDL's software renderer on a surface of
// its own (headless, pixel-exact). Textures are uploaded when their pixels changed.
class SdlRenderBackend final : public IRenderBackend {
public:
    // Draws with a renderer that someone else owns (the window's).
    static std::unique_ptr<SdlRenderBackend> ForRenderer(SDL_Renderer* renderer);
    // Draws in memory with the software renderer; null (logged) when SDL cannot make it.
    static std::unique_ptr<SdlRenderBackend> CreateSoftware(Vector2Int size);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    Vector2Int GetScreenSize() const override;
    void SetScreenSize(Vector2Int size) override;
    bool SetTarget(RenderTexture* target) override;
    void Clear(Color32 color) override;
    void DrawQuad(const Texture& texture, const BackendQuad& quad) override;
    void DrawTriangles(const Texture* texture, std::span<const BackendVertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) override;
    bool PrepareTarget(RenderTexture& texture) override;
    bool HoldsTexture(const Texture& texture) const override;
    void Collect() override;

private:
    struct Held {
        ObjectWatch owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };

    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    // The backend's texture for the engine texture, made or refreshed as needed; null on failure.
    SDL_Texture* Resolve(const Texture& texture);
    SDL_Texture* Make(const Texture& texture, bool target);
    void ReleaseAll();
    static int ToSdlBlend(BlendMode blend);

    SDL_Renderer* m_Renderer;
    SDL_Surface* m_Surface;  // owned, with the renderer, when headless
    std::unordered_map<int, Held> m_Held;
    std::vector<SDL_Vertex> m_Vertices;
};

}  // namespace Engine
