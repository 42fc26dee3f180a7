/*
 * Finds pairs of drawn triangles that overlap in nearly the same plane and look different, so that
 * neither is clearly in front. The meshes are turned into triangles in world space and sorted into
 * a grid, so that each is compared just with those near it. A pair is dropped if it faces apart,
 * looks alike, is too small or too far apart, or cannot be seen; what remains is merged by name
 * and place and returned with the largest area first. Lengths are in metres throughout, and
 * Describe converts them for reading.
 */
#include "scenes/faces_in_one_plane.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>

namespace {

using DVec3 = glm::dvec3;
using DVec2 = glm::dvec2;

constexpr double kParallel = 0.99985;  ///< The cosine of the most, about a degree, at which faces count as parallel.
// Compared with the square of the cross product, whose length is twice the area: 1e-12 thus stands
// for a doubled area of 1e-6 m², a triangle of half a square millimetre.
constexpr double kLeastDoubleArea = 1e-12;  ///< Slivers of no area are left out.

/// All that makes a face look as it does, but for its shape.
struct Look {
    // Compared by address and not followed, so two separate materials with equal settings count as
    // different looks.
    const Material* material = nullptr;
    Pixel colour{};
    std::uint8_t gloss = 0, metal = 0, glow = 0, paint = 0;

    bool operator==(const Look&) const = default;
};

struct Face {
    // World space, in double precision, because the gaps to be measured are tiny beside the
    // coordinates.
    std::array<DVec3, 3> corners;
    DVec3 normal;  ///< Toward the side from which it is drawn.
    Bounds box;
    int mesh = 0;
    bool twoSided = false;  ///< Glass is drawn from both sides.
    bool opaque = true;
    Look look;
};

/// Faces sorted into cubes of several sizes, each face into the smallest size of which it spans no more than two.
class Grid {
public:
    explicit Grid(std::size_t faceCount) : levels_(faceCount) {}

    // Goes up a size until the box's longest side fits one cube. The sides run 0.5, 2, 8 and so
    // on, so a box 3 m long goes to level 2, where it can touch at most two cubes along each axis
    // and eight in all.
    void Add(int face, const Bounds& box) {
        int level = 0;
        while (level + 1 < kLevels && std::max({box.Size().x, box.Size().y, box.Size().z}) > Side(level)) ++level;
        levels_[face] = level;
        ForEachCube(box, level, [&](const Key& key) { cubes_[key].push_back(face); });
    }
    int LevelOf(int face) const { return levels_[face]; }

    /// Each face sorted into a cube of size `fromLevel` or larger that `box` reaches into, once or more.
    template <class Visit>
    void ForEachNear(const Bounds& box, int fromLevel, Visit visit) const {
        // Smaller sizes are left out, so a caller that wants each pair has to search from the
        // smaller face's level. A face that lies in several cubes is visited once for each of them
        // that the box reaches.
        for (int level = fromLevel; level < kLevels; ++level) {
            ForEachCube(box, level, [&](const Key& key) {
                // Uses find because indexing would add an empty cube for each place looked at,
                // which a const method cannot do.
                const auto cube = cubes_.find(key);
                if (cube == cubes_.end()) return;
                for (const int face : cube->second) visit(face);
            });
        }
    }

private:
    static constexpr int kLevels = 9;
    /// Metres: the side of the smallest cubes; those of each next size are four times as large.
    static constexpr double kFinest = 0.5;

    using Key = std::array<int, 4>;
    struct KeyHash {
        // The level is part of the key, which keeps cubes of different sizes apart. Negative cells
        // wrap around when cast, which is harmless: keys that share a hash are still told apart by
        // comparing them whole.
        std::size_t operator()(const Key& key) const {
            return static_cast<std::size_t>(key[0]) * 73856093u ^ static_cast<std::size_t>(key[1]) * 19349663u ^
                   static_cast<std::size_t>(key[2]) * 83492791u ^ static_cast<std::size_t>(key[3]) * 2654435761u;
        }
    };

    static double Side(int level) { return kFinest * std::pow(4.0, level); }

