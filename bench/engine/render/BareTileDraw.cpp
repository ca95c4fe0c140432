/*
 * Draws a square board of masked tiles with direct GLES calls. The constructor links the program,
 * uploads both textures, makes the framebuffer and computes the quads once; DrawFrame then sends
 * the same vertices and indices again each frame and issues a single draw. A GLES context must be
 * current from construction to destruction. If the program does not link, construction still goes
 * on and IsReady tells the caller not to draw.
 */
#include "bench/engine/render/BareTileDraw.h"

#include "bench/support/BareGles.h"
#include "engine/render/Texture2D.h"

namespace {

// Maps pixels to clip space with y pointing up: on a 1080-wide screen x = 0 becomes -1, 540
// becomes 0 and 1080 becomes 1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
uniform vec2 uScreen;
out vec2 vUV;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUV = aUV;
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vUV;
uniform sampler2D uPicture;
uniform sampler2D uMasks;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUV).rgb, texture(uMasks, vUV).a);
}
)";

}  // namespace

BareTileDraw::BareTileDraw(const Engine::Texture2D& picture, const Engine::Texture2D& masks, int side,
                           Engine::Vector2Int screen)
    : m_Screen(screen) {
    // Relies on m_Screen, already set by the initialiser list, for the uScreen uniform.
    BuildProgram();
    m_Picture = BenchSupport::BareGles::Upload(picture);
    m_Masks = BenchSupport::BareGles::Upload(masks);
    BenchSupport::BareGles::MakeScreen(screen, m_Framebuffer, m_Color);
    glGenVertexArrays(1, &m_Array);
    glBindVertexArray(m_Array);
    glGenBuffers(2, m_Buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    // The element buffer binding is stored in the bound vertex array, so this must come after
    // glBindVertexArray. DrawFrame depends on it and never binds the index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // Each vertex is four floats, 16 bytes: position at byte 0 and UV at byte 8.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(8));
    BuildQuads(side);
}

BareTileDraw::~BareTileDraw() {
    glDeleteBuffers(2, m_Buffers);
    glDeleteVertexArrays(1, &m_Array);
    glDeleteFramebuffers(1, &m_Framebuffer);
    GLuint textures[3] = {m_Color, m_Picture, m_Masks};
    glDeleteTextures(3, textures);
    glDeleteProgram(m_Program);
}

void BareTileDraw::BuildProgram() {
    m_Program = BenchSupport::BareGles::Link(kVertex, kFragment);
    if (m_Program == 0) {
        return;
    }
    glUseProgram(m_Program);
    // Sampler units 0 and 1 must match the units DrawFrame binds the picture and the masks to.
    glUniform1i(glGetUniformLocation(m_Program, "uPicture"), 0);
    glUniform1i(glGetUniformLocation(m_Program, "uMasks"), 1);
    glUniform2f(glGetUniformLocation(m_Program, "uScreen"), static_cast<float>(m_Screen.x),
                static_cast<float>(m_Screen.y));
}

void BareTileDraw::BuildQuads(int side) {
    // 70-pixel tiles every 50 pixels around the screen's middle, as the engine's board.
    float step = 1.0f / static_cast<float>(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With side 20 on a 1080-wide screen, x = 0 is centred at 540 - 500 = 40 and x = 19 at
            // 540 + 450 = 990. Neighbours overlap by 20 pixels, which leaves room for the tabs of
            // the masks.
            float cx = m_Screen.x / 2.0f + (x - side / 2) * 50.0f;
            float cy = m_Screen.y / 2.0f + (y - side / 2) * 50.0f;
            float u = x * step;
            float v = y * step;
            // Taken before the insert, this is the index of the quad's first vertex: 0 for the
            // first tile, 4 for the second.
            auto base = static_cast<GLuint>(m_Vertices.size() / 4);
            m_Vertices.insert(m_Vertices.end(),
                              {cx - 35, cy - 35, u, v, cx - 35, cy + 35, u, v + step, cx + 35, cy + 35,
                               u + step, v + step, cx + 35, cy - 35, u + step, v});
            m_Indices.insert(m_Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

void BareTileDraw::DrawFrame() {
    BenchSupport::BareGles::BeginFrame(m_Screen, m_Framebuffer, m_Program);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_Masks);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Picture);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(float)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(GLuint)),
                 m_Indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    BenchSupport::BareGles::Sync();
}
