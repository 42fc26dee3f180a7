#pragma once

#include "platform/scene.h"

class PlayerRadar;
class PlayerRolePLay;
class UnderwaterController;

/// The walking player. The scene still has to give it the displays (canvases, bars, labels, death and drowning
/// screens) and the car (`checkDistance`, door, cameras).
struct PlayerRig {
    /// Metres above the floor.
    static constexpr float kEyeHeight = 1.6f, kCrouchedEyeHeight = 0.65f;
    static constexpr float kRadius = 0.25f;  ///< Of the body.

    /// The hand's place relative to the camera. It is not turned, and the ordinary hold position (0, 0.5, 0.5) puts a
    /// thing 0.34 m right of the eye, 0.27 m below it and 0.75 m ahead.
    static constexpr Vec3 kHand{0.34f, -0.77f, 0.25f};
    /// The hold position that puts a thing's origin at `fromEye`: so far right, up and ahead of the camera.
    static constexpr Vec3 HoldPosition(Vec3 fromEye) {
        return {fromEye.x - kHand.x, fromEye.y - kHand.y, fromEye.z - kHand.z};
    }

    Ref<Object> body;      ///< The root, with the character's capsule.
    Ref<Object> collider;  ///< Its child, tagged "Player", which sets off area triggers.
    Ref<PlayerRadar> radar;
    Ref<PlayerRolePLay> survival;
    Ref<UnderwaterController> drowning;
};

/// A player whose feet are at `feet`, looking `yaw` degrees to the right of +Z.
PlayerRig BuildPlayerRig(Vec3 feet, float yaw);
