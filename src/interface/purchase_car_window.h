#pragma once

#include "platform/scene.h"

class Label;

/// Sells a car for the game's money. Its object is the window.
class PurchaseCarWindow : public Component {
public:
    Ref<Label> moneyText;  ///< The price.
    Ref<Label> balance;
    Ref<Object> errorPanel;

    int currentIndex = 0;  ///< The car on offer.

    void SelectCarForPurchase(int index);
    void PurchaseCarForMoney();

private:
    void OnRunningEnded() override;
    Routine ShowError();
};
