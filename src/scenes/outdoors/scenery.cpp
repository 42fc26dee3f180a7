/*
 * Sorts world-space shapes into map squares by layer, then turns each square into one mesh. Add
 * and Place take what is seen; Block, Fence and Tread make what is met, so a thing that needs both
 * gets two calls. Colliders hang on the root at once, while shapes wait for Finish, which has to
 * come after the last of them.
 */
#include "scenes/outdoors/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/noise.h"
#include "platform/physics.h"
#include "scenes/outdoors/outdoors.h"
#include "services/constance.h"

namespace {

struct LayerLook {
    const char* name;
    float squareSize, drawDistance;  ///< Metres.
    bool castsShadow;
};

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
// In the order of Scenery::Layer, whose value is the index; a new layer needs its row here.
constexpr std::array<LayerLook, 4> kLooks{{
    {"Ground", 65, kAnyDistance, false},
    {"Landmarks", 65, kAnyDistance, true},
    {"Fixtures", 43, 140, true},
    {"Details", 32, 45, false},
}};

const LayerLook& LookOf(Scenery::Layer layer) { return kLooks[static_cast<int>(layer)]; }

constexpr int kGrainPixels = 256;
constexpr float kGrainMetres = 9;

/// Specks and blotches, nearly white, that keep grass and asphalt from looking like paint.
TexturePtr Grain() {
    Texture grain(kGrainPixels, kGrainPixels, {});
    for (int y = 0; y < kGrainPixels; ++y) {
        for (int x = 0; x < kGrainPixels; ++x) {
            const auto blotches = [&](int count) {
                return Noise(Vec2(x, y) * float(count) / float(kGrainPixels), count);
            };
            const float shade = 1 - 0.06f * Scramble({x, y}) - 0.05f * blotches(64) - 0.05f * blotches(11);
            grain.At(x, y) = ToPixel({shade, shade, shade});
        }
    }
    return ::Finish(std::move(grain));
}

}  // namespace

void Scenery::Add(Layer layer, const Shape& shape) {
    const Vec3 middle = shape.Extent().Centre();
    // The middle alone picks the square, so a shape is never split and may reach over the edge.
    // With 43 m squares, a middle 100 m from the map's corner falls in square 2.
    const Int2 square = glm::floor(Vec2(middle.x - kMapArea.x, middle.z - kMapArea.y) / LookOf(layer).squareSize);
    squares_[{layer, square.x, square.y}] += shape;
}

void Scenery::Place(Layer layer, const Shape& model, Vec3 position, float yaw, float scale) {
    // Scaled first, then turned, then moved, so `position` itself is not scaled.
    const Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(AroundAxis(kUp, yaw));
    Add(layer, model.Transformed(glm::scale(pose, Vec3(scale))));
}

Object& Scenery::Block(std::string name, Vec3 foot, Vec3 size, float yaw) {
    Object& obstacle = NewObject(std::move(name), &root_, foot, {0, yaw, 0});
    obstacle.Add<ColliderBox>(size, kUp * size.y / 2.f);
    return obstacle;
}

void Scenery::Fence(std::string name, const Shape& model, Vec3 position, float yaw, float scale) {
    // Down into the ground, for the walker who comes up a slope.
    constexpr float kBelow = 3;
    Bounds extent = model.Extent();
    // The box is scaled afterwards, so the depth is divided first: at scale 2, 1.5 m here becomes
    // 3 m in the world.
    extent.min.y = std::min(extent.min.y, 0.f) - kBelow / scale;
    Object& fence = NewObject(std::move(name), &root_, position, {0, yaw, 0});
    fence.layer = kIgnoreRaysLayer;
    fence.Add<ColliderBox>(extent.Size() * scale, extent.Centre() * scale).SetTrigger(true).fencesWalkers = true;
}

void Scenery::Tread(const Shape& shape) {
    Object& ground = NewObject("Footing", &root_);
    ground.tag = Constance::Tags::GROUNDTAG;
    ground.Add<ColliderMesh>(shape.ToMesh(), ColliderMesh::Fit::Triangles);
}

void Scenery::Finish() {
    const MaterialPtr grainy = NewMaterial({.name = "Ground", .texture = Grain()});
    // Taken from world positions, so the grain runs on unbroken from one square to the next.
    const auto fromAbove = [](const Vertex& vertex) {
        return Vec2(vertex.position.x, vertex.position.z) / kGrainMetres;
    };
    // Taking the squares out leaves the map empty, so a second call would show only what was added
    // since.
    for (const auto& [key, shape] : std::exchange(squares_, {})) {
        const Layer layer = std::get<Layer>(key);
        Object& square = NewObject(LookOf(layer).name, &root_);
        MeshView& view = layer == Layer::Ground ? Show(square, shape.Mapped(fromAbove), grainy) : Show(square, shape);
        view.drawDistance = LookOf(layer).drawDistance;
        view.castsShadow = LookOf(layer).castsShadow;
    }
}

Shape FlatQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const Surface& surface) {
    Shape quad;
    for (const Vec3 corner : corners) quad.AddVertex(corner, normal, surface);
    quad.AddQuad(0, 1, 2, 3);
    return quad;
}
