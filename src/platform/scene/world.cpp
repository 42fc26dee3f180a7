#include "platform/scene/world.h"

#include <stdexcept>

namespace {

constexpr float kLongestFrame = 0.2f;
/// Sums of frame times fall a hair short of round figures.
constexpr double kTimeSlack = 1e-6;
constexpr std::chrono::sys_days kFirstDay{std::chrono::year(2026) / 1 / 1};

}  // namespace

World::World(WorldSetup setup) : setup_(std::move(setup)), chance_(setup_.seed) {
    if (current_) throw std::logic_error("Only one world can exist at a time");
    current_ = this;
}

World::~World() {
    load_.reset();
    while (!roots_.empty()) {
        for (Object* root : roots_) root->Destroy();
        DestroyDoomed();
    }
    routines_.clear();
    // A system may use those made before it.
    while (!systems_.empty()) systems_.pop_back();
    current_ = nullptr;
}

void World::Install(std::size_t slot, std::unique_ptr<System> system) {
    if (slot >= systemsByType_.size()) systemsByType_.resize(slot + 1);
    systemsByType_[slot] = system.get();
    systems_.push_back(std::move(system));
}

// By index: a system may bring another into use.
void World::Tell(void (System::*moment)()) {
    for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*moment)();
}

void World::Frame(float elapsed) {
    inFrame_ = true;
    frameTime_ = std::clamp(elapsed, 0.f, kLongestFrame);
    time_ += frameTime_;
    ++frameCount_;

    Tell(&System::ReadInput);
    StartNewcomers();
    Tell(&System::RouteInput);
    RunSteps();
    const float blend = StepShare();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeFrame(blend);
    RunBeat(Component::kFrame);
    ResumeRoutines(Wait::Until::Frame);
    RunBeat(Component::kLateFrame);
    Tell(&System::AfterFrame);
    Tell(&System::RunGui);
    Tell(&System::Present);
    ResumeRoutines(Wait::Until::EndOfFrame);

    std::erase_if(doomedLater_, [&](const DelayedDoom& doom) {
        const bool due = doom.time <= time_ + kTimeSlack;
        if (due && doom.entity) doom.entity->Destroy();
        return due;
    });
    DestroyDoomed();
    AdvanceLoad();
    inFrame_ = false;
}

void World::RunSteps() {
    stepping_ = true;
    for (unsteppedTime_ += frameTime_; unsteppedTime_ + kTimeSlack >= kStepTime; unsteppedTime_ -= kStepTime) {
        Tell(&System::BeginStep);
        RunBeat(Component::kStep);
        Tell(&System::Step);
        ResumeRoutines(Wait::Until::Step);
    }
    stepping_ = false;
}

void World::Quit() {
    // One that has yet to start has read nothing that it could keep: a scene that woke in the last frame has its bars
    // and its lists still as they were built.
    for (Component* component : FindAll<Component>()) {
        if (component->running_ && component->started_) component->OnQuit();
    }
    Tell(&System::Quit);
}

void World::StartNewcomers() {
    while (!newcomers_.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            // A scene's second manager has destroyed its object by now, and must not act in the frame that is left.
            if (component->owner_->IsDoomed()) continue;
            component->started_ = true;
            component->OnStart();
        }
    }
}

void World::RunBeat(Component::Beat beat) {
    StartNewcomers();
    Prune(beat);
    Listeners& listeners = listeners_[beat];
    if (!std::exchange(listeners.sorted, true)) std::ranges::sort(listeners.components, {}, &Component::serial_);

    constexpr std::array kCalls{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame,
                                &Component::OnGuiPass};
    // Components enabled along the way join the end of the list, and wait for the next time.
    for (std::size_t i = 0, count = listeners.components.size(); i < count; ++i) {
        Component& component = *listeners.components[i];
        if (component.running_ && component.started_) (component.*kCalls[beat])();
    }
}

void World::Prune(Component::Beat beat) {
    std::erase_if(listeners_[beat].components, [beat](Component* component) {
        const bool leaves = !component->running_ || (component->declined_ >> beat & 1);
        if (leaves) component->listed_ &= ~(1 << beat);
        return leaves;
    });
}

void World::Begin(Component& owner, Routine routine) {
    Resume(routines_.emplace_back(RunningRoutine{owner, owner.routineEpoch_, std::move(routine)}));
}

void World::Resume(RunningRoutine& running) {
    running.finished = !running.routine.Resume();
    running.wakeTime = time_ + running.routine.LastReport().wait.seconds;
    running.pausedInFrame = frameCount_;
}

void World::ResumeRoutines(Wait::Until until) {
    // Routines begun along the way have had their turn already.
    auto next = routines_.begin();
    for (std::size_t left = routines_.size(); left > 0; --left) {
        const auto each = next++;
        if (each->finished || !each->owner || each->owner->routineEpoch_ != each->epoch) {
            routines_.erase(each);
            continue;
        }
        if (each->routine.LastReport().wait.until != until) continue;
        const bool early = each->pausedInFrame == frameCount_ || time_ + kTimeSlack < each->wakeTime;
        if (until != Wait::Until::Frame || !early) Resume(*each);
    }
}

Moment World::Now() const {
    if (setup_.calendar) return setup_.calendar();
    return kFirstDay + std::chrono::round<Duration>(std::chrono::duration<double>(time_));
}

// Not the standard distributions, whose results differ between libraries.
int RandomInt(int least, int limit) {
    if (limit <= least) return least;
    const auto range = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(World::Current().Chance()() * range >> 32));
}

float RandomFloat(float least, float limit) {
    constexpr int kSteps = 1 << 24;
    return least + (limit - least) * (static_cast<float>(RandomInt(0, kSteps)) / kSteps);
}
