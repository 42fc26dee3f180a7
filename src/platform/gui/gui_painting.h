#pragma once

#include "platform/ui/painter.h"

/// Paints what the immediate-mode GUI showed in its last paint pass.
void PaintGui(Painter& painter);
