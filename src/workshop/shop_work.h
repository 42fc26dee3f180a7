#pragma once

#include <string>

#include "platform/scene.h"

class Button;
class DataVersionDetail;
class FoodItem;
class ShopBuyButton;
class Spawner;
class TuningBuySlot;
class WidgetGroup;

/// The shop's menu, with a food tab and a tuning tab. Ordering from the garage costs double.
class ShopWork : public Component {
public:
    static inline Ref<ShopWork> _instance;
    static ShopWork* Instance() { return _instance; }
    /// Whether the scene has a shop whose menu is open.
    static bool IsOpen() { return _instance && _instance->IsUse; }

    Ref<Object> deliveryPlace;            ///< Where bought food appears.
    Refs<FoodItem> foodItems;             ///< Templates; they may be hidden.
    Refs<ShopBuyButton> buttonsFoodShop;  ///< One for each food item, in the same order.
    Ref<WidgetGroup> shopMenu;
    Ref<Object> foodShop, tuningShop;
    Ref<Object> tuningSlotsContent, tuningSlotsPrefab;
    Ref<Button> foodStateButton;
    Ref<Spawner> spawner;
    Ref<DataVersionDetail> dataVersion;

    Refs<TuningBuySlot> buttonsTuningShop;  ///< The variants on offer.
    bool IsUse = false;                     ///< The menu is open.
    bool state = false;                     ///< On the tuning tab.
    bool onlineShop = false;                ///< It was opened to order.

    void UseShop(bool onlineShops);
    void CloseShop();
    void ActivateShopMenu(bool activate);
    void SwitchState(bool forciblyState);
    void SwitchShop();
    void GenerateSlots();

    int GetPrice(int id) const;
    /// Buys the food item of that index.
    void BuyDetail(int id);
    void BuyTuning(TuningBuySlot& tuningBuySlot);

    /// What something costs in the shop, or when it is `ordered`.
    static int Charge(int price, bool ordered) { return ordered ? price * 2 : price; }
    static std::string PriceText(int price, bool ordered) { return fmt::format("{} $", Charge(price, ordered)); }

private:
    void OnCreated() override;
};
