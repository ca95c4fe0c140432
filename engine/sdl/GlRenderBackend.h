#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/sdl/GlContext.h"
#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlTextureStore.h"

namespace Engine {

class Shader;

// The backend on OpenGL ES 3.0: draws are queued and sent as one GPU draw for every run of
// consecutive draws of the same state (texture, effect and its properties, blend, scissor and
// stencil). Headless the surface is a framebuffer of its own; windowed it is the window's. The
// screen is drawn in its place on the surface, and the bars beside it are kept black.
class GlRenderBackend final : public IRenderBackend {
public:
    // Draws into the context's window.
    static std::unique_ptr<GlRenderBackend> ForWindow(std::unique_ptr<GlContext> context);
    // Draws headless into a screen of the size; null (logged) when no context can be made.
    static std::unique_ptr<GlRenderBackend> CreateOffscreen(Vector2Int size);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    Vector2Int GetScreenSize() const override { return m_ScreenSize; }
    Vector2Int GetSurfaceSize() const override { return m_SurfaceSize; }
    void SetScreen(Vector2Int surface, ScreenArea area) override;
    bool SetTarget(RenderTexture* target) override;
    void Clear(Color32 color) override;
    void Draw(const DrawState& state, std::span<const BackendVertex> vertices,
              std::span<const std::uint32_t> indices) override;
    void Flush() override;
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) override;
    bool ReadSurface(std::vector<Color32>& out) override;
    bool PrepareTarget(RenderTexture& texture) override;
    bool HoldsTexture(const Texture& texture) const override;
    bool UploadTexture(const Texture& texture) override;
    bool WriteTextureRows(const Texture& texture, int level, int firstRow, int rows,
                          std::span<const std::uint8_t> bytes) override;
    void Collect() override;
    std::uint64_t GetDrawCallCount() const override { return m_DrawCalls; }
    // The textures whose GPU side is held.
    std::size_t HeldTextureCount() const { return m_Textures.Count(); }

private:
    // A material property's value as the batch saw it when it began.
    struct UniformValue {
        const GlProgram::MaterialUniform* uniform;
        std::array<float, 4> value;
        GLuint texture;
    };

    GlRenderBackend(std::unique_ptr<GlContext> context, Vector2Int size);
    void MakeBuffers();
    bool BindTarget();
    // The program for the material's shader and keywords; the plain one when it fails to build.
    GlProgram& ProgramFor(const Material* material);
    bool BeginBatch(const DrawState& state);
    // True when the draw can go into the batch being gathered.
    bool Joins(const DrawState& state, bool untextured) const;
    void ApplyState();
    void ApplyStencil();
    // Clears the colour (when asked) and the stencil of the target where masks marked it.
    void ClearStencilMarks(bool withColor);
    // Blackens the bars beside the screen while the screen is the target.
    void ClearBars();
    // Reads a rectangle of the bound framebuffer (at GL's own rows) as rows from the top; a window's
    // framebuffer keeps its rows from the bottom.
    bool ReadRows(int x, int glY, int width, int height, bool fromBottom, std::vector<Color32>& out);

    std::unique_ptr<GlContext> m_Context;
    GlTextureStore m_Textures;
    std::map<std::tuple<const Shader*, std::uint64_t, std::string>, std::unique_ptr<GlProgram>> m_Programs;
    std::unique_ptr<GlProgram> m_Plain;
    GlTextureStore::Target m_Screen;  // headless only: the surface
    Vector2Int m_SurfaceSize;
    Vector2Int m_ScreenSize;
    int m_ScreenLeft = 0;  // the left bar's width
    const RenderTexture* m_Target = nullptr;
    ObjectWatch m_TargetWatch;
    Vector2Int m_TargetSize;
    bool m_TargetIsWindow = false;
    bool m_TargetIsScreen = false;
    int m_TargetLeft = 0;  // where the target's pixels start in its framebuffer
    GLuint m_Framebuffer = 0;
    std::vector<GLuint> m_MarkedStencils;  // framebuffers whose stencil masks wrote to
    GLuint m_Array = 0;
    GLuint m_VertexBuffer = 0;
    GLuint m_IndexBuffer = 0;

    // The batch being gathered.
    bool m_HasBatch = false;
    bool m_BatchTextured = false;  // a plain batch that holds textured draws
    DrawState m_State;
    std::uint64_t m_MaterialVersion = 0;
    std::uint64_t m_TextureVersion = 0;
    GlProgram* m_Program = nullptr;
    GLuint m_MainTexture = 0;
    std::vector<UniformValue> m_Uniforms;
    std::vector<BackendVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::uint64_t m_DrawCalls = 0;
};

}  // namespace Engine
