/*
 * Gathers the shapes of a building into one pending shape, which Merge turns into a mesh, and
 * hangs colliders, triggers and lettering under the building's root. Shapes wait until Merge is
 * called, whereas solids, fences, areas and lettering become objects at once. Fences and areas are
 * also listed in `areas`, so a caller should read that list after adding them.
 */
#include "scenes/buildings/premises.h"

#include "platform/physics.h"

Fixture SolidFixture(Shape shape) {
    // Measured first, since the shape is moved away in the next line.
    const Bounds extent = shape.Extent();
    return {std::move(shape), {extent}};
}

Premises::Premises(std::string name, const Spot& site)
    : root_(NewObject(std::move(name), nullptr, site.position, {0, site.yaw, 0})),
      solids_(NewObject("Solids", root_)) {}

namespace {

Mat4 Placement(const Spot& spot) {
    Mat4 placement = glm::mat4_cast(AroundAxis(kUp, spot.yaw));
    // The fourth column holds the translation, so a box is turned about the spot's origin and then
    // moved.
    placement[3] = Vec4(spot.position, 1);
    return placement;
}

}  // namespace

void Premises::Add(const Fixture& fixture, const Spot& spot) {
    Add(fixture.shape, spot);
    for (const Bounds& solid : fixture.solids) solids_->Add<ColliderBox>(solid.Transformed(Placement(spot)));
}

void Premises::AddFence(const Bounds& box, const Spot& spot) {
    // All fences share one object, made with the first, so `areas` lists it just once.
    if (!fences_) {
        fences_ = NewObject("Fences", root_);
        fences_->layer = kIgnoreRaysLayer;
        areas.push_back(*fences_);
    }
    fences_->Add<ColliderBox>(box.Transformed(Placement(spot))).SetTrigger(true).fencesWalkers = true;
}

MeshView& Premises::Merge(std::string name, float drawDistance) {
    // Leaves the pending shape empty for the next model. Whatever is added after the last Merge is
    // not shown.
    MeshView& view = Show(NewObject(std::move(name), root_), std::exchange(pending_, {}));
    view.drawDistance = drawDistance;
    return view;
}

void Premises::Letter(std::string_view term, const Spot& spot, Vec2 size, Colour colour) {
    TextView& text = AddObject("Lettering", spot).Add<TextView>();
    text.text = term;
    text.localised = true;
    text.colour = colour;
    text.maxWidth = size.x;
    text.height = size.y;
}

void Premises::Signboard(std::string_view term, const Spot& spot, Vec2 size, const Surface& board, Colour colour) {
    const float rim = size.y * 0.06f;
    Add(Shapes::Box({size + 2 * rim, rim}).At({0, 0, rim / 2}).With(board.Coloured(colour)), spot);
    // Its back stands within the rim's, which shows behind it.
    Add(Shapes::Box({size, 1.6f * rim - Shapes::kClear}).At({0, 0, 0.8f * rim + Shapes::kClear / 2}).With(board), spot);
    // Stands in front of the board: for a height of 1 the rim is 0.06, the board's front lies at
    // 0.096 and the lettering at 0.132.
    Letter(term, spot.Offset({0, 0, 2.2f * rim}), size * Vec2(0.9f, 0.75f), colour);
}

Object& Premises::AddArea(std::string name, Vec3 foot, Vec3 size) {
    Object& area = NewObject(std::move(name), root_, foot);
    area.layer = kIgnoreRaysLayer;
    // Raised by half its height, so that the box stands on `foot` and is not centred on it.
    area.Add<ColliderBox>(size, Vec3(0, size.y / 2, 0)).SetTrigger(true);
    areas.push_back(area);
    return area;
}

Object& Premises::AddObject(std::string name, const Spot& spot) const {
    return NewObject(std::move(name), root_, spot.position, {0, spot.yaw, 0});
}
