#pragma once

#include <string>
#include <vector>

#include "constructor/car_part.h"
#include "constructor/car_records.h"

namespace Ostrel {

/// A car's record, on its root. Every step it measures the speed and each wheel's pose, contact and travel, so add it
/// before the CarController, and that before the AnimatedCarParts.
class ParametersKeeper : public Component {
public:
    std::vector<aWheel> Wheels;
    engine Engine;
    body Body;
    std::vector<Vinyls> vinyls;
    std::string CarName;
    Ref<Object> BeamAxleDummy;
    Ref<Object> CameraDriverPosition;
    Ref<Object> BeamAxle;  ///< A slot.
    float Speed = 0;       ///< km/h

    /// Point into `Wheels` once the car has been created.
    aWheel *WheelFL = nullptr, *WheelFR = nullptr, *WheelRL = nullptr, *WheelRR = nullptr;
    bool WheelsTouchedGround = false;  ///< Since this car was chosen.

    /// The last record of that corner, or none.
    aWheel* WheelAt(CarPart::Location corner);

private:
    void OnCreated() override;
    void OnStep() override;
};

}  // namespace Ostrel
