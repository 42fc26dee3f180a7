/*
 * Tests rays, collider shapes, moving bodies, triggers, joints and the walking character by
 * letting the simulation run and comparing places with hand-worked numbers. Heights are mostly
 * given above the floor: Above turns them into world positions and HeightOf reads them back. The
 * Physics fixture adds a heavy shell and kinematic supports, and Walking builds on it with a
 * player that it moves frame by frame. Rays must see changes at once, while bodies, triggers and
 * joints need frames to respond. Several tests use RunUntil with a condition that must not come
 * true, so that its false result means the time ran out quietly.
 */
#include "support/physics_test.h"
#include "platform/rendering.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MeshPtr MeshOf(const std::vector<Vec3>& corners) {
    Mesh mesh;
    mesh.sections.emplace_back();
    for (const Vec3 corner : corners) {
        // The index is taken before the vertex is added and so points at it. Corners are not
        // shared, and three in a row make a triangle; an empty list gives a section without
        // indices.
        mesh.sections[0].push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner});
    }
    return Finish(std::move(mesh));
}

MeshPtr BoxCorners(Vec3 size) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    // The bits of i pick the corner: 5 is binary 101, which gives (1, 0, 1) - 0.5 = (0.5, -0.5,
    // 0.5) times the size. These points make no proper faces, so the mesh is fit for a hull and
    // not for triangles.
    for (int i = 0; i < 8; ++i) corners.push_back(size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    return MeshOf(corners);
}

MeshPtr LevelSquare(float half) {
    // Two triangles, clockwise seen from above, so the square faces up.
    return MeshOf(
        {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {-half, 0, -half}, {half, 0, half}, {half, 0, -half}});
}

bool IsFinite(const Object& object) {
    // One check covers both terms, because a NaN or an infinity in either makes the sum not
    // finite.
    return std::isfinite(glm::determinant(object.Matrix()) + glm::length(object.Position()));
}

class Witness : public Component {
public:
    // Empties the record as it hands it over, so each call returns what has happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

private:
    void OnOverlapBegan(Collider& other) override { seen_.push_back("in " + other.Owner().name); }
    void OnOverlapEnded(Collider& other) override { seen_.push_back("out " + other.Owner().name); }
    void OnCollisionBegan(Collider& other) override { seen_.push_back("hit " + other.Owner().name); }

    std::vector<std::string> seen_;
};

class Physics : public PhysicsTest {
protected:
    /// 900 kg, with its underside at `height`.
    static RigidBody& Shell(float height) {
        // The box is 0.5 high, so its centre goes 0.25 above the wanted underside.
        RigidBody& shell = Crate({1.6f, 0.5f, 4}, {0, height + 0.25f, 0}, 900);
        shell.centreOfMass = kZero;
        shell.inertiaBox = Vec3(1.6f, 1, 4);
        return shell;
    }
    // A kinematic crate stays where it is put, and neither gravity nor a load moves it.
    static RigidBody& Support(Vec3 size, Vec3 centre) {
        RigidBody& support = Crate(size, centre);
        support.kinematic = true;
        return support;
    }
};

TEST_F(Physics, RaysSeeTheVeryColliderAsItIsNow) {
    Object& car = Crate(Vec3(0.2f), {5, 1, 0}).Owner();
    // The car's x of 5 and the local -5 cancel out, which puts the pane at x = 0 and z = 2.
    Object& pane = NewObject("Pane", &car, {-5, 0, 2});
    auto& glass = pane.Add<ColliderMesh>(BoxCorners({1, 1, 0.004f}));
    const Ray look{Above({0.49f, 1, 0}), kForward};

    const auto hit = CastRay(look, 4);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &glass);
    // The glass is 4 mm thick, so its near face is at 2 - 0.002 = 1.998. A ray of 1.99 falls short
    // of it.
    EXPECT_NEAR(hit->distance, 1.998f, 1e-4f);
    EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-3f));
    EXPECT_FALSE(CastRay(look, 1.99f));
    // Half the pane's width is 0.5, so 0.49 hits and 0.502 passes just beside it.
    EXPECT_FALSE(CastRay({Above({0.502f, 1, 0}), kForward}));

    glass.SetTrigger(true);
    EXPECT_TRUE(CastRay(look));
    pane.layer = kIgnoreRaysLayer;
    EXPECT_FALSE(CastRay(look));
    EXPECT_TRUE(CastRay(look, 4, kAllLayers));
    pane.layer = kDefaultLayer;
    // At half width the pane ends at 0.25 and the ray at 0.49 misses. Moving the car by 0.4 brings
    // the pane to 0.15 to 0.65 and under the ray again, with no frame in between.
    pane.SetLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(CastRay(look));
    car.SetPosition(car.Position() + kRight * 0.4f);
    EXPECT_TRUE(CastRay(look));
    car.SetSwitchedOn(false);
    EXPECT_FALSE(CastRay(look));
}

