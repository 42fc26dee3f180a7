#pragma once

// The two cars of the workshop. A car's origin is on the ground midway between its axles, and its nose points to +Z.

#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/scene.h"

class AssemblyCarOrder;
class CarDoorInterractable;
class CarSystem;
class DataVersionDetail;

enum class CarDesign { Z19, Vandrel };

/// What a car needs from the scene that it is built in.
struct CarSurroundings {
    Vec3 position = kZero;        ///< Where the bare shell starts: above the lift, raised to working height.
    Ref<Object> markerTemplate;   ///< A bolt marker's image, carrying FollowingUIToObject.
    Ref<Object> markerContainer;  ///< The part of the display that the markers are made under.
    /// The shapes of the tools' ghosts. Jack and canister stand on their origins, the canister with its spout toward
    /// +Z; the pistol's origin is where it meets the filler, and its nozzle points along +Z.
    MeshPtr jack, canister, pistol;
};

/// A stock part as it lies in the garage at the start: at rest, without a rigid body.
struct LoosePart {
    enum class Use {
        OnCar,
        BenchBase,   ///< The engine block, which the engine is built on. It is worked on from both sides.
        NestedBase,  ///< The cylinder head: built up on the bench too, at least 0.5 m clear of the block.
        OnBench,     ///< Goes onto one of those two.
    };

    Ref<Object> object;
    Use use = Use::OnCar;
    /// The room it takes as it lies, before any `yaw`. Panels lie flat, and the longer level side runs along X.
    Vec3 size = kZero;
    Quat lying = kNoRotation;  ///< The object's rotation then.
    Vec3 foot = kZero;         ///< The middle of its underside then, from the object's origin.
    Ref<Object> stand;         ///< The trestles that hold a base clear of the bench. They are part of `size`.

    /// Stands it on a level surface, with the middle of its underside at `point` of the world.
    void LayAt(Vec3 point, float yaw = 0) const;
};

struct Car {
    Ref<Object> root;  ///< A root of the hierarchy, with the driving rig.
    Ref<CarSystem> system;
    /// On a root object of its own, the parent of the loose parts. The scene sets its `spawner`.
    Ref<AssemblyCarOrder> registry;
    Ref<DataVersionDetail> catalogue;
    Ref<CarDoorInterractable> driversDoor;
    /// In an order in which the car can be built. The scene lays every one of them out.
    std::vector<LoosePart> looseParts;
    /// The loose parts' objects in that order: what the tutorial pointer leads to.
    Refs<Object> tutorialTargets;
    /// For PlayerRadar's `checkDistance`: reaches past filler and hitch, and to wherever a player stands a step back
    /// from the body, with the lift at any height. The bench stands farther away.
    float reach = 0;
    /// The right-hand front and rear pads of the shell that the lift's arms carry, in the car's space. The left-hand
    /// ones mirror them.
    Vec3 frontLiftPad = kZero, rearLiftPad = kZero;
};

/// The bare shell with all its hidden mounted copies, and a loose copy of every stock part. The shell's colliders are
/// the car system's `ignoreObj`; the scene adds the player's collider and its area triggers. Call it inside a scene's
/// builder or World::Author.
Car BuildCar(CarDesign design, const CarSurroundings& surroundings);

/// "Z19" or "Vandrel".
std::string SaveNameOf(CarDesign design);

/// A finished car to look at: renderers only, without colliders or rules.
struct DisplayCar {
    Ref<Object> root;    ///< The shell.
    Refs<Object> parts;  ///< Its children, one for each stock part, the last to be fitted first.
};

/// The Z19's shell and panels wear the material that the menu's colour choice changes.
DisplayCar BuildDisplayCar(CarDesign design, Object* parent);
