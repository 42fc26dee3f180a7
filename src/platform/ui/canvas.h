#pragma once

#include <string>

#include "platform/scene.h"

/// Widgets are measured in canvas units, which scale so that the screen is at least this large.
inline constexpr Vec2 kCanvasSize{1280, 720};

/// Pixels to a canvas unit.
float CanvasScale();
/// The screen in canvas units.
Rect WholeCanvas();

/// Shows the widgets below its object, over the whole screen.
class Canvas : public Component {
public:
    int order = 0;  ///< A higher one lies on top.
    /// While it is active, neither the game nor a lower canvas gets any input, and the mouse is free.
    bool modal = false;

private:
    void OnRunningBegan() override;
};

Canvas& NewCanvas(std::string name, int order = 0, Object* parent = nullptr);
