/*
 * Runs worlds frame by frame and checks when components wake, step and end, how clones, handles,
 * routines, events and scene loads behave, and how the calendar, random numbers, rotations and
 * layers work. Many tests have components write their moments into one shared list, which Heard()
 * hands over and empties, so an expected list covers what came since the last call. Frame(0) gives
 * a frame without a step, while Frame(kStepTime) includes one. Destroyed objects stay until the
 * end of the frame, which is why checks on them run a frame after Destroy().
 */
#include "platform/gui.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global, so that it outlives the components that write to it, even in their last moments.
std::vector<std::string> heard;

struct Listener : Component {
    Ref<Object> other;
    std::function<Object*()> captured;
    Uncloned<int> scratch;

    void Note(std::string_view moment) { heard.push_back(fmt::format("{} {}", Owner().name, moment)); }
    // Writes whether `other` was already set at this moment, so a test can see that wiring came
    // before waking.
    void OnCreated() override { Note(other ? "created wired" : "created"); }
    void OnRunningBegan() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnRunningEnded() override { Note("disabled"); }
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
    // The whole block is done before anything in it wakes, so `other` is set by the time a is
    // created, as "created wired" shows.
    world->Author([&] {
        a = NewObject("a");
        a->Add<Listener>().other = a;
        NewObject("b").Add<Listener>();
    });
    EXPECT_THAT(Heard(), ElementsAre("a created wired", "a enabled", "b created", "b enabled"));
    world->Frame(kStepTime);
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame"));

    a->SetSwitchedOn(false);
    world->Frame(0);
    a->SetSwitchedOn(true);
    world->Frame(0);
    // Coming back brings neither a second creation nor a second start.
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "b frame", "a enabled", "a frame", "b frame"));
}

TEST_F(Scene, AComponentOfAHiddenObjectWakesOnItsFirstActivationAndADisabledOneOnlyIsCreated) {
    Object& parent = NewObject("parent");
    parent.SetSwitchedOn(false);
    Object& child = NewObject("child", &parent);
    child.Add<Listener>();
    world->Author([] { NewObject("off").Add<Listener>().SetEnabled(false); });
    world->Frame(0);
    // The child has never been visible, so it has written nothing; the component that is merely
    // disabled is created but not enabled, and runs no frame.
    EXPECT_THAT(Heard(), ElementsAre("off created"));

    parent.Clone();
    parent.SetSwitchedOn(true);
    EXPECT_THAT(Heard(), ElementsAre("child created", "child enabled"));
    world->Frame(0);
    EXPECT_THAT(Heard(), ElementsAre("child start", "child frame"));
    child.Destroy();
    world->Frame(0);
    EXPECT_THAT(Heard(), ElementsAre("child frame", "child disabled", "child destroyed"));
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
    // The old handles must stay empty even if a new object reuses the place they pointed at.
    NewObject("takes a freed slot");
    EXPECT_FALSE(parent || listener);
    // 29 frames are about 0.483 s, short of the 0.5 s asked for; the thirtieth reaches it.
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
    // The handle sits in the closure by value, so copying the function copies it too, and that
    // copy must be redirected like a plain field.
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
        // Hiding the object ends the routine for good: after it is shown again, the count stands
        // still for another second.
        ticker.Owner().SetSwitchedOn(false);
        ticker.Owner().SetSwitchedOn(true);
        RunSeconds(1);
        EXPECT_EQ(ticker.ticks, ticksInASecond);
    }
}

TEST_F(Scene, StallRunsABoundedNumberOfSteps) {
    auto& ticker = NewObject("ticker").Add<Ticker>();
    ticker.Run(ticker.Tick(NextStep()));
    // At 50 steps a second, 30 s would take 1500 steps, but this one frame runs 10.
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
    // The event comes while the old scene still stands, so a listener can still read its objects;
    // after the load the handle `old` is empty.
    world->leavingScene.Subscribe(kept->Add<Ticker>(), [&] { oldStoodAtLeaving = old != nullptr; });

    ASSERT_TRUE(world->BeginLoading("Next"));
    RunFrames();
    EXPECT_EQ(world->LoadProgress(), 0.4f);
    // Objects of a half-built scene neither wake nor show up in searches until loading is done.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(FindInScene<Listener>(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(world->IsLoading() || old);
    EXPECT_TRUE(kept && oldStoodAtLeaving && FindInScene<Listener>());

    const LogCapture log;
    EXPECT_FALSE(world->BeginLoading("Nowhere"));
    EXPECT_EQ(log.errors.size(), 1u);
}

