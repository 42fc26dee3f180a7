#pragma once

#include "platform/rendering/camera.h"
#include "platform/scene.h"

class Image;

/// Keeps the image on its widget over an object of the world: smaller with distance, and clear when that is out of
/// view or too far.
class FollowingUIToObject : public Component {
public:
    Ref<Object> targetObject;   ///< Carries a collider.
    float visualDistance = 0;   ///< Metres; beyond it the marker is clear.
    float maxSizeDistance = 0;  ///< Metres; up to it the marker is at its largest.
    /// What the size is divided by at `maxSizeDistance` and at `visualDistance`.
    float minSizeMultiplier = 1, maxSizeMultiplier = 1;
    Vec2 targetImageMaxSize{100, 100};  ///< Canvas units.
    Colour _onColor{1, 1, 1, 1}, _offColor{1, 1, 1, 0};

    /// The divisor at the present distance, on the straight line through the two above.
    float multiplierCalculation() const;

private:
    void OnStart() override;
    void OnLateFrame() override;

    /// Moves the marker, and tells whether it should be seen.
    bool Follow();
    float Divisor() const;

    Ref<Image> _imageComponent;
    float currentDistance = 0;
    float _multiplie = 1;
    Frustum planes;
};
