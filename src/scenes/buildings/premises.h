#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "scenes/modelling.h"

/// Where something stands, and which way it faces: at yaw 0 its front is to +Z.
struct Spot {
    Vec3 position = kZero;
    float yaw = 0;

    Shape Place(const Shape& shape) const { return shape.Turned({0, yaw, 0}).At(position); }
    Vec3 Point(Vec3 local) const { return position + AroundAxis(kUp, yaw) * local; }
    /// A spot given in this one's own axes.
    Spot Offset(Vec3 local, float turn = 0) const { return {Point(local), yaw + turn}; }
};

/// Something that never moves, and the boxes in which it cannot be walked through.
struct Fixture {
    Shape shape;
    std::vector<Bounds> solids;
};

/// A fixture that fills the box around it.
Fixture SolidFixture(Shape shape);

/// A building and what stands in and around it, gathered into a few meshes. Everything is given in its own space.
class Premises {
public:
    Premises(std::string name, const Spot& site);

    Object& Root() const { return *root_; }

    /// Only to be looked at.
    void Add(const Shape& shape, const Spot& spot = {}) { pending_ += spot.Place(shape); }
    /// Its solids stay tight at multiples of 90 degrees.
    void Add(const Fixture& fixture, const Spot& spot = {});
    void AddSolid(Shape shape, const Spot& spot = {}) { Add(SolidFixture(std::move(shape)), spot); }
    /// Keeps the walker out of the box, which nothing else meets: not the look ray, nor the parts that lie in it.
    void AddFence(const Bounds& box, const Spot& spot = {});
    /// Makes one model of all that was added since the last one.
    MeshView& Merge(std::string name, float drawDistance = std::numeric_limits<float>::infinity());

    /// A line of lettering in the player's language, `size` metres wide at most and high.
    void Letter(std::string_view term, const Spot& spot, Vec2 size, Colour colour);
    /// Lettering on a framed board, whose back is at the spot.
    void Signboard(std::string_view term, const Spot& spot, Vec2 size, const Surface& board, Colour colour);
    /// An object with a trigger box that stands on `foot`. It is listed in `areas`.
    Object& AddArea(std::string name, Vec3 foot, Vec3 size);
    Object& AddObject(std::string name, const Spot& spot) const;

    /// The triggers and fences, which the look ray has to pass through.
    Refs<Object> areas;

private:
    Ref<Object> root_, solids_, fences_;
    Shape pending_;
};
