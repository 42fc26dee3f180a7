/*
 * Keeps one tuning offer and shows it; Buy hands the whole slot to ShopWork.
 */
#include "workshop/tuning_buy_slot.h"

#include "platform/ui.h"
#include "workshop/shop_work.h"

void TuningBuySlot::SetData(int id, int ver, int _price, TexturePtr sprite, const std::string& info) {
    indexDetail = id;
    versionDetail = ver;
    price = _price;
    if (icon) icon->sprite = std::move(sprite);
    if (InfoText) InfoText->text = info;
}

// Formats the stored price, so SetData has to come first; before it the price is 0.
void TuningBuySlot::SetTextPrice(bool x3) { priceText->text = ShopWork::PriceText(price, x3); }

void TuningBuySlot::Buy() {
    if (ShopWork* shop = ShopWork::Instance()) shop->BuyTuning(*this);
}
