#pragma once

// The running gear and the engine, without any glass.

#include "scenes/modelling/contours.h"
#include "scenes/modelling/shape.h"

namespace Mechanical {

// One corner of a car. The origin is the wheel's centre and the axle runs along X. These are the right-hand parts,
// with +X outward; mirror them in X for the left.

enum class Rim { Steel, FiveSpoke, Mesh, Truck, Slotted };

struct WheelSize {
    float radius = 0.3f;
    float width = 0.18f;
};

Shape Wheel(WheelSize size = {}, Rim rim = Rim::Steel);
/// The upright with its bearing, from x = -0.16 to -0.04.
Shape Hub();
/// 0.25 across, from x = -0.05 to 0.
Shape BrakeDisk();
/// Astride the disk's rear edge.
Shape BrakeCaliper();
/// 0.25 across, from x = -0.08 to 0.
Shape BrakeDrum();

// Parts that span two points, in whatever space the points are given.

/// A damper inside a coil spring.
Shape Strut(Vec3 foot, Vec3 top, Colour spring = Colour::Hex(0xd23c2a));
/// A damper alone.
Shape Damper(Vec3 foot, Vec3 top);
/// A wishbone from two bushes, `spread` apart along `hingeAxis`, to a ball joint.
Shape Wishbone(Vec3 hinge, Vec3 ballJoint, float spread = 0.26f, Vec3 hingeAxis = kForward);
/// A straight arm with a bush at each end.
Shape TrailingArm(Vec3 from, Vec3 to);
/// A pack of leaves that hangs `sag` below its two eyes.
Shape LeafSpring(Vec3 frontEye, Vec3 rearEye, float sag);
/// A shaft with a universal joint and a flange at each end.
Shape PropellerShaft(Vec3 from, Vec3 to);

/// A live axle along X, with the differential at the origin and its nose toward +Z.
Shape RearAxle(float halfLength);
/// The cradle under an engine whose crankshaft lies 0.2 above the origin; its rails are at x = ±halfWidth.
Shape Subframe(float halfWidth);
/// Along X, with a track rod out to `tip` and one to its mirror image, and a pinion shaft up to `column`.
Shape SteeringRack(Vec3 tip, Vec3 column);
/// A steel pipe through the points, with a flange at the start.
Shape ExhaustPipe(const Path& path);
/// A rubber hose through the points, with a clip at each end.
Shape Hose(const Path& path);

// A four-cylinder engine. All its parts share one space, so they fit together as they are: the origin is on the
// crankshaft's axis in the middle of the block, the fan is toward +Z, the intake toward -X and the exhaust toward +X.
// Built up, it spans x -0.30..0.33, y -0.20..0.43 and z -0.30..0.38.

/// 0.5 long, from y = -0.02 up to its deck at 0.23.
Shape EngineBlock(Colour enamel = Colour::Hex(0x3f6f8f));
/// Its webs hang below the block, and its pulley and flange stick out at the ends.
Shape Crankshaft();
/// Four, whose crowns stand a little proud of the deck.
Shape Pistons();
Shape OilPan();
Shape Flywheel();
Shape CylinderHead();
Shape Camshaft();
Shape ValveCover(Colour enamel = Colour::Hex(0xc2372b));
Shape SparkPlugs();
Shape IntakeManifold();
Shape ExhaustManifold();
Shape Carburettor();
Shape AirFilter();
/// A diesel has these three in place of spark plugs, carburettor and air filter.
Shape Injectors();
Shape InjectionPump();
Shape AirCleaner();
Shape Alternator();
Shape FanAndBelt();
Shape Starter();
Shape OilFilter();
/// Stage 0 is the stock one; 1 and 2 are larger. Past the last stage it is empty.
inline constexpr int kTurbineStages = 3;
Shape Turbine(int stage = 0);
/// In the engine's space too: from the flywheel back to z = -0.95.
Shape Gearbox();

// Around the engine, each centred on the origin.

/// Facing +Z.
Shape Radiator(Vec2 size = {0.56f, 0.36f});
/// 0.17 wide, 0.19 high, 0.24 long.
Shape Battery();
Shape FuelTank(Vec3 size = {0.7f, 0.18f, 0.42f});
/// With its master cylinder toward +Z.
Shape BrakeServo();
/// A silencer along Z, with its tail pipe toward -Z.
Shape Muffler(float length = 0.45f);

/// A hexagon head on the origin, with its threaded shank down -Y.
Shape HexBolt();
/// The washer and the threaded hole that a bolt goes into, facing +Y.
Shape BoltHole();

}  // namespace Mechanical
