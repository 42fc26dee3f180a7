#pragma once

// The yardstick for frame times: a bare OpenGL ES frame at 1280x720 of 100 lit balls, about 57,600 triangles, with
// the sun's shadow map drawn first. Software drawing is slow and these machines are busy, so the game's frame times
// are quoted as a share of this one, measured in the same minute.

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

class FloorReference {
public:
    static constexpr int kWidth = 1280, kHeight = 720;

    /// Needs a current OpenGL ES 3 context whose window is kWidth by kHeight, with a depth buffer.
    FloorReference() {
        corners_ = UploadBall();
        shadowMap_ = MakeShadowMap();
        const glm::vec3 target(0), up(0, 1, 0);
        sun_ = glm::ortho(-12.f, 12.f, -12.f, 12.f, -20.f, 20.f) * glm::lookAt({1, 2, 1}, target, up);
        shadowPass_ = {Link(kNoColourShader), sun_};
        litPass_ = {Link(kLightShader),
                    glm::perspective(1.05f, 16 / 9.f, 0.1f, 100.f) * glm::lookAt({0, 3, 9}, target, up)};
    }

    /// Draws a frame and waits for it to be done.
    void DrawFrame() const {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_);
        glViewport(0, 0, kShadowSide, kShadowSide);
        DrawBalls(shadowPass_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        DrawBalls(litPass_);
        glFinish();
    }

private:
    static constexpr int kShadowSide = 1024;
    static constexpr int kBalls = 100, kBallsInARow = 20, kRowsInALayer = 3;
    /// Each ball has this many bands from pole to pole, and twice as many slices around.
    static constexpr int kBands = 12;

    static constexpr const char* kPlaceShader = R"(#version 300 es
layout(location = 0) in vec3 corner;
uniform mat4 model, view, sun;
out vec3 facing;
out vec4 sunPoint;
void main() {
    vec4 placed = model * vec4(corner, 1);
    facing = corner;
    sunPoint = sun * placed;
    gl_Position = view * placed;
})";

    static constexpr const char* kLightShader = R"(#version 300 es
precision highp float;
in vec3 facing;
in vec4 sunPoint;
uniform highp sampler2DShadow shadowMap;
out vec4 result;
void main() {
    vec3 normal = normalize(facing);
    float sunlit = texture(shadowMap, sunPoint.xyz * .5 + .5);
    float light = max(dot(normal, vec3(.5, .7, .5)), 0.) * sunlit;
    vec3 paint = vec3(.6, .2, .1) * (light + .3 + .1 * normal.y) + pow(light, 40.);
    result = vec4(pow(paint, vec3(.4545)), 1);
})";

    static constexpr const char* kNoColourShader = "#version 300 es\nvoid main() {}";

    struct Pass {
        GLuint program = 0;
        glm::mat4 view{1};
    };

    static GLuint Link(const char* fragmentSource) {
        const GLuint program = glCreateProgram();
        const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, kPlaceShader},
                                                         {GL_FRAGMENT_SHADER, fragmentSource}};
        for (const auto& [kind, source] : stages) {
            const GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
        }
        glLinkProgram(program);
        return program;
    }

    /// A point of the unit ball, by band edge and slice edge.
    static glm::vec3 OnBall(int band, int slice) {
        const float fromPole = band * glm::pi<float>() / kBands, around = slice * glm::pi<float>() / kBands;
        return {std::sin(fromPole) * std::cos(around), std::cos(fromPole), std::sin(fromPole) * std::sin(around)};
    }

    /// Uploads the ball as a list of separate triangles, two for each patch, and returns how many corners it has.
    static GLsizei UploadBall() {
        std::vector<glm::vec3> corners;
        for (int band = 0; band < kBands; ++band) {
            for (int slice = 0; slice < 2 * kBands; ++slice) {
                const glm::vec3 a = OnBall(band, slice), b = OnBall(band, slice + 1), c = OnBall(band + 1, slice),
                                d = OnBall(band + 1, slice + 1);
                corners.insert(corners.end(), {a, d, c, a, b, d});
            }
        }
        GLuint vertexArray = 0, buffer = 0;
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec3)), corners.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        return static_cast<GLsizei>(corners.size());
    }

    /// A framebuffer with only a depth texture, read back with comparison.
    static GLuint MakeShadowMap() {
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSide, kShadowSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        return framebuffer;
    }

    /// Five rows of twenty balls, in three layers.
    void DrawBalls(const Pass& pass) const {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(pass.program);
        glUniformMatrix4fv(glGetUniformLocation(pass.program, "view"), 1, GL_FALSE, &pass.view[0][0]);
        glUniformMatrix4fv(glGetUniformLocation(pass.program, "sun"), 1, GL_FALSE, &sun_[0][0]);
        const GLint model = glGetUniformLocation(pass.program, "model");
        for (int ball = 0; ball < kBalls; ++ball) {
            const int row = ball / kBallsInARow;
            const glm::vec3 centre(ball % kBallsInARow - (kBallsInARow - 1) / 2.f, row % kRowsInALayer, 5 - row);
            const glm::mat4 placing = glm::scale(glm::translate(glm::mat4(1), centre), glm::vec3(0.6f));
            glUniformMatrix4fv(model, 1, GL_FALSE, &placing[0][0]);
            glDrawArrays(GL_TRIANGLES, 0, corners_);
        }
    }

    GLsizei corners_ = 0;
    GLuint shadowMap_ = 0;
    glm::mat4 sun_{1};
    Pass shadowPass_, litPass_;
};
