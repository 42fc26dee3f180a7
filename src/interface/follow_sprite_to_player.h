#pragma once

#include "platform/scene.h"

class Camera;
class TextView;

/// The tutorial's numbered pointer. It leads through the first three targets by itself, and to later ones during a
/// hint. When it first hides, the tutorial panel is shown.
class FollowSpriteToPlayer : public Component {
public:
    /// The first targets, to which it leads without a hint.
    static constexpr int kUnaidedSteps = 3;

    Refs<Object> tutor;  ///< The targets in order. One that is gone, hidden or in the hand is passed over.
    Ref<TextView> text;  ///< The step's number.
    Ref<Object> tutorUI;
    bool rewardTutor = false;  ///< A hint is running.
    float timer = 0.2f;        ///< Seconds until the next update.

    /// The target that it stands over, whether it is shown or not; none once the targets are used up.
    Object* Target() const { return target_; }

private:
    void OnStart() override;
    void OnStep() override;

    /// Goes to the first target left, and tells whether to point at it.
    bool MoveToNextTarget();
    void ShowPanelOnce();

    Ref<Camera> mainCamera;
    Ref<Object> target_;
};
