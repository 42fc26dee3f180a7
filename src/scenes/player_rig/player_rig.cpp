#include "scenes/player_rig/player_rig.h"

#include "platform/physics.h"
#include "platform/rendering.h"
#include "player/player_controll.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "player/player_role_play.h"
#include "player/underwater_checker.h"
#include "player/underwater_controller.h"
#include "scenes/modelling/materials.h"
#include "services/constance.h"

namespace {

constexpr float kHeight = 1.8f;
constexpr float kWalkingSpeed = 3.8f;  ///< m/s
/// Where the trailer's coupling is held, from the middle of the body.
constexpr Vec3 kDragPoint{0, -0.35f, 0.9f};
constexpr Colour kAimedColour = Colour::Hex(0x4dff7a, 0.62f);
constexpr Colour kTutorialColour = Colour::Hex(0xffd84d, 0.5f);

MaterialPtr GhostIn(Colour colour) {
    auto material = std::make_shared<Material>(*Materials::Ghost());
    material->colour = colour;
    return material;
}

/// What area triggers know the player by. It is short enough to stay inside the crouching body.
Object& AddPresence(Object& body) {
    Object& presence = NewObject("Player collider", &body);
    presence.tag = Constance::Tags::PLAYERTAG;
    presence.layer = kIgnoreRaysLayer;
    presence.Add<ColliderSphere>(PlayerRig::kRadius).SetTrigger(true);
    presence.Add<RigidBody>().kinematic = true;
    return presence;
}

LineView& AddGuideLine(Object& body) {
    auto& line = NewObject("Guide line", &body).Add<LineView>();
    line.colour = kAimedColour;
    line.width = 0.006f;
    line.Owner().SetSwitchedOn(false);
    return line;
}

void AddHands(PlayerRadar& radar) {
    Object& body = radar.Owner();
    radar.takenDetailPlace = NewObject("TakenDetail", &radar.playerCamera->Owner(), PlayerRig::kHand);
    // Held things are drawn over the car they are carried into.
    radar.playerCamera->hand = radar.takenDetailPlace;
    radar.physicTakePoint = NewObject("Drag point", &body, kDragPoint);
    radar.physicTakePoint->Add<RigidBody>().kinematic = true;
    radar.lineRenderer = AddGuideLine(body);
    radar.speedTaken = 9;
    // Most things are held with their own Y toward the player, so this tosses them ahead and a little up.
    radar.force = {0, -90, 30};
    radar.targetMaterial = GhostIn(kAimedColour);
    radar.baseTargetMaterial = Materials::Ghost();
    radar.tutorBaseTargetMaterial = GhostIn(kTutorialColour);
}

}  // namespace

PlayerRig BuildPlayerRig(Vec3 feet, float yaw) {
    Object& body = NewObject("Player", nullptr, feet + kUp * (kHeight / 2), {0, yaw, 0});
    body.layer = kIgnoreRaysLayer;
    body.Add<Walker>(PlayerRig::kRadius, kHeight);
    body.Add<UnderwaterChecker>();

    // In this order, so that the look ray is cast from where the frame's turn and step have led.
    auto& look = body.Add<PlayerLook>();
    auto& walk = body.Add<PlayerControll>();
    auto& radar = body.Add<PlayerRadar>();

    Object& camera = NewObject("Player camera", &body, {0, radar.cameraStay, 0});
    look.playerCamera = camera;
    walk.playerLook = look;
    walk.speed = walk.maxSpeed = kWalkingSpeed;

    radar.playerCamera = camera.Add<Camera>();
    radar.playerLook = look;
    radar.playerControll = walk;
    radar.playerCollider = AddPresence(body);
    radar.sitSpeed = 0.05f;
    radar.speedZoom = 1.5f;
    radar.speedSwitchPosCam = 3.5f;
    radar.speedSwitchRotCam = 260;
    AddHands(radar);
    return {.body = body,
            .collider = radar.playerCollider,
            .radar = radar,
            .survival = body.Add<PlayerRolePLay>(),
            .drowning = body.Add<UnderwaterController>()};
}
