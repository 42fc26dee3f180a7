/*
 * Compiles and links shader pairs, and finds their uniforms. Each stage is put together from a
 * common opening, the caller's prelude and the body; a failure in either throws. ScreenPass pairs
 * a fragment shader with a built-in vertex shader that needs no buffers.
 */
#include "platform/drawing/shader.h"

#include <array>
#include <stdexcept>

namespace Drawing {

namespace {

constexpr std::string_view kOpening = "#version 300 es\nprecision highp float;\n";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
// -1..1 square. With z and w both 1 the depth is the farthest.
constexpr std::string_view kScreenVertex = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4. - 1.;
    gl_Position = vec4(place, 1, 1);
})";

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // GLSL demands that #version come before all else, so the prelude cannot go first.
    const std::string source = std::string(kOpening).append(prelude).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, so its status and log can still be read.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + complaint.data());
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, prelude, vertex);
    Attach(program_, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader does not link");
}

// Compares pointers, not text, hence the need for literals: a reused buffer would find the
// location of its earlier name. A uniform the program lacks is kept as -1, which glUniform calls
// ignore.
GLint Shader::Locate(const char* name) {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    return locations_.emplace_back(name, glGetUniformLocation(program_, name)).second;
}

ScreenPass::ScreenPass(std::string_view fragment, std::string_view prelude)
    : Shader(kScreenVertex, fragment, prelude) {}

void ScreenPass::Draw() const {
    glDisable(GL_CULL_FACE);
    // Keeps a mesh's attributes out of the draw; gl_VertexID is all the input there is.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Drawing
