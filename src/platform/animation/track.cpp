/*
 * Turns a time or parameter value into a pose by finding the two keys around it and blending them.
 * Each list of keys must be in ascending order of `at`, for the search here and for Length, which
 * reads only the last key.
 */
#include "platform/animation.h"

namespace {

Vec3 ValueAt(const std::vector<Track::Key>& keys, float at, bool eased) {
    const auto next = std::ranges::upper_bound(keys, at, {}, &Track::Key::at);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Track::Key& last = *std::prev(next);
    // Keys at 0 and 2 give 0.25 for 0.5, or about 0.16 eased. The next key lies strictly beyond
    // `at`, so the divisor is above 0 even where keys coincide.
    const float share = (at - last.at) / (next->at - last.at);
    return Blend(last.value, next->value, eased ? glm::smoothstep(0.f, 1.f, share) : share);
}

}  // namespace

void Track::Pose(float at) const {
    if (!target) return;
    if (!positions.empty()) target->SetLocalPosition(ValueAt(positions, at, eased));
    if (!angles.empty()) target->SetLocalAngles(ValueAt(angles, at, eased));
    if (!scales.empty()) target->SetLocalScale(ValueAt(scales, at, eased));
}

float Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) {
        for (const auto* keys : {&track.positions, &track.angles, &track.scales}) {
            if (!keys->empty()) length = std::max(length, keys->back().at);
        }
    }
    return length;
}
