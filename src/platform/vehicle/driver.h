#pragma once

#include <string_view>

#include "platform/input/key.h"
#include "platform/vehicle/vehicle.h"

class VehicleCamera;

/// The on-screen buttons that drive in the touch scheme. The keyboard scheme reads the axes "Horizontal" and
/// "Vertical", and the driver's handbrake key. kCamera changes the view in both.
namespace DrivingButtons {
inline constexpr std::string_view kLeft = "SteerLeft";
inline constexpr std::string_view kRight = "SteerRight";
inline constexpr std::string_view kThrottle = "Throttle";
inline constexpr std::string_view kBrake = "Brake";
inline constexpr std::string_view kHandbrake = "Handbrake";
inline constexpr std::string_view kCamera = "Camera";
}  // namespace DrivingButtons

enum class DrivingScheme { Keyboard, Touch };

/// The player as the vehicles know them: which car they sit in, through which camera, and what they press.
class Driver : public System {
public:
    DrivingScheme scheme = DrivingScheme::Keyboard;
    Key handbrakeKey = Key::None;  ///< Held for the handbrake in the keyboard scheme; the game hands in its own.

    void Register(Vehicle& vehicle) { vehicle_ = vehicle; }
    void Deregister() { vehicle_ = nullptr; }
    Vehicle* PlayerVehicle() const { return vehicle_; }
    /// The VehicleCamera that is running, or none.
    VehicleCamera* ActiveCamera() const;

    DrivingInput Controls() const;

private:
    friend class VehicleCamera;

    Ref<Vehicle> vehicle_;
    Ref<VehicleCamera> camera_;
};
