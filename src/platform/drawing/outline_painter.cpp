/*
 * Paints rims and hidden silhouettes around outlined things. For each running outline, Draw
 * gathers the views below its owner that the camera sees and sends them through DrawSkins three
 * times, varying colour, swelling and depth test. The skins are cached copies of the meshes with
 * joined normals, along which the vertex shader pushes the rim outwards. The caller must have
 * blending on and the stencil cleared to 0.
 */
#include "platform/drawing/outline_painter.h"

#include <map>

#include "platform/drawing/stage.h"

namespace Drawing {

namespace {

// `outward` is the normal's direction on the screen; swelling.yx brings it into the proportions of
// pixels, so that the rim is equally wide on all sides. Multiplying by both w's avoids a division.
// With no swelling the length is 0, and the 1e-12 prevents dividing by it.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;
uniform mat4 toClip;
uniform vec2 swelling;
void main() {
    vec4 clip = toClip * vec4(position, 1), beside = toClip * vec4(position + direction * .01, 1);
    vec2 outward = (beside.xy * clip.w - clip.xy * beside.w) * swelling.yx;
    clip.xy += outward / max(length(outward), 1e-12) * swelling * clip.w;
    // A hair nearer than the surface itself, so that the depth test tells seen from hidden.
    clip.z -= .0002;
    gl_Position = clip;
})";

constexpr std::string_view kFragment = R"(
uniform vec4 colour;
out vec4 pixel;
void main() { pixel = colour; })";

constexpr float kReferenceHeight = 1080;
constexpr float kSilhouetteOpacity = 0.55f;

// Vertices that round to the same millimetre share the sum of their normals. A box corner split
// into normals along x, y and z gets (1, 1, 1), made a direction, three times over; with the
// separate normals its faces would part when swollen.
Mesh WithJoinedNormals(Mesh mesh) {
    const auto spotOf = [](const Vertex& vertex) {
        const glm::ivec3 millimetres = glm::round(vertex.position * 1000.f);
        return std::array{millimetres.x, millimetres.y, millimetres.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Vertex& vertex : mesh.vertices) sums.try_emplace(spotOf(vertex), kZero).first->second += vertex.normal;
    for (Vertex& vertex : mesh.vertices) vertex.normal = DirectionOf(sums[spotOf(vertex)]);
    return mesh;
}

}  // namespace

OutlinePainter::Skin::Skin(const Mesh& mesh) : GpuMesh(WithJoinedNormals(mesh)) {}

OutlinePainter::OutlinePainter() : shader_(kVertex, kFragment) {}

// The stencil lets each pixel be taken once: by the seen part of a thing, which stays as it is, else by its hidden
// part, else by the swollen rim.
void OutlinePainter::Draw(const Camera& camera) {
    if (Outline::Running().empty()) return;
    const Frustum frustum = camera.ViewFrustum();
    shader_.Use();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // Only a drawn pixel is counted. One that fails the depth test stays at 0, so that the
    // silhouette pass can still take it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDisable(GL_CULL_FACE);
    for (const Ref<Outline>& outline : Outline::Running()) {
        std::vector<MeshView*> views = outline->Owner().GetAllBelow<MeshView>();
        std::erase_if(views, [&](const MeshView* view) {
            return !view->IsRunning() || !camera.Shows(view->Owner()) || !frustum.Touches(view->WorldBounds());
        });
        glEnable(GL_DEPTH_TEST);
        // Opacity 0 leaves the colours alone under blending, yet marks the stencil.
        DrawSkins(views, camera, outline->colour.WithOpacity(0), 0);
        glDisable(GL_DEPTH_TEST);
        DrawSkins(views, camera, outline->colour.WithOpacity(outline->colour.a * kSilhouetteOpacity), 0);
        DrawSkins(views, camera, outline->colour, outline->width);
    }
    glDisable(GL_STENCIL_TEST);
}

void OutlinePainter::DrawSkins(const std::vector<MeshView*>& views, const Camera& camera, Colour colour,
                               float swelling) {
    // Widths are meant for a screen 1080 high: a width of 3 becomes 6 pixels at 2160.
    const float pixels = swelling * ScreenSize().y / kReferenceHeight;
    shader_.Set("colour", AsShown(colour));
    // Clip space spans 2 across the picture, hence the factor: 5 pixels of 1000 are 0.01.
    shader_.Set("swelling", 2 * pixels / Vec2(camera.PixelSize()));
    for (const MeshView* view : views) {
        shader_.Set("toClip", camera.WorldToClip() * view->Owner().Matrix());
        skins_.Of(view->mesh).DrawAll();
    }
}

}  // namespace Drawing
