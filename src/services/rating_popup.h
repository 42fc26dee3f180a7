#pragma once

#include "platform/scene.h"

/// Asks the player for one to five stars. It lasts the whole run.
class RatingPopup : public Component {
public:
    static inline Ref<RatingPopup> Instance;

    Ref<Object> window;
    Refs<Object> litStars;   ///< In order; as many are shown as were chosen.
    Ref<Object> sendButton;  ///< Shown once there is something to send.

    /// Does nothing once a rating has been sent.
    void Show();
    void Choose(int stars);
    void Send();
    void Close() { window->SetSwitchedOn(false); }

private:
    void OnCreated() override;

    int stars_ = 0;
    bool sent_ = false;
};
