#pragma once

#include <string>

#include "platform/rendering.h"
#include "platform/scene.h"

class DetailData;
class RigidBody;

/// Marks a thing that the player can aim at. It also lays dropped things to rest: shortly after landing they lose
/// their rigid body.
class DetectObject : public Component {
public:
    std::string NameObject;  ///< Shown while it is aimed at.
    bool instal = false;     ///< An own copy that is shown on its sub-assembly.
    bool waiting = false;    ///< The same, while it waits for its bolts.
    bool specialRot = false;
    Vec3 specialRotation = kZero;  ///< In the hand, in degrees, when `specialRot` is set.
    bool specialPos = false;
    Vec3 specialPosition = kZero;  ///< In the hand, when `specialPos` is set.
    float delayTime = 1.5f;        ///< Seconds from landing to resting.
    Ref<RigidBody> rigidbodyObject;
    // A place where a tool can be put
    Refs<MeshView> meshRenders;
    MaterialPtr ghostMaterialDefault;
    MaterialPtr ghostMaterialAiming;

    /// The marker of that part's object; one with the part's name is added when it has none.
    static DetectObject& Of(const DetailData& part);

    void SetRBObject(RigidBody* value);
    /// Paints a place as idle (true) or as aimed at (false).
    void SwitchMaterial(bool gmDefault);
    /// Gives the object a new rigid body.
    void AddRB();
    /// Waits `delayTime`, and destroys whatever rigid body the object then has.
    Routine OffRB();

private:
    void OnCreated() override;
    void OnCollisionBegan(Collider& other) override;
};
