/*
 * Puts together the parts common to things that the player can take, and sets how one is held.
 */
#include "scenes/garage/takeable.h"

#include "platform/physics.h"
#include "scenes/player_rig/player_rig.h"

Object& NewTakeable(const std::string& name, std::string_view tag, const Shape& shape, const Spot& spot, float mass) {
    Object& thing = NewModel(name, shape, nullptr, spot.position, {0, spot.yaw, 0});
    thing.tag = tag;
    thing.Add<ColliderBox>(shape.Extent());
    thing.Add<DetectObject>().NameObject = name;
    thing.Add<RigidBody>().mass = mass;
    return thing;
}

// `thing` must already have a DetectObject, as one from NewTakeable does. The flags are set
// together with their values.
void SetHoldPose(Object& thing, Vec3 fromEye, Vec3 angles) {
    DetectObject& marker = *thing.Get<DetectObject>();
    marker.specialPos = marker.specialRot = true;
    marker.specialPosition = PlayerRig::HoldPosition(fromEye);
    marker.specialRotation = angles;
}
