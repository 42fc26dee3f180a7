#pragma once

#include "platform/ui/painter.h"

/// Paints every running canvas, from the bottom up.
void PaintWidgets(Painter& painter);
