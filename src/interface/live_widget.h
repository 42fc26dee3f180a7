#pragma once

#include <functional>

#include "platform/scene.h"

/// Keeps a widget in step with something that no rule writes to it: a speed, a hint, a badge.
class LiveWidget : public Component {
public:
    explicit LiveWidget(std::function<void()> update) : refresh(std::move(update)) {}

    /// Called every frame, once the rules have run.
    std::function<void()> refresh;

private:
    void OnLateFrame() override { refresh(); }
};
