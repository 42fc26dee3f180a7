/*
 * Computes each sound sample by sample. A Mix starts silent, Ring, Clang, Knock and Hiss lay tones
 * and noise on it at given seconds, and AtPeak scales the sum and hands the samples over. Noise
 * passes through a Resonator, which favours the pitches near a chosen one. Each public function
 * keeps its result in a local static, so later calls share the buffer made by the first. The
 * random numbers start from a fixed seed, so a recipe gives the same sound on every run.
 */
#include "scenes/sounds.h"

#include <cmath>
#include <random>

namespace {

constexpr float kRate = Sound::kSampleRate;
constexpr float kTurn = 2 * kPi;

/// Lets through a band of frequencies.
class Resonator {
public:
    // A two-pole filter. A positive bandwidth keeps the radius below 1, so the output dies away
    // instead of growing. The narrower the band, the closer the radius is to 1 and the longer the
    // filter rings: the 25 Hz band in DoorOpen turns noise almost into a tone.
    Resonator(float hertz, float bandwidth) {
        const float radius = std::exp(-kPi * bandwidth / kRate);
        feedback1_ = 2 * radius * std::cos(kTurn * hertz / kRate);
        feedback2_ = -radius * radius;
        // So that noise comes out about as loud as it went in.
        gain_ = std::sqrt(2 * (1 - radius * radius)) * std::sin(kTurn * hertz / kRate);
    }

    // Each output feeds the next two, so a filter has to be given its samples in order and serves
    // a single layer.
    float operator()(float input) {
        const float output = gain_ * input + feedback1_ * last_ + feedback2_ * beforeLast_;
        beforeLast_ = std::exchange(last_, output);
        return output;
    }

private:
    float feedback1_, feedback2_, gain_, last_ = 0, beforeLast_ = 0;
};

/// A stretch of silence to lay sounds on. What runs past its end wraps round to its beginning, as a loop needs.
class Mix {
public:
    // The length is cut to whole samples and must come to at least one, because Add takes
    // remainders by it.
    explicit Mix(float seconds) : samples_(static_cast<std::size_t>(seconds * kRate)) {}

    /// Adds `wave`, a function of the seconds since `start`.
    template <class Wave>
    Mix& Add(float start, float seconds, Wave wave) {
        const auto first = static_cast<std::size_t>(start * kRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * kRate); ++i) {
            // In a mix of 1 s, a layer that starts at 0.75 and lasts 0.5 fills the last quarter
            // and then the first.
            samples_[(first + i) % samples_.size()] += wave(static_cast<float>(i) / kRate);
        }
        return *this;
    }

    /// A struck tone that dies away in `seconds`.
    Mix& Ring(float start, float hertz, float seconds, float level) {
        return Add(start, seconds, [=](float t) { return level * Struck(t, seconds) * std::sin(kTurn * hertz * t); });
    }

    /// Struck steel: overtones that are no multiples of the ground tone.
    Mix& Clang(float start, float hertz, float seconds, float level) {
        // Higher overtones are both shorter and quieter. At 610 Hz for 0.4 s, the ratio 2.31 gives
        // about 1409 Hz for 0.17 s.
        for (const float ratio : {1.f, 1.59f, 2.31f, 3.42f}) Ring(start, hertz * ratio, seconds / ratio, level / ratio);
        return *this;
    }

    /// A burst of noise around `hertz`.
    Mix& Knock(float start, float hertz, float seconds, float level) {
        Resonator band(hertz, hertz * 0.8f);
        // The filter is captured by reference because it must remember its last outputs between
        // samples. That is sound because Add has finished with the wave before it returns.
        return Add(start, seconds, [&](float t) { return level * Struck(t, seconds) * band(Noise()); });
    }

    /// Noise around `hertz` that swells and fades.
    Mix& Hiss(float start, float hertz, float bandwidth, float seconds, float level) {
        Resonator band(hertz, bandwidth);
        // The half sine is 0 at both ends and 1 in the middle, so a hiss needs no further fading.
        return Add(start, seconds, [&](float t) { return level * std::sin(kPi * t / seconds) * band(Noise()); });
    }

    // Evenly spread from -1 to 1 in steps of 0.001. Each call advances the sequence, so an added
    // or moved noise layer changes the noise of all later ones in the same mix.
    float Noise() { return static_cast<float>(chance_() % 2001) / 1000 - 1; }

