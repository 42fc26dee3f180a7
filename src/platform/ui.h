#pragma once

// Widgets: objects below a Canvas, each with a Widget for its rectangle and components for its looks and behaviour.
// Parents are drawn before their children and earlier children before later ones; a pointer meets them in reverse.
// Handlers should capture Refs only, so that a clone's handlers act on the clone.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_arranger.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/screen_button.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/stick.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_group.h"
