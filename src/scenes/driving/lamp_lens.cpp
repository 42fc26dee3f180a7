/*
 * Makes a lamp's lens as a child of the root and attaches a VehicleLamp with its kind and
 * housings. The vehicle is left for the caller to set.
 */
#include "scenes/driving/lamp_lens.h"

#include "scenes/modelling.h"

namespace {

Surface GlowOf(const DrivingDescription::Lamp& lamp) {
    if (lamp.kind == VehicleLamp::Kind::Brake) return Palette::Lamp(0xff2a1c);
    // The nose points to +Z, so a running lamp at z = -2 is red and one at z = 2 is whitish.
    const bool tailLamp = lamp.kind == VehicleLamp::Kind::Running && lamp.position.z < 0;
    return tailLamp ? Palette::Lamp(0xe01c16, 0.6f) : Palette::Lamp(0xfffbea);
}

}  // namespace

VehicleLamp& AddLampLens(Object& root, const DrivingDescription::Lamp& description) {
    // Where it shares its place with a tail lamp, the brighter lens stands proud.
    const float depth = description.kind == VehicleLamp::Kind::Running ? 0.012f : 0.018f;
    const Shape disc = Shapes::Cylinder(0.5f, 1).Along(kForward);
    const bool round = description.size.x == description.size.y;
    // Both shapes fill a unit cube, so scaling by size and depth gives metres directly. Only
    // exactly equal sides give a disc.
    const Shape lens = (round ? disc : Shapes::Box(Vec3(1))).Scaled(Vec3(description.size, depth));

    Object& object = NewObject("Lamp", &root, description.position);
    MeshView& view = Show(object, lens.With(GlowOf(description)));
    view.castsShadow = false;
    view.SetEnabled(false);
    auto& lamp = object.Add<VehicleLamp>();
    lamp.kind = description.kind;
    lamp.housings = description.housings;
    return lamp;
}
