/*
 * Buys the button's food item, if the scene has a shop.
 */
#include "workshop/shop_buy_button.h"

#include "workshop/shop_work.h"

void ShopBuyButton::Buy() {
    if (ShopWork* shop = ShopWork::Instance()) shop->BuyDetail(indexDetailShop);
}
