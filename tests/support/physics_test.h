#pragma once

#include "platform/physics.h"
#include "support/world_test.h"

/// A world with a level floor 4 km across, well away from height 0 so that positions round as they do in the game.
class PhysicsTest : public WorldTest {
protected:
    static constexpr float kFloor = 20;

    PhysicsTest() { LayFloor(); }

    void LayFloor() { floor = Block({4000, 1, 4000}, {0, -0.5f, 0}); }

    /// A point by its height over the floor.
    static Vec3 Above(Vec3 point) { return point + kUp * kFloor; }
    static float HeightOf(const Object& object) { return object.Position().y - kFloor; }

    /// A static box, centred on a point over the floor.
    static Object& Block(Vec3 size, Vec3 centre, Vec3 angles = kZero) {
        Object& object = NewObject("Block", nullptr, Above(centre), angles);
        object.Add<ColliderBox>(size);
        return object;
    }
    static RigidBody& Crate(Vec3 size, Vec3 centre, float mass = 1) {
        auto& body = Block(size, centre).Add<RigidBody>();
        body.mass = mass;
        return body;
    }

    /// Whether the object's pose stays the same to the bit for a second.
    static bool StandsStill(const Object& object) {
        const Mat4 pose = object.Matrix();
        return !RunUntil([&] { return object.Matrix() != pose; }, 1);
    }

    Ref<Object> floor;
};