    template <class Visit>
    static void ForEachCube(const Bounds& box, int level, Visit visit) {
        const double side = Side(level);
        // Rounds down rather than toward zero: with a side of 0.5, -0.3 belongs to cell -1. A
        // plain cast would put it in cell 0 together with +0.3.
        const auto cell = [&](float at) { return static_cast<int>(std::floor(at / side)); };
        for (int x = cell(box.min.x); x <= cell(box.max.x); ++x) {
            for (int y = cell(box.min.y); y <= cell(box.max.y); ++y) {
                for (int z = cell(box.min.z); z <= cell(box.max.z); ++z) visit({level, x, y, z});
            }
        }
    }

    std::vector<int> levels_;
    std::unordered_map<Key, std::vector<int>, KeyHash> cubes_;
};

// Gives flat boxes some thickness, so that faces a hair apart on either side of a cube's border
// still share a cube.
Bounds Widened(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

// One vertex speaks for the whole triangle: FacesOf passes the first, and differences at the other
// two corners go unseen.
Look LookOf(const Vertex& vertex, const Material* material) {
    return {material, vertex.colour, vertex.gloss, vertex.metal, vertex.glow, vertex.paint};
}

std::vector<Face> FacesOf(const std::vector<ShownMesh>& meshes) {
    std::vector<Face> faces;
    for (std::size_t index = 0; index < meshes.size(); ++index) {
        const MeshView& view = *meshes[index].view;
        const Mesh& mesh = *view.mesh;
        const glm::dmat4 matrix(view.Owner().Matrix());
        // A mirrored object, such as one scaled by -1 along x, has a negative determinant and its
        // triangles wind the other way. The factor turns their normals back to the side that is
        // drawn.
        const double facing = glm::determinant(glm::mat3(view.Owner().Matrix())) < 0 ? -1 : 1;
        for (std::size_t section = 0; section < mesh.sections.size(); ++section) {
            const MaterialPtr material = view.MaterialAt(section);
            // Ghost faces take no part at all, neither as one of a pair nor as cover for others.
            if (material->shading == Shading::Ghost) continue;
            const auto& indices = mesh.sections[section];
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                Face face{.mesh = static_cast<int>(index),
                          .twoSided = material->shading == Shading::Glass,
                          .opaque = material->shading == Shading::Solid,
                          .look = LookOf(mesh.vertices[indices[i]], material.get())};
                for (int corner = 0; corner < 3; ++corner) {
                    face.corners[corner] =
                        DVec3(matrix * glm::dvec4(DVec3(mesh.vertices[indices[i + corner]].position), 1));
                    face.box.Include(Vec3(face.corners[corner]));
                }
                const DVec3 area = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
                // Has to come before normalize, which would divide by a length of almost zero.
                if (glm::dot(area, area) < kLeastDoubleArea) continue;
                face.normal = facing * glm::normalize(area);
                faces.push_back(face);
            }
        }
    }
    return faces;
}

// Positive for corners that run anticlockwise, negative for clockwise: (0,0), (1,0), (0,1) gives
// 0.5. An empty list gives 0.
double SignedArea(const std::vector<DVec2>& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const DVec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

struct Plane {
    DVec3 origin, normal, across, up;

    explicit Plane(const Face& face) : origin(face.corners[0]), normal(face.normal) {
        // The cross product needs an axis well away from the normal. Below 0.6 the x axis is;
        // otherwise y can be at most 0.8, so the y axis is. Either way the product is at least 0.6
        // long and can be normalized.
        const DVec3 helper = std::abs(normal.x) < 0.6 ? DVec3(1, 0, 0) : DVec3(0, 1, 0);
        across = glm::normalize(glm::cross(normal, helper));
        // Already of length 1, as both factors are and stand at right angles. Seen from the side
        // the normal points to, across and up run anticlockwise.
        up = glm::cross(normal, across);
    }
    // Drops the distance from the plane, so Raise returns the point's foot on the plane and not
    // the point itself. Height measures what is lost here.
    DVec2 Flatten(DVec3 point) const { return {glm::dot(point - origin, across), glm::dot(point - origin, up)}; }
    DVec3 Raise(DVec2 point) const { return origin + across * point.x + up * point.y; }
    std::vector<DVec2> Flatten(const Face& face) const {
        std::vector<DVec2> points;
        for (const DVec3 corner : face.corners) points.push_back(Flatten(corner));
        // A face that looks the other way comes out clockwise. Clipped and Contains take the left
        // of each edge as inside, so two corners are swapped.
        if (SignedArea(points) < 0) std::swap(points[1], points[2]);
        return points;
    }
};

/// What of the convex polygon `subject` lies within the anticlockwise triangle `clip`.
std::vector<DVec2> Clipped(std::vector<DVec2> subject, const std::vector<DVec2>& clip) {
    // Cuts the polygon with one edge of the triangle after another, keeping what lies to the left.
    // Two triangles can leave up to six corners; if nothing is left, the loop stops and the result
    // is empty.
    for (std::size_t edge = 0; edge < clip.size() && !subject.empty(); ++edge) {
        const DVec2 a = clip[edge], b = clip[(edge + 1) % clip.size()];
        // Returns a signed number, not a yes or no: positive left of the edge, zero on it,
        // negative to the right. Its ratio between two points also gives the crossing below.
        const auto inside = [&](DVec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::vector<DVec2> kept;
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const DVec2 p = subject[i], q = subject[(i + 1) % subject.size()];
            const double sp = inside(p), sq = inside(q);
            if (sp >= 0) kept.push_back(p);
            // The corners lie on different sides, so sp - sq is not zero. With sp = 3 and sq = -1
            // the edge is crossed 3/4 of the way from p to q.
            if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        subject = std::move(kept);
    }
    return subject;
}

bool Contains(const std::vector<DVec2>& triangle, DVec2 point) {
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const DVec2 a = triangle[edge], b = triangle[(edge + 1) % 3];
        // The small tolerance counts points on an edge as inside, so that two triangles sharing an
        // edge leave no gap between them.
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-12) return false;
    }
    return true;
}

/// How far the plane of `face` stands from `point` along `normal`.
double Height(const Face& face, DVec3 point, DVec3 normal) {
    // Measured along the given normal to where it meets the face's plane, and signed. The divisor
    // is near 1 or -1 because both callers have checked that the two are almost parallel; at right
    // angles it would be zero.
    return glm::dot(face.corners[0] - point, face.normal) / glm::dot(normal, face.normal);
}

std::string Name(const MeshView& view, const Look& look) {
    const Object* parent = view.Owner().Parent();
    return fmt::format("{}{} #{:02x}{:02x}{:02x}", parent ? parent->name + "/" : "", view.Owner().name, look.colour.r,
                       look.colour.g, look.colour.b);
}

class Finder {
public:
    Finder(const std::vector<ShownMesh>& meshes, const PlaneSearch& search)
        : meshes_(meshes),
          faces_(FacesOf(meshes)),
          clearance_(search.clearance),
          leastArea_(search.leastArea),
          lowestEye_(search.lowestEye),
          grid_(faces_.size()) {
        // The boxes are widened here as well as in the searches, so faces within the clearance of
        // each other are sure to meet.
        for (std::size_t index = 0; index < faces_.size(); ++index) {
            grid_.Add(int(index), Widened(faces_[index].box, search.clearance));
        }
    }

