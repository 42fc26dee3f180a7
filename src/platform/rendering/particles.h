#pragma once

#include <random>
#include <vector>

#include "platform/rendering/visual.h"

/// While playing, blows soft, round puffs along its object's +Z. They drift on in the world, grow and fade.
class Particles : public Visual<Particles> {
public:
    struct Puff {
        Vec3 position, velocity;
        float age = 0;  ///< As a share of the lifetime.
    };

    Colour colour = Colour::Hex(0xd8d8d8, 0.5f);
    float rate = 20;                         ///< Puffs a second.
    float lifetime = 1;                      ///< Seconds.
    float speed = 1;                         ///< Metres a second.
    float scatter = 0.25f;                   ///< Metres a second, in a random direction.
    float lift = 0.5f;                       ///< Upward acceleration, m/s².
    float startSize = 0.1f, endSize = 0.6f;  ///< Metres across.

    void Play() { playing_ = true; }
    /// The puffs in the air live on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const std::vector<Puff>& Puffs() const { return puffs_.value; }

    void OnLateFrame() override;
    void OnRunningEnded() override;

private:
    void Blow();

    bool playing_ = false;
    float due_ = 0;
    Uncloned<std::vector<Puff>> puffs_;
    std::minstd_rand chance_;  ///< Its own, so that smoke never changes the course of a game.
};
