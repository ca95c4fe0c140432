/*
 * Replays a recorded list of draws with direct GLES calls. The constructor flattens the draws into
 * one vertex and one index array, uploads each distinct texture once and merges neighbouring draws
 * into runs that share a texture and a scissor. DrawFrame sends both arrays again and issues one
 * draw call per run, in the recorded order. A GLES context must be current for the object's whole
 * life, and m_Textures owns the uploaded names.
 */
#include "bench/engine/ui/BareQuadDraw.h"

#include <algorithm>

#include "bench/support/BareGles.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kFloatsPerVertex = 9;  // position, uv, colour-alone flag, colour

// Positions have their origin at the top left, so y is flipped: y = 0 becomes clip 1 and y =
// uScreen.y becomes -1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec3 vUV;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vUV.z < 0.0 ? vColor : texture(uTexture, vUV.xy) * vColor;
}
)";

// Sampling an all-white texture equals multiplying by one, so such a texture can be dropped and
// its draws merged with others. An empty span would also count as white.
bool IsWhite(const Engine::Texture2D& texture) {
    std::span<const Engine::Color32> pixels = texture.GetRawPixels();
    return std::all_of(pixels.begin(), pixels.end(), [](Engine::Color32 pixel) {
        return pixel.r == 255 && pixel.g == 255 && pixel.b == 255 && pixel.a == 255;
    });
}

}  // namespace

BareQuadDraw::BareQuadDraw(const std::vector<RecordingBackend::RecordedDraw>& draws,
                           Engine::Vector2Int screen)
    : m_Screen(screen) {
    BuildProgram();
    for (const RecordingBackend::RecordedDraw& draw : draws) {
        GLuint texture = TextureOf(draw.texture);
        auto base = static_cast<GLuint>(m_Vertices.size() / kFloatsPerVertex);
        for (const Engine::BackendVertex& vertex : draw.vertices) {
            // Texture name 0 stands for no texture; a negative u2 asks for plain colour even in a
            // draw that has one.
            bool alone = texture == 0 || vertex.u2 < 0;
            m_Vertices.insert(m_Vertices.end(), {vertex.x, vertex.y, vertex.u, vertex.v, alone ? -1.0f : 1.0f,
                                                 vertex.color.r / 255.0f, vertex.color.g / 255.0f,
                                                 vertex.color.b / 255.0f, vertex.color.a / 255.0f});
        }
        Run* last = m_Runs.empty() ? nullptr : &m_Runs.back();
        // Only the last run is considered, so the painting order is kept. Scissor rectangles
        // matter only when the scissor is on, and a draw without a texture fits a run with any
        // texture, because its vertices carry the colour-alone flag.
        bool joins = last != nullptr && last->scissor == draw.scissor &&
                     (!draw.scissor || last->scissorRect == draw.scissorRect) &&
                     (texture == 0 || last->texture == 0 || last->texture == texture);
        if (!joins) {
            m_Runs.push_back({texture, draw.scissor, draw.scissorRect, m_Indices.size(), 0});
            last = &m_Runs.back();
        }
        // The two names are equal or one of them is 0, so the larger is the real texture. For
        // draws with textures 0, 5, 0 and 7, the first three become one run bound to 5 and the
        // last starts a new run.
        last->texture = std::max(last->texture, texture);
        for (std::uint32_t index : draw.indices) {
            // Recorded indices count from their own draw's first vertex, so base moves them to
            // their place in the shared array.
            m_Indices.push_back(base + index);
        }
        last->count = m_Indices.size() - last->firstIndex;
    }
    BenchSupport::BareGles::MakeScreen(screen, m_Framebuffer, m_Color);
    glGenVertexArrays(1, &m_Array);
    glBindVertexArray(m_Array);
    glGenBuffers(2, m_Buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    // Nine floats make a 36-byte stride: position at byte 0, UV with the flag at 8, colour at 20.
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
}

BareQuadDraw::~BareQuadDraw() {
    glDeleteBuffers(2, m_Buffers);
    glDeleteVertexArrays(1, &m_Array);
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Color);
    for (const auto& [texture, name] : m_Textures) {
        if (name != 0) {
            glDeleteTextures(1, &name);
        }
    }
    glDeleteProgram(m_Program);
}

GLuint BareQuadDraw::TextureOf(const Engine::Texture* texture) {
    if (auto found = m_Textures.find(texture); found != m_Textures.end()) {
        return found->second;
    }
    // Creates the entry with name 0 first, so that a null, empty, white or other kind of texture
    // is remembered as having none and its pixels are not scanned again.
    GLuint& name = m_Textures[texture];
    const auto* pixels = dynamic_cast<const Engine::Texture2D*>(texture);
    if (pixels == nullptr || pixels->GetRawPixels().empty() || IsWhite(*pixels)) {
        return name;
    }
    name = BenchSupport::BareGles::Upload(*pixels);
    return name;
}

void BareQuadDraw::BuildProgram() {
    m_Program = BenchSupport::BareGles::Link(kVertex, kFragment);
    if (m_Program == 0) {
        return;
    }
    glUseProgram(m_Program);
    glUniform1i(glGetUniformLocation(m_Program, "uTexture"), 0);
    glUniform2f(glGetUniformLocation(m_Program, "uScreen"), static_cast<float>(m_Screen.x),
                static_cast<float>(m_Screen.y));
}

void BareQuadDraw::DrawFrame() {
    BenchSupport::BareGles::BeginFrame(m_Screen, m_Framebuffer, m_Program);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(float)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(GLuint)),
                 m_Indices.data(), GL_STREAM_DRAW);
    for (const Run& run : m_Runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        if (run.scissor) {
            const Engine::PixelRect& r = run.scissorRect;
            glEnable(GL_SCISSOR_TEST);
            // Recorded rectangles count y from the top and GLES from the bottom: on a 1920-high
            // screen, y = 100 with height 50 becomes 1920 - 100 - 50 = 1770.
            glScissor(r.x, m_Screen.y - r.y - r.height, r.width, r.height);
        } else {
            // The scissor state carries over between draws, so a run without one has to switch it
            // off.
            glDisable(GL_SCISSOR_TEST);
        }
        // With an element buffer bound, the last argument is an offset in bytes, hence the
        // multiplication by the index size.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(GLuint)));
    }
    BenchSupport::BareGles::Sync();
}
