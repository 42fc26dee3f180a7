/*
 * Works out a camera pose in each physics step and blends the last two while frames are drawn.
 * OnStep reads the mouse and then runs the branch for camtype. The orbit and follow views end in
 * Shoot, which keeps two shots for OnLateFrame; the driver's view rides as a child of the car and
 * turns the blending off. The next step's smoothing starts from latest_, so a view that sets the
 * pose itself must record it there.
 */
#include "constructor/cam_control.h"

#include "constructor/car_constructor_core.h"
#include "platform/input.h"

namespace Ostrel {
namespace {

constexpr float kFirstYaw = -150, kFirstPitch = 10;
constexpr float kLowestPitch = 5, kHighestPitch = 70;
constexpr float kZoomRate = 7, kTurnRate = 3;  ///< Shares of the gap closed in a second.
constexpr float kFollowSmoothing = 0.3f;       ///< s
constexpr float kMetresBackPerKmh = 0.01f;

/// Critically damped smoothing of one step, that stops on the target rather than swing past it.
float SettleToward(float current, float target, float& velocity, float smoothingTime, float elapsed) {
    // The floor lets a smoothing time of 0 through without a division by zero; the rate is then so
    // high that the value all but lands on the target in one step.
    const float rate = 2 / std::max(smoothingTime, 1e-4f);
    const float x = rate * elapsed;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float gap = current - target;
    const float drift = (velocity + rate * gap) * elapsed;
    velocity = (velocity - rate * drift) * decay;
    const float result = target + (gap + drift) * decay;
    // The comparisons agree when the step has passed the target: from 0 toward 10, a result of
    // 10.5 returns 10 and clears the velocity, while 8 is kept.
    if ((target > current) == (result > target)) {
        velocity = 0;
        return target;
    }
    return result;
}

}  // namespace

void CamControl::OnStart() {
    CarConstruct = Owner().Get<CarConstructorCore>();
    rotX = kFirstYaw;
    rotY = kFirstPitch;
    latest_ = {.position = Owner().Position(), .rotation = Owner().Rotation()};
}

void CamControl::OnStep() {
    if (!CarConstruct) return;
    if (const Object* car = CarConstruct->Car; car && car->Get<ParametersKeeper>()) {
        // A car without a ParametersKeeper leaves the previous one in use.
        ParamsKeeper = car->Get<ParametersKeeper>();
    }
    ReadMouse();

    if (camtype == CamType::Driver) {
        SitInCar();
    } else if (camtype == CamType::Follow) {
        FollowTarget();
    } else {
        ChooseOrbit();
        DoFreeCam();
    }
}

void CamControl::OnLateFrame() {
    if (!gliding_ || !target) return;
    const float share = World::Current().StepShare();
    // The offset is blended and added to the target's present position, so the camera stays with a
    // target that moves between steps.
    Owner().SetPose(target->Position() + Blend(earlier_.fromTarget, latest_.fromTarget, share),
                    Blend(earlier_.rotation, latest_.rotation, share));
}

void CamControl::ReadMouse() {
    // One turn is added or removed per step, so the opening yaw of -150 becomes 210.
    if (rotX > 360) rotX -= 360;
    if (rotX < 0) rotX += 360;
    rotY = std::clamp(rotY, kLowestPitch, kHighestPitch);

    const Input& input = The<Input>();
    if (!input.IsHeld("Fire2")) return;
    rotX += input.Axis("Mouse X") * MouseSpeed;
    rotY -= input.Axis("Mouse Y") * MouseSpeed;
}

void CamControl::ChooseOrbit() {
    if (camtype == CamType::BodyCam) {
        const float zoom = The<Input>().Axis("Mouse ScrollWheel") * MouseScrollSpeed;
        DistanceCam = std::clamp(DistanceCam - zoom, BodyMinDistance, BodyMaxDistance);
        target = CarConstruct->Car ? CarConstruct->Car : CarConstruct->GaragePoint;
    } else if (ParamsKeeper && camtype == CamType::EngineCam) {
        DistanceCam = EngineCamDistance;
        target = ParamsKeeper->Engine.EngineDummy;
    } else if (ParamsKeeper) {
        DistanceCam = WheelViewCameraDistance;
        // WheelRLCam is 3 and WheelFLCam is 1, which asks for location 2. The four wheel views
        // must therefore stay adjacent and in the order of CarPart::Location.
        const aWheel* wheel = ParamsKeeper->WheelAt(CarPart::Location(IndexOf(camtype) - IndexOf(CamType::WheelFLCam)));
        target = wheel ? wheel->HubDummy : nullptr;
    }
}

void CamControl::DoFreeCam() {
    DistanceCam1 = Blend(DistanceCam1, DistanceCam, kZoomRate * kStepTime);
    const Quat rotation = Blend(latest_.rotation, FromAngles({rotY, rotX, 0}), kTurnRate * kStepTime);
    // The offset uses the smoothed rotation too, which keeps the target in the middle of the view
    // while the camera swings round.
    Shoot(rotation * Vec3(0, 0, -DistanceCam1), rotation);
}

void CamControl::FollowTarget() {
    if (Owner().Parent()) Owner().SetParent(nullptr);
    if (!target || !ParamsKeeper) return;
    WantedRot = target->Angles().y;
    // The goal is given as a signed turn from the present yaw: from 350 toward 10 it is 370, so
    // the camera does not swing back through 340 degrees.
    RotAngle =
        SettleToward(RotAngle, RotAngle + SignedDegrees(WantedRot - RotAngle), VelY, kFollowSmoothing, kStepTime);
    // At 100 km/h the camera wants to be 1 m farther back than at a standstill.
    Dist1 = SettleToward(Dist1, DistanceFollow + kMetresBackPerKmh * ParamsKeeper->Speed, VelZ, 0, kStepTime);
    // It looks from where it stood, so the view lags a step behind the position.
    Shoot(AroundAxis(kUp, RotAngle) * Vec3(0, HeightFollow, -Dist1), Facing(target->Position() - latest_.position));
}

void CamControl::SitInCar() {
    if (!ParamsKeeper || !ParamsKeeper->CameraDriverPosition) return;
    const Object& eye = *ParamsKeeper->CameraDriverPosition;
    if (Owner().Parent() != CarConstruct->Car) Owner().SetParent(CarConstruct->Car);
    Owner().SetPose(eye.Position(), eye.Rotation());
    latest_ = {.position = eye.Position(), .rotation = eye.Rotation()};
    // The next Shoot then starts afresh instead of gliding out of the seat.
    gliding_ = false;
}

void CamControl::Shoot(Vec3 fromTarget, Quat rotation) {
    if (Owner().Parent()) Owner().SetParent(nullptr);
    if (!target) return;
    const Shot shot{target->Position() + fromTarget, fromTarget, rotation};
    // Without a previous shot both ends of the blend are the same, so the first frames of a view
    // stand still rather than sweep in.
    earlier_ = gliding_ ? latest_ : shot;
    latest_ = shot;
    gliding_ = true;
    Owner().SetPose(shot.position, shot.rotation);
}

}  // namespace Ostrel
