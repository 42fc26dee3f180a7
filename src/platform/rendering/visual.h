#pragma once

#include <vector>

#include "platform/scene.h"

/// The running components of one kind, in the order they were enabled.
template <class T>
class Roll : public System {
public:
    Refs<T> members;
};

/// A component that is on its kind's Roll while it runs, so that drawing never has to search the scene.
template <class T>
class Visual : public Component {
public:
    static const Refs<T>& Running() { return The<Roll<T>>().members; }

    void OnRunningBegan() override { The<Roll<T>>().members.emplace_back(static_cast<T&>(*this)); }
    void OnRunningEnded() override { RemoveFirst(The<Roll<T>>().members, static_cast<T*>(this)); }
};
