#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {
class Texture2D;
}

// The reference for the tile figures: a board of masked tiles drawn with plain GLES calls on the
// current context (picture times mask in one fragment program, one buffer, one draw), with the
// vertices sent every frame as a renderer must.
class BareTileDraw {
public:
    BareTileDraw(const Engine::Texture2D& picture, const Engine::Texture2D& masks, int side,
                 Engine::Vector2Int screen);
    ~BareTileDraw();
    BareTileDraw(const BareTileDraw&) = delete;
    BareTileDraw& operator=(const BareTileDraw&) = delete;

    bool IsReady() const { return m_Program != 0; }
    // Clears, draws the board and waits for the GPU.
    void DrawFrame();

private:
    void BuildProgram();
    void BuildQuads(int side);

    Engine::Vector2Int m_Screen;
    GLuint m_Program = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Color = 0;
    GLuint m_Picture = 0;
    GLuint m_Masks = 0;
    GLuint m_Array = 0;
    GLuint m_Buffers[2] = {0, 0};
    std::vector<float> m_Vertices;
    std::vector<GLuint> m_Indices;
};
