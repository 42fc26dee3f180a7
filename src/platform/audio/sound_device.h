#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "platform/audio.h"

/// The loudspeakers, through OpenAL.
class SoundDevice {
public:
    /// None when the machine has no sound device.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Gives the voice a channel, if one is free, and starts it.
    void Start(Audio::Voice& voice);
    /// Brings the voice's channel in line with its speaker.
    void Follow(const Audio::Voice& voice);
    void Stop(const Audio::Voice& voice);
    void ListenFrom(const Object& ears);

private:
    ALuint BufferOf(const SoundPtr& sound);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<SoundPtr, ALuint> buffers_;
};
