/*
 * Collects draws into one batch of vertices and indices and sends it to OpenGL ES as a single
 * indexed call. Draw checks its input, Joins decides whether it fits the open batch, BeginBatch
 * captures textures and uniform values, and Flush applies them and draws. Methods that change the
 * target, the screen or a texture's pixels flush first, so queued draws keep the state they were
 * given. A null m_Target means the screen, which is framebuffer 0 for a window and m_Screen when
 * headless.
 */
#include "engine/sdl/GlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Stencil writes keep only a mask's visible pixels.
constexpr float kMaskAlphaClip = 0.01f;
// The second coordinate that tells the plain effect to draw a vertex's colour alone.
constexpr float kUntextured = -1.0f;

// Only a Texture2D carries a version here; null and other textures give 0, so for those Joins
// depends on the pointer alone.
std::uint64_t VersionOf(const Texture* texture) {
    const auto* pixels = dynamic_cast<const Texture2D*>(texture);
    return pixels != nullptr ? pixels->GetVersion() : 0;
}

// glGetError hands back one recorded error per call, so it is called until none is left.
void ClearErrors() {
    GLenum error = glGetError();
    while (error != GL_NO_ERROR) {
        error = glGetError();
    }
}

bool IsPlain(const Material* material) {
    return material == nullptr || &material->GetShader() == Shader::GetPlain();
}

// Everything but the texture.
bool SameState(const DrawState& a, const DrawState& b) {
    // The rectangle counts only while the scissor is on, so stale values in an unused one do not
    // split a batch.
    return a.material == b.material && a.blend == b.blend && a.scissor == b.scissor &&
           (!a.scissor || a.scissorRect == b.scissorRect) && a.stencilDepth == b.stencilDepth &&
           a.stencilWrite == b.stencilWrite;
}

// Sorting makes the key independent of order: keywords B, A and A, B both give "A B " and share
// one program.
std::string KeywordsOf(const Material& material) {
    std::vector<std::string> sorted = material.GetKeywords();
    std::sort(sorted.begin(), sorted.end());
    std::string joined;
    for (const std::string& keyword : sorted) {
        joined += keyword + ' ';
    }
    return joined;
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::ForWindow(std::unique_ptr<GlContext> context) {
    int width = 0;
    int height = 0;
    // The drawable size is in pixels, which on a high-density display can exceed the window's
    // size.
    SDL_GL_GetDrawableSize(context->GetWindow(), &width, &height);
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(context), {width, height}));
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::CreateOffscreen(Vector2Int size) {
    std::unique_ptr<GlContext> context = GlContext::CreateOffscreen();
    if (!context) {
        return nullptr;
    }
    // Starting at size zero makes SetScreen see a change and create the framebuffer. If it is
    // still 0 afterwards, the creation failed or the size was not positive.
    auto backend = std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(context), {0, 0}));
    backend->SetScreen(size, ScreenArea{0, size});
    if (backend->m_Screen.framebuffer == 0) {
        Log::Error("GlRenderBackend: no framebuffer for the headless screen");
        return nullptr;
    }
    return backend;
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<GlContext> context, Vector2Int size)
    : m_Context(std::move(context)), m_SurfaceSize(size), m_ScreenSize(size) {
    std::string error;
    m_Plain = GlProgram::Build(Shader::GetPlain()->GetDesc().fragment, {}, error);
    // The backend still exists without its plain program, but BeginBatch then refuses every draw.
    if (!m_Plain) {
        Log::Error("GlRenderBackend: the plain effect does not build: " + error);
    }
    MakeBuffers();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    BindTarget();
}

// The body runs before the members are destroyed, so m_Context still exists for these GL
// deletions. Clearing the programs here keeps that true whatever the order of the members.
GlRenderBackend::~GlRenderBackend() {
    m_Programs.clear();
    m_Plain.reset();
    GlTextureStore::FreeTarget(m_Screen);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteVertexArrays(1, &m_Array);
}

