#pragma once

#include "platform/rendering.h"
#include "platform/scene.h"

class Animator;
class PlayerRadar;
class WrenchClip;
class WrenchSource;

/// The tool case: it opens with its two latches, lends out its wrenches and shows where they go back.
class WrenchTools : public Component {
public:
    bool open = false;
    Refs<WrenchSource> wrenchInBox;
    Refs<WrenchClip> wrenchClips;  ///< Exactly two.
    Ref<Animator> animator;        ///< Its "Status" runs from 0 (shut) to 1 (open).
    float speed = 0.02f;           ///< Change of "Status" per frame.
    Ref<PlayerRadar> playerRadar;
    bool resolutionInteract = false;  ///< The player is within reach.
    float distanceDetectPlayers = 2;  ///< Metres.
    Refs<Object> wrenchGost;          ///< One for each slot, made when first needed.
    MaterialPtr ghostMaterial;

    /// Opens when both latches are open, and shuts when both are shut.
    void CheckStatus();
    void SwitchStatus(bool state) { open = state; }
    /// A loose copy of that wrench, or none when it is already out.
    Object* TakeWrench(int wrenchID);
    /// Tells whether the case has a slot for it; the caller then destroys the copy.
    bool PutWrench(int wrenchID);

private:
    void OnStart() override;
    void OnFrame() override;

    void Animated();
    void CheckInteract();
    void ShowResolutionPut();
    WrenchSource* FindSlot(int wrenchID) const;
};
