/*
 * Each frame turns the move axes into one step: WantedVelocity gives the speed in the body's own
 * directions, the body's rotation turns it into world axes, Leashed trims it and the Walker
 * carries it out. Gravity is added even when no walking is wanted.
 */
#include "player/player_controll.h"

#include "platform/physics.h"
#include "player/control_scheme.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "workshop/refuel_pistol.h"
#include "workshop/shop_work.h"

void PlayerControll::OnStart() {
    _characterController = Owner().Get<Walker>();
    playerRadar = Owner().Get<PlayerRadar>();
}

void PlayerControll::OnFrame() {
    const Vec2 velocity = WantedVelocity();
    _characterController->Move(Leashed(Owner().Rotation() * (Vec3{velocity.x, gravity, velocity.y} * FrameTime())));
}

/// Right and forward, in metres a second.
Vec2 PlayerControll::WantedVelocity() const {
    if (!(playerLook->normal || playerLook->trailer) || ShopWork::IsOpen()) return {0, 0};
    const Vec2 axes = ControlScheme::Current().MoveAxes();
    // Only lengths above 1 are scaled down: (1, 1) becomes about (0.71, 0.71), while (0.5, 0)
    // keeps half speed.
    return axes / std::max(glm::length(axes), 1.f) * speed;
}

/// `motion`, less what would pull the fuel pistol too far from its pump.
Vec3 PlayerControll::Leashed(Vec3 motion) const {
    const Object* tool = playerRadar->TakenInstruments();
    if (!tool || tool->tag != Constance::Tags::Instruments::REFUELPISTOLTAG) return motion;
    const Vec3 fromPump = Owner().Position() - tool->Get<RefuelPistol>()->RefuelStationTransform()->Position();
    const auto leashed = [](float step, float offset) {
        // Only a step further out is cancelled: at offset 5 a step of 0.1 becomes 0, but -0.1
        // passes.
        return std::abs(offset) >= kLeash && step * offset > 0 ? 0 : step;
    };
    return {leashed(motion.x, fromPump.x), motion.y, leashed(motion.z, fromPump.z)};
}