TEST_F(Physics, RaysAtWhatIsDrawnMeetTheMeshNotItsHull) {
    // A bracket of two plates, seen from the side: an L whose hull also fills the corner between its arms.
    const auto quad = [](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { return std::vector{a, b, c, a, c, d}; };
    // The lower plate of the L; the upright is appended next. Each quad a, b, c, d is split into
    // the triangles a, b, c and a, c, d.
    std::vector<Vec3> corners = quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
    std::ranges::copy(quad({-0.5f, 0, -0.5f}, {-0.5f, 1, -0.5f}, {-0.5f, 1, 0.5f}, {-0.5f, 0, 0.5f}),
                      std::back_inserter(corners));
    Object& bracket = Crate(Vec3(0.01f), {0, 1, 0}).Owner();
    Object& drawn = NewObject("Bracket", &bracket, {0, -0.5f, 0});
    drawn.Add<MeshView>(MeshOf(corners));
    // Added without a mesh, after the MeshView: the hull that the plain ray meets below is that of
    // the drawn mesh.
    drawn.Add<ColliderMesh>();
    drawn.SetLocalScale(Vec3(2));
    // Keeps the bracket from falling during the frames below, which would spoil the distances.
    bracket.Get<RigidBody>()->kinematic = true;
    // A nut in the corner, covered by the hull alone.
    Object& nut = Block(Vec3(0.1f), {-0.5f, 0.8f, 0});
    RunFrames();
    const Ray fromTheRight{Above({3, 0.8f, 0}), -kRight};

    ASSERT_TRUE(CastRay(fromTheRight));
    EXPECT_EQ(CastRay(fromTheRight)->object.Get(), &drawn) << "the hull covers the nut";
    const auto seen = CastRayAtDrawn(fromTheRight);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->object.Get(), &nut);
    // The nut is 0.1 wide around x = -0.5, so the ray from x = 3 meets it at -0.45, after 3.45.
    EXPECT_NEAR(seen->distance, 3.45f, 1e-4f);

    const auto upright = CastRayAtDrawn({Above({3, 1.6f, 0}), -kRight});
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->object.Get(), &drawn);
    EXPECT_NEAR(upright->distance, 4, 1e-4f) << "the upright stands at x = -1 at twice its size";
    EXPECT_THAT(upright->normal, IsNear(kRight, 1e-4f));
    EXPECT_FALSE(CastRayAtDrawn({Above({3, 1.6f, 0}), -kRight}, 3.9f));

    drawn.Get<MeshView>()->SetEnabled(false);
    EXPECT_FALSE(CastRayAtDrawn({Above({3, 1.6f, 0}), -kRight})) << "nothing is drawn there";
}

TEST_F(Physics, RaysSkipWhatTheyStartInside) {
    // The rays start at this block's centre and also within the player's capsule, and must pass
    // out of both without a hit.
    Block(Vec3(1), {0, 2, 0});
    NewObject("Player", nullptr, Above({0, 2, 0})).Add<ColliderCapsule>();
    NewObject("Ball", nullptr, Above({0, 2, 3})).Add<ColliderSphere>(0.25f);
    NewObject("Roof", nullptr, Above({0, 5, 0})).Add<ColliderMesh>(LevelSquare(9), ColliderMesh::Fit::Triangles);
    // The ball's centre is 3 away and its radius 0.25, which leaves 2.75. The roof, 3 above the
    // start, is hit from below although its triangles face up.
    EXPECT_NEAR(CastRay({Above({0, 2, 0}), kForward}).value().distance, 2.75f, 1e-4f);
    EXPECT_NEAR(CastRay({Above({0, 2, 0}), kUp}).value().distance, 3, 1e-4f);
}

