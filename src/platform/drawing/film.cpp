#include "platform/drawing/film.h"

namespace Drawing {

namespace {

constexpr GLsizei kSamples = 4;

// Where brightness changes, the filter blurs along the edge and never across it.
constexpr std::string_view kEnlarger = R"(
in vec2 place;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;
void main() {
    vec2 at = place * .5 + .5;
#if FILTERED
    vec2 corner = texel * .5;
    float a = texture(picture, at - corner).g, b = texture(picture, at + vec2(corner.x, -corner.y)).g;
    float c = texture(picture, at + vec2(-corner.x, corner.y)).g, d = texture(picture, at + corner).g;
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + .06) * .3, -1.2, 1.2) * texel;
    pixel = vec4(.5 * (texture(picture, at + along).rgb + texture(picture, at - along).rgb), 1);
#else
    pixel = vec4(texture(picture, at).rgb, 1);
#endif
})";

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Int2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Film::Film(Int2 size, Smoothing smoothing)
    : size_(size),
      smoothing_(smoothing),
      enlarger_(kEnlarger, fmt::format("#define FILTERED {:d}\n", smoothing == Smoothing::Filtered)) {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    for (const GLuint framebuffer : {GLuint{resolved_}, GLuint{target_}}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    const GLsizei samples = smoothing == Smoothing::Multisampled ? kSamples : 0;
    if (samples > 0) AttachStorage(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(depths_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void Film::Expose(Rect viewport) const {
    const Int2 corner = glm::round(Vec2(viewport.x, viewport.y) * Vec2(size_));
    const Int2 size = glm::round(Vec2(viewport.width, viewport.height) * Vec2(size_));
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    SwitchGl(GL_SCISSOR_TEST, size != size_);
}

void Film::Show(Int2 screenSize) {
    for (const GLenum test : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
    if (smoothing_ == Smoothing::Multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glBindTexture(GL_TEXTURE_2D, picture_);
    enlarger_.Use();
    enlarger_.Set("texel", 1.f / Vec2(size_));
    enlarger_.Draw();
}

}  // namespace Drawing
