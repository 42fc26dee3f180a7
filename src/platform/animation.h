#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

/// How one object's local pose changes with a time or a parameter. Between keys it moves evenly; beyond the first
/// and the last it rests. An empty list leaves that side of the pose alone.
struct Track {
    struct Key {
        float at = 0;
        Vec3 value = kZero;
    };

    Ref<Object> target;
    std::vector<Key> positions;
    std::vector<Key> angles;
    std::vector<Key> scales;
    bool eased = false;  ///< Slows down near each key.

    void Pose(float at) const;
};

/// Tracks whose keys are seconds.
struct Clip {
    std::vector<Track> tracks;
    bool loop = false;

    float Length() const;
};

/// Plays one named clip at a time.
class ClipPlayer : public Component {
public:
    std::map<std::string, Clip, std::less<>> clips;

    /// From its beginning. An unknown name is logged and changes nothing.
    void Play(std::string_view name);
    bool IsPlaying() const { return playing_; }
    /// The clip last played.
    const std::string& Current() const { return current_; }

private:
    void OnLateFrame() override;

    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

/// Poses objects by named parameters, and plays its clips as states.
class Animator : public ClipPlayer {
public:
    /// Lets the parameter drive `track`, whose keys are the parameter's values.
    void Bind(const std::string& parameter, Track track);
    /// 0 until it is set.
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);
    /// Adds `step` to the parameter while it is below 1 (`rising`), or takes it away while it is above 0. The test
    /// comes first, so it can end one step beyond.
    void Ramp(std::string_view name, bool rising, float step);

    /// Plays the clip of that name, unless it is the current state already.
    void EnterState(std::string_view name);

private:
    struct Driver {
        float value = 0;
        std::vector<Track> tracks;
    };
    std::map<std::string, Driver, std::less<>> parameters_;
};

/// The parameter that swings doors, lids and latches: 0 shut, 1 open.
inline constexpr const char* kStatusParameter = "Status";