/// Notes, by its object's name, the moments that the other components here leave out.
struct Moments : Component {
    void Note(std::string_view moment) { heard.push_back(fmt::format("{} {}", Owner().name, moment)); }
    void OnStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        // Empties `act` before calling it, so an action runs once, and one that sets `act` anew
        // has it kept for the next frame.
        if (act) std::exchange(act, {})();
    }
    void OnLateFrame() override { Note("late frame"); }
    void OnGuiPass() override { Note("gui pass"); }
    void OnQuit() override { Note("quit"); }
    // Holds a view of the text and not a copy, so the characters must outlive the routine; the
    // callers pass literals.
    Routine NoteEach(Wait wait, std::string_view moment) {
        for (;;) {
            co_await wait;
            Note(moment);
        }
    }
    // Counts into the caller's variable, which must outlive the routine.
    Routine Count(Wait wait, int& count) {
        for (;;) {
            co_await wait;
            ++count;
        }
    }

    std::function<void()> act;  ///< Done in the next frame.
};

TEST_F(Scene, AFrameRunsItsMomentsInOrderAndQuitReachesOnlyWhatRuns) {
    // Gui is asked for before the frame that expects a gui pass; the loading test below does not
    // ask for it, and its loader writes none.
    The<Gui>();
    auto& moments = NewObject("m").Add<Moments>();
    moments.Run(moments.NoteEach(EndOfFrame(), "end of frame"));
    moments.Run(moments.NoteEach(NextFrame(), "routine"));
    NewObject("hidden").Add<Moments>().Owner().SetSwitchedOn(false);
    Object& doomed = NewObject("doomed");
    doomed.Add<Listener>();
    world->Frame(0);
    Heard();

    // Destroyed before the frame, it still gets its step and frame; its end comes after even the
    // end-of-frame routines.
    doomed.Destroy();
    world->Frame(kStepTime);
    EXPECT_THAT(Heard(), ElementsAre("m step", "doomed step", "m frame", "doomed frame", "m routine", "m late frame",
                                     "m gui pass", "m end of frame", "doomed disabled", "doomed destroyed"));
    // Made after the last frame, it has not started, and has nothing of its own to keep.
    NewObject("newcomer").Add<Moments>();
    world->Quit();
    EXPECT_THAT(Heard(), ElementsAre("m quit"));
}

TEST_F(Scene, LoadingByIndexReplacesTheSceneAtOnceOrWhenTheFrameEnds) {
    for (const char* name : {"First", "Second"}) {
        world->AddScene(name, [name]() -> SceneBuild {
            NewObject(name).Add<Listener>();
            co_return;
        });
    }
    const LogCapture log;
    world->LoadScene(0);
    EXPECT_EQ(world->SceneName(), "First");
    EXPECT_THAT(Heard(), ElementsAre("First created", "First enabled"));

    const Ref<Moments> loader = NewObject("loader").Add<Moments>();
    loader->Owner().KeepAcrossScenes();
    std::string standingAfterTheRequest;
    loader->act = [&] {
        // Inside a frame the request waits, so "First" still stands on the next line and is
        // replaced after the late frame.
        world->LoadScene(1);
        standingAfterTheRequest = FindInScene<Listener>()->Owner().name;
    };
    world->Frame(0);
    EXPECT_EQ(standingAfterTheRequest, "First");
    EXPECT_EQ(world->SceneName(), "Second");
    EXPECT_THAT(Heard(), ElementsAre("First start", "First frame", "loader frame", "loader late frame",
                                     "First disabled", "First destroyed", "Second created", "Second enabled"));
    EXPECT_TRUE(loader);

    world->LoadScene(2);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(world->SceneName(), "Second");
}

