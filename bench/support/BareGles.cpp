/*
 * Gives benchmarks a small GLES path: build a program, upload a texture, make an offscreen target,
 * then draw frames into it. The functions keep no state of their own and work on whatever GL
 * context is current. BeginFrame takes the names that Link and MakeScreen hand out, and Sync reads
 * from the framebuffer that BeginFrame left bound.
 */
#include "bench/support/BareGles.h"

#include "engine/render/Texture2D.h"

namespace BenchSupport {

namespace {

// The compile status is not queried here; a stage that failed to compile makes the link fail, and
// Link reports that as 0.
GLuint Stage(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

GLuint BareGles::Link(const char* vertex, const char* fragment) {
    GLuint vertexStage = Stage(GL_VERTEX_SHADER, vertex);
    GLuint fragmentStage = Stage(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertexStage);
    glAttachShader(program, fragmentStage);
    glLinkProgram(program);
    // Deleting an attached shader only marks it, so the stages live until the program itself is
    // deleted.
    glDeleteShader(vertexStage);
    glDeleteShader(fragmentStage);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint BareGles::Upload(const Engine::Texture2D& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.GetWidth(), texture.GetHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.GetRawPixels().data());
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

void BareGles::MakeScreen(Engine::Vector2Int size, GLuint& framebuffer, GLuint& color) {
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void BareGles::BeginFrame(Engine::Vector2Int size, GLuint framebuffer, GLuint program) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // A scissor left on by earlier drawing would also confine the clear below.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that an opaque target stays opaque: source alpha
    // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareGles::Sync() {
    GLubyte pixel[4];
    // The pixel has to arrive in client memory, so the call cannot return before the drawing it
    // depends on is finished; its value is not used.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace BenchSupport
