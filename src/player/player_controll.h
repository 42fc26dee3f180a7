#pragma once

#include "platform/scene.h"

class PlayerLook;
class PlayerRadar;
class Walker;

/// Walks the player by the move axes.
class PlayerControll : public Component {
public:
    /// How far the fuel pistol's hose lets the player walk from the pump, in metres along X and along Z.
    static constexpr float kLeash = 5;

    float speed = 6;        ///< Metres a second, now.
    float minSpeed = 1.5f;  ///< When exhausted.
    float maxSpeed = 6;
    float gravity = -9.8f;  ///< A constant vertical speed, not an acceleration.
    Ref<PlayerLook> playerLook;

    // Kept for jumping, which the player cannot do.
    bool groundedPlayer = false;
    Vec3 playerVelocity = kZero;
    float jumpHeight = 1, gravityValue = -9.81f;

    void SetMinSpeed() { speed = minSpeed; }
    void SetMaxSpeed() { speed = maxSpeed; }
    void SetSpeed(float value) { speed = value; }

private:
    void OnStart() override;
    void OnFrame() override;
    Vec2 WantedVelocity() const;
    Vec3 Leashed(Vec3 motion) const;

    Ref<Walker> _characterController;
    Ref<PlayerRadar> playerRadar;
};
