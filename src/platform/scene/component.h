#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

class Collider;
class Object;

/// A piece of an object's behaviour. Components are cloned by their copy constructor, so their fields are plain
/// values, Refs, and Uncloned run-time state. Each moment below reaches components in the order they were added.
class Component : public Entity {
public:
    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnRunningBegan and OnRunningEnded: enabled, on an active object of a scene that has begun.
    bool IsRunning() const { return running_; }
    /// Between OnCreated and OnDestroyed.
    bool IsAlive() const { return created_ && !ended_; }

    /// Runs `routine` up to its first wait, and then as its waits end. It ends with this component, or when the
    /// object is deactivated; on an inactive object it does not begin.
    void Run(Routine routine);
    void StopRoutines() { ++routineEpoch_; }

    /// Once, when the object is first active.
    virtual void OnCreated() {}
    virtual void OnRunningBegan() {}
    /// Once, after OnRunningBegan and before the first step or frame.
    virtual void OnStart() {}
    /// Every physics step, before the solver.
    virtual void OnStep() { Decline(kStep); }
    virtual void OnFrame() { Decline(kFrame); }
    /// Every frame, after every OnFrame and the routines: the moment for cameras that follow things.
    virtual void OnLateFrame() { Decline(kLateFrame); }
    /// Every immediate-mode pass.
    virtual void OnGuiPass() { Decline(kGuiPass); }
    virtual void OnRunningEnded() {}
    /// Only on components that were created.
    virtual void OnDestroyed() {}
    /// As the program ends, on components that are running and have started.
    virtual void OnQuit() {}

    /// A collider of this object (or of its body) and `other` began or ceased to overlap; one of them is a trigger.
    virtual void OnOverlapBegan(Collider& /*other*/) {}
    virtual void OnOverlapEnded(Collider& /*other*/) {}
    /// A solid collider of this object (or of its body) began to touch `other`.
    virtual void OnCollisionBegan(Collider& /*other*/) {}

    /// After WatchPlacement: the object's world pose or scale changed, because `origin` (itself or an ancestor) did.
    /// It comes in the middle of the change, so only take note.
    virtual void OnMoved(const Object& /*origin*/) {}
    /// After WatchPlacement: the object or an ancestor got another parent.
    virtual void OnReparented() {}

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), enabled_(original.enabled_) {}

    void WatchPlacement();

private:
    friend class Object;
    friend class World;

    /// The moments that recur. A component that does not override one drops out of it at the first call.
    enum Beat { kStep, kFrame, kLateFrame, kGuiPass, kBeatCount };
    void Decline(Beat beat) { declined_ |= 1 << beat; }

    Object* owner_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t routineEpoch_ = 0;
    std::uint8_t declined_ = 0, listed_ = 0;  ///< A bit for each Beat.
    bool enabled_ = true, held_ = false, created_ = false, running_ = false, started_ = false, ended_ = false;
};
