/*
 * Draws in two stages: Paint collects triangles and batches in a Painter, and Draw sends them to
 * OpenGL with one call for each batch. Colours are premultiplied all the way, in the corners, the
 * atlas and the uploaded pictures, which is what the blend function expects. Glyphs found during
 * Paint reach the atlas texture at the start of Draw, before a batch can use them. Pictures are
 * uploaded when first drawn and dropped once their owners have let them go.
 */
#include "platform/ui/overlay_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <stdexcept>

#include "platform/drawing/gpu_copies.h"
#include "platform/gui/gui_painting.h"
#include "platform/input.h"
#include "platform/ui/widget_painting.h"

namespace {

// Positions are pixels from the top left, while clip space has y upwards, hence the flip: 0, 0
// becomes -1, 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 texel;
out vec4 ink;
void main() {
    texel = uv;
    ink = colour;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 texel;
in vec4 ink;
out vec4 result;
void main() { result = ink * texture(picture, texel); })";

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also ends up here, since the program cannot link with it.
    if (!linked) throw std::runtime_error("The graphics driver refused the shader for the widgets");
    return program;
}

/// It is left bound.
GLuint NewTexture(GLint shrinkFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint UploadPremultiplied(const Texture& picture) {
    Texture premultiplied = picture;
    // Works on a copy, so the shared picture stays straight. Red 200 at alpha 128 becomes 100.
    // Filtering then cannot bring in the colour of transparent pixels.
    for (Pixel& pixel : premultiplied.pixels) pixel = Pixel(glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a);
    const GLuint texture = NewTexture(GL_LINEAR_MIPMAP_NEAREST);
    Drawing::UploadWithLevels(premultiplied);
    return texture;
}

void PaintCursor(Painter& painter) {
    const Input& input = The<Input>();
    if (!input.cursor || input.WantsMouseCaptured()) return;
    // The mouse position counts from the bottom of the screen, the painter from the top.
    const Vec2 corner{input.MousePosition().x, ScreenSize().y - input.MousePosition().y};
    const Vec2 size{input.cursor->width, input.cursor->height};
    painter.Picture({corner.x, corner.y, size.x, size.y}, input.cursor);
}

}  // namespace

// The OpenGL names are plain numbers that no member frees, so the renderer's destructor deletes
// them while the context is current.
struct OverlayRenderer::Resources {
    Painter painter;
    GLuint program = LinkProgram();
    GLuint layout = 0, buffer = 0, atlas = 0;
    // Weak keys do not keep a picture alive. Ordering by owner keeps an expired key in its place
    // and tells a new picture from a dead one at the same address.
    std::map<std::weak_ptr<const Texture>, GLuint, std::owner_less<>> pictures;

    void UploadNewGlyphs() {
        const GlyphAtlas::Rows rows = painter.Atlas().TakeChanges();
        // With no change, from is kSide and to is 0.
        if (rows.to <= rows.from) return;
        glBindTexture(GL_TEXTURE_2D, atlas);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.from, GlyphAtlas::kSide, rows.to - rows.from, GL_RED,
                        GL_UNSIGNED_BYTE, painter.Atlas().Row(rows.from));
    }

    GLuint TextureOf(const TexturePtr& picture) {
        // A batch without a picture holds panels or glyphs, which read the atlas.
        if (!picture) return atlas;
        GLuint& texture = pictures[picture];
        // A new map entry starts at 0, a name that OpenGL never hands out, so it marks a picture
        // not yet uploaded.
        if (!texture) texture = UploadPremultiplied(*picture);
        return texture;
    }

    void ForgetDeadPictures() {
        std::erase_if(pictures, [](const auto& entry) {
            if (entry.first.expired()) glDeleteTextures(1, &entry.second);
            return entry.first.expired();
        });
    }

    void Submit(Int2 screen) {
        glViewport(0, 0, screen.x, screen.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // The source factor is one because the colours already carry their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), screen.x, screen.y);
        // The sampler uniform is not set here and keeps its default, unit 0.
        glActiveTexture(GL_TEXTURE0);
        UploadNewGlyphs();
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, painter.Corners().size() * sizeof(Painter::Corner), painter.Corners().data(),
                     GL_STREAM_DRAW);
        for (const auto& [picture, clip, first, count] : painter.Batches()) {
            glBindTexture(GL_TEXTURE_2D, TextureOf(picture));
            // The scissor counts from the bottom: on a screen 720 high, a clip at 20 that is 100
            // high starts at 600.
            glScissor(clip.x, screen.y - clip.y - clip.height, clip.width, clip.height);
            glDrawArrays(GL_TRIANGLES, first, count);
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
    }
};

OverlayRenderer::OverlayRenderer() : resources_(std::make_unique<Resources>()) {
    glGenVertexArrays(1, &resources_->layout);
    glGenBuffers(1, &resources_->buffer);
    glBindVertexArray(resources_->layout);
    // The buffer must be bound before the attributes are described, since each one records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, resources_->buffer);
    const auto describe = [](GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Painter::Corner),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    describe(0, 2, offsetof(Painter::Corner, position));
    describe(1, 2, offsetof(Painter::Corner, uv));
    describe(2, 4, offsetof(Painter::Corner, colour));
    glBindVertexArray(0);

    // Coverage reads as premultiplied white.
    resources_->atlas = NewTexture(GL_LINEAR);
    // The storage starts without defined content. The new atlas reports all its rows as changed,
    // so the first Draw fills it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    // Otherwise green and blue would read as 0 and alpha as 1.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

OverlayRenderer::~OverlayRenderer() {
    for (const auto& [picture, texture] : resources_->pictures) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &resources_->atlas);
    glDeleteBuffers(1, &resources_->buffer);
    glDeleteVertexArrays(1, &resources_->layout);
    glDeleteProgram(resources_->program);
}

void OverlayRenderer::Paint() {
    Painter& painter = resources_->painter;
    // Must come first, as it empties the lists and may clear the atlas. What is painted later lies
    // on top, so the cursor comes last.
    painter.Begin(ScreenSize());
    PaintGui(painter);
    PaintWidgets(painter);
    PaintCursor(painter);
}

bool OverlayRenderer::CoversScreen() const { return resources_->painter.CoversScreen(); }

void OverlayRenderer::Draw() {
    resources_->ForgetDeadPictures();
    resources_->Submit(ScreenSize());
}
