/*
 * Places the marker once per opening, scaling ground metres into map units: 2500 m become 770.
 */
#include "interface/ui_map_player.h"

#include "platform/ui/widget.h"

void UI_MapPlayer::OnRunningBegan() {
    if (!car) return;
    carUI->Get<Widget>()->place.position = Vec2(car->Position().x, car->Position().z) * kMapUnitsPerMetre;
}