TEST_F(Physics, EachShapeComesToRestOnItsOwnExtentAndReportsItsBounds) {
    struct Case {
        std::function<void(Object&)> shape;
        Vec3 angles, scale;
        float restingHeight;
        Vec3 boundsSize;
    };
    // Turned by 90 degrees, the box swaps its x and z extents. The capsule lies on its side, 1
    // long and resting on its radius of 0.2. The mesh is 0.1 high and scaled by 2, so it rests at
    // half of 0.2.
    const std::vector<Case> cases{
        {[](Object& o) { o.Add<ColliderBox>(Vec3(0.4f, 0.2f, 0.6f)); }, {0, 90, 0}, Vec3(1), 0.1f, {0.6f, 0.2f, 0.4f}},
        {[](Object& o) { o.Add<ColliderSphere>(0.25f); }, kZero, Vec3(1), 0.25f, Vec3(0.5f)},
        {[](Object& o) { o.Add<ColliderCapsule>(0.2f, 1); }, {0, 0, 90}, Vec3(1), 0.2f, {1, 0.4f, 0.4f}},
        {[](Object& o) {
             o.Add<ColliderMesh>(BoxCorners({0.3f, 0.1f, 0.3f}));
         },
         kZero,
         Vec3(2),
         0.1f,
         {0.6f, 0.2f, 0.6f}},
    };
    std::vector<Object*> things;
    for (const Case& each : cases) {
        // The things stand 3 apart so that they do not touch, and the list's size doubles as the
        // index of the case.
        Object& thing =
            NewObject("Thing", nullptr, Above({3.f * static_cast<float>(things.size()), 1, 0}), each.angles);
        thing.SetLocalScale(each.scale);
        each.shape(thing);
        thing.Add<RigidBody>();
        const Bounds bounds = thing.Get<Collider>()->WorldBounds();
        EXPECT_THAT(bounds.Size(), IsNear(each.boundsSize, 1e-3f)) << things.size();
        EXPECT_THAT(bounds.Centre(), IsNear(thing.Position(), 1e-3f)) << things.size();
        things.push_back(&thing);
    }
    RunSeconds(3);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(HeightOf(*things[i]), cases[i].restingHeight, 0.005f) << i;
        EXPECT_THAT(things[i]->Get<Collider>()->WorldBounds().Centre(), IsNear(things[i]->Position(), 1e-3f)) << i;
    }
}

TEST_F(Physics, BodyMadeKinematicCarriesItsLoadAndFallsWithItWhenLetGo) {
    RigidBody& board = Crate({1, 0.1f, 1}, {0, 0.05f, 0}, 5);
    Object& load = Crate(Vec3(0.2f), {0, 0.2f, 0}).Owner();
    RunSeconds(1);
    board.kinematic = true;
    // Moves the board by hand at 0.5 m/s. Approach ends exactly on its target, so comparing the
    // height with 1 is enough to stop.
    RunUntil([&] {
        board.Owner().SetPosition(Approach(board.Owner().Position(), Above(kUp), 0.5f * kTestFrameTime));
        return HeightOf(board.Owner()) == 1;
    });
    RunSeconds(1);
    // Exact, because nothing but the test moves a kinematic body. The load rests at 1 + 0.05 + 0.1
    // = 1.15.
    EXPECT_EQ(HeightOf(board.Owner()), 1);
    EXPECT_NEAR(HeightOf(load), 1.15f, 0.005f);

    // Let go, both must fall together and come to rest at the heights they started from.
    board.kinematic = false;
    RunSeconds(2);
    EXPECT_NEAR(HeightOf(board.Owner()), 0.05f, 0.005f);
    EXPECT_NEAR(HeightOf(load), 0.2f, 0.005f);
}

TEST_F(Physics, OnlyAContinuousBodyCatchesOnAThinSheetAtSpeed) {
    Block({20, 0.02f, 20}, {0, 3, 0});
    // Caught, the dart rests on the sheet's top at 3.01 plus its half size of 0.05. In Discrete
    // mode it passes through and ends on the floor at 0.05.
    for (const auto& [mode, height] :
         {std::pair(CollisionMode::Continuous, 3.06f), std::pair(CollisionMode::Discrete, 0.05f)}) {
        RigidBody& dart = Crate(Vec3(0.1f), {0, 9, 0});
        dart.collisionMode = mode;
        // At this speed the dart crosses the sheet and its own length, 0.12 m together, in 3 ms,
        // so checks of its place at separate steps can miss the sheet.
        dart.SetVelocity(-kUp * 40.f);
        RunSeconds(2);
        EXPECT_NEAR(HeightOf(dart.Owner()), height, 0.005f) << static_cast<int>(mode);
        dart.Owner().Destroy();
    }
}

TEST_F(Physics, SmallThingsDroppedOnAThinShelfStayOnIt) {
    // The slab covers x from -6 to 0 and has its top at 1.02. The sheet below continues at the
    // same height from 0 to 9, so both kinds of support are tried.
    Block({6, 0.04f, 9}, {-3, 1, 0});
    NewObject("Sheet", nullptr, Above({4.5f, 1.02f, 0}))
        .Add<ColliderMesh>(LevelSquare(4.5f), ColliderMesh::Fit::Triangles);
    const MeshPtr wrench = BoxCorners({0.2f, 0.012f, 0.03f});
    std::vector<Object*> things;
    for (int i = 0; i < 50; ++i) {
        // Integer division makes five rows of ten: x runs from -4.5 to 4.5 and z from -2 to 2,
        // half of the things over the slab and half over the sheet.
        const Vec3 place(i % 10 - 4.5f, RandomFloat(2, 4), i / 10 - 2);
        Object& thing = NewObject("Wrench", nullptr, Above(place), Vec3(RandomFloat(0, 90), 0, RandomFloat(0, 90)));
        thing.Add<ColliderMesh>(wrench);
        thing.Add<RigidBody>();
        things.push_back(&thing);
    }
    RunSeconds(5);
    for (const Object* thing : things) {
        // Lying flat, a wrench 0.012 thick has its centre at 1.026. One that slipped through would
        // be far below.
        EXPECT_NEAR(HeightOf(*thing), 1.03f, 0.01f);
        EXPECT_TRUE(thing->Get<RigidBody>()->IsAsleep());
    }
}

