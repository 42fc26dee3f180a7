#pragma once

#include "platform/scene.h"

/// The shop's counter: walking up to it opens the menu at normal prices.
class TriggerShop : public Component {
private:
    void OnOverlapBegan(Collider& other) override;
};
