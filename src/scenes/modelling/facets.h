#pragma once

#include <unordered_map>

#include "scenes/modelling/contours.h"
#include "scenes/modelling/shape.h"

/// Faces given by their corners alone, all running the same way round, which become a shape once it is known how
/// they meet.
class Facets {
public:
    /// A triangle or a quadrilateral; corners may coincide.
    void Add(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void Add(Vec3 a, Vec3 b, Vec3 c) { Add(a, b, c, c); }
    /// A band between two rings of as many points.
    void Join(const Path& from, const Path& to);
    /// A roughly flat polygon, concave or not.
    void Fill(const Path& ring);

    /// For faces that enclose a solid: they are turned outward. Edges sharper than `creaseDegrees` stay hard.
    Shape Solid(float creaseDegrees) const;

private:
    struct Face {
        std::array<int, 4> corners;
        Vec3 area;  ///< Along the normal, twice as long as the face is large.
        Vec3 normal;
    };

    int PointAt(Vec3 position);
    bool FacesInward() const;

    std::vector<Vec3> points_;
    std::vector<Face> faces_;
    std::unordered_map<std::uint64_t, int> pointsByCell_;
};