TEST_F(Physics, KinematicArmsRaiseAShellAndSetItDown) {
    Object& shell = Shell(0.3f).Owner();
    Object& arms = NewObject("Arms");
    // The arms are 0.1 thick around 0.25, so their tops meet the shell's underside at 0.3. Moving
    // their parent moves both.
    for (const float z : {-1.f, 1.f}) Support({2, 0.1f, 0.2f}, {0, 0.25f, z}).Owner().SetParent(&arms);
    // The door has a collider but no body of its own, so it belongs to the shell it hangs on.
    Object& door = NewObject("Door", &shell, {0.9f, 0.3f, 0});
    door.Add<ColliderBox>(Vec3(0.1f, 0.6f, 1));
    RunSeconds(2);
    // Taken after the shell has settled, since the later checks allow it only 2 mm.
    const Vec3 start = shell.Position();

    for (const float height : {1.f, 0.f}) {
        RunUntil(
            [&] {
                // At 0.09 m/s the way of 1 m takes about 11.1 s, just inside the limit of 12.
                arms.SetLocalPosition(Approach(arms.LocalPosition(), kUp * height, 0.09f * kTestFrameTime));
                EXPECT_NEAR(shell.Position().y, start.y + arms.LocalPosition().y, 0.01f);
                return arms.LocalPosition().y == height;
            },
            12);
        RunSeconds(1.5f);
        EXPECT_THAT(shell.Position(), IsNear(start + kUp * height, 0.002f));
        // Off after the lift and on again after the descent: a change in the shell's shapes must
        // not set it moving.
        door.SetSwitchedOn(!door.IsActive());
        EXPECT_TRUE(StandsStill(shell));
    }
}

TEST_F(Physics, ScaledJackHeadTiltsAShellAndSetsItDown) {
    Object& shell = Shell(0.2f).Owner();
    for (const float z : {-1.5f, 1.5f}) Block({1.6f, 0.2f, 0.2f}, {0, 0.1f, z});
    // 0.05 high, the jack stands on the floor under the shell, which rests on the two blocks 0.2
    // above it.
    Object& jack = Crate({0.3f, 0.05f, 0.6f}, {0, 0.025f, 1.1f}, 15).Owner();
    Object& head = NewObject("Head", &jack);
    // The offset of 0.05 is half the box's height, so its foot stays at the head's origin and a
    // greater y scale grows it upwards only.
    head.Add<ColliderBox>(Vec3(0.15f, 0.1f, 0.15f), kUp * 0.05f);
    head.Add<RigidBody>().kinematic = true;
    const auto pumpTo = [&](float stage) {
        RunUntil([&] {
            // The scale changes by 0.02 a frame, so the way from 1 to 4 takes about 150 frames.
            head.SetLocalScale({1, Approach(head.LocalScale().y, stage, 0.02f), 1});
            return head.LocalScale().y == stage;
        });
        RunSeconds(2);
    };
    // Follows the point of the shell's underside right above the jack, since the shell tilts and
    // its centre rises less.
    const auto heightOverJack = [&] { return shell.PointToWorld({0, -0.25f, 1.1f}).y - kFloor; };

    pumpTo(4);
    // The head starts at the jack's centre, 0.025 up, and is 4 * 0.1 high, which puts its top at
    // 0.425.
    EXPECT_NEAR(heightOverJack(), 0.43f, 0.015f);
    EXPECT_THAT(jack.Position(), IsNear(Above({0, 0.025f, 1.1f}), 0.005f));
    EXPECT_TRUE(StandsStill(shell));
    pumpTo(1);
    // At scale 1 the head's top is at 0.125, clear of the shell, which must lie on its blocks at
    // 0.2 again.
    EXPECT_NEAR(heightOverJack(), 0.2f, 0.003f);
}

