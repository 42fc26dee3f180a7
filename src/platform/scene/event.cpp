/*
 * Keeps at most one handler for each listener; subscribing again moves the listener to the end of
 * the order.
 */
#include "platform/scene/event.h"

#include "platform/scene/component.h"

void Event::Subscribe(Component& listener, std::function<void()> handler) {
    Unsubscribe(listener);
    subscriptions_.push_back({listener, std::move(handler)});
}

void Event::Unsubscribe(const Component& listener) {
    std::erase_if(subscriptions_,
                  [&](const Subscription& each) { return !each.listener || each.listener.Get() == &listener; });
}

void Event::Raise() const {
    // A handler may subscribe or unsubscribe.
    for (const Subscription& each : std::vector(subscriptions_)) {
        // The loop runs over a copy, so a listener that unsubscribes meanwhile is still called.
        if (each.listener) each.handler();
    }
}
