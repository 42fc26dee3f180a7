#pragma once

#include "constructor/parameters_keeper.h"

namespace Ostrel {

class CarConstructorCore;

/// Places the main camera in each physics step: in orbit around the car, a wheel or the engine, behind the car, or at
/// the driver's seat. It shares its object with the CarConstructorCore, which chooses the view.
class CamControl : public Component {
public:
    enum class CamType { BodyCam, WheelFLCam, WheelFRCam, WheelRLCam, WheelRRCam, EngineCam, Follow, Driver };

    Ref<Object> target;  ///< Set by the orbit views; `Follow` keeps the last.
    CamType camtype = CamType::BodyCam;
    float DistanceFollow = 4;    ///< m, at a standstill.
    float HeightFollow = 1.5f;   ///< m
    float MouseSpeed = 4;        ///< Degrees per unit of the mouse axes.
    float MouseScrollSpeed = 2;  ///< m per unit of the wheel's axis.
    float WheelViewCameraDistance = 1;
    float BodyMinDistance = 3, BodyMaxDistance = 4;
    float EngineCamDistance = 1.2f;

    float rotX = 0, rotY = 0;  ///< The orbit's yaw and pitch, in degrees.

private:
    /// Where a step left the camera.
    struct Shot {
        Vec3 position = kZero;
        Vec3 fromTarget = kZero;
        Quat rotation = kNoRotation;
    };

    void OnStart() override;
    void OnStep() override;
    /// Glides from the last step but one to the last, as the car does.
    void OnLateFrame() override;

    void ReadMouse();
    void ChooseOrbit();
    void DoFreeCam();
    void FollowTarget();
    void SitInCar();
    void Shoot(Vec3 fromTarget, Quat rotation);

    Ref<CarConstructorCore> CarConstruct;
    Ref<ParametersKeeper> ParamsKeeper;
    float DistanceCam = 0, DistanceCam1 = 0;      ///< Of the orbit: wanted, and smoothed.
    float WantedRot = 0, RotAngle = 0, VelY = 0;  ///< The following yaw: wanted, smoothed, and its rate.
    float Dist1 = 0, VelZ = 0;                    ///< The following distance and its rate.
    Shot earlier_, latest_;
    bool gliding_ = false;
};

}  // namespace Ostrel
