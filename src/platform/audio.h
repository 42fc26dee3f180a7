#pragma once

#include <memory>
#include <vector>

#include "platform/scene.h"

/// One channel of samples, each -1..1.
struct Sound {
    static constexpr int kSampleRate = 22050;

    std::vector<float> samples;

    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }  ///< s
};

using SoundPtr = std::shared_ptr<const Sound>;

/// Plays sounds: its own `clip`, which can be stopped, and any number of overlapping one-shots.
/// Disabling it silences them all.
class Speaker : public Component {
public:
    SoundPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;          ///< 2 plays twice as fast, an octave higher.
    bool positional = false;  ///< Comes from where the object is, as heard by the main camera.

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOnce(const SoundPtr& sound, float loudness = 1);

private:
    void OnRunningEnded() override;
};

class SoundDevice;

/// Keeps track of what is playing, by game time, and hands it to the sound device if there is one.
class Audio : public System {
public:
    /// A sound that is playing.
    struct Voice {
        Ref<Speaker> speaker;
        SoundPtr sound;
        bool oneShot = false;
        float loudness = 1;
        float played = 0;      ///< s
        unsigned channel = 0;  ///< On the device; 0 for none.

        bool Loops() const { return !oneShot && speaker->loop; }
    };

    Audio();
    ~Audio() override;

    /// Without a device it warns, and the game runs silent.
    void OpenDevice();
    const std::vector<Voice>& Voices() const { return voices_; }

private:
    friend class Speaker;

    void AfterFrame() override;
    void Begin(Voice voice);
    void EndVoices(const std::function<bool(const Voice&)>& ends);

    std::vector<Voice> voices_;
    std::unique_ptr<SoundDevice> device_;
};
