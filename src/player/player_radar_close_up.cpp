// The bolt close-up, and the other things that move the walking camera: zooming and sitting down.

#include "assembly/assembly_car_order.h"
#include "assembly/bolt.h"
#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "player/control_scheme.h"
#include "player/player_look.h"
#include "player/player_radar.h"

using namespace Constance::Layers;
using namespace Constance::Tags;

namespace {

/// Whether `part` is bolted to the car, with nothing installed that follows it.
bool MayBeUnscrewed(const DetailData& part) {
    const CarSystem& car = *CarSystem::Instance();
    const DetailData* mounted = AssemblyCarOrder::Instance()->DetailDataGet(part);
    const auto isInstalled = [&car](const Ref<DetailData>& follower) { return car.CheckInstal(follower->ID); };
    return part.bolt && car.CheckInstal(part.ID) && mounted && std::ranges::none_of(mounted->nextDetails, isInstalled);
}

/// One frame's `step` down to `bound`, or up to it. The last step may pass it.
float Stepped(float value, bool down, float bound, float step) {
    if (down) return value > bound ? value - step : value;
    return value < bound ? value + step : value;
}

}  // namespace

void PlayerRadar::DetailMode() {
    if (Holds(Instruments::WRENCHTAG) && Actions::kUse.Triggered()) {
        if (DetailData* part = PartToScrew()) {
            if (detailForMood) detailForMood->ActivateBolts(false);
            playerLook->off = true;
            detailForMood = part;
            playerLook->SetDM(true, part->maxEulerV, part->minEulerV, part->minEulerH, part->maxEulerH);
        }
    }
    if (detailForMood && !playerLook->normal && playerLook->off) FlyToCloseUp();
}

/// The aimed part, if a wrench can work on it.
DetailData* PlayerRadar::PartToScrew() const {
    DetailData* part = detectedThing ? detectedThing->Get<DetailData>() : nullptr;
    if (!part || !part->camPoint) return nullptr;
    const bool qualifies = AimsAt(INSTALDETAILTAG) || (AimsAtLayer(INSTALDETAILLAYER) && MayBeUnscrewed(*part)) ||
                           (AimsAt(DETAILTAG) && DetectObject::Of(*part).waiting);
    return qualifies ? part : nullptr;
}

void PlayerRadar::FlyToCloseUp() {
    Object& camera = playerCamera->Owner();
    const Object& goal = *detailForMood->camPoint;
    if (Coincide(camera.Position(), goal.Position()) && Coincide(camera.Rotation(), goal.Rotation())) {
        playerLook->off = false;
        detailForMood->ActivateBolts(true);
        return;
    }
    camera.SetPose(Approach(camera.Position(), goal.Position(), speedSwitchPosCam * FrameTime()),
                   Approach(camera.Rotation(), goal.Rotation(), speedSwitchRotCam * FrameTime()));
}

void PlayerRadar::Screwing() {
    if (!detailForMood || playerLook->normal || playerLook->off) return;
    for (const Vec2 tap : ControlScheme::Current().Taps()) {
        const auto hit = CastRay(playerCamera->RayThrough(tap), kReach, MaskOf(LayerNamed(BOLTLAYER)));
        Bolt* bolt = hit ? hit->object->Get<Bolt>() : nullptr;
        if (!bolt) continue;
        bolt->Activate();
        if (detailForMood->CheckBolts()) return OffDetailMode();
    }
}

void PlayerRadar::ExitDetailMode() {
    if (!playerLook->normal && detailForMood && Actions::kLeaveCloseUp.Triggered()) OffDetailMode();
}

void PlayerRadar::OffDetailMode() {
    detailForMood->ActivateBolts(false);
    detailForMood = nullptr;
    playerLook->normal = true;
    playerLook->off = false;
}

/// Brings the camera back from wherever a close-up left it. Along the body's axis, SitDown does the rest.
void PlayerRadar::NormalazeCam() {
    if (!playerLook->normal || playerLook->off) return;
    Object& camera = playerCamera->Owner();
    const Vec3 position = camera.LocalPosition();
    const bool offAxis = position.x != 0 || position.z != 0;
    if (!offAxis && position.y <= cameraStay) return;
    const Vec3 home{0, sit ? cameraSit : cameraStay, 0};
    camera.SetLocalPosition(Approach(position, home, speedSwitchPosCam * FrameTime()));
}

void PlayerRadar::Zoom() {
    const bool zooming = Actions::kZoom.Triggered();
    playerCamera->viewAngle = Stepped(playerCamera->viewAngle, zooming, zooming ? maxZoom : normalZoom, speedZoom);
}

bool PlayerRadar::IsCrouching() const {
    return sit || (characterController && characterController->Height() < stayHeight);
}

void PlayerRadar::SitDown() {
    if (!playerLook->normal || playerLook->off) return;
    if (Actions::kSit.Triggered()) sit = !sit;

    const float height = Stepped(characterController->Height(), sit, sit ? sitHeight : stayHeight, sitSpeed);
    // Under the car, or anything else low, the player stays crouched until there is room to stand up straight.
    const float rise = stayHeight - characterController->Height();
    if (height > characterController->Height() && characterController->Overhead(rise)) return;
    if (height != characterController->Height()) characterController->SetHeight(height);

    Object& camera = playerCamera->Owner();
    const Vec3 position = camera.LocalPosition();
    const float eye = Stepped(position.y, sit, sit ? cameraSit : cameraStay, sitSpeed);
    if (eye != position.y) camera.SetLocalPosition({position.x, eye, position.z});
}