TEST_F(Physics, ThingsLetGoInsideOthersComeOutQuietly) {
    Object& shell = Shell(1).Owner();
    for (const float z : {-1.9f, 1.9f}) Block({1.6f, 1, 0.2f}, {0, 0.5f, z});
    RunSeconds(2);
    const Vec3 shellPlace = shell.Position();
    // Starts within the shell, which spans 1 to 1.5 in height, and must drop out to the floor
    // without shifting it.
    RigidBody& inShell = Crate(Vec3(0.2f), {0, 1.3f, 0});
    RigidBody& inFloor = Crate(Vec3(0.4f), {5, 0.02f, 0});
    RigidBody& inOther = Crate(Vec3(0.4f), {5.1f, 0.2f, 0});
    // The two crates overlap, and this one is sunk 0.18 into the floor. Their speeds together must
    // not pass 3 in the 3 s, so they are eased apart and not flung.
    EXPECT_FALSE(RunUntil([&] { return glm::length(inFloor.Velocity()) + glm::length(inOther.Velocity()) > 3; }, 3));
    EXPECT_NEAR(HeightOf(inShell.Owner()), 0.1f, 0.005f);
    EXPECT_GT(HeightOf(inFloor.Owner()), 0.19f);
    EXPECT_THAT(shell.Position(), IsNear(shellPlace, 0.001f));
}

TEST_F(Physics, BodyThatIsRemovedLeavesAStaticColliderThatNailsNoCarDown) {
    RigidBody& shell = Shell(0);
    Object& part = Crate(Vec3(0.2f), {0, 0.7f, 0}).Owner();
    RunSeconds(1);
    // Without its body the part's collider becomes static where it lies, on top of the shell at
    // about 0.6.
    part.Get<RigidBody>()->Destroy();
    RunFrames(2);
    shell.SetVelocity(kUp * 4.f);
    // Thrown up at 4 m/s, the shell can rise about 0.8 from its centre height of 0.25, so it gets
    // past 0.9 unless the static part overhead stops it.
    EXPECT_TRUE(RunUntil([&] { return HeightOf(shell.Owner()) > 0.9f; }, 1));

    shell.Owner().Destroy();
    Object& lid = Crate(Vec3(0.1f), {0, 1.5f, 0}).Owner();
    RunSeconds(2);
    // The static part still holds up other things: 0.6 + 0.1 + 0.05 = 0.75.
    EXPECT_NEAR(HeightOf(lid), 0.75f, 0.01f);
    part.SetPosition(Above({3, 1, 0}));
    RunSeconds(1);
    // Once the part is moved away the lid must notice and fall, even if it had come to rest.
    EXPECT_NEAR(HeightOf(lid), 0.05f, 0.005f);
}

TEST_F(Physics, ForcesMoveBodiesSmoothlyAlongTheirFreeAxes) {
    RigidBody& body = Crate(Vec3(1), {0, 500, 0}, 2);
    body.Owner().SetAngles({0, 90, 0});
    // With y frozen the body does not fall, and starting at 500 it is far from the floor and the
    // sun of other contacts.
    body.frozen = Frozen::MoveY | Frozen::MoveZ;
    body.PushLocal({100, 100, 100});
    RunFrames(4);
    // Turned by 90 degrees, its local z points along world x. 100 N on 2 kg for 0.02 s gives 1
    // m/s, and the push must not act again in later frames.
    EXPECT_THAT(body.Velocity(), IsNear({1, 0, 0}));
    for (int frame = 0; frame < 10; ++frame) {
        const Vec3 before = body.Owner().Position();
        RunFrames();
        // The same distance in each frame, so the movement drawn does not jerk with the rhythm of
        // the physics steps.
        EXPECT_THAT(body.Owner().Position() - before, IsNear({kTestFrameTime, 0, 0}));
    }
    body.KickAt(kRight, body.Owner().Position() + kForward);
    RunFrames(2);
    EXPECT_NEAR(body.Velocity().x, 1.5f, 1e-3f);
    // A kick of 1 on 2 kg adds 0.5 m/s. Its arm is 1 and the cube's inertia 2 / 6, so the spin is
    // 1 / (1/3) = 3.
    EXPECT_NEAR(body.Spin().y, 3, 0.15f);
}

TEST_F(Physics, EveryEntryIntoATriggerHasItsExit) {
    Object& zone = Block(Vec3(2), {0, 2, 0});
    zone.Get<Collider>()->SetTrigger(true);
    auto& witness = zone.Add<Witness>();
    Block(Vec3(1), {0, 2, 0});  // Static things go unnoticed.
    Object& box = Support(Vec3(0.2f), {0, 2, 0}).Owner();
    box.name = "box";
    // Makes one change, gives it three frames and returns only what the zone noticed in that time.
    const auto seenAfter = [&](const std::function<void()>& change) {
        change();
        RunFrames(3);
        return witness.Take();
    };

    EXPECT_THAT(seenAfter([] {}), ElementsAre("in box"));
    // A new parent or a switch to trigger leaves the box where it is, so neither may show up as an
    // exit and a new entry.
    EXPECT_THAT(seenAfter([&] { box.SetParent(&NewObject("Hand")); }), IsEmpty());
    EXPECT_THAT(seenAfter([&] { box.Get<Collider>()->SetTrigger(true); }), IsEmpty());
    // The zone ends at 1 and the box is 0.1 to each side, so they part at 1.1: 1.11 is just
    // outside and 1.09 just inside.
    EXPECT_THAT(seenAfter([&] { box.SetPosition(Above({1.11f, 2, 0})); }), ElementsAre("out box"));
    EXPECT_THAT(seenAfter([&] { box.SetPosition(Above({1.09f, 2, 0})); }), ElementsAre("in box"));
    EXPECT_THAT(seenAfter([&] { zone.SetSwitchedOn(false); }), ElementsAre("out box"));
    EXPECT_THAT(seenAfter([&] { zone.SetSwitchedOn(true); }), ElementsAre("in box"));
    // The exit is reported although the box has been destroyed, and its name can still be read.
    EXPECT_THAT(seenAfter([&] { box.Destroy(); }), ElementsAre("out box"));
    EXPECT_THAT(seenAfter([&] { NewObject("player", &zone).Add<Walker>(); }), ElementsAre("in player"));
}

