/*
 * Reacts only to an object tagged as the player, and does nothing while there is no ShopWork.
 */
#include "workshop/trigger_shop.h"

#include "platform/physics.h"
#include "services/constance.h"
#include "workshop/shop_work.h"

void TriggerShop::OnOverlapBegan(Collider& other) {
    ShopWork* shop = ShopWork::Instance();
    if (shop && other.Owner().tag == Constance::Tags::PLAYERTAG) shop->UseShop(false);
}
