/*
 * Turns one version of a table row into the meshes, material and bolt data that its copies share.
 * The constructor moves the look to the part's origin, finds where the bolts sit on that surface,
 * adds a hole at each seat and places the close-up camera. The final meshes are built after that,
 * so they include the holes. Display then puts those meshes on new objects.
 */
#include "scenes/cars/part_model.h"

#include <glm/gtx/intersect.hpp>

#include "scenes/cars/shell.h"
#include "scenes/modelling.h"
#include "scenes/models/mechanical/mechanical.h"

namespace {

/// How far outside its rough site the search for a bolt's seat begins, in metres.
constexpr float kSeatSearch = 0.15f;
constexpr float kNearestCloseUp = 0.24f;
/// How far off the middle of a close-up a bolt may be, across and up, as shares of its distance.
constexpr Vec2 kCloseUpField{0.5f, 0.32f};

std::vector<Vec3> SeatsOn(const Mesh& surface, const Bolting& bolts, Vec3 origin) {
    std::vector<Vec3> seats;
    for (const Vec3 site : bolts.sites) {
        // The ray starts 0.15 m out along the axis and comes back in. On a miss it travels the
        // same 0.15 m, which puts the seat on the rough site itself.
        const Ray probe{site - origin + bolts.axis * kSeatSearch, -bolts.axis};
        seats.push_back(probe.At(DistanceAlong(probe, surface).value_or(kSeatSearch)));
    }
    return seats;
}

bool Wears(const Mesh& mesh, Colour colour) {
    return std::ranges::find(mesh.vertices, ToPixel(colour), &Vertex::colour) != mesh.vertices.end();
}

/// Backs the camera away from the bolts until they are all well inside the picture.
void FrameBolts(PartModel& model) {
    Bounds around;
    for (const Vec3 seat : model.boltSeats) around.Include(seat);
    const Vec3 away = DirectionOf(model.row->bolts.axis + model.row->bolts.slant);
    model.closeUpRotation = Facing(-away);
    float distance = kNearestCloseUp;
    for (const Vec3 seat : model.boltSeats) {
        const Vec3 seen = glm::inverse(model.closeUpRotation) * (seat - around.Centre());
        // A seat `seen.z` beyond the centre is `distance + seen.z` deep in the picture, so the
        // distance has to reach offset / field - seen.z. A bolt 0.15 m to the side at the centre's
        // depth needs 0.15 / 0.5 = 0.30 m, and boltScale becomes sqrt(0.30 / 0.24), about 1.12.
        const Vec2 needed = glm::abs(Vec2(seen)) / kCloseUpField - seen.z;
        distance = std::max({distance, needed.x, needed.y});
    }
    model.closeUp = around.Centre() + away * distance;
    model.boltScale = std::sqrt(distance / kNearestCloseUp);
}

}  // namespace

PartModel::PartModel(const CarTable& table, const PartRow& row, int version)
    : row(&row), version(version), name(row.name + kVersionSuffixes.at(version)) {
    const PartLook& look = row.looks.at(version);
    origin = row.pivot.value_or((look.solid + look.glass).Extent().Centre());
    Shape shape = look.solid.At(-origin);
    if (!row.bolts.sites.empty()) {
        // Seats are sought before the holes join the shape, or the rays could stop on the holes'
        // own triangles.
        boltSeats = SeatsOn(*shape.ToMesh(), row.bolts, origin);
        for (const Vec3 seat : boltSeats) shape += Mechanical::BoltHole().Along(row.bolts.axis).At(seat);
        FrameBolts(*this);
    }
    whole = solid = shape.ToMesh();
    // A single vertex of exactly the factory colour is enough to give the whole solid the body's
    // coat.
    if (Wears(*solid, Bodywork::FactoryColour(table.body))) material = BodyCoatOf(table);
    if (!look.glass.IsEmpty()) {
        const Shape panes = look.glass.At(-origin);
        glass = panes.ToMesh();
        whole = (shape + panes).ToMesh();
    }
}

Object& PartModel::Display(Object* parent, Vec3 position) const {
    Object& object = NewObject(name, parent, position);
    Show(object, solid, material);
    if (glass) Show(NewObject("Glass", &object), glass);
    return object;
}

std::optional<float> DistanceAlong(const Ray& ray, const Mesh& mesh) {
    std::optional<float> nearest;
    for (const auto& indices : mesh.sections) {
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const auto corner = [&](std::size_t offset) { return mesh.vertices[indices[first + offset]].position; };
            Vec2 where;
            float distance = 0;
            const bool crossed =
                glm::intersectRayTriangle(ray.origin, ray.direction, corner(0), corner(1), corner(2), where, distance);
            // A negative distance lies behind the ray's start and does not count.
            if (crossed && distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
        }
    }
    return nearest;
}
