#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

struct Listener : Component {
    Ref<Object> other;
    std::function<Object*()> captured;
    Uncloned<int> scratch;

    void Note(std::string_view moment) { heard.push_back(fmt::format("{} {}", Owner().name, moment)); }
    void OnCreated() override { Note(other ? "created wired" : "created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct Ticker : Component {
    int ticks = 0;

    Routine Tick(Wait wait) {
        for (;;) {
            co_await wait;
            ++ticks;
        }
    }
};

class Scene : public WorldTest {
protected:
    Scene() { heard.clear(); }
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(Scene, ComponentsWakeWiredAndInAuthoredOrder) {
    Ref<Object> a;
    world->Author([&] {
        a = NewObject("a");
        a->Add<Listener>().other = a;
        NewObject("b").Add<Listener>();
    });
    EXPECT_THAT(Heard(), ElementsAre("a created wired", "a enabled", "b created", "b enabled"));
    world->Frame(kStepTime);
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame"));

    a->SetActive(false);
    world->Frame(0);
    a->SetActive(true);
    world->Frame(0);
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "b frame", "a enabled", "a frame", "b frame"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Ref<Object> parent = NewObject("parent");
    const Ref<Listener> listener = NewObject("child", parent).Add<Listener>();
    const Ref<Object> later = NewObject("later");
    world->Frame(0);
    later->DestroyAfter(0.5f);
    listener->Owner().Destroy();
    parent->Destroy();
    parent->Destroy();
    heard.clear();
    EXPECT_TRUE(listener);

    world->Frame(0);
    EXPECT_THAT(Heard(), ElementsAre("child frame", "child disabled", "child destroyed"));
    NewObject("takes a freed slot");
    EXPECT_FALSE(parent || listener);
    RunFrames(29);
    EXPECT_TRUE(later);
    RunFrames();
    EXPECT_FALSE(later);
}

TEST_F(Scene, CloneRedirectsHandlesIntoItsSubtreeOnly) {
    Object& outside = NewObject("outside");
    Object& original = NewObject("original");
    Object& child = NewObject("child", &original);
    auto& inward = original.Add<Listener>();
    inward.other = child;
    inward.captured = [target = Ref(child)] { return target.Get(); };
    inward.scratch.value = 7;
    child.Add<Listener>().other = outside;

    Object& copy = original.Clone();
    Object* copiedChild = copy.Children().at(0);
    EXPECT_EQ(copy.Get<Listener>()->other.Get(), copiedChild);
    EXPECT_EQ(copy.Get<Listener>()->captured(), copiedChild);
    EXPECT_EQ(copy.Get<Listener>()->scratch.value, 0);
    EXPECT_EQ(copiedChild->Get<Listener>()->other.Get(), &outside);
    EXPECT_EQ(inward.other.Get(), &child);
}

TEST_F(Scene, RoutinesKeepTheirPaceAndEndWhenTheObjectIsHidden) {
    for (const auto& [wait, ticksInASecond] :
         {std::pair{Seconds(0.25f), 4}, {NextFrame(), 60}, {NextStep(), 50}, {EndOfFrame(), 60}}) {
        auto& ticker = NewObject("ticker").Add<Ticker>();
        ticker.Run(ticker.Tick(wait));
        RunSeconds(1);
        EXPECT_EQ(ticker.ticks, ticksInASecond);
        ticker.Owner().SetActive(false);
        ticker.Owner().SetActive(true);
        RunSeconds(1);
        EXPECT_EQ(ticker.ticks, ticksInASecond);
    }
}

TEST_F(Scene, StallRunsABoundedNumberOfSteps) {
    auto& ticker = NewObject("ticker").Add<Ticker>();
    ticker.Run(ticker.Tick(NextStep()));
    world->Frame(30);
    EXPECT_EQ(ticker.ticks, 10);
}

TEST_F(Scene, StagedLoadReportsProgressAndKeepsOnlyKeptObjects) {
    world->AddScene("Next", []() -> SceneBuild {
        NewObject("new").Add<Listener>();
        co_yield 0.4f;
        co_yield 0.9f;
    });
    const Ref<Object> old = NewObject("old"), kept = NewObject("kept");
    kept->KeepAcrossScenes();
    bool oldStoodAtLeaving = false;
    world->leavingScene.Subscribe(kept->Add<Ticker>(), [&] { oldStoodAtLeaving = old != nullptr; });

    ASSERT_TRUE(world->BeginLoading("Next"));
    RunFrames();
    EXPECT_EQ(world->LoadProgress(), 0.4f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(FindInScene<Listener>(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(world->IsLoading() || old);
    EXPECT_TRUE(kept && oldStoodAtLeaving && FindInScene<Listener>());

    const LogCapture log;
    EXPECT_FALSE(world->BeginLoading("Nowhere"));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndPositionsReadBackExactly) {
    Object& parent = NewObject("parent", nullptr, {400, 20, -300}, {10, 70, 5});
    parent.SetLocalScale(Vec3(2));
    Object& child = NewObject("child", nullptr, {401.3f, 21.7f, -299.1f}, {0, 30, 0});
    child.SetParent(&parent);
    EXPECT_THAT(parent.PointToWorld(child.LocalPosition()), IsNear({401.3f, 21.7f, -299.1f}));
    EXPECT_LT(DegreesBetween(child.Rotation(), AroundAxis(kUp, 30)), 1e-3f);
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1)));

    const Vec3 target{399.123f, 20.456f, -301.789f};
    child.SetPosition(target);
    child.SetRotation(kNoRotation);
    EXPECT_EQ(child.Position(), target);
}

TEST(Rotation, AnglesFollowTheConventionAndSurviveARoundTrip) {
    EXPECT_THAT(FromAngles({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromAngles({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(ToAngles(FromAngles({-30, -45, 10})), IsNear({330, 315, 10}, 1e-3f));
    for (const Vec3 angles : {Vec3{90, 40, 10}, {-90, 200, 0}, {120, 10, 300}, {89.99f, 5, 70}}) {
        EXPECT_LT(DegreesBetween(FromAngles(ToAngles(FromAngles(angles))), FromAngles(angles)), 0.01f);
    }
    EXPECT_THAT(Facing(kUp) * kForward, IsNear(kUp));
}

TEST(Smoothing, SettlesWithoutOvershootWhateverTheFrameRate) {
    float coarse = 0, fine = 0, coarseVelocity = 0, fineVelocity = 0;
    for (int i = 0; i < 5; ++i) coarse = Settle(coarse, 1, coarseVelocity, 0.3f, 0.2f);
    for (int i = 0; i < 100; ++i) fine = Settle(fine, 1, fineVelocity, 0.3f, 0.01f);
    EXPECT_NEAR(coarse, fine, 1e-4f);
    EXPECT_THAT(fine, testing::AllOf(testing::Gt(0.98f), testing::Lt(1.f)));
}

TEST_F(Scene, CalendarTextRoundTripsAndRefusesNonsense) {
    EXPECT_EQ(FromLocalText(ToLocalText(CalendarNow())), CalendarNow());
    for (const char* text : {"", "soon", "2026-02-30T10:00:00", "2026-01-01T10:00:00 and more"}) {
        EXPECT_FALSE(FromLocalText(text)) << text;
    }
}

}  // namespace
