#pragma once

#include <variant>
#include <vector>

#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

/// Hands the mouse, fingers and keys to the controls they are meant for. Points are in canvas units.
class WidgetRouter : public System {
public:
    struct Hit {
        Object* object = nullptr;    ///< What stops a pointer there.
        Control* control = nullptr;  ///< Its control, usable or not.
    };

    WidgetRouter() : input_(The<Input>()) {}

    void Enrol(Canvas& canvas);
    void Enrol(Control& control);

    /// The running ones, from the bottom up.
    std::vector<Canvas*> Canvases() const;
    Hit HitAt(Vec2 point) const;
    /// The control under the free mouse, or none.
    Control* Hovered() const;

private:
    /// A key or mouse button, or a finger's number.
    using Source = std::variant<Key, int>;
    struct Grip {
        Source source;
        Ref<Control> control;
        Vec2 start;
    };

    void RouteInput() override;
    void RouteMouse();
    void RouteFingers();
    void RouteKeys();

    bool MouseIsFree() const { return !input_.mouseIsFinger && !input_.WantsMouseCaptured(); }
    Vec2 Mouse() const { return input_.MousePosition() / CanvasScale(); }
    /// Those that no modal canvas covers, from the top down.
    std::vector<Canvas*> OpenCanvases() const;
    bool CanTakeInput(const Control& control) const;
    Control* ControlWithKey(Key key) const;

    void Press(Source source, Control* control, Vec2 point);
    void Drag(Source source, Vec2 point);
    void Lift(Source source, Vec2 point);
    void Release(Source source, bool completed);
    const Grip* GripOf(Source source) const;

    Input& input_;
    Refs<Canvas> canvases_;
    Refs<Control> controls_;  ///< In the order they were last enabled.
    std::vector<Grip> grips_;
};
