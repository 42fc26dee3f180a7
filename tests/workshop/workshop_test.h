#pragma once

#include "assembly/small_car.h"
#include "services/services_test.h"

/// The small car and the run-long managers, in a world without a floor or a player.
class WorkshopTest : public ServicesTest {
protected:
    WorkshopTest() {
        world->Author([&] { car.emplace(); });
        RunFrames();
    }

    static Object& NewArea(Vec3 position) {
        Object& area = NewObject("area", nullptr, position);
        area.Add<ColliderBox>(Vec3(3)).SetTrigger(true);
        return area;
    }

    /// A box that stays where it is put.
    static Object& NewBox(Vec3 position) {
        Object& box = NewObject("box", nullptr, position);
        box.Add<ColliderBox>(Vec3(0.3f));
        auto& body = box.Add<RigidBody>();
        body.kinematic = true;
        body.frozen = Frozen::Everything;
        return box;
    }

    static void Carry(Object& object, Vec3 position) {
        object.SetPosition(position);
        RunFrames(3);
    }

    static constexpr Vec3 kHere{50, 20, 0}, kAway{80, 20, 0};
    std::optional<SmallCar> car;
};