// The vertex array records the attribute layout and the index buffer binding, so Flush only has to
// bind the array again. Attribute 1 reads four floats from `u` on, which relies on both coordinate
// pairs lying side by side in BackendVertex.
void GlRenderBackend::MakeBuffers() {
    glGenVertexArrays(1, &m_Array);
    glBindVertexArray(m_Array);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(BackendVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BackendVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(BackendVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(BackendVertex, color)));
}

// Sizes that are not positive are ignored and the old screen stays. A headless screen needs new
// storage only when the surface changes or has no framebuffer yet; a change of area alone just
// rebinds.
void GlRenderBackend::SetScreen(Vector2Int surface, ScreenArea area) {
    if (surface.x <= 0 || surface.y <= 0 || area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    const bool headless = !m_Context->HasWindow();
    const bool resized = surface != m_SurfaceSize || (headless && m_Screen.framebuffer == 0);
    if (!resized && area == ScreenArea{m_ScreenLeft, m_ScreenSize}) {
        return;
    }
    // Queued draws were placed for the old size, so they go out before it changes.
    Flush();
    m_SurfaceSize = surface;
    m_ScreenSize = area.size;
    m_ScreenLeft = area.left;
    if (headless && resized && !GlTextureStore::MakeTarget(m_Screen, surface.x, surface.y)) {
        Log::Error("GlRenderBackend: cannot resize the headless screen");
    }
    BindTarget();
}

// Points GL and the cached m_Target* values at the current target. It returns false, with binding
// and values unchanged, when a render texture has no framebuffer; SetTarget then falls back to the
// screen.
bool GlRenderBackend::BindTarget() {
    if (m_Target != nullptr && !m_TargetWatch.IsAlive()) {
        m_Target = nullptr;  // destroyed while it was the target
    }
    if (m_Target != nullptr) {
        const GlTextureStore::Target* target = m_Textures.ResolveTarget(*m_Target);
        if (target == nullptr) {
            return false;
        }
        m_Framebuffer = target->framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        m_TargetSize = {target->width, target->height};
        m_TargetIsWindow = false;
        m_TargetIsScreen = false;
        m_TargetLeft = 0;
    } else {
        m_Framebuffer = m_Context->HasWindow() ? 0 : m_Screen.framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        m_TargetSize = m_ScreenSize;
        m_TargetIsWindow = m_Context->HasWindow();
        m_TargetIsScreen = true;
        m_TargetLeft = m_ScreenLeft;
    }
    // The viewport starts at the screen's left edge, so vertex positions stay relative to the area
    // and need no offset.
    glViewport(m_TargetLeft, 0, m_TargetSize.x, m_TargetSize.y);
    ClearBars();
    return true;
}

// Paints black the strips left and right of the screen area. With a surface 1920 wide and an area
// 1440 wide at left 240, `right` is 1680 and both strips are 240 wide. The scissor confines each
// clear and is off again on return; Flush sets its own.
void GlRenderBackend::ClearBars() {
    const int right = m_ScreenLeft + m_ScreenSize.x;
    if (!m_TargetIsScreen || (m_ScreenLeft <= 0 && right >= m_SurfaceSize.x)) {
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, m_ScreenLeft, m_SurfaceSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(right, 0, m_SurfaceSize.x - right, m_SurfaceSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Returns false when the texture cannot be a target; drawing then goes to the screen. The watch
// lets BindTarget notice that the texture was destroyed in the meantime.
bool GlRenderBackend::SetTarget(RenderTexture* target) {
    Flush();
    m_Target = target;
    m_TargetWatch = target != nullptr ? ObjectWatch(*target) : ObjectWatch();
    bool bound = BindTarget();
    if (!bound) {
        m_Target = nullptr;
        BindTarget();
    }
    // Marks left from an earlier use of this framebuffer would upset the depth tests of new masks.
    ClearStencilMarks(false);
    return bound;
}

// Clears stencil only where a mask was written since the last clear, as m_MarkedStencils records,
// and colour only on request. Without either there is no GL call.
void GlRenderBackend::ClearStencilMarks(bool withColor) {
    auto marked = std::find(m_MarkedStencils.begin(), m_MarkedStencils.end(), m_Framebuffer);
    bool stencil = marked != m_MarkedStencils.end();
    if (stencil) {
        m_MarkedStencils.erase(marked);
    }
    if (!stencil && !withColor) {
        return;
    }
    // glClear obeys the scissor, and the last batch may have left one on.
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear((withColor ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void GlRenderBackend::Clear(Color32 color) {
    Flush();
    // glClear also obeys the colour mask, which a stencil-writing batch leaves off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    ClearStencilMarks(true);
    ClearBars();  // the clear filled the whole framebuffer
}

// Programs are cached by shader, revision and keywords, so a new revision builds a new one. The
// caller must have checked m_Plain, since it is the fallback.
GlProgram& GlRenderBackend::ProgramFor(const Material* material) {
    if (material == nullptr || &material->GetShader() == Shader::GetPlain()) {
        return *m_Plain;
    }
    const Shader& shader = material->GetShader();
    auto key = std::make_tuple(&shader, shader.GetRevision(), KeywordsOf(*material));
    auto found = m_Programs.find(key);
    if (found == m_Programs.end()) {
        std::string error;
        std::unique_ptr<GlProgram> program =
            GlProgram::Build(shader.GetDesc().fragment, material->GetKeywords(), error);
        if (!program) {
            Log::Error("GlRenderBackend: shader '" + shader.GetName() + "' does not build: " + error);
        }
        // A failed build is stored as null, so it is logged once for its key and not tried again
        // on each draw.
        found = m_Programs.emplace(std::move(key), std::move(program)).first;
    }
    return found->second ? *found->second : *m_Plain;
}

// Resolves textures and copies uniform values now, so later changes to the material do not reach
// draws already queued. Returns false, with no batch open, when the texture does not resolve or
// there is no plain program.
bool GlRenderBackend::BeginBatch(const DrawState& state) {
    GLuint main = m_Textures.Resolve(state.texture);
    if (main == 0 || !m_Plain) {
        return false;
    }
    m_State = state;
    m_MainTexture = main;
    m_TextureVersion = VersionOf(state.texture);
    m_MaterialVersion = state.material != nullptr ? state.material->GetVersion() : 0;
    m_Program = &ProgramFor(state.material);
    m_Uniforms.clear();
    // A float property fills the first component only. Unset numbers stay 0, except four-component
    // ones, which become white; without a material all of them stay 0.
    for (const GlProgram::MaterialUniform& uniform : m_Program->GetMaterialUniforms()) {
        UniformValue value{&uniform, {0, 0, 0, 0}, 0};
        if (uniform.type == GL_SAMPLER_2D) {
            value.texture = m_Textures.Resolve(
                state.material != nullptr ? state.material->GetTexture(uniform.name) : nullptr);
        } else if (state.material != nullptr) {
            if (const float* number = state.material->FindFloat(uniform.name)) {
                value.value[0] = *number;
            } else if (const Vector4* vector = state.material->FindVector(uniform.name)) {
                value.value = {vector->x, vector->y, vector->z, vector->w};
            } else if (uniform.type == GL_FLOAT_VEC4) {
                value.value = {1, 1, 1, 1};  // an unset colour is white
            }
        }
        m_Uniforms.push_back(value);
    }
    m_HasBatch = true;
    return true;
}

// Queues triangles whose indices count from the start of `vertices`. Empty input or fewer than
// three indices is skipped silently.
void GlRenderBackend::Draw(const DrawState& given, std::span<const BackendVertex> vertices,
                           std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    auto count = static_cast<std::uint32_t>(vertices.size());
    // Checked before anything is queued: once shifted, a bad index could point at another draw's
    // vertices or past the buffer.
    if (std::any_of(indices.begin(), indices.end(),
                    [count](std::uint32_t index) { return index >= count; })) {
        Log::Error("GlRenderBackend: a draw names vertices it does not have");
        return;
    }
    DrawState state = given;
    if (IsPlain(state.material)) {
        state.material = nullptr;  // the plain effect reads no properties
    }
    bool untextured = state.material == nullptr && state.texture == nullptr;
    if (!Joins(state, untextured)) {
        Flush();
        if (!BeginBatch(state)) {
            return;
        }
        m_BatchTextured = !untextured;
    } else if (!untextured && !m_BatchTextured) {
        // The batch had untextured draws only: it takes this draw's texture.
        m_MainTexture = m_Textures.Resolve(state.texture);
        // The recorded texture and version must follow too, because Joins compares the next
        // textured draw with them.
        m_State.texture = state.texture;
        m_TextureVersion = VersionOf(state.texture);
        m_BatchTextured = true;
    }
    // The batch shares one vertex array, so the indices are shifted by the vertices already there:
    // after a four-vertex draw, index 2 becomes 6.
    auto base = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    if (untextured) {
        // The plain effect draws these vertices' colours alone, whatever texture the batch has.
        for (std::size_t i = base; i < m_Vertices.size(); ++i) {
            m_Vertices[i].u2 = kUntextured;
        }
    }
    std::size_t first = m_Indices.size();
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    for (std::size_t i = first; i < m_Indices.size(); ++i) {
        m_Indices[i] += base;
    }
}

// A draw joins when its state and material version match the batch. Plain batches are looser about
// textures: a colour-only draw fits any of them, and a textured draw fits one that has no texture
// yet.
bool GlRenderBackend::Joins(const DrawState& state, bool untextured) const {
    if (!m_HasBatch || !SameState(state, m_State) ||
        (state.material != nullptr && state.material->GetVersion() != m_MaterialVersion)) {
        return false;
    }
    if (state.material == nullptr && (untextured || !m_BatchTextured)) {
        return true;  // plain draws of colours alone join any plain batch
    }
    // The same texture with new pixels has another version and so starts a new batch.
    return state.texture == m_State.texture && VersionOf(state.texture) == m_TextureVersion;
}

// Masks are counted in the stencil buffer, and content at depth n is drawn only where the count
// equals n. Depth 0 outside a mask write needs no test.
void GlRenderBackend::ApplyStencil() {
    if (m_State.stencilWrite == StencilWrite::None) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (m_State.stencilDepth == 0) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, m_State.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }
    bool increment = m_State.stencilWrite == StencilWrite::Increment;
    if (std::find(m_MarkedStencils.begin(), m_MarkedStencils.end(), m_Framebuffer) ==
        m_MarkedStencils.end()) {
        // Noted once for each framebuffer, so that ClearStencilMarks knows which ones to reset.
        m_MarkedStencils.push_back(m_Framebuffer);
    }
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Opening a mask at depth 2 passes where the count is 1 and raises it to 2, so a nested mask
    // stays inside its parent. Closing it passes where the count is 2 and lowers it to 1. Colour
    // is masked off, so only the count changes.
    glStencilFunc(GL_EQUAL, increment ? m_State.stencilDepth - 1 : m_State.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
}

void GlRenderBackend::ApplyState() {
    // Making a framebuffer for a texture of the batch may have bound it.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    GlProgram& program = *m_Program;
    glUseProgram(program.GetId());
    glUniform2f(program.GetTargetSizeLocation(), static_cast<float>(m_TargetSize.x),
                static_cast<float>(m_TargetSize.y));
    glUniform1f(program.GetFlipLocation(), m_TargetIsWindow ? -1.0f : 1.0f);
    // Ordinary draws use -1, which discards no alpha from 0 up; mask writes discard nearly
    // transparent pixels before they can touch the stencil.
    glUniform1f(program.GetAlphaClipLocation(),
                m_State.stencilWrite == StencilWrite::None ? -1.0f : kMaskAlphaClip);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_MainTexture);
    for (const UniformValue& value : m_Uniforms) {
        const GlProgram::MaterialUniform& uniform = *value.uniform;
        switch (uniform.type) {
            case GL_SAMPLER_2D:
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
                glBindTexture(GL_TEXTURE_2D, value.texture);
                break;
            case GL_FLOAT:
                glUniform1f(uniform.location, value.value[0]);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(uniform.location, value.value[0], value.value[1]);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(uniform.location, value.value[0], value.value[1], value.value[2]);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, value.value.data());
                break;
            default:
                break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
    if (m_State.blend == BlendMode::None) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (m_State.blend == BlendMode::Add) {
            // Adds the source colour scaled by its alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            // Alpha uses a factor of one so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5
            // * 0.5 = 0.75, where the colour's factor would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (m_State.scissor) {
        const PixelRect& r = m_State.scissorRect;
        glEnable(GL_SCISSOR_TEST);
        // GL counts window rows from the bottom: in a target 100 high, a rectangle at y 10 and 20
        // high starts at GL row 70. Framebuffer targets keep y as given.
        glScissor(r.x + m_TargetLeft, m_TargetIsWindow ? m_TargetSize.y - r.y - r.height : r.y, r.width,
                  r.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    ApplyStencil();
}

// Ends the open batch, if there is one, and draws it in one call. The vectors are emptied but keep
// their capacity for the next batch.
void GlRenderBackend::Flush() {
    if (!m_HasBatch) {
        return;
    }
    m_HasBatch = false;
    if (m_Indices.empty()) {
        return;
    }
    ApplyState();
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // Each flush gives the buffer a whole new store, so the driver need not wait for an earlier
    // draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(BackendVertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(std::uint32_t)),
                 m_Indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    ++m_DrawCalls;
    m_Vertices.clear();
    m_Indices.clear();
}

// The rectangle is in target pixels from the top-left, and so are the rows in `out`. An empty one
// returns false and leaves `out` alone.
bool GlRenderBackend::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    Flush();
    if (width <= 0 || height <= 0) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return ReadRows(x + m_TargetLeft, m_TargetIsWindow ? m_TargetSize.y - y - height : y, width, height,
                    m_TargetIsWindow, out);
}

// Reads the whole surface with its side bars, whatever the current target, and binds that target's
// framebuffer again afterwards.
bool GlRenderBackend::ReadSurface(std::vector<Color32>& out) {
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Context->HasWindow() ? 0 : m_Screen.framebuffer);
    bool read = ReadRows(0, 0, m_SurfaceSize.x, m_SurfaceSize.y, m_Context->HasWindow(), out);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    return read;
}

// `glY` is the lowest GL row to read. On failure `out` is already resized and its contents are not
// to be used.
bool GlRenderBackend::ReadRows(int x, int glY, int width, int height, bool fromBottom,
                               std::vector<Color32>& out) {
    out.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    ClearErrors();  // those of earlier calls are not the read-back's
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, glY, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("GlRenderBackend: read-back failed (GL error " + std::to_string(error) + ")");
        return false;
    }
    if (fromBottom) {  // the window's rows
        // Swaps rows from both ends inwards; with three rows, 0 and 2 change places and the middle
        // one stays.
        for (int row = 0; row < height / 2; ++row) {
            std::swap_ranges(out.begin() + static_cast<std::ptrdiff_t>(row) * width,
                             out.begin() + static_cast<std::ptrdiff_t>(row + 1) * width,
                             out.begin() + static_cast<std::ptrdiff_t>(height - 1 - row) * width);
        }
    }
    return true;
}

// Makes the texture's framebuffer without drawing the open batch, which can stay queued because
// ApplyState binds its own framebuffer.
bool GlRenderBackend::PrepareTarget(RenderTexture& texture) {
    bool made = m_Textures.ResolveTarget(texture) != nullptr;
    BindTarget();  // making it bound its framebuffer
    return made;
}

bool GlRenderBackend::HoldsTexture(const Texture& texture) const {
    return m_Textures.Holds(texture);
}

bool GlRenderBackend::UploadTexture(const Texture& texture) {
    Flush();  // queued draws keep the textures they were queued with
    return m_Textures.Resolve(&texture) != 0;
}

bool GlRenderBackend::WriteTextureRows(const Texture& texture, int level, int firstRow, int rows,
                                       std::span<const std::uint8_t> bytes) {
    // Draws already queued must sample the rows as they were before this write.
    Flush();
    return m_Textures.WriteRows(texture, level, firstRow, rows, bytes);
}

// The batch holds GL texture names, so it is drawn before the store releases anything. Binding
// again afterwards restores the framebuffer and moves to the screen if the target has been
// destroyed.
void GlRenderBackend::Collect() {
    Flush();
    m_Textures.Collect();
    BindTarget();
}

}  // namespace Engine
