/*
 * Places the camera for the player's car late in each frame, either behind the car or at the pose
 * of a chosen viewpoint. VehicleCamera picks the view, lets it move and takes its field of view in
 * degrees from it. The views share one test that pulls a position toward a point above the car
 * when something solid is in between. Apart from that, a routine eases the chase view's distance
 * and height over several frames until the car and other given objects fit.
 */
#include "platform/vehicle/vehicle_camera.h"

#include "platform/input.h"
#include "platform/rendering.h"
#include "platform/vehicle/driver.h"

namespace {

constexpr float kAimHeight = 1.1f;  // Metres above the car's origin.
constexpr float kClearance = 0.3f;  // Metres kept from walls.

Vec3 AimAt(const Vehicle& vehicle) { return vehicle.Owner().Position() + kUp * kAimHeight; }

float HeadingOf(const Vehicle& vehicle) {
    const Vec3 forward = vehicle.Owner().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// The share of a gap that closes in this frame, when most of it closes in `seconds`.
float Easing(float seconds) { return 1 - std::exp(-FrameTime() / seconds); }

/// Walls, roofs and the ground do. Posts and loose things only pass by, and the camera would flinch at each.
bool BlocksView(const Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    const RigidBody* body = collider.Body();
    // Height is left out, so a tall thin post doesn't count. A car moved by physics is a loose
    // body and can't block its own view.
    return (!body || body->kinematic) && std::max(size.x, size.z) > 1.6f;
}

/// How much of the way from `aim` to `place` a camera can go, 0..1.
float FreeShare(Vec3 aim, Vec3 place) {
    const Quat outward = Facing(place - aim);
    const float length = std::max(glm::distance(aim, place), 0.01f);
    float share = 1;
    // Besides the middle ray, three go to points 0.3 m right, left and above the place, so that a
    // wall just beside the camera counts too.
    for (const Vec3 aside : {kZero, kRight, -kRight, kUp}) {
        const Ray ray{aim, DirectionOf(place + outward * aside * kClearance - aim)};
        if (const auto hit = CastRayAtSolids(ray, length + kClearance, BlocksView)) {
            // With 6 m to go, a hit at 3.3 m gives (3.3 - 0.3) / 6 = 0.5.
            share = std::min(share, (hit->distance - kClearance) / length);
        }
    }
    // A hit nearer than the clearance would give a negative share. The floor also keeps the camera
    // off the aim point itself, from which there would be no direction to face it.
    return std::max(share, 0.02f);
}

Vec3 ShortOfWalls(Vec3 aim, Vec3 place) { return Blend(aim, place, FreeShare(aim, place)); }

/// Eases a camera's distance and height until it takes in the player's vehicle and `subjects`.
Routine TakeIn(Ref<VehicleCamera> camera, Refs<Object> subjects) {
    constexpr float kEasingSpeed = 5;  // m/s
    co_await NextFrame();
    const Vehicle* vehicle = The<Driver>().PlayerVehicle();
    if (!vehicle) co_return;
    subjects.emplace_back(vehicle->Owner());
    // The sizes are measured in the vehicle's own axes, so the way it is facing doesn't matter.
    const Mat4 toVehicle = glm::inverse(vehicle->Owner().Matrix());
    Bounds seen{kZero, kZero};
    for (Object* subject : subjects) {
        for (const MeshView* view : subject ? subject->GetAllBelow<MeshView>() : std::vector<MeshView*>{}) {
            if (view->mesh) seen.Include(view->mesh->bounds.Transformed(toVehicle * view->Owner().Matrix()));
        }
    }
    // The front is left out because the camera stands behind. A car reaching 2 m back and 1.4 m up
    // gets a distance of 5.6 and a height of 2.2.
    const float length = std::max({-seen.min.z, -seen.min.x, seen.max.x});
    const float distance = length + seen.max.y + 2.2f, height = seen.max.y + 0.45f * length - 0.1f;
    // The camera can be destroyed between frames, so its reference is tested anew on each round.
    while (camera && (camera->distance != distance || camera->height != height)) {
        camera->distance = Approach(camera->distance, distance, kEasingSpeed * FrameTime());
        camera->height = Approach(camera->height, height, kEasingSpeed * FrameTime());
        co_await NextFrame();
    }
}

}  // namespace

float RoadsideViewpoint::Watch(const Vehicle& vehicle) {
    constexpr float kFarthest = 50, kFramedHeight = 7;  // m
    const Vec3 aim = AimAt(vehicle);
    if (!std::exchange(placed_, true) || glm::distance(aim, Owner().Position()) > kFarthest ||
        FreeShare(aim, Owner().Position()) < 0.8f) {
        // The cap of 40 m ahead stays well inside kFarthest, so a fast car doesn't cause a new
        // placement straight away.
        const Vec3 ahead{4.5f, 1.2f, std::min(8 + vehicle.Speed() / 3, 0.8f * kFarthest)};
        Owner().SetPosition(ShortOfWalls(aim, aim + AroundAxis(kUp, HeadingOf(vehicle)) * ahead));
    }
    Owner().Face(aim);
    // The view spans 7 m at the car's distance: about 20 degrees from 20 m away.
    const float framing = 2 * glm::degrees(std::atan2(kFramedHeight / 2, glm::distance(aim, Owner().Position())));
    return std::clamp(framing, 15.f, 60.f);
}

float CinematicViewpoint::Watch(const Vehicle& vehicle) {
    constexpr float kDrift = 9;  // Degrees a second.
    constexpr Vec3 kOffset{0, 0.2f, 7.5f};
    bearing_ = SignedDegrees(bearing_ - kDrift * FrameTime());
    const Vec3 aim = AimAt(vehicle);
    Owner().SetPosition(ShortOfWalls(aim, aim + AroundAxis(kUp, HeadingOf(vehicle) + bearing_) * kOffset));
    Owner().Face(aim - kUp * 0.3f);
    return 40;
}

Routine VehicleCamera::Focus() { return TakeIn(*this, {}); }

Routine VehicleCamera::Focus(const Ref<Object>& first, const Ref<Object>& second) {
    return TakeIn(*this, {first, second});
}

void VehicleCamera::OnRunningBegan() {
    The<Driver>().camera_ = *this;
    view_ = 0;
    placed_ = false;
}

void VehicleCamera::OnRunningEnded() {
    // Another camera may have taken the place since, and its entry must stay.
    if (The<Driver>().ActiveCamera() == this) The<Driver>().camera_ = nullptr;
}

void VehicleCamera::OnLateFrame() {
    const Vehicle* vehicle = The<Driver>().PlayerVehicle();
    if (!vehicle) return;
    if (The<ScreenControls>().WasPressed(DrivingButtons::kCamera)) NextView();
    // The list can shrink while a view is chosen. A missing viewpoint falls back to the chase
    // view.
    Viewpoint* viewpoint = view_ > 0 && view_ <= viewpoints.size() ? viewpoints[view_ - 1].Get() : nullptr;
    const float viewAngle = viewpoint ? viewpoint->Watch(*vehicle) : Chase(*vehicle);
    if (viewpoint) Owner().SetPose(viewpoint->Owner().Position(), viewpoint->Owner().Rotation());
    if (Camera* camera = Owner().Get<Camera>()) camera->viewAngle = viewAngle;
}

void VehicleCamera::NextView() {
    do {
        // The round includes 0, which ends the loop even if no viewpoint is running.
        view_ = (view_ + 1) % (viewpoints.size() + 1);
    } while (view_ > 0 && !(viewpoints[view_ - 1] && viewpoints[view_ - 1]->IsRunning()));
    placed_ = false;
}

float VehicleCamera::Chase(const Vehicle& vehicle) {
    const bool jumps = !std::exchange(placed_, true);
    // The difference is wrapped so that the camera turns the short way: from 170 to -170 is 20
    // degrees, not -340.
    heading_ = SignedDegrees(heading_ + SignedDegrees(HeadingOf(vehicle) - heading_) * (jumps ? 1 : Easing(0.3f)));
    const Quat behind = AroundAxis(kUp, heading_);
    const Vec3 aim = AimAt(vehicle), place = vehicle.Owner().Position() + behind * Vec3(0, height, -distance);

    // It ducks in at once, and backs out at leisure.
    const float free = FreeShare(aim, place);
    // If the free share drops from 1 to 0.5, min takes 0.5 in the same frame; when it rises again,
    // the blend lags behind.
    room_ = jumps ? free : std::min(free, Blend(room_, free, Easing(0.5f)));
    Owner().SetPosition(Blend(aim, place, room_));
    // Facing a point beyond the aim keeps the view forward even when a wall has pushed the camera
    // almost onto the aim.
    Owner().Face(aim + behind * kForward);
    return Blend(55.f, 68.f, vehicle.Speed() / 200);
}
