#pragma once

#include "platform/scene.h"

class Animator;
class WrenchTools;

/// A latch of the tool case. The first one ever opened brings up the panel that explains the wrenches.
class WrenchClip : public Component {
public:
    bool open = false;
    Ref<WrenchTools> wrenchTools;  ///< Set by the case.
    Ref<Object> tutor;             ///< Points at the latch until one has been opened.
    Ref<Animator> animator;        ///< Its "Status" runs from 0 (shut) to 1 (open).
    float speed = 0.02f;           ///< Change of "Status" per frame.

    void SetWrenchTools(WrenchTools& value);
    bool GetOpen() const { return open; }
    void SwitchStatus();

private:
    void OnStart() override;
    void OnFrame() override { Animated(); }
    void Animated();
};
