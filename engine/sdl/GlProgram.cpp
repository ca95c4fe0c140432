/*
 * Builds a GLSL program from the fixed vertex stage and a fragment stage assembled around the
 * given effect text, then lists its uniforms. Build hands out an object only after a successful
 * link, so FindUniforms can query a valid program. That pass also gives each sampler a fixed
 * texture unit, which the renderer later binds to.
 */
#include "engine/sdl/GlProgram.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Positions arrive in target pixels from the top-left; `uFlip` is -1 where the target's first row
// is GL's last (a window), 1 where it is GL's first (framebuffers, read back as they are).
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aCoords;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
uniform float uFlip;
out vec2 vUV;
out vec2 vUV2;
out vec4 vColor;
void main() {
    vec2 ndc = aPosition / uTargetSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, ndc.y * uFlip, 0.0, 1.0);
    vUV = vec2(aCoords.x, 1.0 - aCoords.y);
    vUV2 = vec2(aCoords.z, 1.0 - aCoords.w);
    vColor = aColor;
}
)";

// GLSL wants the version line before anything else, so this text starts with it and the keyword
// defines follow the head.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vUV;
in vec2 vUV2;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform float uAlphaClip;
out vec4 fragColor;
)";

// The effect text must define Effect(), returning a vec4. The test includes equality: a clip of
// 0.01 drops alpha 0.01 and below, while a clip of -1 keeps every alpha from 0 up.
constexpr const char* kFragmentMain = R"(
void main() {
    vec4 colour = Effect();
    if (colour.a <= uAlphaClip) {
        discard;
    }
    fragColor = colour;
}
)";

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null and is 0 without a log, so at least one
    // character is kept; returning through c_str() cuts the text at that null.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

// Returns 0 on failure, with the shader already deleted and the compiler's log in `error`.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& effect,
                                            const std::vector<std::string>& keywords, std::string& error) {
    std::string fragment = kFragmentHead;
    for (const std::string& keyword : keywords) {
        fragment += "#define " + keyword + " 1\n";
    }
    fragment += effect;
    fragment += kFragmentMain;
    GLuint vertexStage = Compile(GL_VERTEX_SHADER, kVertex, error);
    // A failed vertex stage skips the fragment stage, so `error` keeps the first log. The clean-up
    // below may then delete shader 0, which GL ignores.
    GLuint fragmentStage = vertexStage != 0 ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (fragmentStage == 0) {
        glDeleteShader(vertexStage);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertexStage);
    glAttachShader(id, fragmentStage);
    glLinkProgram(id);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vertexStage);
    glDeleteShader(fragmentStage);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(id, true);
        glDeleteProgram(id);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(id));
}

GlProgram::GlProgram(GLuint id) : m_Id(id) {
    FindUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Id);
}

void GlProgram::FindUniforms() {
    m_TargetSize = glGetUniformLocation(m_Id, "uTargetSize");
    m_Flip = glGetUniformLocation(m_Id, "uFlip");
    m_AlphaClip = glGetUniformLocation(m_Id, "uAlphaClip");
    // glUniform1i writes to the program in use, so this one must be current before the sampler
    // units are set; it stays current afterwards.
    glUseProgram(m_Id);
    glUniform1i(glGetUniformLocation(m_Id, "_MainTex"), 0);
    GLint count = 0;
    glGetProgramiv(m_Id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 1;
    // Only active uniforms are listed, so one the linker dropped gets no entry. Units start at 1
    // because `_MainTex` holds 0: with two further samplers, the first listed gets unit 1 and the
    // second unit 2.
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Id, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), nullptr, &size,
                           &type, name.data());
        std::string uniform = name.data();
        if (uniform == "_MainTex" || uniform == "uTargetSize" || uniform == "uFlip" ||
            uniform == "uAlphaClip") {
            continue;
        }
        MaterialUniform entry{uniform, glGetUniformLocation(m_Id, name.data()), type, 0};
        if (type == GL_SAMPLER_2D) {
            entry.unit = nextUnit++;
            glUniform1i(entry.location, entry.unit);
        }
        m_Uniforms.push_back(std::move(entry));
    }
}

}  // namespace Engine
