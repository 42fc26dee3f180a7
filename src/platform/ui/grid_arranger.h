#pragma once

#include "platform/scene.h"

/// Lays out the children of its widget in centred rows of equal cells, from the top, and makes the widget as tall as
/// they are. Children that are switched off or of opacity 0 leave no gap.
class GridArranger : public Component {
public:
    GridArranger(Vec2 cellSize, Vec2 gapSize) : cell(cellSize), gap(gapSize) {}

    Vec2 cell, gap;  ///< Canvas units.

private:
    void OnLateFrame() override;
};
