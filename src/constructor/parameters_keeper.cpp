/*
 * Records rest angles and corner pointers once, when the car is created, then each step refreshes
 * the speed and the wheel measurements that the CarController works from. The corner pointers
 * point into Wheels, so that vector must not grow or shrink afterwards.
 */
#include "constructor/parameters_keeper.h"
#include "platform/reversed.h"

#include <ranges>

namespace Ostrel {
namespace {

constexpr float kKmhPerMetreASecond = 3.6f;

void RecordAngles(const Object* dummy, Vec3& angles) {
    if (dummy) angles = dummy->LocalAngles();
}

void Measure(aWheel& wheel, const RoadWheel& collider) {
    wheel.WCPosition = collider.HubPosition();
    wheel.WCRotation = collider.HubRotation();
    wheel.Grounded = collider.TouchesGround();
    wheel.wheelhit = collider.Contact();

    const CarPart* hub = PartOf(wheel.Hub);
    const Vec3 contact = collider.Owner().PointToLocal(wheel.wheelhit.point);
    // The contact lies on the negative side of the hub's axis: at -0.45 with a radius of 0.30 the
    // travel is 0.15 m.
    wheel.Travel = hub ? -contact[IndexOf(hub->rotationAxis)] - collider.radius : 0;
}

}  // namespace

aWheel* ParametersKeeper::WheelAt(CarPart::Location corner) {
    for (aWheel& wheel : Reversed(Wheels)) {
        // The two enums list the corners in the same order, so their positions can be compared.
        if (IndexOf(wheel.wheelLocation) == IndexOf(corner)) return &wheel;
    }
    return nullptr;
}

void ParametersKeeper::OnCreated() {
    WheelFL = WheelAt(CarPart::Location::FrontLeft);
    WheelFR = WheelAt(CarPart::Location::FrontRight);
    WheelRL = WheelAt(CarPart::Location::RearLeft);
    WheelRR = WheelAt(CarPart::Location::RearRight);

    for (aWheel& wheel : Wheels) {
        if (wheel.ArmDummy) wheel.ArmDummyDefRot = wheel.ArmDummy->LocalRotation();
        // Angles that are already recorded are kept; without a hub the flag stays clear.
        if (!wheel.IsDefRotSet && wheel.Hub) {
            wheel.DefRot = wheel.Hub->LocalAngles();
            wheel.IsDefRotSet = true;
        }
    }
    RecordAngles(Engine.DriveshaftRWDDummy, Engine.DriveshaftRWDDummyDefRot);
    RecordAngles(Engine.DriveshaftRDummy, Engine.DriveshaftRDummyDefRot);
    RecordAngles(Engine.DriveshaftLDummy, Engine.DriveshaftLDummyDefRot);
}

void ParametersKeeper::OnStep() {
    if (const RigidBody* rigidBody = Owner().Get<RigidBody>()) {
        // A length has no sign, so driving in reverse shows only in the wheels' rotation.
        Speed = glm::length(rigidBody->Velocity()) * kKmhPerMetreASecond;
    } else {
        // The speed keeps its old value in this step and is measured from the next one on.
        Owner().Add<RigidBody>();
    }
    for (aWheel& wheel : Wheels) {
        if (wheel.WheelCollider) Measure(wheel, *wheel.WheelCollider);
    }
}

}  // namespace Ostrel