TEST_F(Physics, LandingIsReportedOnceToTheBodyAndToTheGround) {
    Object& tool = NewObject("Tool", nullptr, Above({0, 0.5f, 0}));
    tool.Add<RigidBody>();
    NewObject("Top", &tool, kUp * 0.2f).Add<ColliderBox>(Vec3(0.1f));
    NewObject("Foot", &tool).Add<ColliderBox>(Vec3(0.3f));
    auto &own = tool.Add<Witness>(), &ground = floor->Add<Witness>();
    RunSeconds(2);
    // The witness sits on the body and hears of hits on the colliders below it. The ground is told
    // the collider that touched it, Foot, and not the body's name.
    EXPECT_THAT(own.Take(), ElementsAre("hit Block"));
    EXPECT_THAT(ground.Take(), ElementsAre("hit Foot"));
}

TEST_F(Physics, JointDrawsItsAnchorsTogetherAndLetsGoOfADestroyedPartner) {
    RigidBody& hook = Support(Vec3(0.1f), {0, 5, 0});
    RigidBody& weight = Crate(Vec3(0.2f), {0, 3.5f, 0});
    auto& joint = weight.Owner().Add<Joint>();
    joint.partnerBody = hook;
    // The anchor is 1 above the weight's centre, at 4.5 to begin with, so the weight must rise by
    // 0.5 to bring it to the hook at 5.
    joint.anchor = kUp;
    joint.holdAsTied = false;
    joint.freedoms = {Freedom::Locked, Freedom::Locked, Freedom::Locked};
    // The joint has to close the gap gently: the weight must not pass 1 m/s on its way up.
    EXPECT_FALSE(RunUntil([&] { return glm::length(weight.Velocity()) > 1; }, 2));
    EXPECT_NEAR(HeightOf(weight.Owner()), 4, 0.005f);
    hook.Owner().Destroy();
    RunSeconds(2);
    // With its partner gone the weight falls to the floor; it must not stay fastened to the place
    // in the world.
    EXPECT_NEAR(HeightOf(weight.Owner()), 0.1f, 0.005f);
}

TEST_F(Physics, JointLetsALimitedMoveGoAsFarAsItsLimit) {
    for (const float limit : {0.f, 0.3f}) {
        // The limit also sets x, 0 and 3, which keeps the two pairs apart.
        RigidBody& weight = Crate(Vec3(0.2f), {limit * 10, 4, 0});
        auto& joint = weight.Owner().Add<Joint>();
        joint.partnerBody = Support(Vec3(0.1f), {limit * 10, 5, 0});
        joint.partnerAnchor = -kUp;
        joint.holdAsTied = false;
        joint.freedoms = {Freedom::Locked, Freedom::Limited, Freedom::Locked};
        joint.moveLimit = limit;
        RunSeconds(2);
        // Gravity pulls the weight down as far as the limit lets it: from 4 to 3.7 with 0.3, and
        // not at all with 0.
        EXPECT_THAT(weight.Owner().Position(), IsNear(Above({limit * 10, 4 - limit, 0}), 0.01f)) << limit;
    }
}

