#pragma once

#include "platform/scene.h"

class Collider;

/// A can of paint.
class Spray : public Component {
public:
    Refs<Collider> sprayColliders;  ///< Collected when it is created.
    int colorID = 0;                ///< See PaintSystem.

    int ColorID() const { return colorID; }
    /// Makes the can solid, or a trigger while it is held.
    void EnableCollider(bool value);

private:
    void OnCreated() override;
};