TEST_F(Scene, SearchByTypeGoesInHierarchyOrderAndSkipsTheHiddenAndTheDestroyed) {
    Object& first = NewObject("first");
    first.Add<Listener>();
    NewObject("hidden child", &first).Add<Listener>().Owner().SetSwitchedOn(false);
    NewObject("child", &first).Add<Listener>();
    NewObject("hidden").Add<Listener>().Owner().SetSwitchedOn(false);
    NewObject("doomed").Add<Listener>().Owner().Destroy();
    Object& last = NewObject("last");
    last.Add<Ticker>();
    last.Add<Listener>();
    // This destroys the component itself, while "doomed" above loses its object, so the two leave
    // the search at different times.
    NewObject("unheard").Add<Listener>().Destroy();
    const auto namesOf = [](const std::vector<Listener*>& found) {
        std::vector<std::string> names;
        names.reserve(found.size());
        for (const Listener* each : found) names.push_back(each->Owner().name);
        return names;
    };
    EXPECT_THAT(namesOf(world->FindAll<Listener>()), ElementsAre("first", "child", "doomed", "last"))
        << "a destroyed component is gone at once, a destroyed object at the end of the frame";
    EXPECT_THAT(namesOf(world->FindAll<Listener>(Search::HiddenToo)),
                ElementsAre("first", "hidden child", "child", "hidden", "doomed", "last"));
    EXPECT_EQ(FindInScene<Ticker>(), last.Get<Ticker>());
    RunFrames();
    EXPECT_THAT(namesOf(world->FindAll<Listener>()), ElementsAre("first", "child", "last"));
    EXPECT_EQ(world->FindAll<Component>().size(), 4u);
}

TEST_F(Scene, ARoutineBelongsToItsOwnComponentAloneAndEndsWithIt) {
    int original = 0, stopped = 0, hidden = 0;
    auto& moments = NewObject("m").Add<Moments>();
    moments.Run(moments.Count(NextFrame(), original));
    auto& copy = *moments.Owner().Clone().Get<Moments>();
    copy.Run(copy.Count(NextFrame(), stopped));
    auto& asleep = NewObject("asleep").Add<Moments>();
    asleep.Owner().SetSwitchedOn(false);
    // Run on a hidden object starts nothing, and showing it later does not make up for that:
    // `hidden` stays 0.
    asleep.Run(asleep.Count(NextFrame(), hidden));
    asleep.Owner().SetSwitchedOn(true);
    RunFrames(3);
    // Had the clone taken over the running routine, it would count into the same `original` and
    // make it 6.
    EXPECT_EQ(std::tuple(original, stopped, hidden), std::tuple(3, 3, 0)) << "the clone runs only its own";

    copy.StopRoutines();
    moments.Owner().Destroy();
    RunFrames(3);
    EXPECT_EQ(std::tuple(original, stopped), std::tuple(4, 3)) << "until the end of the frame it was destroyed in";
}

TEST_F(Scene, StaticEventsForgetListenersThatAreGone) {
    // Static, so it outlives the world that Restart() replaces; what components of the old world
    // subscribed must then fall silent.
    static Event happened;
    std::vector<std::string> calls;
    const auto listen = [&](const char* name) -> Object& {
        Object& listener = NewObject(name);
        happened.Subscribe(listener.Add<Ticker>(), [&calls, name] { calls.push_back(name); });
        return listener;
    };
    Object& a = listen("a");
    Object& b = listen("b");
    // A second subscription by the same component replaces the first and moves to the end: the
    // first Raise gives "b", "a again", and the second, with b gone, "a again".
    happened.Subscribe(*a.Get<Ticker>(), [&] { calls.push_back("a again"); });
    happened.Raise();
    b.Destroy();
    RunFrames();
    happened.Raise();
    EXPECT_THAT(calls, ElementsAre("b", "a again", "a again"));

    Restart();
    calls.clear();
    listen("c");
    happened.Raise();
    EXPECT_THAT(calls, ElementsAre("c"));
}

