#pragma once

#include "platform/scene.h"

/// Turns the body and pitches the camera by the look axes. Its three flags are the player's mode.
class PlayerLook : public Component {
public:
    float sensitivityHor = 9, sensitivityVert = 9;  ///< Degrees per unit of a look axis; the settings replace them.
    float minimumVert = -75, maximumVert = 90;      ///< Pitch limits, in degrees; positive looks down.
    float maximumVertDT = 0, minimumVertDT = 0;     ///< The last close-up's pitch limits; its view stands still.
    float minimumHorDT = 0, maximumHorDT = 0;       ///< The yaw window while dragging the trailer.
    Ref<Object> playerCamera;

    bool normal = true;    ///< Walking, with a free look. With `trailer` clear too, the player is in a close-up.
    bool off = false;      ///< The camera is flying to a close-up.
    bool trailer = false;  ///< Dragging the trailer.

    // Kept for looking around in a close-up, which the player cannot do.
    float _rotationXDT = 90;
    Vec3 startPos = kZero;
    Quat startRot = kNoRotation;

    void UpdateCameraSensitivity();
    /// Enters or leaves the close-up.
    void SetDM(bool on, float maxV, float minV, float minH, float maxH);
    /// Enters or leaves trailer mode, whose yaw window runs from `maxH` up to `minH`.
    void SetTM(bool on, float minH, float maxH);

private:
    void OnRunningBegan() override;
    void OnRunningEnded() override;
    void OnStart() override { UpdateCameraSensitivity(); }
    void OnFrame() override;

    float _rotationX = 0;  ///< The pitch.
    float _rotationY = 0;  ///< The yaw in trailer mode.
};
