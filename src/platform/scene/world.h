#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/calendar.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

/// The length of one physics step, in seconds.
inline constexpr float kStepTime = 0.02f;

/// A service that lives as long as the world and takes part in its frames: input, physics, widgets, drawing.
/// The moments are listed in the order of a frame.
class System {
public:
    virtual ~System() = default;

    /// Devices' events become this frame's state.
    virtual void ReadInput() {}
    /// Widgets take their share of the input.
    virtual void RouteInput() {}
    /// Before the components' OnStep.
    virtual void BeginStep() {}
    /// After the components' OnStep: the solver, then contacts.
    virtual void Step() {}
    /// After the steps. `blend` is how far the frame is into the next step, 0..1.
    virtual void BeforeFrame(float /*blend*/) {}
    /// After the components' OnLateFrame.
    virtual void AfterFrame() {}
    /// The moment to call World::RunGuiPass, once for each event.
    virtual void RunGui() {}
    virtual void Present() {}
    virtual void Quit() {}
};

/// Everything that a run depends on besides input and frame times.
struct WorldSetup {
    std::filesystem::path dataFolder;
    Int2 screenSize{1280, 720};
    std::uint32_t seed = 1;
    /// The calendar clock. Without one, the calendar starts on a fixed day and follows game time.
    std::function<Moment()> calendar;
};

/// Owns all objects and runs their frames. One exists at a time.
class World {
public:
    explicit World(WorldSetup setup = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }

    /// The world's one system of that type, made on first use.
    template <class T>
    T& Use() {
        static const std::size_t slot = systemTypeCount_++;
        if (slot >= systemsByType_.size() || !systemsByType_[slot]) Install(slot, std::make_unique<T>());
        return static_cast<T&>(*systemsByType_[slot]);
    }

    /// Runs one frame that took `elapsed` seconds. A stall counts as a fifth of a second at most.
    void Frame(float elapsed);
    /// Tells the running components that have started, and then the systems, that the program ends.
    void Quit();
    /// Asks whoever runs the frames to stop and Quit.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Calls every running component's OnGuiPass.
    void RunGuiPass() { RunBeat(Component::kGuiPass); }

    /// Runs `build`, and only then creates and enables the components it added or cloned, so that they are wired
    /// before they wake.
    void Author(const std::function<void()>& build);
    const std::vector<Object*>& Roots() const { return roots_; }

    /// Every component that is a T, in hierarchy order, leaving out a scene that is still being built.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (Object* root : roots_) {
            if (root->held_ || (!root->active_ && search == Search::ActiveOnly)) continue;
            for (const Object* object : root->Subtree(search)) object->AppendAll(matches);
        }
        return matches;
    }

    // Scenes. A builder runs while the old scene still stands, so it must not read static instances.

    /// Gives a scene the next index, counting from 0.
    void AddScene(std::string name, std::function<SceneBuild()> builder);
    /// Replaces the scene at the end of this frame; between frames, at once.
    void LoadScene(int index);
    /// Builds the scene a stage each frame and then replaces the current one. An unknown name is logged as an error
    /// and refused; so is, silently, a request while another load is under way.
    bool BeginLoading(std::string_view name);
    bool IsLoading() const { return load_.has_value(); }
    /// The share of the load under way that is done, 0..1.
    float LoadProgress() const { return load_ ? load_->build.LastReport().progress : 1; }
    /// Empty before the first load.
    const std::string& SceneName() const { return sceneName_; }
    /// Raised just before a scene is replaced, while all its objects still stand.
    Event leavingScene;

    // What was handed in

    /// Seconds since the last frame; kStepTime within a physics step.
    float FrameTime() const { return stepping_ ? kStepTime : frameTime_; }
    /// How far the frame is into the next physics step, 0..1.
    float StepShare() const { return ClampShare(static_cast<float>(unsteppedTime_ / kStepTime)); }
    /// Seconds since the world began.
    double Time() const { return time_; }
    Moment Now() const;
    const std::filesystem::path& DataFolder() const { return setup_.dataFolder; }
    /// In pixels.
    Int2 ScreenSize() const { return setup_.screenSize; }
    void SetScreenSize(Int2 size) { setup_.screenSize = size; }
    std::mt19937& Chance() { return chance_; }

private:
    friend class Component;
    friend class Entity;
    friend class Object;
    friend Object& NewObject(std::string name, Object* parent, Vec3 position, Vec3 angles);

    /// What has been made and not yet woken.
    struct Batch {
        Refs<Object> objects;
        Refs<Component> components;
    };
    struct Scene {
        std::string name;
        std::function<SceneBuild()> builder;
    };
    struct Load {
        std::string name;
        SceneBuild build;
        bool staged = false;
        Batch batch;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        std::uint32_t epoch = 0;
        Routine routine;
        bool finished = false;
        double wakeTime = 0;
        std::uint64_t pausedInFrame = 0;
    };
    struct DelayedDoom {
        Ref<Entity> entity;
        double time = 0;
    };
    struct Listeners {
        std::vector<Component*> components;
        bool sorted = true;
    };

    // world.cpp
    void Install(std::size_t slot, std::unique_ptr<System> system);
    void Tell(void (System::*moment)());
    void RunSteps();
    void StartNewcomers();
    void RunBeat(Component::Beat beat);
    void Prune(Component::Beat beat);
    void Begin(Component& owner, Routine routine);
    void Resume(RunningRoutine& running);
    void ResumeRoutines(Wait::Until until);

    // world_objects.cpp
    Object& Make(Object* parent);
    void Adopt(Object& owner, std::unique_ptr<Component> component, Handles::Id id);
    Object& Copy(Object& original, Object* parent);
    void Wake(const Batch& batch);
    void Refresh(Component& component);
    void Refresh(std::vector<Component*> components);
    void End(Component& component);
    void DestroyDoomed();

    // world_scenes.cpp
    void StartLoad(const Scene& scene, bool staged);
    void AdvanceLoad();

    static inline World* current_ = nullptr;
    static inline std::size_t systemTypeCount_ = 0;

    WorldSetup setup_;
    std::mt19937 chance_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemsByType_;

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::uint64_t nextSerial_ = 0;
    Batch* batch_ = nullptr;
    Refs<Component> newcomers_;
    std::array<Listeners, Component::kBeatCount> listeners_;
    std::list<RunningRoutine> routines_;
    Refs<Entity> doomed_;
    std::vector<DelayedDoom> doomedLater_;

    std::list<Scene> scenes_;  ///< A list, since a builder's captures must not move while it runs.
    const Scene* requestedScene_ = nullptr;
    std::optional<Load> load_;
    std::string sceneName_;

    double time_ = 0, unsteppedTime_ = 0;
    float frameTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool inFrame_ = false, stepping_ = false, quitRequested_ = false;
};

/// The current world's system of that type.
template <class T>
T& The() {
    return World::Current().Use<T>();
}

inline float FrameTime() { return World::Current().FrameTime(); }
inline Int2 ScreenSize() { return World::Current().ScreenSize(); }

/// The first component that is a T on an active object, or none. It walks the whole scene: not for every frame.
template <class T>
T* FindInScene() {
    const std::vector<T*> all = World::Current().FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

/// Uniform from `least` up to but not including `limit`; `least` when that range is empty.
int RandomInt(int least, int limit);
float RandomFloat(float least, float limit);

/// For a scene's one manager of its kind: makes `candidate` the `instance`, unless another one lives, in which case
/// the candidate's object is destroyed. Tells whether it became the instance.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance.Get() != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    return true;
}
