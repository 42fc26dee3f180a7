#pragma once

#include "constructor/car_controller.h"
#include "constructor/parameters_keeper.h"

namespace Ostrel {

/// Makes a car's mounted parts follow its physics, in the garage too.
class AnimatedCarParts : public Component {
public:
    bool HubTravelUpDown = true;
    bool HubTurningDueToSteering = true;
    bool BrakeDiskRotation = true;
    bool AmrLookingAtHub = true;  ///< The arms point at their hubs.
    bool AbsorberCompression = true;
    bool BeamAxlePosition = true;
    bool DriveshaftLookAtHub = true;
    bool SpinningEngineParts = true;
    bool SteeringWheelSpinning = true;

    Ref<ParametersKeeper> ParamsKeeper;
    Ref<CarController> CarControl;
    Refs<CarPart> SpinningParts;  ///< Filled by the engine check.

private:
    void OnStart() override;
    void OnStep() override;

    void MoveHub(const aWheel& wheel, const CarPart& hub);
    void MoveCorner(const aWheel& wheel);
    void SpanBeamAxle();
    void AimDriveshafts();
    void SpinEngineParts();
    void TurnSteeringWheel();

    Vec3 HubHeight = kZero;  ///< The local position of the hub last moved.
    Vec3 Temp = kZero;       ///< The local angles of the hub last steered.
};

}  // namespace Ostrel
