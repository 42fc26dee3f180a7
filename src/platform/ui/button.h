#pragma once

#include <functional>

#include "platform/ui/control.h"

class Button : public Control {
public:
    explicit Button(std::function<void()> handler = {}) : onClick(std::move(handler)) {}

    std::function<void()> onClick;
    /// For a tab: active while this is the selected one among its siblings. A click selects it.
    Ref<Object> selectedMark;

    void Select();

private:
    void OnRelease(bool completed) override;
};
