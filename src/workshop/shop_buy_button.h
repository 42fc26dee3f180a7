#pragma once

#include "platform/scene.h"

class Label;

/// A button of the shop's food tab.
class ShopBuyButton : public Component {
public:
    int indexDetailShop = 0;  ///< Into the shop's `foodItems`.
    Ref<Label> price;

    void IndexDetailShop(int value) { indexDetailShop = value; }
    void Buy();
};
