#include "interface/purchase_car_window.h"

#include "interface/garage_menu.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "services/analytics_manager.h"
#include "services/money_manager.h"
#include "services/preference_keys.h"

namespace {

constexpr float kErrorSeconds = 1.5f;

}  // namespace

void PurchaseCarWindow::SelectCarForPurchase(int index) {
    currentIndex = index;
    moneyText->text = std::to_string(GarageMenu::Instance()->cars.at(index).price);
    balance->text = std::to_string(MoneyManager::Balance());
}

void PurchaseCarWindow::PurchaseCarForMoney() {
    GarageMenu& menu = *GarageMenu::Instance();
    const int price = menu.cars.at(currentIndex).price;
    if (MoneyManager::Balance() < price) return Run(ShowError());

    // Stored before the charge is flushed, so that both reach the disk in one write.
    The<Preferences>().StoreBool(PreferenceKeys::PurchasedCar(currentIndex), true);
    MoneyManager::Instance->SubstractMoneyValue(price);
    The<Preferences>().Flush();

    Owner().SetSwitchedOn(false);
    menu.buttonsForPurchaseCar.at(currentIndex - 1)->SetSwitchedOn(false);
    menu.SwitchCar(currentIndex);
    AnalyticsManager::Instance->ReportEvent(fmt::format("PurchasedCarForMoney_{}", currentIndex));
}

// Closing the window ends the routine that would have hidden the panel.
void PurchaseCarWindow::OnRunningEnded() { errorPanel->SetSwitchedOn(false); }

Routine PurchaseCarWindow::ShowError() {
    errorPanel->SetSwitchedOn(true);
    co_await Seconds(kErrorSeconds);
    errorPanel->SetSwitchedOn(false);
}
