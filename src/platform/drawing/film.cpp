/*
 * Holds the off-screen picture that a frame is drawn into, and brings it to the screen with the
 * chosen smoothing. Expose directs drawing to a part of the picture, and Show, once all the
 * drawing is done, resolves or filters it, stretches it if sizes differ and leaves the screen
 * bound. The storage is made once in the constructor, so another size or smoothing takes another
 * Film.
 */
#include "platform/drawing/film.h"

namespace Drawing {

namespace {

constexpr GLsizei kSamples = 4;

// Where brightness changes, a pixel is blended with its neighbours: along the edge if that runs nearly level or
// upright, where steps are long, and else all round. Unfiltered taps cost a third of filtered ones.
constexpr std::string_view kEdgeFilter = R"(
in vec2 place;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;
vec3 Beside(vec2 offset) { return texture(picture, place * .5 + .5 + offset * texel).rgb; }
float Contrast(vec3 a, vec3 b) { return abs(dot(a - b, vec3(.3, .55, .15))); }
void main() {
    vec3 own = Beside(vec2(0));
    vec3 left = Beside(vec2(-1, 0)), right = Beside(vec2(1, 0)), down = Beside(vec2(0, -1)), up = Beside(vec2(0, 1));
    float across = max(Contrast(own, left), Contrast(own, right)), over = max(Contrast(own, down), Contrast(own, up));
    bool level = over > across;
    vec2 reach = level ? vec2(2, 0) : vec2(0, 2);
    vec3 along = .2 * (own + (level ? left + right : down + up) + Beside(reach) + Beside(-reach));
    vec3 around = .44 * own + .14 * (left + right + down + up);
    float most = max(across, over), straightness = abs(across - over) / (most + .001);
    pixel = vec4(mix(own, mix(around, along, straightness), clamp(most * 16. - .4, 0., 1.)), 1);
})";

void AttachPicture(GLuint framebuffer, GLuint picture, Int2 size) {
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // There is a single mipmap level, so the filter must not ask for others. Nearest sampling also
    // gives the edge filter whole, unblended neighbours.
    SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

void Copy(GLuint from, Int2 fromSize, GLuint to, Int2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Nearest copies pixel for pixel at equal sizes; linear softens the stretching at others.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Int2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is ordinary storage, so one call serves all kinds of smoothing.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Film::Film(Int2 size, Smoothing smoothing) : size_(size), smoothing_(smoothing), edgeFilter_(kEdgeFilter) {
    // The smoothed picture comes first because attaching binds its framebuffer. Both branches
    // below leave `target_` bound, and the depth storage at the end goes to whichever is bound.
    if (smoothing != Smoothing::None) AttachPicture(smoothed_, smoothedPicture_, size);
    const GLsizei samples = smoothing == Smoothing::Multisampled ? kSamples : 0;
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, target_);
        AttachStorage(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    } else {
        AttachPicture(target_, picture_, size);
    }
    // Depth needs as many samples as colour, or the framebuffer is incomplete.
    AttachStorage(depths_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void Film::Expose(Rect viewport) const {
    // The viewport is given in shares of the picture: on 1920 x 1080, x = 0.5 and width = 0.5 give
    // a corner at 960 and a width of 960.
    const Int2 corner = glm::round(Vec2(viewport.x, viewport.y) * Vec2(size_));
    const Int2 size = glm::round(Vec2(viewport.width, viewport.height) * Vec2(size_));
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // Clearing ignores the viewport and heeds only the scissor, so a view of part of the picture
    // needs the test to spare the rest.
    SwitchGl(GL_SCISSOR_TEST, size != size_);
}

void Film::Show(Int2 screenSize) {
    // A scissor left from the last view would crop the copies, and depth or blending would disturb
    // the filter's drawing.
    for (const GLenum test : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
    if (smoothing_ == Smoothing::Filtered && size_ == screenSize) {
        FilterEdges(0);  // Straight onto the screen, which spares a copy of the whole picture.
    } else {
        // OpenGL resolves samples only between areas of equal size, so the stretching to the
        // screen is a second copy.
        if (smoothing_ == Smoothing::Multisampled) Copy(target_, size_, smoothed_, size_);
        if (smoothing_ == Smoothing::Filtered) FilterEdges(smoothed_);
        // Framebuffer 0 is the screen. Without smoothing there is no smoothed picture, so the
        // target itself is copied.
        Copy(smoothing_ == Smoothing::None ? target_ : smoothed_, size_, 0, screenSize);
    }
    // The copies and the filter change the bindings and the viewport, so whatever is drawn next
    // finds the whole screen ready.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
}

void Film::FilterEdges(GLuint into) {
    // Has to be another framebuffer than `target_`, since a picture cannot be read while it is
    // being drawn into.
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, size_.x, size_.y);
    glBindTexture(GL_TEXTURE_2D, picture_);
    edgeFilter_.Use();
    // The step from one pixel to the next in texture coordinates, such as 1/1920 across a picture
    // 1920 wide.
    edgeFilter_.Set("texel", 1.f / Vec2(size_));
    edgeFilter_.Draw();
}

}  // namespace Drawing
