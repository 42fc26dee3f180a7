/*
 * Manages the slots through which Refs find their targets, and queues entities for destruction by
 * the world. Released slots are reused under a new generation.
 */
#include "platform/scene/ref.h"

#include <cstdlib>

#include "platform/log.h"
#include "platform/scene/world.h"

std::vector<Handles::Slot> Handles::slots_;
std::vector<std::uint32_t> Handles::free_;

Handles::Id Handles::Reserve() {
    if (free_.empty()) {
        free_.push_back(slots_.size());
        slots_.emplace_back();
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return {index, slots_[index].generation};
}

void Handles::Release(Id id) {
    // After slot 4 of generation 1 is released it holds generation 2, so an old Id of 4 and 1
    // finds nothing, even once the slot is taken again.
    slots_[id.index] = {nullptr, id.generation + 1};
    free_.push_back(id.index);
}

void Handles::FailOnMissing() {
    LogError("A handle was followed whose target is missing");
    std::abort();
}

Handles::Id Handles::Redirected(Id id) {
    const auto copy = redirection_->copies.find(Find(id));
    // A target outside the cloned subtree has no copy and keeps its handle.
    return copy == redirection_->copies.end() ? id : copy->second;
}

void Entity::Destroy() {
    if (doomed_) return;
    doomed_ = true;
    World::Current().doomed_.emplace_back(this);
}

void Entity::DestroyAfter(float seconds) {
    World& world = World::Current();
    world.doomedLater_.push_back({this, world.time_ + seconds});
}
