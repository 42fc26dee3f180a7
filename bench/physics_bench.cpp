/*
 * Times a physics step of the same layout twice, once through World and once on Bullet directly,
 * and reports the ratio of the two medians. Both scenes take their sizes, places, velocities and
 * step time from the same constants and functions, so a change to the layout reaches both. The
 * benchmark leaves its medians in two globals, which main reads after the run.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "figures.h"
#include "platform/physics.h"

namespace {

// A floor with 999 posts on it, and 100 crates kept awake between them.
constexpr int kPosts = 999, kCrates = 100;
constexpr Vec3 kFloorSize{200, 1, 200}, kPostSize{0.5f, 2, 0.5f}, kCrateSize{0.5f};
constexpr Vec3 kFloorPlace{0, -0.5f, 0}, kNudge{0.5f, 0, 0};

// Posts stand 3 apart in rows of 32: index 40 is row 1, column 8, at (24, 1, 3). The height is
// half of a post's 2, so it rests on the floor's top at 0.
Vec3 PostPlace(int index) {
    const int row = index / 32;
    return Vec3(index % 32 * 3, 1, row * 3);
}
// The added 1.5 puts each crate midway between four posts, clear of them as it slides.
Vec3 CratePlace(int index) {
    const int row = index / 10;
    return Vec3(index % 10 * 3 + 1.5f, 0.25f, row * 3 + 1.5f);
}

class OurScene {
public:
    OurScene() {
        NewObject("Floor", nullptr, kFloorPlace).Add<ColliderBox>(kFloorSize);
        for (int i = 0; i < kPosts; ++i) NewObject("Post", nullptr, PostPlace(i)).Add<ColliderBox>(kPostSize);
        for (int i = 0; i < kCrates; ++i) {
            Object& crate = NewObject("Crate", nullptr, CratePlace(i));
            crate.Add<ColliderBox>(kCrateSize);
            crates_.push_back(&crate.Add<RigidBody>());
        }
    }

    void Step(Vec3 velocity) {
        for (RigidBody* crate : crates_) crate->SetVelocity(velocity);
        world_.Frame(kStepTime);
    }
    bool AllAwake() const {
        return std::ranges::none_of(crates_, [](const RigidBody* crate) { return crate->IsAsleep(); });
    }

private:
    World world_;
    std::vector<RigidBody*> crates_;
};

class BareScene {
public:
    BareScene() {
        Add(floor_, kFloorPlace, 0);
        for (int i = 0; i < kPosts; ++i) Add(post_, PostPlace(i), 0);
        for (int i = 0; i < kCrates; ++i) Add(crate_, CratePlace(i), 1);
    }

    void Step(Vec3 velocity) {
        // The last kCrates bodies are the crates, because the constructor adds them after the
        // floor and the posts.
        for (auto crate = bodies_.end() - kCrates; crate != bodies_.end(); ++crate) {
            crate->setLinearVelocity(Convert(velocity));
            // Setting a velocity does not wake a sleeping Bullet body, so it is activated as well.
            crate->activate();
        }
        // With 0 substeps Bullet advances once by exactly kStepTime, with no interpolation or
        // leftover time.
        world_.stepSimulation(kStepTime, 0);
    }

private:
    static btVector3 Convert(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

    // A mass of 0 makes the body static in Bullet.
    void Add(btBoxShape& shape, Vec3 place, double mass) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies_.emplace_back(mass, nullptr, &shape, inertia);
        body.translate(Convert(place));
        world_.addRigidBody(&body);
    }

    btBoxShape floor_{Convert(kFloorSize / 2.f)}, post_{Convert(kPostSize / 2.f)}, crate_{Convert(kCrateSize / 2.f)};
    // The world keeps plain pointers to the bodies, and a deque does not move its elements when it
    // grows at the end.
    std::deque<btRigidBody> bodies_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared last, so that it is destroyed first, while the bodies and the parts it points to
    // still exist.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

/// Microseconds for a step of sliding to and one of sliding fro, on average.
double TimeSteps(auto& scene) {
    const double milliseconds = MillisecondsOf([&] {
        scene.Step(kNudge);
        scene.Step(-kNudge);
    });
    // Two steps that take 0.3 ms together give 150 us each.
    return milliseconds * 1000 / 2;
}

double ourStep = 0, bareStep = 0;

// The two take turns, so that a busy machine slows both alike.
void StepOf100BodiesAmong1000Colliders(benchmark::State& state) {
    OurScene ours;
    BareScene bare;
    // One untimed turn each, so that the first step's setup stays out of the medians.
    TimeSteps(ours);
    TimeSteps(bare);
    std::vector<double> ourTimes, bareTimes;
    for ([[maybe_unused]] auto run : state) {
        ourTimes.push_back(TimeSteps(ours));
        bareTimes.push_back(TimeSteps(bare));
    }
    if (!ours.AllAwake()) return state.SkipWithError("a crate fell asleep, so the two steps differ");
    ourStep = Median(ourTimes);
    bareStep = Median(bareTimes);
    state.counters["ours_us"] = ourStep;
    state.counters["bare_us"] = bareStep;
}

}  // namespace

BENCHMARK(StepOf100BodiesAmong1000Colliders)->Unit(benchmark::kMicrosecond)->Iterations(500);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Still 0 if the benchmark was filtered out or skipped with an error; this also guards the
    // division below.
    if (bareStep <= 0) return EXIT_FAILURE;
    fmt::print("A step of 100 bodies among 1,000 colliders: {:.0f} us, on bare Bullet {:.0f} us\n", ourStep, bareStep);
    ReportFigure("Physics step, 100 bodies among 1,000 colliders / bare Bullet", ourStep / bareStep, "x", Bound::AtMost,
                 2);
    return EXIT_SUCCESS;
}