TEST_F(Physics, JointLimitsRollAloneWhicheverWayTheBodyPoints) {
    for (const float yaw : {0.f, 90.f, 180.f}) {
        RigidBody& body = Crate(Vec3(1), {yaw, 5, 0});
        body.Owner().SetAngles({25, yaw, 0});
        auto& joint = body.Owner().Add<Joint>();
        joint.partnerBody = Support(Vec3(0.1f), {yaw, 7, 0});
        // Two below the support at 7, which is the body's own height of 5, so the joint has no gap
        // to close.
        joint.partnerAnchor = kUp * -2.f;
        joint.holdAsTied = false;
        // The first three freedoms are the moves, the last three the turns, and roll about z is
        // the one turn with a limit.
        joint.freedoms = {Freedom::Locked, Freedom::Locked, Freedom::Locked,
                          Freedom::Free,   Freedom::Free,   Freedom::Limited};
        joint.turnLimit = 10;
        // 0.3 rad/s is about 17 degrees a second: 9 degrees are reached in roughly half a second,
        // and 11 would soon follow if the limit of 10 did not hold.
        body.SetSpin(body.Owner().Forward() * 0.3f);
        const auto roll = [&] { return SignedDegrees(body.Owner().Angles().z); };
        EXPECT_TRUE(RunUntil([&] { return roll() > 9; }, 1)) << yaw;
        EXPECT_FALSE(RunUntil([&] { return roll() > 11; }, 1)) << yaw;
        // The pitch is free and must stay near 25, so the limit on roll does not leak into it at
        // any yaw.
        EXPECT_NEAR(body.Owner().Angles().x, 25, 3) << yaw;
    }
}

TEST_F(Physics, DegenerateBodiesAndMeshesStayFinite) {
    // In order: no corners, one point three times, points in a line, a flat square, a corner that
    // is NaN, and no mesh at all.
    const std::vector<MeshPtr> meshes{
        MeshOf({}),        MeshOf({kZero, kZero, kZero}),   MeshOf({kZero, kRight, kRight * 2.f}),
        LevelSquare(0.5f), MeshOf({kZero, kUp, Vec3(NAN)}), nullptr};
    // A crate without mass, one without size and, below, one scaled to zero.
    std::vector<Object*> things{&Crate(Vec3(0.2f), {0, 1, 0}, 0).Owner(), &Crate(kZero, {1, 1, 0}).Owner(),
                                &Crate(Vec3(1), {3, 1, 0}).Owner()};
    things.back()->SetLocalScale(kZero);
    for (const MeshPtr& mesh : meshes) {
        const Vec3 place = Above({3.f * static_cast<float>(things.size()), 1, 0});
        NewObject("Scenery", nullptr, place - kUp * 0.5f).Add<ColliderMesh>(mesh, ColliderMesh::Fit::Triangles);
        things.push_back(&NewObject("Thing", nullptr, place));
        things.back()->Add<ColliderMesh>(mesh);
        things.back()->Add<RigidBody>();
    }
    RunSeconds(2);
    for (const Object* thing : things) EXPECT_TRUE(IsFinite(*thing));
    EXPECT_NEAR(HeightOf(*things[0]), 0.1f, 0.005f);
    // Three crates come first, so index 6 is the fourth mesh, the flat square. It must rest on its
    // own scenery, which lies 0.5 below the start at 1.
    EXPECT_NEAR(HeightOf(*things[6]), 0.5f, 0.01f);
}

class Walking : public Physics {
protected:
    // Walking on the spot first lets the player settle on the ground before a test begins.
    Walking() { Walk(kZero, 0.2f); }

    void Walk(Vec3 velocity, float seconds) {
        // Rounds to the nearest number of frames, so a quotient slightly under a whole number does
        // not lose one.
        for (long frame = std::lround(seconds / kTestFrameTime); frame > 0; --frame) {
            RunFrames();
            // The constant downward part presses the walker to the ground; without it the walker
            // would not follow slopes and steps down.
            walker.Move((velocity - kUp * 9.8f) * kTestFrameTime);
        }
    }
    void PutAt(Vec3 feet) {
        // 0.9 is half of the standing height of 1.8, so a test that has crouched must stand up
        // before it calls this.
        player.SetPosition(Above(feet + kUp * 0.9f));
        Walk(kZero, 0.2f);
    }
    // Uses the present height, so it holds for a crouching walker too, and gives the result
    // relative to the floor.
    Vec3 Feet() const { return player.Position() - Above(kUp * walker.Height() / 2.f); }

    Object& player = NewObject("Player", nullptr, Above({0, 1, 0}));
    Walker& walker = player.Add<Walker>();
};

TEST_F(Walking, SlidesAlongWallsAndStandsStillToTheBit) {
    NewObject("Paving", nullptr, Above({0, 0.02f, 0}))
        .Add<ColliderMesh>(LevelSquare(500), ColliderMesh::Fit::Triangles);
    Block({40, 3, 0.1f}, {0, 1.5f, 2});
    Walk({4, 0, 4}, 2);
    // 4 m/s for 2 s leads 8 along x, while the wall's near face at 1.95 stops z a body's radius
    // before it.
    EXPECT_THAT(Feet(), IsNear({8, 0.03f, 1.64f}, 0.02f));
    EXPECT_THAT(walker.Velocity(), IsNear({4, 0, 0}, 0.01f));

    const Vec3 position = player.Position();
    Walk(kZero, 1);
    // Compared exactly: standing on triangles must not make the player creep by even the last bit.
    EXPECT_EQ(player.Position(), position);
    EXPECT_EQ(walker.Velocity(), kZero);
    EXPECT_TRUE(walker.TouchesGround());
}

