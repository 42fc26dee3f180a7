#pragma once

#include "platform/scene.h"

class FollowingUIToObject;

/// Keeps a marker on the screen over its part until all the part's bolts are in.
class TargetUISystem : public Component {
public:
    Ref<Object> targetImagePrefab;  ///< The marker's template, with a FollowingUIToObject.
    Ref<Object> parentTargetImage;  ///< Markers are made below it.

    /// Does nothing for a part that has no bolts or is hidden.
    void ShowTargetImage();
    /// Does nothing while a bolt is still out.
    void HideTargetImage();
    /// None until it is first needed.
    FollowingUIToObject* Marker() const;

private:
    void OnRunningBegan() override { ShowTargetImage(); }
    void OnStart() override;
    void OnRunningEnded() override { PutMarkerAway(); }
    void OnDestroyed() override;

    bool HasBolts() const;
    void PutMarkerAway();

    /// A clone of the part gets a marker of its own.
    Uncloned<Ref<FollowingUIToObject>> currentTargetImage;
};
