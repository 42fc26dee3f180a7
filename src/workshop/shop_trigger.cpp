/*
 * Shows the shop button when the player enters the trigger and hides it when the player leaves, if
 * there is an interface.
 */
#include "workshop/shop_trigger.h"

#include "interface/interface_system.h"
#include "platform/physics.h"
#include "services/constance.h"

void ShopTrigger::Offer(const Collider& other, bool show) {
    InterfaceSystem* display = InterfaceSystem::Instance();
    if (display && other.Owner().tag == Constance::Tags::PLAYERTAG) {
        display->ButtonControll(Constance::ButtonNames::SHOPBUTTON, show);
    }
}
