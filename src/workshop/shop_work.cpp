/*
 * Runs the shop's menu and its sales. UseShop notes whether this is an order, writes the food
 * prices and opens the menu on the food tab. Both kinds of purchase work out the charge, check the
 * balance, take the money and then bring out the goods.
 */
#include "workshop/shop_work.h"

#include "assembly/assembly_car_order.h"
#include "assembly/data_version_detail.h"
#include "platform/ui.h"
#include "player/food_item.h"
#include "services/money_manager.h"
#include "services/save_system.h"
#include "workshop/shop_buy_button.h"
#include "workshop/spawner.h"
#include "workshop/tuning_buy_slot.h"

namespace {

// False without a manager, so a buyer that passes this test may use Instance directly.
bool CanPay(int price) { return MoneyManager::Instance && MoneyManager::Balance() >= price; }

}  // namespace

void ShopWork::OnCreated() {
    ClaimInstance(_instance, *this);
    CloseShop();
}

void ShopWork::UseShop(bool onlineShops) {
    // Must be set before the prices are written: a price of 120 shows as 240 when ordered.
    onlineShop = onlineShops;
    IsUse = true;
    for (int i = 0; i < std::ssize(buttonsFoodShop); ++i) {
        buttonsFoodShop[i]->price->text = PriceText(GetPrice(i), onlineShop);
    }
    ActivateShopMenu(true);
}

void ShopWork::CloseShop() {
    IsUse = false;
    ActivateShopMenu(false);
}

void ShopWork::ActivateShopMenu(bool activate) {
    if (!shopMenu) return;
    shopMenu->SetShown(activate);
    // Opening and closing both go back to the food tab.
    SwitchState(false);
    foodStateButton->Select();
}

void ShopWork::SwitchState(bool forciblyState) {
    state = forciblyState;
    SwitchShop();
}

void ShopWork::SwitchShop() {
    foodShop->SetSwitchedOn(!state);
    tuningShop->SetSwitchedOn(state);
    if (!state) return;
    GenerateSlots();
    // The slots are kept between visits but `onlineShop` may change, so their prices are written
    // anew.
    for (TuningBuySlot* slot : buttonsTuningShop) slot->SetTextPrice(onlineShop);
}

void ShopWork::GenerateSlots() {
    if (buttonsTuningShop.empty()) {
        buttonsTuningShop = dataVersion->SetTuningBuySlots(*tuningSlotsContent, *tuningSlotsPrefab);
    }
}

// `at` throws on a bad index, which also guards the plain indexing later in BuyDetail.
int ShopWork::GetPrice(int id) const { return foodItems.at(id)->price; }

void ShopWork::BuyDetail(int id) {
    const int price = Charge(GetPrice(id), onlineShop);
    if (!CanPay(price)) return;
    MoneyManager::Instance->SubstractMoneyValue(price);
    foodItems[id]->Owner().Clone(nullptr, deliveryPlace->Position(), kNoRotation).SetSwitchedOn(true);
}

void ShopWork::BuyTuning(TuningBuySlot& tuningBuySlot) {
    const int price = Charge(tuningBuySlot.price, onlineShop);
    // A slot that has been bought lasts until the end of the frame.
    if (!CanPay(price) || tuningBuySlot.Owner().IsDoomed()) return;
    // This only asks for a save a moment later, so the steps below are done before it is written.
    SaveSystem::SaveGame(false);
    MoneyManager::Instance->SubstractMoneyValue(price);
    spawner->Spawn(tuningBuySlot.indexDetail, tuningBuySlot.versionDetail, &AssemblyCarOrder::Instance()->Owner());
    RemoveFirst(buttonsTuningShop, &tuningBuySlot);
    tuningBuySlot.Owner().Destroy();
}
