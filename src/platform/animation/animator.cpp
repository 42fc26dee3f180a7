/*
 * Moves objects in two ways: a ClipPlayer advances one clip by frame time, and an Animator also
 * poses tracks whenever a parameter is set. Both end in Track::Pose, which writes the target's
 * local pose.
 */
#include "platform/animation.h"

void ClipPlayer::Play(std::string_view name) {
    if (!clips.contains(name)) return LogWarning("\"{}\" has no clip \"{}\"", Owner().name, name);
    current_ = name;
    time_ = 0;
    playing_ = true;
}

void ClipPlayer::OnLateFrame() {
    if (!playing_) return;
    const Clip& clip = clips.at(current_);
    const float length = clip.Length();
    time_ += FrameTime();
    if (time_ >= length) {
        // With a length of 2 s, a time of 2.1 goes on at 0.1 in a loop, and otherwise rests at
        // exactly 2. The test for a length above 0 keeps fmod from dividing by zero.
        playing_ = clip.loop && length > 0;
        time_ = playing_ ? std::fmod(time_, length) : length;
    }
    // Also runs in the frame that ends the clip, so the last keys are reached exactly.
    for (const Track& track : clip.tracks) track.Pose(time_);
}

void Animator::Bind(const std::string& parameter, Track track) {
    Driver& driver = parameters_[parameter];
    // Posed at once, so the object agrees with the parameter before anyone sets it again.
    driver.tracks.emplace_back(std::move(track)).Pose(driver.value);
}

float Animator::Parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::SetParameter(std::string_view name, float value) {
    Driver& driver = parameters_[std::string(name)];
    driver.value = value;
    for (const Track& track : driver.tracks) track.Pose(value);
}

void Animator::Ramp(std::string_view name, bool rising, float step) {
    const float value = Parameter(name);
    // Rising from 0.95 by 0.1 gives 1.05, and the next call changes nothing.
    if (rising ? value < 1 : value > 0) SetParameter(name, rising ? value + step : value - step);
}

void Animator::EnterState(std::string_view name) {
    // A finished clip is still the current one, so entering its state again does not replay it.
    if (name != Current()) Play(name);
}