TEST_F(Walking, TakesLowStepsAndGentleSlopesOnly) {
    struct Case {
        float height, pitch, speed;
        bool passes;
    };
    float x = 0;
    // The limit for steps lies between 0.28 and 0.36 m and must not depend on speed, hence the
    // slow try at 0.5. For slopes it lies between 35 and 60 degrees.
    for (const Case& each : {Case{0.05f, 0, 6, true}, Case{0.28f, 0, 6, true}, Case{0.28f, 0, 0.5f, true},
                             Case{0.36f, 0, 6, false}, Case{0, 35, 6, true}, Case{0, 60, 6, false}}) {
        x += 10;
        // The block is 0.1 thick, so its top is at the case's height. Steps begin at z = 11 - 10 =
        // 1.
        Block({4, 0.1f, 20}, {x, each.height - 0.05f, each.pitch > 0 ? 1 : 11}, {-each.pitch, 0, 0});
        PutAt({x, 0, 0});
        // Lasts long enough for 5 m at the case's speed, so one that passes ends well beyond z =
        // 2.
        Walk(kForward * each.speed, 5 / each.speed);
        EXPECT_EQ(Feet().z > 2, each.passes) << each.height << " m, " << each.pitch << " degrees";
    }
}

TEST_F(Walking, KeepsItsFeetOnTheGroundThroughCrouchesAndTeleports) {
    const Collider& board = *Block({2, 0.2f, 2}, {0, 1.2f, 3}).Get<Collider>();
    Walk(kForward * 3.f, 1);
    // The board's underside is at 1.1, too low for a walker of 1.8, so it stops in front of the
    // edge at z = 2.
    EXPECT_LT(Feet().z, 1.8f);
    walker.SetHeight(0.8f);
    Walk(kForward * 3.f, 0.5f);
    EXPECT_NEAR(Feet().z, 3, 0.3f);
    // Crouched to 0.8, the walker has 1.1 - 0.8 = 0.3 of room above it, so 0.25 finds nothing and
    // 0.35 finds the board.
    EXPECT_EQ(walker.Overhead(0.25f), nullptr);
    EXPECT_EQ(walker.Overhead(0.35f), &board);

    walker.SetHeight(1.8f);  // With its head in the board.
    Walk(kForward * 3.f, 1);
    // Standing up inside the board must neither push the feet through the floor nor hold the
    // walker back.
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    EXPECT_GT(Feet().z, 5.5f);

    // Feet 0.9 below the floor put the player's centre level with it, and the walker has to come
    // up again.
    PutAt({30, -0.9f, 0});
    EXPECT_THAT(Feet(), IsNear({30, 0, 0}, 0.02f));
}

TEST_F(Walking, PassesTriggersButThoseThatFenceItOut) {
    Collider& gate = Block({4, 2, 0.1f}, {0, 1, 2}).Get<Collider>()->SetTrigger(true);
    Walk(kForward * 3.f, 1.5f);
    EXPECT_GT(Feet().z, 3);

    PutAt(kZero);
    gate.fencesWalkers = true;
    Walk(kForward * 3.f, 1.5f);
    // The gate's near face is at 2 - 0.05, and the walker's centre stays its radius before that.
    EXPECT_NEAR(Feet().z, 2 - 0.05f - walker.Radius(), 0.02f);
    // SetTrigger clears the fence, so fencesWalkers has to be set after it.
    gate.SetTrigger(true);
    EXPECT_FALSE(gate.fencesWalkers);
}

TEST_F(Walking, NeitherShovesNorIsShovedOrTrapped) {
    Object& held = Support(Vec3(1), {0, 0.6f, 0.6f}).Owner();
    held.SetParent(&player);
    NewObject("Belt", &player).Add<ColliderSphere>(0.6f);
    // The blocks begin 0.1 from the middle and overlap the player on four sides, as do the held
    // box and the belt. None of them may push it away.
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) Block(Vec3(0.6f), side * 0.4f + kUp * 0.5f);
    Object& shell = Shell(0).Owner();
    shell.SetPosition(shell.Position() + kForward * 5.f);
    Walk(kZero, 2);
    EXPECT_THAT(Feet(), IsNear(kZero, 0.02f));

    const Vec3 shellPlace = shell.Position();
    Walk(kForward * 6.f, 2);
    // The shell is 4 long around z = 5, so its near end is at 3 and the player stops about a
    // radius short of it.
    EXPECT_NEAR(Feet().z, 2.7f, 0.02f);
    // The held box reaches 1.1 ahead of the player and so into the shell, which must still not
    // move by a bit.
    EXPECT_EQ(shell.Position(), shellPlace);
}

}  // namespace