    std::vector<FacesInOnePlane> Run() {
        // Holds for each face the last one that was compared with it. As first only grows, the
        // list needs no clearing between rounds, and a face met in several cubes is compared once.
        std::vector<int> lastSeenBy(faces_.size(), -1);
        for (int first = 0; first < int(faces_.size()); ++first) {
            const int level = grid_.LevelOf(first);
            grid_.ForEachNear(Widened(faces_[first].box, float(clearance_)), level, [&](int second) {
                if (lastSeenBy[second] == first) return;
                lastSeenBy[second] = first;
                // A pair of one level is met from both sides.
                if (grid_.LevelOf(second) == level && second <= first) return;
                Compare(faces_[first], faces_[second]);
            });
        }
        std::vector<FacesInOnePlane> found;
        for (auto& [key, overlap] : found_) found.push_back(overlap);
        std::ranges::sort(found, std::greater{}, &FacesInOnePlane::area);
        return found;
    }

private:
    void Compare(const Face& a, const Face& b) {
        const double alignment = glm::dot(a.normal, b.normal);
        // One-sided faces that look in opposite directions cannot both be drawn for one eye. If
        // either is glass they can, so such a pair goes on.
        if (std::abs(alignment) < kParallel || (alignment < 0 && !a.twoSided && !b.twoSided)) return;
        if (a.look == b.look && !a.twoSided && !b.twoSided) return;
        const ShownMesh &meshA = meshes_[a.mesh], &meshB = meshes_[b.mesh];
        // Meshes of one group are taken not to be shown together. A negative number means no
        // group, so two meshes that both have -1 are still compared; so are two faces of the same
        // mesh.
        if (a.mesh != b.mesh && meshA.takesTurnsIn >= 0 && meshA.takesTurnsIn == meshB.takesTurnsIn) return;

        const Plane plane(a);
        const std::vector<DVec2> overlap = Clipped(plane.Flatten(b), plane.Flatten(a));
        if (overlap.size() < 3) return;
        const double area = SignedArea(overlap);
        // The limit holds for each pair of triangles by itself, before areas are added up below.
        if (area < leastArea_) return;
        double apart = 0;
        // Both faces are flat, so the gap changes evenly across the overlap and its largest value
        // lies at a corner; no inner point needs checking.
        for (const DVec2 point : overlap) apart = std::max(apart, std::abs(Height(b, plane.Raise(point), a.normal)));
        if (apart > clearance_) return;
        if (Hidden(plane, overlap)) return;

        DVec2 middle{0, 0};
        for (const DVec2 point : overlap) middle += point / double(overlap.size());
        const Vec3 where(plane.Raise(middle));
        const std::string first = Name(*meshA.view, a.look), second = Name(*meshB.view, b.look);
        // Rounds to quarters of a metre, so 1.30 becomes 1.25. Overlaps of the same two names
        // within one such step are merged, as when two rectangles meet in several triangles.
        // Putting the lesser name first makes the order of the pair irrelevant.
        const Vec3 rounded = glm::round(where * 4.f) / 4.f;
        const auto key = std::tuple(std::min(first, second), std::max(first, second), rounded.x, rounded.y, rounded.z);
        FacesInOnePlane& entry = found_[key];
        // An area of zero marks an entry that the lookup has just made. Place and facing stay
        // those of the first overlap, while the area is summed and the gap keeps its maximum.
        if (entry.area == 0) entry = {.first = first, .second = second, .where = where, .facing = Vec3(a.normal)};
        entry.area += float(area);
        entry.apart = std::max(entry.apart, float(apart));
    }

