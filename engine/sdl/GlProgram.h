#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One linked GLSL program: the engine's vertex stage with a shader's fragment effect and the
// material's keywords as defines. Knows its uniforms, so that material properties of the same
// names can be set.
class GlProgram {
public:
    // A uniform that a material fills: a float or vector by value, a sampler by texture.
    struct MaterialUniform {
        std::string name;
        GLint location = -1;
        GLenum type = 0;
        int unit = 0;  // the texture unit of a sampler
    };

    // Compiles and links; null with the compiler's log in `error` when it fails.
    static std::unique_ptr<GlProgram> Build(const std::string& effect,
                                            const std::vector<std::string>& keywords, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint GetId() const { return m_Id; }
    GLint GetTargetSizeLocation() const { return m_TargetSize; }
    GLint GetFlipLocation() const { return m_Flip; }
    GLint GetAlphaClipLocation() const { return m_AlphaClip; }
    // The uniforms other than the engine's own and `_MainTex` (texture unit 0).
    const std::vector<MaterialUniform>& GetMaterialUniforms() const { return m_Uniforms; }

private:
    explicit GlProgram(GLuint id);
    void FindUniforms();

    GLuint m_Id;
    GLint m_TargetSize = -1;
    GLint m_Flip = -1;
    GLint m_AlphaClip = -1;
    std::vector<MaterialUniform> m_Uniforms;
};

}  // namespace Engine
