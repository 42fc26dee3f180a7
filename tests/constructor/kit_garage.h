#pragma once

// A small kit car in a bare garage, with the constructor on the main camera. The car stands complete: twelve engine
// parts on a front-driven block, four corners of hub, disk, caliper, absorber and wheel, a beam axle, and a body with
// a shell, steering wheel, seat, brake lamps and a hood. The shop sells a spoiler, a roof box, a towbar with its ball,
// a mud flap and a turbo.

#include <array>
#include <map>
#include <optional>

#include "constructor/car_constructor_core.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "support/physics_test.h"
#include "support/user.h"

namespace Kit {

using namespace Ostrel;
using Group = CarPart::PartType;
using BodyKind = CarPart::BodyPartType;
using EngineKind = CarPart::EnginePartType;
using SuspensionKind = CarPart::SuspensionPartType;
using Corner = CarPart::Location;
using CamType = CamControl::CamType;

inline constexpr std::string_view kCarName = "Kit";
inline constexpr std::array kCorners{Corner::FrontLeft, Corner::FrontRight, Corner::RearLeft, Corner::RearRight};
/// The twelve kinds without which the engine does not run.
inline constexpr std::array kRequiredEngineKinds{EngineKind::Camshaft,          EngineKind::Carburetor,
                                                 EngineKind::Crankshaft,        EngineKind::CylinderHead,
                                                 EngineKind::CylinderHeadCover, EngineKind::GearBox,
                                                 EngineKind::IntakeManifold,    EngineKind::OilPan,
                                                 EngineKind::Pistons,           EngineKind::IgnitionSystem,
                                                 EngineKind::TimingBelt,        EngineKind::CamshaftBearingBridge};

inline constexpr int kDiskBraking = 300, kCaliperBraking = 200;  ///< N·m
inline constexpr int kBlockPower = 300, kCarburetorPower = 200;  ///< N·m

/// A box of that size, centred on its object.
MeshPtr BoxMesh(Vec3 size);

/// What a tip shows: its text, and the width of its box.
struct ShownTip {
    std::string text;
    float width = 0;
};

class KitGarage : public PhysicsTest {
protected:
    /// The parts at one corner.
    struct CornerParts {
        Ref<CarPart> hub, disk, caliper, absorber, wheel;
    };

    KitGarage();

    // Making parts. Each is named by its display name, belongs to the kit car, and has a box to be seen and picked by.

    static CarPart& NewPart(std::string name, Object* parent, Vec3 position = kZero, Vec3 size = Vec3(0.2f));
    static CarPart& BodyPart(std::string name, BodyKind kind, Object* parent, Vec3 position = kZero);
    static CarPart& EnginePart(std::string name, EngineKind kind, Object* parent, Vec3 position = kZero);
    static CarPart& SuspensionPart(std::string name, SuspensionKind kind, Corner corner, Object* parent,
                                   Vec3 position = kZero);
    static void Needs(CarPart& part, std::initializer_list<const CarPart*> required, bool all = false);
    /// Moves a part into the garage, with its present local pose as its rest pose, and has the garage list it.
    CarPart& Spare(CarPart& part);

    // Acting as the player does

    /// Clicks the part's row in the garage list.
    void Mount(const CarPart& part) { ClickGui(fmt::format("{} {}", part.Family(), part.showedname)); }
    /// What a click on the part in its view does, and a frame for the screens to show it.
    void UnMount(CarPart& part) {
        core->UnMountPart(part, true, true);
        RunFrames();
    }
    /// Clicks the cell of the mount, tune and paint grid.
    static void ChooseClickMode(int mode);
    /// Puts the mouse on the middle of an object, as the main camera sees it, and clicks.
    void ClickOn(const Object& object);

    // Looking

    bool IsMounted(const CarPart& part) const { return part.Owner().IsActive() && part.Owner().IsWithin(*car); }
    bool IsInGarageList(const CarPart& part) const { return Contains(core->InactiveCarParts, &part); }
    static std::optional<ShownTip> Tip();
    /// Silences the sounds, so that the next act's are heard alone.
    void Hush();
    CarPart& EnginePartOf(EngineKind kind) { return *engineParts.at(kind); }
    aWheel& WheelAt(Corner corner) { return *record->WheelAt(corner); }

    Ref<CarConstructorCore> core;
    Ref<CamControl> cameraControl;
    Ref<Camera> camera;
    Ref<Object> car, bodyGroup, engineGroup, suspensionGroup, garage, shop, dummies;
    Ref<ParametersKeeper> record;
    Ref<CarController> controller;
    Ref<Object> garagePoint, raceTrackPoint;
    std::array<CornerParts, 4> corners;
    std::map<EngineKind, Ref<CarPart>> engineParts;
    Ref<CarPart> block, beamAxle, shell, steeringWheel, seat, hood, brakeLampLeft, brakeLampRight;
    Ref<CarPart> spoiler, roofBox, towbar, mudFlap;  ///< In the shop.
    Ref<Speaker> errorSound, mountSound, unmountSound, buySound, spraySound, engineSound, skidSound;
    Ref<Object> stopLamps[2], reverseLamps[2];
    MaterialPtr carPaint, rimPaint, glass;

private:
    void BuildCar(Object& container);
    void BuildCorner(aWheel& wheel, Corner corner, int index);
    void BuildEngine();
    void BuildBody();
    void BuildShop();
    Speaker& NewSpeaker(std::string name);
};

}  // namespace Kit