TEST_F(Scene, WithoutAClockTheCalendarFollowsGameTimeAndChanceFollowsTheSeed) {
    const Moment start = CalendarNow();
    RunSeconds(2);
    EXPECT_EQ(CalendarNow() - start, std::chrono::seconds(2));

    const auto draws = [] {
        std::vector<int> drawn;
        drawn.reserve(201);
        // The upper bound is left out: -3 to 3 may come and 4 may not, and 200 draws are enough
        // here to see all seven values.
        for (int i = 0; i < 200; ++i) drawn.push_back(RandomInt(-3, 4));
        drawn.push_back(RandomInt(5, 5));
        drawn.push_back(static_cast<int>(RandomFloat(2, 3)));
        return drawn;
    };
    const std::vector<int> first = draws();
    EXPECT_EQ(std::set(first.begin(), first.end() - 2), (std::set{-3, -2, -1, 0, 1, 2, 3}));
    EXPECT_THAT(std::vector(first.end() - 2, first.end()), ElementsAre(5, 2));
    Restart();
    EXPECT_EQ(draws(), first);
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndPositionsReadBackExactly) {
    Object& parent = NewObject("parent", nullptr, {400, 20, -300}, {10, 70, 5});
    parent.SetLocalScale(Vec3(2));
    Object& child = NewObject("child", nullptr, {401.3f, 21.7f, -299.1f}, {0, 30, 0});
    child.SetParent(&parent);
    EXPECT_THAT(parent.PointToWorld(child.LocalPosition()), IsNear({401.3f, 21.7f, -299.1f}));
    EXPECT_LT(DegreesBetween(child.Rotation(), AroundAxis(kUp, 30)), 1e-3f);
    // The world scale stays 1 under a parent scaled by 2, so the local scale has become 0.5.
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1)));

    const Vec3 target{399.123f, 20.456f, -301.789f};
    child.SetPosition(target);
    child.SetRotation(kNoRotation);
    // Compares exactly, since a position must read back as it was set; working it out again
    // through the turned and scaled parent could lose the last digits.
    EXPECT_EQ(child.Position(), target);
}

TEST(Rotation, AnglesFollowTheConventionAndSurviveARoundTrip) {
    EXPECT_THAT(FromAngles({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromAngles({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(ToAngles(FromAngles({-30, -45, 10})), IsNear({330, 315, 10}, 1e-3f));
    for (const Vec3 angles : {Vec3{90, 40, 10}, {-90, 200, 0}, {120, 10, 300}, {89.99f, 5, 70}}) {
        // Compares the turns and not the numbers, as different angles can name one turn, like -30
        // and 330 above.
        EXPECT_LT(DegreesBetween(FromAngles(ToAngles(FromAngles(angles))), FromAngles(angles)), 0.01f);
    }
    // Straight up is the hard case, as the usual up direction then says nothing about which way is
    // sideways.
    EXPECT_THAT(Facing(kUp) * kForward, IsNear(kUp));
}

TEST_F(Scene, CalendarTextRoundTripsAndRefusesNonsense) {
    EXPECT_EQ(FromLocalText(ToLocalText(CalendarNow())), CalendarNow());
    for (const char* text : {"", "soon", "2026-02-30T10:00:00", "2026-01-01T10:00:00 and more"}) {
        EXPECT_FALSE(FromLocalText(text)) << text;
    }
}

}  // namespace

TEST(Layers, ThePlatformKnowsOnlyItsOwnTwoUntilTheGameNamesTheRest) {
    EXPECT_EQ(LayerNamed("Default"), kDefaultLayer);
    EXPECT_EQ(LayerNamed("Ignore Raycast"), kIgnoreRaysLayer);
    EXPECT_THROW(LayerNamed("Tested"), std::out_of_range) << "this binary links no game";
    EXPECT_TRUE(NameLayer("Tested", 30));
    EXPECT_TRUE(NameLayer("Tested", 30)) << "naming it again as it is";
    EXPECT_EQ(LayerNamed("Tested"), 30);
    // A name keeps its number and a number its name: repeating a pair is accepted, but a change on
    // either side throws.
    EXPECT_THROW(NameLayer("Tested", 29), std::logic_error);
    EXPECT_THROW(NameLayer("Other", 30), std::logic_error);
    EXPECT_THROW(NameLayer("Default", 31), std::logic_error);
    EXPECT_THROW(NameLayer("Beyond", kLayerCount), std::logic_error);
    // The refused call above left no name behind.
    EXPECT_THROW(LayerNamed("Other"), std::out_of_range);
}