    /// Whether no eye can see any of the overlap: it faces down from below every eye, or each of its corners, and its
    /// middle, either lies on the back of an opaque face that faces the other way, or within a solid.
    bool Hidden(const Plane& plane, const std::vector<DVec2>& overlap) const {
        constexpr double kLevel = 0.999;  // the least cosine between a level face's normal and the vertical
        Bounds box;
        for (const DVec2 point : overlap) box.Include(Vec3(plane.Raise(point)));
        if (plane.normal.y < -kLevel && box.max.y <= lowestEye_) return true;
        std::vector<const Face*> backs;
        // Starts at the smallest level, unlike Run, because a face of any size may cover the
        // overlap.
        grid_.ForEachNear(Widened(box, float(clearance_)), 0, [&](int index) {
            const Face& face = faces_[index];
            // A box standing on a floor is the plain case: the floor faces up, the box's underside
            // faces down, and what lies between them is covered.
            if (face.opaque && glm::dot(face.normal, plane.normal) < -kParallel) backs.push_back(&face);
        });
        DVec2 middle{0, 0};
        for (const DVec2 point : overlap) middle += point / double(overlap.size());
        std::vector<DVec2> points{middle};
        // Moves each corner 2 percent of the way to the middle, 2 cm for one that is 1 m off.
        // Right on the border, rounding could decide whether a cover reaches it.
        for (const DVec2 corner : overlap) points.push_back(corner + (middle - corner) * 0.02);
        for (const DVec2 point : points) {
            const auto covers = [&](const Face* back) {
                return Contains(plane.Flatten(*back), point) &&
                       std::abs(Height(*back, plane.Raise(point), plane.normal)) <= clearance_;
            };
            // Different points may be hidden by different faces, but a single point that is
            // neither covered nor within a solid makes the whole overlap count as visible.
            if (std::ranges::none_of(backs, covers) && !WithinASolid(plane.Raise(point), plane.normal)) return false;
        }
        return true;
    }

