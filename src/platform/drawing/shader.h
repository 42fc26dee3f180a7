#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing/gl_object.h"
#include "platform/maths.h"

namespace Drawing {

/// A linked pair of vertex and fragment shaders.
class Shader {
public:
    /// `prelude` goes before both. Throws std::runtime_error with the compiler's complaint.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude = "");
    ~Shader() { glDeleteProgram(program_); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(program_); }

    // These set a uniform, named by a string literal, of the shader in use.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint program_;
    std::vector<std::pair<const char*, GLint>> locations_;
};

/// Draws one triangle over the whole viewport, at the far limit. Its fragments get `place`, -1..1 across the viewport.
class ScreenPass : public Shader {
public:
    explicit ScreenPass(std::string_view fragment, std::string_view prelude = "");
    void Draw() const;

private:
    GlVertexArray noVertices_;
};

inline Vec4 AsShown(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }

/// An amount of light. Here and in the shaders a screen's gamma is taken as 2, which costs a square and a root.
inline Vec3 AsLight(Colour colour) { return Vec3(AsShown(colour) * AsShown(colour)); }

}  // namespace Drawing
