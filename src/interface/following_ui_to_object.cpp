#include "interface/following_ui_to_object.h"

#include "platform/physics.h"
#include "platform/ui.h"

void FollowingUIToObject::OnStart() { _imageComponent = Owner().Get<Image>(); }

// Late, so that the marker does not trail a turning camera by a frame.
void FollowingUIToObject::OnLateFrame() {
    const bool seen = Follow();
    if (!_imageComponent) return;
    Colour& colour = _imageComponent->colour;
    if (!seen) {
        if (colour.a != 0) colour = _offColor;
        return;
    }
    if (colour.a == 0) colour = _onColor;
    _multiplie = Divisor();
    Owner().Get<Widget>()->place.size = targetImageMaxSize / _multiplie;
}

bool FollowingUIToObject::Follow() {
    const Camera* camera = MainCamera();
    const Collider* collider = targetObject ? targetObject->Get<Collider>() : nullptr;
    if (!camera || !collider) return false;

    planes = camera->ViewFrustum();
    const Vec3 point = camera->ToScreen(targetObject->Position());
    currentDistance = glm::distance(camera->Owner().Position(), targetObject->Position());
    // A long part can reach into the view from behind the camera, where its origin has no place on the screen.
    if (point.z <= 0) return false;
    Owner().Get<Widget>()->MoveToScreenPoint(point);
    return currentDistance <= visualDistance && planes.Touches(collider->WorldBounds());
}

float FollowingUIToObject::Divisor() const {
    if (currentDistance <= maxSizeDistance) return minSizeMultiplier;
    return currentDistance == visualDistance ? maxSizeMultiplier : multiplierCalculation();
}

float FollowingUIToObject::multiplierCalculation() const {
    const float share = (currentDistance - maxSizeDistance) / (visualDistance - maxSizeDistance);
    return minSizeMultiplier + share * (maxSizeMultiplier - minSizeMultiplier);
}
