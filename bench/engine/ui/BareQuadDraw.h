#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <vector>

#include "bench/engine/ui/RecordingBackend.h"

// The reference for a recorded frame: the same triangles drawn with plain GLES calls on the
// current context into a screen of the same size, all vertices in one buffer, one draw per run of
// the same texture (quads of colour alone, or of a plain white texture, join any run), with the
// vertices sent every frame as a renderer must.
class BareQuadDraw {
public:
    BareQuadDraw(const std::vector<RecordingBackend::RecordedDraw>& draws, Engine::Vector2Int screen);
    ~BareQuadDraw();
    BareQuadDraw(const BareQuadDraw&) = delete;
    BareQuadDraw& operator=(const BareQuadDraw&) = delete;

    bool IsReady() const { return m_Program != 0; }
    std::size_t DrawCount() const { return m_Runs.size(); }
    // Clears, draws the frame and waits for the GPU.
    void DrawFrame();

private:
    struct Run {
        GLuint texture = 0;
        bool scissor = false;
        Engine::PixelRect scissorRect;
        std::size_t firstIndex = 0;
        std::size_t count = 0;
    };

    // The GL texture of a draw's texture; 0 for none or a white one (colour alone).
    GLuint TextureOf(const Engine::Texture* texture);
    void BuildProgram();

    Engine::Vector2Int m_Screen;
    GLuint m_Program = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Color = 0;
    GLuint m_Array = 0;
    GLuint m_Buffers[2] = {0, 0};
    std::map<const Engine::Texture*, GLuint> m_Textures;
    std::vector<float> m_Vertices;
    std::vector<GLuint> m_Indices;
    std::vector<Run> m_Runs;
};
