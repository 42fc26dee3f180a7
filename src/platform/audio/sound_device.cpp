/*
 * Gives each voice an OpenAL source and each sound a buffer, which its voices share. Start makes
 * the source, Follow copies the speaker's settings to it while it plays, and Stop deletes it. A
 * voice whose channel is 0 has no source, and Follow and Stop pass it over.
 */
#include "platform/audio/sound_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace {

// Under OpenAL's default distance model, a positional sound is at full gain up to 6 m and at half
// gain at 12 m.
constexpr float kFullVolumeDistance = 6;  // m

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

/// The system's sound libraries print a page of complaints about a missing device. We report it in one line.
ALCdevice* OpenQuietly() {
    // Standard error belongs to the whole process, so its descriptor is kept in `terminal` and put
    // back as soon as the device has been tried.
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
    // Buffers are deleted while their context is still current. The context must then be released
    // before it is destroyed, and the device can close only after that.
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint SoundDevice::BufferOf(const SoundPtr& sound) {
    // The key shares ownership of the sound, so its address cannot pass to another sound while the
    // buffer exists. Buffers stay until the device goes.
    const auto [entry, isNew] = buffers_.try_emplace(sound);
    if (isNew) {
        std::vector<ALshort> samples;
        samples.reserve(sound->samples.size());
        for (const float sample : sound->samples) {
            // A sample of 1.5 becomes 32767 rather than wrapping round to a negative value.
            samples.push_back(static_cast<ALshort>(std::clamp(sample, -1.f, 1.f) * 32767));
        }
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(ALshort)), Sound::kSampleRate);
    }
    return entry->second;
}

void SoundDevice::Start(Audio::Voice& voice) {
    alGenSources(1, &voice.channel);
    // When no source is to be had the channel stays 0, and the voice runs its time in silence.
    if (!voice.channel) return;
    alSourcei(voice.channel, AL_BUFFER, static_cast<ALint>(BufferOf(voice.sound)));
    alSourcef(voice.channel, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    // Before playing, so that the first samples already have the right place, volume and pitch.
    Follow(voice);
    alSourcePlay(voice.channel);
}

void SoundDevice::Follow(const Audio::Voice& voice) {
    if (!voice.channel) return;
    const Speaker& speaker = *voice.speaker;
    // A sound that is not positional sits at zero relative to the listener, and so follows the
    // camera without fading.
    const Vec3 position = speaker.positional ? Mirrored(speaker.Owner().Position()) : kZero;
    alSourcefv(voice.channel, AL_POSITION, &position.x);
    alSourcei(voice.channel, AL_SOURCE_RELATIVE, !speaker.positional);
    alSourcei(voice.channel, AL_LOOPING, voice.Loops());
    // OpenAL refuses a negative gain, and a pitch that is not above 0, so both are held within its
    // limits.
    alSourcef(voice.channel, AL_GAIN, std::max(speaker.volume * voice.loudness, 0.f));
    alSourcef(voice.channel, AL_PITCH, std::max(speaker.pitch, 0.01f));
}

void SoundDevice::Stop(const Audio::Voice& voice) {
    // Deleting a source that is playing also stops it.
    if (voice.channel) alDeleteSources(1, &voice.channel);
}

void SoundDevice::ListenFrom(const Object& ears) {
    const Vec3 position = Mirrored(ears.Position());
    const std::array axes{Mirrored(ears.Forward()), Mirrored(ears.Up())};
    alListenerfv(AL_POSITION, &position.x);
    // OpenAL reads six floats here, forward and then up, which lie one after the other in the
    // array.
    alListenerfv(AL_ORIENTATION, &axes[0].x);
}
