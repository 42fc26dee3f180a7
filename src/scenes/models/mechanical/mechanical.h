#pragma once

// The running gear and the engine. Every mesh has one section and carries its colours in its vertices.

#include "platform/mesh.h"

namespace Mechanical {

// One corner of a car. The origin is the wheel's centre and the axle runs along X. These are the right-hand parts,
// with +X outward; mirror them in X for the left.

enum class Rim { Steel, FiveSpoke, Mesh, Truck, Slotted };

struct WheelSize {
    float radius = 0.3f;
    float width = 0.18f;
};

MeshPtr Wheel(WheelSize size = {}, Rim rim = Rim::Steel);
/// The upright with its bearing, from x = -0.16 to -0.04.
MeshPtr Hub();
/// 0.25 across, from x = -0.05 to 0.
MeshPtr BrakeDisk();
/// Astride the disk's rear edge.
MeshPtr BrakeCaliper();
/// 0.25 across, from x = -0.08 to 0.
MeshPtr BrakeDrum();

// Parts that span two points, in whatever space the points are given.

/// A damper inside a coil spring.
MeshPtr Strut(Vec3 foot, Vec3 top, Colour spring = Colour::Hex(0xd23c2a));
/// A wishbone from two bushes, `spread` apart along `hingeAxis`, to a ball joint.
MeshPtr Wishbone(Vec3 hinge, Vec3 ballJoint, float spread = 0.26f, Vec3 hingeAxis = kForward);
/// A straight arm with a bush at each end.
MeshPtr TrailingArm(Vec3 from, Vec3 to);
/// A pack of leaves that hangs `sag` below its two eyes.
MeshPtr LeafSpring(Vec3 frontEye, Vec3 rearEye, float sag);
/// A shaft with a universal joint and a flange at each end.
MeshPtr PropellerShaft(Vec3 from, Vec3 to);

/// A live axle along X, with the differential at the origin and its nose toward +Z.
MeshPtr RearAxle(float halfLength);

// A four-cylinder engine. All its parts share one space, so they fit together as they are: the origin is on the
// crankshaft's axis in the middle of the block, the fan is toward +Z, the intake toward -X and the exhaust toward +X.
// Built up, it spans x -0.30..0.33, y -0.20..0.43 and z -0.30..0.38.

/// 0.5 long, from y = -0.02 up to its deck at 0.23.
MeshPtr EngineBlock(Colour enamel = Colour::Hex(0x3f6f8f));
/// Its webs hang below the block, and its pulley and flange stick out at the ends.
MeshPtr Crankshaft();
/// Four, whose crowns stand a little proud of the deck.
MeshPtr Pistons();
MeshPtr OilPan();
MeshPtr Flywheel();
MeshPtr CylinderHead();
MeshPtr Camshaft();
MeshPtr ValveCover(Colour enamel = Colour::Hex(0xc2372b));
MeshPtr SparkPlugs();
MeshPtr IntakeManifold();
MeshPtr ExhaustManifold();
MeshPtr Carburettor();
MeshPtr AirFilter();
MeshPtr Alternator();
MeshPtr FanAndBelt();
MeshPtr Starter();
MeshPtr OilFilter();
/// Stage 0 is the stock one; 1 and 2 are larger.
MeshPtr Turbine(int stage = 0);
/// In the engine's space too: from the flywheel back to z = -0.95.
MeshPtr Gearbox();

// Around the engine, each centred on the origin.

/// Facing +Z.
MeshPtr Radiator(Vec2 size = {0.56f, 0.36f});
/// 0.17 wide, 0.19 high, 0.24 long.
MeshPtr Battery();
MeshPtr FuelTank(Vec3 size = {0.7f, 0.18f, 0.42f});
/// A silencer along Z, with its tail pipe toward -Z.
MeshPtr Muffler(float length = 0.45f);

/// A hexagon head on the origin, with its threaded shank down -Y.
MeshPtr HexBolt();

}  // namespace Mechanical
