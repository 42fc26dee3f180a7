#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rendering.h"
#include "scenes/cars/car_table.h"

/// One version of a row, worked out into what all its copies share. Only `origin` is in the car's space; the rest
/// is about that origin, with the car's axes.
struct PartModel {
    PartModel(const CarTable& table, const PartRow& row, int version);

    const PartRow* row;
    int version;
    std::string name;
    Vec3 origin;
    MeshPtr solid, glass;  ///< The second may be none.
    MeshPtr whole;         ///< Both together: what it collides as, and what its icon shows.
    MaterialPtr material;
    std::vector<Vec3> boltSeats;
    /// Where the camera stands for the close-up, and how it looks.
    Vec3 closeUp = kZero;
    Quat closeUpRotation = kNoRotation;
    float boltScale = 1;  ///< Bolts that are seen from farther away are larger.

    /// A new object with nothing but its looks, at `position` of its parent's space.
    Object& Display(Object* parent, Vec3 position) const;
};

/// How far a ray goes to the nearest of a mesh's triangles, from either side.
std::optional<float> DistanceAlong(const Ray& ray, const Mesh& mesh);
