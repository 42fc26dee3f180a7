#pragma once

#include "platform/scene.h"

class Animator;
class Collider;
class RigidBody;

/// The portable jack. It raises the car by growing its lifting member.
class Jack : public Component {
public:
    Ref<Object> lift;  ///< The lifting member; its Y scale is the stage.
    Ref<Animator> handelAnimated;
    float status = 0;  ///< From 0 (down) to 1 (up).
    float speed = 1;   ///< Hundredths of the travel per frame of pumping.
    float minStage = 0.2f, maxStage = 2;
    float currentStage = 0;
    Refs<RigidBody> allRigidbodys;
    Refs<Collider> allColliders;
    float minStatus = 0, maxStatus = 1;
    bool instal = true;  ///< Standing in place, rather than carried or dropped.
    bool use = false;    ///< Being pumped.

    /// One frame of pumping.
    void JackUp();
    void JackDown();
    /// Makes it fit for carrying (true) or for standing (false). A jack that has lost its rigid body on the ground
    /// gets a new one when it is put down.
    void TakedSettings(bool take);
    void CheckUse();
    void SetStage();

private:
    void OnFrame() override;
};

/// A place where the jack can be put.
class JackPosition : public Component {
public:
    int ID = 0;
    Ref<Object> Transform;  ///< Its own object, once it has started.

private:
    void OnStart() override { Transform = Owner(); }
};
