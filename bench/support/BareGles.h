#pragma once

#include <GLES3/gl3.h>

#include "engine/math/Vector2.h"

namespace Engine {
class Texture2D;
}

namespace BenchSupport {

// What the bare GLES references of the benchmarks share: a linked program and a screen of their
// own on the current context.
class BareGles {
public:
    // The program of the two stages; 0 when it does not build.
    static GLuint Link(const char* vertex, const char* fragment);
    // A linearly filtered GL texture of the texture's pixels.
    static GLuint Upload(const Engine::Texture2D& texture);
    // A framebuffer with a colour texture of the size.
    static void MakeScreen(Engine::Vector2Int size, GLuint& framebuffer, GLuint& color);
    // Binds the screen, clears it and sets the program with alpha blending.
    static void BeginFrame(Engine::Vector2Int size, GLuint framebuffer, GLuint program);
    // Waits until the GPU has drawn what was sent.
    static void Sync();
};

}  // namespace BenchSupport
