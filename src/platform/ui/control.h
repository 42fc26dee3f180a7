#pragma once

#include "platform/input/key.h"
#include "platform/scene.h"

/// A widget that answers the mouse, a finger or a key. A pointer belongs to the control it landed on until it lifts,
/// and a control takes one pointer at a time. Points are in canvas units.
class Control : public Component {
public:
    bool interactable = true;
    /// Presses the control, but only while it is shown and usable.
    Key key = Key::None;

    /// Running, interactable, and in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_.value; }

    /// Whether it and its children light up under the mouse, darken when pressed and pale when locked.
    virtual bool ShowsState() const { return true; }
    /// Takes a press at this canvas point although it lies outside its rectangle, as on a part hanging over its edge.
    virtual bool Reaches(Vec2 /*point*/) const { return false; }

protected:
    Rect Area() const;

    virtual void OnPress(Vec2 /*point*/) {}
    /// Every later frame until the release.
    virtual void OnDrag(Vec2 /*point*/) {}
    /// `completed`: let go on the control, not dragged off it or cut short by its being hidden or covered.
    virtual void OnRelease(bool /*completed*/) {}

    void OnRunningBegan() override;
    void OnDestroyed() override;

private:
    friend class WidgetRouter;

    Uncloned<bool> pressed_;
};

/// The control that a press at a point of the screen (in pixels) would land on, or none.
Control* ControlAt(Vec2 screenPoint);
