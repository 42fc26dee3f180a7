/*
 * Checks what the shop charges, what it spawns and what reaches the save. The fixture wires a
 * ShopWork by hand with one food and a slot template, and the tests buy through the same buttons a
 * player would press. Results are read from the balance, the objects in the world and the save
 * file.
 */
#include "platform/ui.h"
#include "player/food_item.h"
#include "services/save_system.h"
#include "workshop/shop_buy_button.h"
#include "workshop/shop_work.h"
#include "workshop/trigger_shop.h"
#include "workshop/tuning_buy_slot.h"
#include "workshop/workshop_test.h"

namespace {

class Shop : public WorkshopTest {
protected:
    Shop() {
        Object& templates = NewObject("templates");
        // Templates under a parent that is switched off don't count as goods in the world, so the
        // search for food finds purchases only.
        templates.SetSwitchedOn(false);
        shop.foodItems = {NewObject("bread", &templates).Add<FoodItem>()};
        shop.foodItems[0]->price = 15;
        shop.tuningSlotsPrefab = NewObject("slot", &templates);
        shop.tuningSlotsPrefab->Add<TuningBuySlot>().priceText = shop.tuningSlotsPrefab->Add<Label>();
        shop.buttonsFoodShop = {bread};
        bread.price = New<Label>();
        shop.shopMenu = New<WidgetGroup>();
        shop.foodStateButton = New<Button>();
        shop.foodShop = NewObject("food");
        shop.tuningShop = shop.tuningSlotsContent = NewObject("tuning");
        shop.deliveryPlace = NewObject("counter");
        shop.spawner = car->spawner;
        shop.dataVersion = car->catalogue;
    }

    ShopWork& shop = New<ShopWork>();
    ShopBuyButton& bread = New<ShopBuyButton>();
    MoneyManager& money = *MoneyManager::Instance;
};

TEST_F(Shop, OrderingCostsDoubleAndWalkingInReturnsToFoodAtNormalPrices) {
    money.AddMoneyValue(45);
    shop.UseShop(true);
    EXPECT_EQ(bread.price->text, "30 $");
    bread.Buy();
    // The first loaf took 30 of the 45, and the 15 left can't pay for another.
    bread.Buy();
    EXPECT_EQ(MoneyManager::Balance(), 15);
    // Leaves the food page, so that walking in has something to switch back.
    shop.SwitchState(true);

    NewArea(kHere).Add<TriggerShop>();
    Object& player = NewBox(kAway);
    player.tag = "Player";
    Carry(player, kHere);
    EXPECT_TRUE(shop.foodShop->IsActive());
    EXPECT_EQ(bread.price->text, "15 $");
    bread.Buy();
    EXPECT_EQ(MoneyManager::Balance(), 0);
    EXPECT_EQ(world->FindAll<FoodItem>().size(), 2u);
}

TEST_F(Shop, BoughtVariantIsSpawnedAndSavedAndTooLittleMoneyChangesNothing) {
    shop.UseShop(true);
    shop.SwitchState(true);
    const Ref<TuningBuySlot> slot = shop.buttonsTuningShop.at(0);
    EXPECT_EQ(slot->priceText->text, "200 $");
    money.AddMoneyValue(199);
    slot->Buy();
    // Longer than the delay of a save, so one asked for by mistake would have been written by now.
    RunSeconds(0.4f);
    EXPECT_FALSE(car->Loose(kWheel, 1) || SaveSystem::CheckSaveData("Small"));

    money.AddMoneyValue(301);
    slot->Buy();
    // The balance of 300 would cover a second purchase, so what stops it is that the slot has been
    // sold. The slot itself is gone once frames have run.
    slot->Buy();
    RunSeconds(0.4f);
    EXPECT_FALSE(slot);
    EXPECT_EQ(MoneyManager::Balance(), 300);
    EXPECT_THAT(SaveSystem::LoadSaveData().value().interactDetail,
                testing::Contains(DetailSaveData{kWheel, 1}).Times(1));
}

TEST_F(Shop, SpawnGridAdvancesEvenForUnknownVariants) {
    Spawner& spawner = *car->spawner;
    const Vec3 origin = spawner.Owner().Position();
    // None of these variants exists, but each uses up a place: the eighth call then lands 3.5
    // along x and z, and the ninth is back at the origin, one higher. If they were skipped,
    // variant 1 would take the first place.
    for (int i = 0; i < 7; ++i) spawner.Spawn(kWheel, 9, nullptr);
    spawner.Spawn(kWheel, 1, nullptr);
    spawner.Spawn(kWheel, 2, nullptr);
    EXPECT_THAT(car->Loose(kWheel, 1)->Owner().Position(), IsNear(origin + Vec3(3.5f, 0, 3.5f)));
    EXPECT_THAT(car->Loose(kWheel, 2)->Owner().Position(), IsNear(origin + kUp));
}

}  // namespace
