#pragma once

#include "platform/scene.h"

/// Makes every change to the player's balance, which lives in the preference store.
class MoneyManager : public Component {
public:
    static inline Ref<MoneyManager> Instance;
    static inline Event onChangeMoneyValue;

    static int Balance();

    /// Ignores an amount of 0 or less. The balance stops at the largest integer.
    void AddMoneyValue(int value);
    /// Ignores an amount of 0 or less, and one above the balance.
    void SubstractMoneyValue(int value);
    bool CanSubstractMoney(int value) const { return Balance() >= value; }

private:
    void OnCreated() override;
    void OnStart() override;
};
