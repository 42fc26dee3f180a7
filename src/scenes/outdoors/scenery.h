#pragma once

#include <map>
#include <string>

#include "scenes/modelling.h"

/// Gathers what never moves into a few meshes, each covering a square of the map, so that the land takes few draw
/// calls and what is out of view is still skipped.
class Scenery {
public:
    enum class Layer {
        Ground,    ///< Grainy; casts no shadow.
        Landmark,  ///< Seen from anywhere.
        Fixture,   ///< Seen from a street's length.
        Detail,    ///< Seen from near by; casts no shadow.
    };

    explicit Scenery(Object& root) : root_(root) {}

    Object& Root() const { return root_; }
    /// `shape` is in the world's space.
    void Add(Layer layer, const Shape& shape);
    void Place(Layer layer, const Shape& model, Vec3 position, float yaw = 0, float scale = 1);

    /// An unseen obstacle that stands on `foot`, named for what it stands for.
    Object& Block(std::string name, Vec3 foot, Vec3 size, float yaw = 0);
    /// Keeps the walker out of the box around `model`, placed as `Place` places it, which nothing else meets: not the
    /// look ray, nor a car.
    void Fence(std::string name, const Shape& model, Vec3 position, float yaw = 0, float scale = 1);
    /// Lets things stand on `shape`, as ground.
    void Tread(const Shape& shape);

    /// Shows all that has been added.
    void Finish();

private:
    Object& root_;
    std::map<std::tuple<Layer, int, int>, Shape> squares_;
};

/// The builders of the outdoors, each in the source file of its name.
void BuildGround(Scenery& scenery);
void BuildPaving(Scenery& scenery);
void BuildLake(Scenery& scenery);
void BuildPlants(Scenery& scenery);
void BuildHouses(Scenery& scenery);
void BuildRoadside(Scenery& scenery);
void BuildFences(Scenery& scenery);

/// A quadrilateral seen from the side `normal` points to.
Shape FlatQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const Surface& surface);