    /// Whether the first opaque face that a ray from `point` along `normal` meets is one that it sees from behind.
    bool WithinASolid(DVec3 point, DVec3 normal) const {
        constexpr double kReach = 2;  // m: farther than any solid's depth that hides faces within it
        // Starts beyond the pair itself, whose faces are at most one clearance apart, so that the
        // ray does not meet them first. The small addend keeps it off the surface even with a
        // clearance of zero.
        const DVec3 start = point + normal * (2 * clearance_ + 1e-5);
        Bounds path;
        path.Include(Vec3(start));
        path.Include(Vec3(start + normal * kReach));
        // Starting from the reach leaves out all that is farther away. If nothing is met,
        // fromBehind stays false and the point counts as open.
        double nearest = kReach;
        bool fromBehind = false;
        grid_.ForEachNear(path, 0, [&](int index) {
            const Face& face = faces_[index];
            if (!face.opaque) return;
            const std::optional<double> along = Along(face, start, normal);
            if (!along || *along >= nearest) return;
            nearest = *along;
            // A normal that points along the ray shows its back to it: from within a box, the ray
            // meets the lid from below. A front met first means that the point lies outside.
            fromBehind = glm::dot(face.normal, normal) > 0;
        });
        return fromBehind;
    }

    /// How far along the ray it meets the face, if it does.
    static std::optional<double> Along(const Face& face, DVec3 origin, DVec3 direction) {
        const DVec3 edge1 = face.corners[1] - face.corners[0], edge2 = face.corners[2] - face.corners[0];
        const DVec3 p = glm::cross(direction, edge2);
        const double determinant = glm::dot(edge1, p);
        // The ray runs along the face's plane, or so nearly that the divisions below would be
        // worthless.
        if (std::abs(determinant) < 1e-14) return std::nullopt;
        const DVec3 t = origin - face.corners[0];
        // u and v are the shares of the two edges at the crossing; it lies in the triangle if
        // neither is negative and their sum is at most 1. Dividing by the signed determinant makes
        // this work from either side of the face.
        const double u = glm::dot(t, p) / determinant;
        if (u < 0 || u > 1) return std::nullopt;
        const DVec3 q = glm::cross(t, edge1);
        const double v = glm::dot(direction, q) / determinant;
        if (v < 0 || u + v > 1) return std::nullopt;
        const double distance = glm::dot(edge2, q) / determinant;
        // Crossings behind the start do not count.
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }

    const std::vector<ShownMesh>& meshes_;
    // Declared before grid_, which is built from its size; members are set up in the order of
    // their declaration.
    std::vector<Face> faces_;
    double clearance_, leastArea_, lowestEye_;
    Grid grid_;
    std::map<std::tuple<std::string, std::string, float, float, float>, FacesInOnePlane> found_;
};

}  // namespace

std::vector<FacesInOnePlane> FindFacesInOnePlane(const std::vector<ShownMesh>& meshes, const PlaneSearch& search) {
    return Finder(meshes, search).Run();
}

std::string Describe(const std::vector<FacesInOnePlane>& found, std::size_t count) {
    std::string text;
    // Lists the first entries, which are the largest when the list comes from the search. An area
    // of 0.0025 m² is written as 25.0 cm², a gap of 0.0004 m as 0.40 mm.
    for (std::size_t i = 0; i < std::min(count, found.size()); ++i) {
        const FacesInOnePlane& overlap = found[i];
        text += fmt::format("{} over {}: {:.1f} cm² at ({:.3f}, {:.3f}, {:.3f}), {:.2f} mm apart\n", overlap.first,
                            overlap.second, overlap.area * 1e4f, overlap.where.x, overlap.where.y, overlap.where.z,
                            overlap.apart * 1e3f);
    }
    // Tells how many were left out; an empty list gives an empty text.
    if (found.size() > count) text += fmt::format("and {} more\n", found.size() - count);
    return text;
}
