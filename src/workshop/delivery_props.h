#pragma once

#include "workshop/work.h"

/// Hands out things to deliver. Its trigger is the area in which the job is offered.
class DeliveryProps : public Work {
public:
    /// The items' templates, from the commonest to the rarest. They may be hidden.
    Ref<Object> itemBase, itemMidlle, itemFantasy, itemVeryFantasy;
    Ref<Object> spawnObjects;  ///< Where the first item appears; the rest follow every 0.5 m along +X.

    void StartWork() override;
    void EndWork() override {}

private:
    void OnOverlapBegan(Collider& other) override;
    void OnOverlapEnded(Collider& other) override;
    Object& DrawTemplate() const;
};
