/*
 * Turns pumping into height: JackUp and JackDown shift the status, and every frame maps it to a
 * stage that becomes the Y scale of the lifting member. TakedSettings separately switches bodies
 * and colliders between carrying and standing.
 */
#include "assembly/jack.h"

#include "assembly/detect_object.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "services/constance.h"

namespace {

constexpr float kTravelPerFrame = 0.01f;  ///< At `speed` 1.

}  // namespace

void Jack::JackUp() {
    // At `speed` 1 the full travel takes about a hundred frames. The last step may pass 1, which
    // OnFrame absorbs by clamping the stage.
    if (status < 1) status += speed * kTravelPerFrame;
}

void Jack::JackDown() {
    if (status > 0) status -= speed * kTravelPerFrame;
}

void Jack::TakedSettings(bool take) {
    // Must come before the loop below, which dereferences every entry.
    std::erase_if(allRigidbodys, [](const RigidBody* body) { return !body || body->IsDoomed(); });
    if (auto* marker = Owner().Get<DetectObject>(); marker && !take && !Owner().Get<RigidBody>()) {
        marker->AddRB();
        allRigidbodys.push_back(marker->rigidbodyObject);
    }
    for (RigidBody* body : allRigidbodys) body->kinematic = take;
    for (Collider* collider : allColliders) collider->SetTrigger(take);
}

void Jack::CheckUse() {
    using namespace Constance::AnimationNames;
    if (handelAnimated) handelAnimated->EnterState(use ? NEWHANDLEJACKACTIVE : NEWHANDLEJACKDEFAULT);
}

void Jack::SetStage() {
    const Vec3 scale = lift->LocalScale();
    if (scale.y != currentStage) lift->SetLocalScale({scale.x, currentStage, scale.z});
}

void Jack::OnFrame() {
    CheckUse();
    if (status <= minStatus) {
        currentStage = minStage;
    } else if (status >= maxStatus) {
        currentStage = maxStage;
    } else {
        // Reached only when `maxStatus` exceeds `minStatus`, so the divisor is never zero.
        currentStage = Blend(minStage, maxStage, (status - minStatus) / (maxStatus - minStatus));
    }
    SetStage();
}
