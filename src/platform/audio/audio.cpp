/*
 * Keeps the list of playing voices that both the game and the device go by. Speakers add and end
 * voices through Audio, and AfterFrame ages them by game time, so IsPlaying gives the same answer
 * with or without a device.
 */
#include "platform/audio.h"

#include "platform/audio/sound_device.h"
#include "platform/rendering.h"

void Speaker::Play() {
    // Stops even when there is nothing new to start, so a speaker has at most one voice for its
    // clip.
    Stop();
    if (clip && IsRunning()) The<Audio>().Begin({this, clip});
}

void Speaker::Stop() {
    The<Audio>().EndVoices([this](const Audio::Voice& voice) { return voice.speaker == this && !voice.oneShot; });
}

bool Speaker::IsPlaying() const {
    return std::ranges::any_of(The<Audio>().Voices(),
                               [this](const Audio::Voice& voice) { return voice.speaker == this && !voice.oneShot; });
}

void Speaker::PlayOnce(const SoundPtr& sound, float loudness) {
    if (sound && IsRunning()) The<Audio>().Begin({this, sound, true, loudness});
}

void Speaker::OnRunningEnded() {
    // One-shots go too: every voice is followed through its speaker, so none may outlast the
    // speaker's running.
    The<Audio>().EndVoices([this](const Audio::Voice& voice) { return voice.speaker == this; });
}

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::OpenDevice() {
    device_ = SoundDevice::Open();
    if (!device_) LogWarning("No sound device was found, so the game is silent");
}

void Audio::Begin(Voice voice) {
    // Start writes the channel into the voice, so it has to come before the voice is stored.
    if (device_) device_->Start(voice);
    voices_.push_back(std::move(voice));
}

void Audio::EndVoices(const std::function<bool(const Voice&)>& ends) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!ends(voice)) return false;
        if (device_) device_->Stop(voice);
        return true;
    });
}

// With frames of 0.02 s, a sound of 1 s ends once it has played 1.02 s.
void Audio::AfterFrame() {
    // Ending comes a frame late, so that the device never cuts a sound short.
    EndVoices([](const Voice& voice) { return !voice.Loops() && voice.played >= voice.sound->Length() + FrameTime(); });
    for (Voice& voice : voices_) {
        // Counted in the sound's own seconds: at pitch 2, a sound of 1 s is over in half a second.
        voice.played += FrameTime() * voice.speaker->pitch;
        if (device_) device_->Follow(voice);
    }
    if (const Camera* camera = device_ ? MainCamera() : nullptr) device_->ListenFrom(camera->Owner());
}
