#include "services/money_manager.h"

#include <limits>

#include "platform/preferences.h"
#include "services/preference_keys.h"

namespace {

constexpr std::chrono::minutes kSaleLength{180};

void SetBalance(int balance) {
    The<Preferences>().StoreInt(PreferenceKeys::kMoney, balance);
    The<Preferences>().Flush();
    MoneyManager::onChangeMoneyValue.Raise();
}

}  // namespace

// The game never takes the balance below 0, and lets it grow as far as an int goes, since an addition stops there; so
// only a negative balance is beyond its reach.
int MoneyManager::Balance() { return std::max(The<Preferences>().Int(PreferenceKeys::kMoney), 0); }

void MoneyManager::AddMoneyValue(int value) {
    if (value > 0) SetBalance(std::min(Balance(), std::numeric_limits<int>::max() - value) + value);
}

void MoneyManager::SubstractMoneyValue(int value) {
    if (value > 0 && CanSubstractMoney(value)) SetBalance(Balance() - value);
}

void MoneyManager::OnCreated() {
    Owner().KeepAcrossScenes();
    if (!Instance) Instance = this;
}

void MoneyManager::OnStart() {
    auto& preferences = The<Preferences>();
    if (!preferences.HasNumber(PreferenceKeys::kMoney)) preferences.StoreInt(PreferenceKeys::kMoney, 0);
    if (!preferences.Has<std::string>(PreferenceKeys::kSaleEnd)) {
        preferences.StoreText(PreferenceKeys::kSaleEnd, ToLocalText(CalendarNow() + kSaleLength));
    }
    preferences.Flush();
}