    /// The finished sound, with its loudest sample at `peak`.
    SoundPtr AtPeak(float peak) {
        // Only the proportions between a recipe's levels matter, since the whole is rescaled here.
        // The mix must hold a sample other than 0 to divide by. Call this last: it moves the
        // samples out and leaves the mix spent.
        float loudest = 0;
        for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
        for (float& sample : samples_) sample *= peak / loudest;
        return std::make_shared<const Sound>(Sound{std::move(samples_)});
    }

private:
    /// Rises in a millisecond and falls to exactly nothing.
    static float Struck(float t, float seconds) {
        // The exponential alone would stop at about 0.018, an audible step; the last factor brings
        // it to 0. Halfway through, the level is about 0.14 * 0.5 = 0.07.
        return std::min(t * 1000, 1.f) * std::exp(-4 * t / seconds) * (1 - t / seconds);
    }

    std::vector<float> samples_;
    std::minstd_rand chance_;
};

SoundPtr Ratchet(float firstHertz, float lastHertz) {
    constexpr int kClicks = 9;
    Mix mix(0.45f);
    for (int i = 0; i < kClicks; ++i) {
        // The share runs from 0 to 1 over the nine clicks, which puts them 0.045 s apart. The last
        // starts at 0.36 and rings for 0.05, so it ends inside the 0.45 s mix.
        const float share = static_cast<float>(i) / (kClicks - 1), start = share * 0.36f;
        mix.Knock(start, 3800, 0.015f, 1).Clang(start, Blend(firstHertz, lastHertz, share), 0.05f, 0.5f);
    }
    return mix.AtPeak(0.45f);
}

/// One cylinder firing: a thump in the exhaust, and the valves' tick.
void Fire(Mix& mix, float start, float strength) {
    // The 310 Hz ring and the 2300 Hz tick ignore the strength, so a weak firing loses its thump
    // but keeps its tick.
    mix.Ring(start, 78, 0.07f, strength).Ring(start, 165, 0.045f, 0.7f * strength).Ring(start, 310, 0.025f, 0.3f);
    mix.Knock(start, 520, 0.022f, 0.55f * strength).Knock(start + 0.006f, 2300, 0.008f, 0.1f);
}

}  // namespace

