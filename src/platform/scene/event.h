#pragma once

#include <functional>
#include <vector>

#include "platform/scene/ref.h"

class Component;

/// Tells components that something happened. A listener that is gone is forgotten, so an event may be static.
class Event {
public:
    /// Replaces any handler that `listener` had here.
    void Subscribe(Component& listener, std::function<void()> handler);
    void Unsubscribe(const Component& listener);
    /// Calls the handlers at once, in the order they subscribed.
    void Raise() const;

private:
    struct Subscription {
        Ref<Component> listener;
        std::function<void()> handler;
    };
    std::vector<Subscription> subscriptions_;
};
