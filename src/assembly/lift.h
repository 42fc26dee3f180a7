#pragma once

#include "platform/scene.h"

/// The two-post lift. The car rises because it rests on the supports.
class Lift : public Component {
public:
    Refs<Object> liftingSupports;
    float minY = 0, maxY = 0;  ///< The supports' local height when down and up, in metres.
    float currentY = 0;
    float State = 0;  ///< From 0 (down) to 1 (up).
    float stateMin = 0, stateMax = 1;

    void MoveLiftingSuports();

private:
    void OnFrame() override;
};

/// One of the lift's two buttons.
class LiftButtons : public Component {
public:
    enum class ButtonType { UpButton, DownButton };

    ButtonType buttonType = ButtonType::UpButton;
    Ref<Lift> lift;

    /// One frame of pressing.
    void PressButton();
    /// How far one frame of pressing moves the supports, in metres.
    float StepHeight() const;
};
