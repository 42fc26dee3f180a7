/*
 * Ages and moves the puffs each late frame, playing or not, and blows new ones while playing.
 */
#include "platform/rendering/particles.h"

void Particles::OnLateFrame() {
    const float elapsed = FrameTime();
    for (Puff& puff : puffs_.value) {
        puff.age += elapsed / lifetime;
        puff.velocity.y += lift * elapsed;
        puff.position += puff.velocity * elapsed;
    }
    std::erase_if(puffs_.value, [](const Puff& puff) { return puff.age >= 1; });

    if (!playing_) return;
    // The fraction carries over between frames: from 0, a rate of 20 over 0.12 s makes 2.4, so two
    // puffs blow and 0.4 stays due.
    for (due_ += rate * elapsed; due_ >= 1; --due_) Blow();
}

void Particles::OnRunningEnded() {
    Visual::OnRunningEnded();
    puffs_.value.clear();
}

void Particles::Blow() {
    std::uniform_real_distribution<float> any(-scatter, scatter);
    const Vec3 stray{any(chance_), any(chance_), any(chance_)};
    puffs_.value.push_back({Owner().Position(), Owner().Forward() * speed + stray});
}
