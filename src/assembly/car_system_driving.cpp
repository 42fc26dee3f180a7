// What the assembled parts allow: getting in, starting, driving, tuning and towing.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "workshop/trailer_trigger.h"
#include "workshop/vekra_controll.h"
#include "workshop/vekra_truck_trailer.h"

namespace {

/// What each version of the tuning part adds to top speed and torque, in percent.
constexpr std::array kTuningGains{0.f, 30.f, 120.f};

}  // namespace

void CarSystem::CheckResolution() {
    const AssemblyCarOrder& registry = *AssemblyCarOrder::Instance();
    resolutionGetCar = AllInstalled(registry.mandaloryForGetCarDetail);
    // Only ever switched on here. Losing a required part later does not switch them off;
    // PreparationCar does that before it calls this method.
    if (resolutionGetCar) wheelColliders->SetSwitchedOn(true);
    resolutionStartEngine = AllInstalled(registry.mandaloryForEngineDetail);
    resolutionControl = AllInstalled(registry.mandaloryForControlDetail);
}

void CarSystem::CaptureUntunedEngine() {
    if (vekra_Car) defaultCarConfigurate = {vekra_Car->topSpeed, vekra_Car->peakTorque, vekra_Car->peakTorqueRpm};
}

void CarSystem::TuneEngine(int version) {
    // The version is an index into the gain table, so 0 to 2 pass and anything else leaves the
    // engine as it is.
    if (version < 0 || version >= std::ssize(kTuningGains)) return;
    const CarConfigurate& base = defaultCarConfigurate;
    // Starts from the captured values, not the vehicle's present ones, so a change of version
    // replaces the earlier gain. With a captured top speed of 200, version 1 gives 200 + 200 * 30
    // / 100 = 260 and version 2 gives 440.
    const auto tuned = [&](float value) { return value + value * kTuningGains[version] / 100; };
    vekra_Car->topSpeed = tuned(base.maxSpeed);
    vekra_Car->peakTorque = tuned(base.maxEngineTorque);
    // The gains do not touch the rpm of peak torque; version 0 writes the captured value back.
    if (version == 0) vekra_Car->peakTorqueRpm = base.maxEngineTorqueAtRPM;
}

void CarSystem::SetEngineConfiguration() {
    const DetailData* tuningPart =
        checkDetailIDForEngine != 0 ? FindKind(installedDetailsID, checkDetailIDForEngine) : nullptr;
    // Without the tuning part installed, the vehicle keeps its present values.
    if (!tuningPart) return;
    CaptureUntunedEngine();
    TuneEngine(tuningPart->Version);
}

void CarSystem::PreparationCar() {
    // Has to come first: CheckResolution can switch the colliders on but not off, so this makes
    // them follow the lists.
    wheelColliders->SetSwitchedOn(false);
    CheckResolution();
    if (Vekra_Controll* controls = Vekra_Controll::Instance()) controls->SetEngine();
    SetEngineConfiguration();
}

void CarSystem::GetCarSetings() {
    RigidBody& body = *Owner().Get<RigidBody>();
    // The flag still holds the state before the switch: when it is set, the player is getting out
    // and the car is being parked.
    if (Vekra_Controll::Instance()->registerPlayer) {
        // Sideways movement is locked, but height is left free, so the parked car can still settle
        // on the ground.
        body.frozen = Frozen::MoveX | Frozen::MoveZ;
        body.collisionMode = CollisionMode::Continuous;
        SetGetInCollidersEnabled(true);
        return;
    }

    wheelColliders->SetSwitchedOn(true);
    SetGetInCollidersEnabled(false);
    vekra_Car->SetEnabled(true);
    body.frozen = Frozen::Nothing;
    body.collisionMode = CollisionMode::Discrete;
    // A hitched trailer takes precedence over the ordinary focusing of the active camera.
    if (joinTrail && truckTrailer) {
        truckTrailer->CameraRecovery();
    } else if (VehicleCamera* camera = The<Driver>().ActiveCamera(); camera && camera->autoFocus) {
        Run(camera->Focus());
    }
}

// The wheels are among these: while driving, only the wheel colliders may touch the road.
void CarSystem::SetGetInCollidersEnabled(bool enabled) {
    for (const DetailData* part : AssemblyCarOrder::Instance()->mandaloryForGetCarDetail) {
        if (auto* collider = part->Owner().Get<Collider>()) collider->SetEnabled(enabled);
    }
}

void CarSystem::ViewTrigger(bool active) {
    if (joinTrailerTrigger) joinTrailerTrigger->Owner().SetSwitchedOn(active);
}

bool CarSystem::JoinTrailer(Vekra_TruckTrailer& _truckTrailer) {
    if (!joinTrailerTrigger || !joinTrailerTrigger->resolution) return false;
    // A local position is relative to the parent, so this is a point in the car's space only while
    // `trailerPoint` hangs directly below the car. The trailer is recorded after success, so a
    // refusal leaves `truckTrailer` and `joinTrail` unchanged.
    if (!_truckTrailer.PreattachTrailer(vekra_Car, trailerPoint->LocalPosition())) return false;
    truckTrailer = _truckTrailer;
    joinTrail = true;
    return true;
}
