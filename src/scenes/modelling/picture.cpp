/*
 * Renders a mesh into a texture on the processor, with its own camera, depth test and lighting.
 * The Studio constructor places the eye and light and projects the vertices to fit the picture;
 * Draw then fills a grid of samples, calling Shade for those a triangle wins; Resolve averages the
 * samples of a pixel over the background. PictureOf runs these in that order, and Resolve has
 * nothing to show before Draw.
 */
#include "scenes/modelling/picture.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSamples = 2;          ///< Along each side of a pixel.
constexpr float kEyeDistance = 2.f;  ///< In diagonals of the model.
constexpr Vec3 kSky{0.62f, 0.7f, 0.82f}, kHorizon{1.f, 0.97f, 0.92f}, kFloor{0.16f, 0.14f, 0.12f};
constexpr Vec3 kKeyLight{0.95f, 0.88f, 0.76f};

/// Light is added up in squared screen values, which is near enough to linear.
Vec3 Linear(Pixel colour) {
    const Vec3 shares = Vec3(colour) / 255.f;
    // A channel of 128 is about 0.5 on screen and 0.25 as light. The square root in Resolve undoes
    // this.
    return shares * shares;
}

Vec3 Surroundings(Vec3 direction, float gloss) {
    const Vec3 above = glm::mix(kHorizon, kSky, ClampShare(direction.y * 2));
    const float blur = 1.05f - gloss;
    // Gloss narrows the edge between floor and horizon: at 1 the blend runs from -0.06 to 0.04 in
    // `direction.y`, at 0 from -1.26 to 0.84. The 1.05 keeps the divisor above zero.
    return glm::mix(kFloor, above, ClampShare(0.6f + direction.y / (2 * blur)));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

class Studio {
public:
    Studio(const Mesh& mesh, Int2 size, const PictureView& view)
        : mesh_(mesh), size_(size * kSamples), samples_(static_cast<std::size_t>(size_.x) * size_.y) {
        const Quat look = FromAngles({view.pitch, view.yaw + 180, 0});
        eye_ = mesh.bounds.Centre() - look * kForward * kEyeDistance * glm::length(mesh.bounds.Size());
        // Fixed to the camera, so the light falls from the same side of the picture at any yaw or
        // pitch.
        light_ = look * glm::normalize(Vec3(-0.45f, 0.7f, -0.55f));
        Project(glm::inverse(look), view.margin);
    }

    /// The first section is solid; later ones are glass in front of it.
    void Draw() {
        // The solid section has to come first, as glass is tested against the depths it leaves
        // behind.
        for (std::size_t section = 0; section < mesh_.sections.size(); ++section) {
            const auto& indices = mesh_.sections[section];
            for (std::size_t i = 0; i < indices.size(); i += 3) DrawTriangle(&indices[i], section == 0);
        }
    }

    Pixel Resolve(int x, int y, Colour background) const {
        Vec4 sum(0);
        for (int i = 0; i < kSamples * kSamples; ++i) {
            sum += samples_[(y * kSamples + i / kSamples) * size_.x + x * kSamples + i % kSamples].light;
        }
        sum /= kSamples * kSamples;
        // The background fills only the share left uncovered: with two of four samples hit, it
        // counts for half.
        sum += Vec4(Linear(ToPixel(background)), 1) * background.a * (1 - sum.a);
        if (sum.a <= 0) return Pixel(0);
        // The light is still multiplied by its opacity, so it is divided out before the root.
        // Adding 0.5 rounds to the nearest value.
        return Pixel(glm::min(Vec4(glm::sqrt(Vec3(sum) / sum.a), sum.a), 1.f) * 255.f + 0.5f);
    }

private:
    struct Sample {
        Vec4 light{0};       ///< Multiplied by its opacity.
        float nearness = 0;  ///< One over the depth.
    };

    void Project(const Quat& toView, float margin) {
        Bounds seen;
        for (const Vertex& vertex : mesh_.vertices) {
            const Vec3 point = toView * (vertex.position - eye_);
            // Y changes sign because picture rows run downward. Z becomes one over the depth,
            // which, unlike depth, varies linearly across the picture.
            seen.Include(projected_.emplace_back(Vec3(point.x, -point.y, 1) / std::max(point.z, 1e-6f)));
        }
        const Vec2 room = Vec2(size_) * (1 - 2 * margin) / glm::max(Vec2(seen.Size()), 1e-6f);
        for (Vec3& point : projected_) {
            // One scale for both axes keeps the proportions; the tighter axis decides it.
            point = {Vec2(point - seen.Centre()) * std::min(room.x, room.y) + Vec2(size_) / 2.f, point.z};
        }
    }

    void DrawTriangle(const std::uint32_t* corners, bool solid) {
        const Vec3 a = projected_[corners[0]], b = projected_[corners[1]], c = projected_[corners[2]];
        const float area = Cross(b - a, c - a);
        // Solid triangles that face away are skipped, while glass is drawn from both sides.
        if (solid ? area <= 0 : area == 0) return;
        const Int2 from = glm::max(Int2(glm::min(a, glm::min(b, c))), 0);
        const Int2 to = glm::min(Int2(glm::max(a, glm::max(b, c))), size_ - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec3 p(x + 0.5f, y + 0.5f, 0);
                Vec3 weights{Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)};
                // Dividing by the signed area makes inside weights positive for either winding.
                // Weighting by nearness corrects for perspective: halfway between depths 1 and 2
                // the weights are 0.5 and 0.25, so the nearer corner counts for two thirds.
                weights *= Vec3(a.z, b.z, c.z) / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float nearness = weights.x + weights.y + weights.z;
                Sample& sample = samples_[y * size_.x + x];
                if (nearness <= sample.nearness) continue;
                const Vec4 light = Shade(corners, weights / nearness);
                // Glass keeps the old nearness, so one pane never hides another and each is mixed
                // in as drawn.
                sample = solid ? Sample{Vec4(Vec3(light), 1), nearness}
                               : Sample{glm::mix(sample.light, Vec4(Vec3(light), 1), light.a), sample.nearness};
            }
        }
    }

    Vec4 Shade(const std::uint32_t* corners, Vec3 weights) const {
        Vec3 position = kZero, normal = kZero;
        for (int i = 0; i < 3; ++i) {
            position += mesh_.vertices[corners[i]].position * weights[i];
            normal += mesh_.vertices[corners[i]].normal * weights[i];
        }
        normal = DirectionOf(normal, kUp);
        // Colour and finish come from the first corner alone and are not blended across the
        // triangle.
        const Vertex& surface = mesh_.vertices[corners[0]];
        const float gloss = surface.gloss / 255.f, metal = surface.metal / 255.f;
        const Vec3 colour = Linear(surface.colour), ray = glm::normalize(position - eye_);
        const Vec3 bounce = glm::reflect(ray, normal);

        const Vec3 ambient = glm::mix(kFloor + 0.1f, kSky * 0.7f, normal.y / 2 + 0.5f);
        const Vec3 diffuse = colour * (ambient + kKeyLight * std::max(glm::dot(normal, light_), 0.f));
        const float sharpness = 4 + 150 * gloss * gloss * gloss;
        // The highlight fades out 60 degrees from the light's reflection at gloss 0, and about 9
        // degrees from it at gloss 1.
        const float glint = std::max(0.f, 1 - (1 - glm::dot(bounce, light_)) * sharpness / 2);
        const Vec3 mirrored =
            Surroundings(bounce, gloss) + kKeyLight * glint * glint * (0.5f + 6 * gloss * (1 - metal));
        const float grazing = 1 - ClampShare(-glm::dot(ray, normal));
        const float sheen = gloss * (0.05f + 0.4f * grazing * grazing * grazing * grazing);
        // Metal tints what it mirrors with its own colour; other surfaces mirror it untinted, more
        // strongly at grazing angles.
        const Vec3 lit = glm::mix(glm::mix(diffuse, mirrored, sheen), colour * mirrored, metal);
        return {glm::min(lit + colour * (surface.glow / 255.f), 1.f), surface.colour.a / 255.f};
    }

    const Mesh& mesh_;
    // Must stay declared before `samples_`, whose size is computed from it during construction.
    Int2 size_;
    std::vector<Sample> samples_;
    std::vector<Vec3> projected_;  ///< Sample position, and nearness.
    Vec3 eye_, light_;
};

}  // namespace

Texture PictureOf(const Mesh& mesh, Int2 size, const PictureView& view) {
    Studio studio(mesh, size, view);
    studio.Draw();
    Texture picture(size.x, size.y, view.background);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = studio.Resolve(x, y, view.background);
    }
    return picture;
}
