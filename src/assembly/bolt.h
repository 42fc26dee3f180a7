#pragma once

#include "platform/scene.h"

/// One bolt of a part: a child of the part on the layer "Bolt", shown only in the close-up.
class Bolt : public Component {
public:
    bool Screwing = false;       ///< Screwed in.
    Ref<Object> body;            ///< Spins about its own Y axis while the bolt travels.
    Vec3 unscrewingPos = kZero;  ///< Local position when out.
    Vec3 screwingPos = kZero;    ///< Local position when in.
    float deltaRotate = 0;       ///< Degrees per second.
    bool interact = false;       ///< Travelling; taps are ignored meanwhile.
    float speed = 0;             ///< Local units per second.

    /// One tap: the bolt counts as in (or out) at once, and then travels there.
    void Activate();
    void AutoScrew() { SetScrewed(true); }
    /// In or out at once, without motion or sound.
    void SetScrewed(bool screwed);

    // For whoever authors a scene
    void AddUnscrewingPosition() { unscrewingPos = Owner().LocalPosition(); }
    void AddScrewingPosition() { screwingPos = Owner().LocalPosition(); }
    void ChangePositionToUnscrewing() { Owner().SetLocalPosition(unscrewingPos); }
    void ChangePositionToScrewing() { Owner().SetLocalPosition(screwingPos); }

private:
    void OnFrame() override;
    void AnimationPlay();
};
