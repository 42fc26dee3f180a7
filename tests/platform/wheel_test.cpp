/*
 * Sets a four-wheeled cart on a floor or on blocks, runs the physics for whole seconds and
 * compares loads, spring travel and speeds with values worked out by hand. A test that calls
 * Restart must lay the floor, clear `wheels` and build the cart again, in the new world.
 */
#include "platform/wheel.h"

#include "support/physics_test.h"

namespace {

constexpr float kRadius = 0.3f, kTravel = 0.2f;
constexpr float kGravity = 9.81f;  // m/s²

class Wheels : public PhysicsTest {
protected:
    /// A four-wheeled box whose origin lies on the ground when the wheels rest halfway down their travel. Under the
    /// front left wheel hangs a plate of its own, which that wheel's ray crosses on its way to the ground.
    void Build(float mass, Vec3 place = kZero) {
        Object& cart = NewObject("Cart", nullptr, Above(place));
        cart.Add<ColliderBox>(Vec3(1.2f, 0.3f, 2), kUp * 0.6f);
        NewObject("Plate", &cart, {-0.5f, 0.15f, 0.8f}).Add<ColliderBox>(Vec3(0.1f, 0.02f, 0.1f));
        body = cart.Add<RigidBody>();
        body->mass = mass;
        body->centreOfMass = kUp * 0.5f;
        body->inertiaBox = Vec3(1.2f, 0.6f, 2);
        // Front left, front right, then the two at the back; the tests pick wheels by this order.
        for (const Vec3 corner :
             {Vec3(-0.5f, 0, 0.8f), Vec3(0.5f, 0, 0.8f), Vec3(-0.5f, 0, -0.8f), Vec3(0.5f, 0, -0.8f)}) {
            // The wheel's own origin is the top of its travel: 0.1 of extension and 0.3 of radius
            // reach the ground from 0.4 above it.
            auto& wheel = NewObject("Wheel", &cart, corner + kUp * (kRadius + kTravel / 2)).Add<RoadWheel>();
            wheel.radius = kRadius;
            wheel.springTravel = kTravel;
            wheels.push_back(&wheel);
        }
    }
    float TotalLoad() const {
        float load = 0;
        for (const RoadWheel* wheel : wheels) load += wheel->Contact().load;
        return load;
    }

    Ref<RigidBody> body;
    // Plain pointers into the current world. Left in after a Restart, they would be followed by
    // TotalLoad.
    std::vector<RoadWheel*> wheels;
};

TEST_F(Wheels, CarryTheBodyHalfwayDownTheirTravelWhateverItWeighs) {
    for (const float mass : {100.f, 1500.f}) {
        Restart();
        LayFloor();
        wheels.clear();
        Build(mass, kUp * 0.3f);
        RunSeconds(3);
        EXPECT_NEAR(HeightOf(body->Owner()), 0, 0.003f) << mass;
        for (const RoadWheel* wheel : wheels) {
            EXPECT_TRUE(wheel->TouchesGround());
            EXPECT_NEAR(wheel->Extension(), kTravel / 2, 0.003f) << mass;
            EXPECT_EQ(wheel->Rpm(), 0);
        }
        EXPECT_NEAR(TotalLoad(), mass * kGravity, mass * kGravity * 0.02f) << mass;
        EXPECT_TRUE(StandsStill(body->Owner())) << mass;
    }
}

TEST_F(Wheels, SpinUpInTheAirByTheirInertiaAndTheBrakeOnlyEverStopsThem) {
    // The blocks stand between the wheels and carry the box, so that the wheels hang free.
    for (const float z : {-0.6f, 0.6f}) Block({0.4f, 1, 0.4f}, {0, 0.5f, z});
    Build(300, kUp * 0.6f);
    RunSeconds(1);
    RoadWheel& wheel = *wheels[0];
    EXPECT_FALSE(wheel.TouchesGround());
    EXPECT_EQ(wheel.Contact().load, 0);
    EXPECT_THAT(wheel.Contact().point,
                IsNear(wheel.Owner().Position() - wheel.Owner().Up() * (kTravel + kRadius), 1e-4f));

    // An inertia of 0.9 kg·m² gives 9 / 0.9 = 10 rad/s², so about 95.5 rpm after the second.
    wheel.drivingTorque = 9;  // 10 rad/s after a second.
    RunSeconds(1);
    const float fullSpeed = 10 * 30 / kPi;
    EXPECT_NEAR(wheel.Rpm(), fullSpeed, fullSpeed * 0.02f);
    EXPECT_EQ(wheels[1]->Rpm(), 0);

    wheel.drivingTorque = 0;
    wheel.brakingTorque = 5;  // It takes 1.8 s to stop.
    RunSeconds(1);
    EXPECT_NEAR(wheel.Rpm(), fullSpeed * (1 - 5 / 9.f), fullSpeed * 0.03f);
    // The wheel stops 0.8 s into these 2 s, so a brake that pushed on past zero would show.
    EXPECT_FALSE(RunUntil([&] { return wheel.Rpm() < 0; }, 2));
    EXPECT_EQ(wheel.Rpm(), 0);
}

TEST_F(Wheels, DrivePullsWithTorqueOverRadiusHoweverManyPassesRefineIt) {
    // 1000 N on 300 kg and on four wheels, each as hard to spin up as 10 kg to push.
    const float expected = 1000 / (300 + 4 * 0.9f / (kRadius * kRadius)) * 2;
    std::vector<float> speeds;
    for (const int passes : {1, 8, 50}) {
        Restart();
        LayFloor();
        wheels.clear();
        Build(300);
        RunSeconds(1);
        for (RoadWheel* wheel : wheels) wheel->SetSubsteps(5, passes, passes);
        wheels[2]->drivingTorque = wheels[3]->drivingTorque = 150;
        RunSeconds(2);
        EXPECT_NEAR(glm::dot(body->Velocity(), kForward), expected, expected * 0.03f) << passes;
        const float rolling = body->Velocity().z / kRadius * 30 / kPi;
        // Wheel 0 is not driven, so the ground alone turns it.
        EXPECT_NEAR(wheels[0]->Rpm(), rolling, rolling * 0.03f) << passes;
        EXPECT_LT(std::abs(body->Velocity().x), expected * 0.03f) << passes;
    }
}

}  // namespace