namespace Sounds {

SoundPtr PartOn() {
    // Every layer of a sound that does not loop must end within the mix, or its tail would be
    // heard at the start. Here the longest ends at 0.07 + 0.4 = 0.47 s of 0.5.
    static const SoundPtr sound = Mix(0.5f)
                                      .Knock(0, 900, 0.05f, 0.5f)
                                      .Ring(0.07f, 115, 0.2f, 1)
                                      .Knock(0.07f, 1500, 0.06f, 0.8f)
                                      .Clang(0.07f, 610, 0.4f, 0.35f)
                                      .AtPeak(0.7f);
    return sound;
}

SoundPtr PartOff() {
    static const SoundPtr sound = Mix(0.5f)
                                      .Knock(0, 1200, 0.05f, 0.9f)
                                      .Clang(0, 430, 0.25f, 0.5f)
                                      .Hiss(0.04f, 2100, 900, 0.22f, 0.25f)
                                      .Clang(0.24f, 840, 0.25f, 0.3f)
                                      .AtPeak(0.6f);
    return sound;
}

SoundPtr RatchetIn() {
    static const SoundPtr sound = Ratchet(1300, 1900);
    return sound;
}

SoundPtr RatchetOut() {
    static const SoundPtr sound = Ratchet(1800, 1150);
    return sound;
}

SoundPtr Spray() {
    static const SoundPtr sound = Mix(0.75f)
                                      .Knock(0, 2600, 0.03f, 0.8f)
                                      .Hiss(0, 6200, 3500, 0.75f, 1)
                                      .Hiss(0, 4300, 1500, 0.3f, 0.5f)
                                      .AtPeak(0.4f);
    return sound;
}

SoundPtr DoorOpen() {
    static const SoundPtr sound = Mix(0.5f)
                                      .Knock(0, 2400, 0.03f, 0.7f)
                                      .Knock(0.07f, 800, 0.08f, 1)
                                      .Ring(0.07f, 150, 0.12f, 0.6f)
                                      .Hiss(0.14f, 640, 25, 0.34f, 0.12f)
                                      .AtPeak(0.5f);
    return sound;
}

SoundPtr DoorShut() {
    static const SoundPtr sound = Mix(0.4f)
                                      .Ring(0, 68, 0.35f, 1)
                                      .Ring(0, 127, 0.2f, 0.6f)
                                      .Knock(0, 380, 0.14f, 1)
                                      .Knock(0.025f, 2200, 0.04f, 0.4f)
                                      .AtPeak(0.8f);
    return sound;
}

SoundPtr RollerDoor() {
    static const SoundPtr sound = [] {
        constexpr int kSlats = 32;
        Mix mix(3.3f);
        mix.Hiss(0, 110, 25, 3, 0.6f).Hiss(0, 700, 500, 3, 0.15f);
        // The slats pass every 0.09 s, each at its own pitch between 220 and 300 Hz. The last
        // starts at 2.79 s, just before the closing thud at 2.9.
        for (int i = 0; i < kSlats; ++i) mix.Clang(0.09f * i, 260 + 40 * mix.Noise(), 0.12f, 0.25f);
        return mix.Ring(2.9f, 80, 0.35f, 1).Clang(2.9f, 210, 0.35f, 0.5f).AtPeak(0.5f);
    }();
    return sound;
}

SoundPtr Purchase() {
    static const SoundPtr sound = Mix(0.8f)
                                      .Knock(0, 3000, 0.04f, 0.5f)
                                      .Ring(0, 1319, 0.3f, 0.8f)
                                      .Ring(0.09f, 1976, 0.7f, 1)
                                      .Ring(0.09f, 3952, 0.3f, 0.25f)
                                      .AtPeak(0.4f);
    return sound;
}

SoundPtr Error() {
    static const SoundPtr sound = [] {
        Mix mix(0.5f);
        // Odd overtones at 1, 1/3 and 1/5 of the level are the beginning of a square wave, which
        // makes both notes buzz.
        for (const float overtone : {1.f, 3.f, 5.f}) {
            mix.Ring(0, 233 * overtone, 0.25f, 1 / overtone).Ring(0.14f, 175 * overtone, 0.35f, 1 / overtone);
        }
        return mix.AtPeak(0.45f);
    }();
    return sound;
}

SoundPtr Starter() {
    static const SoundPtr sound = [] {
        constexpr float kCranking = 0.9f, kStrokesPerSecond = 8;
        Mix mix(1);
        // The motor's whine sags each time a piston comes up against compression.
        mix.Knock(0, 1700, 0.04f, 1).Add(0, kCranking, [](float t) {
            // The sine inside the phase bends the pitch by 9 * 8 = 72 Hz either way, so it swings
            // between 258 and 402 Hz eight times a second.
            const float phase = kTurn * 330 * t + 9 * std::sin(kTurn * kStrokesPerSecond * t);
            // Fades in over the first 0.05 s and out over the last 0.1 s, so the whine neither
            // starts nor stops with a click.
            const float swell = std::min({t * 20, (kCranking - t) * 10, 1.f});
            return 0.25f * swell * (std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.3f * std::sin(5 * phase));
        });
        // The limit is 7.2, so seven strokes fire, from 0.125 s to 0.875 s, growing in strength
        // from 0.58 to 1.06.
        for (int i = 1; i < kCranking * kStrokesPerSecond; ++i) Fire(mix, i / kStrokesPerSecond, 0.5f + 0.08f * i);
        return mix.AtPeak(0.6f);
    }();
    return sound;
}

SoundPtr Engine() {
    static const SoundPtr sound = [] {
        constexpr int kFirings = 60;
        // Four cylinders of a four-stroke engine fire twice a turn. At 1800 turns a minute that is
        // one firing every 1/60 s.
        constexpr float kInterval = 60 / (2 * kEngineRpm);
        // No two cylinders are quite alike, which gives the note its burble.
        constexpr std::array kStrengths{1.f, 0.78f, 0.92f, 0.7f};
        // The mix is a whole number of intervals long, and 60 firings are a whole number of rounds
        // of four. The tails of the last firings wrap onto the first, so the loop has no gap.
        Mix mix(kFirings * kInterval);
        for (int i = 0; i < kFirings; ++i) Fire(mix, i * kInterval, kStrengths[i % 4] + 0.08f * mix.Noise());
        return mix.AtPeak(0.6f);
    }();
    return sound;
}

SoundPtr Skid() {
    static const SoundPtr sound = [] {
        Mix mix(1);
        // Each hiss lasts two steps, so two always overlap and the last wraps onto the first. The
        // squares of their half-sine envelopes add up to 1, which keeps the noise about equally
        // loud throughout the loop.
        for (const float start : {0.f, 0.25f, 0.5f, 0.75f}) {
            const float hertz = 1050 + 60 * mix.Noise();
            mix.Hiss(start, hertz, 30, 0.5f, 1)
                .Hiss(start, 2.05f * hertz, 70, 0.5f, 0.5f)
                .Hiss(start, 600, 900, 0.5f, 0.3f);
        }
        return mix.AtPeak(0.4f);
    }();
    return sound;
}

}  // namespace Sounds
