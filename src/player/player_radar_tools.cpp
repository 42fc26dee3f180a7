// Working the garage's equipment: lift, doors, jack, spray cans, the order button and the tool case.

#include "assembly/car_system.h"
#include "assembly/detail_data.h"
#include "assembly/ghost.h"
#include "assembly/jack.h"
#include "assembly/lift.h"
#include "assembly/spray.h"
#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "platform/physics.h"
#include "player/control_scheme.h"
#include "player/player_radar.h"
#include "workshop/car_door_interractable.h"
#include "workshop/shop_work.h"

using namespace Constance::Layers;
using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

/// Whether one more frame of the button would set the car, or the arms, down on the player's head.
bool LowersOnto(const Walker& player, const LiftButtons& button) {
    constexpr float kClearance = 0.02f;  ///< m
    if (button.buttonType != LiftButtons::ButtonType::DownButton) return false;
    // Looks just beyond the coming step: a step of 0.01 m is checked over 0.03 m, so the lift
    // stops before it touches the head.
    const Collider* above = player.Overhead(button.StepHeight() + kClearance);
    if (!above) return false;
    const CarSystem* car = CarSystem::Instance();
    // Any part of the car counts, since the collider overhead may belong to a child deep inside
    // it.
    if (car && above->Owner().IsWithin(car->Owner())) return true;
    for (const Object* support : button.lift->liftingSupports) {
        if (support && above->Owner().IsWithin(*support)) return true;
    }
    // Something else is overhead, such as a fixed ceiling. The lift does not bring that down, so
    // the button may work.
    return false;
}

}  // namespace

void PlayerRadar::PressButton() {
    if ((AimsAt(UPBUTTONTAG) || AimsAt(DOWNBUTTONTAG)) && Actions::kWorkLift.Triggered()) {
        // Like a real lift, it stops short of someone underneath.
        auto* button = detectedThing->Get<LiftButtons>();
        if (button && !LowersOnto(*characterController, *button)) button->PressButton();
    }
    // Independent of the lift buttons above, and reached even when the lift refused to move.
    if (AimsAtLayer(DOORLAYER) && Actions::kUse.Triggered()) {
        if (auto* door = detectedThing->Get<CarDoorInterractable>()) door->SwitchStatus();
    }
}

void PlayerRadar::UseJack() {
    Jack* aimed = Aimed<Jack>(JACKTAG);
    const auto pump = [&](const Action& action, void (Jack::*stroke)()) {
        if (aimed && action.Triggered()) {
            // Remembered because the aim may have left the jack by the time the button is
            // released.
            pumpedJack = aimed;
            aimed->use = true;
            (aimed->*stroke)();
        } else if (action.On(Edge::Released).Triggered()) {
            // Wherever the aim has drifted meanwhile, or the handle would go on working by itself.
            for (Jack* jack : {aimed, pumpedJack.Get()}) {
                // Press on jack A, drift to B and let go: both are cleared, and A stops as it
                // should. When the two are the same jack, the second pass changes nothing.
                if (jack) jack->use = false;
            }
        }
    };
    pump(Actions::kRaiseJack, &Jack::JackUp);
    pump(Actions::kLowerJack, &Jack::JackDown);
}

void PlayerRadar::RepaintDetail() {
    // Loose parts are known by their tag and mounted ones by their layer, so both can be painted.
    if (!Holds(SPRAYTAG) || !(AimsAt(DETAILTAG) || AimsAtLayer(INSTALDETAILLAYER))) return;
    auto* part = detectedThing->Get<DetailData>();
    if (part && Actions::kPaint.Triggered()) part->SetMaterial(takenInstrument->Get<Spray>()->colorID, true);
}

void PlayerRadar::UseShop() {
    if (Actions::kOrder.Triggered()) ShopWork::Instance()->UseShop(true);
}

void PlayerRadar::InteractCase() {
    auto* latch = Aimed<WrenchClip>(WRENCHTOOLSCLIP);
    if (latch && Actions::kUseCase.Triggered()) latch->SwitchStatus();
}

void PlayerRadar::PutWrench() {
    const auto* wrench = Holds(WRENCHTAG) ? takenInstrument->Get<WrenchSource>() : nullptr;
    auto* slot = Aimed<WrenchSource>(WRENCHSOURSEGHOSTTAG);
    // The last ghost gets its base material back on each call and is coloured again below if it
    // still fits. Otherwise the highlight would stay on a slot the aim has left.
    if (targetWrench) PaintGhost(*targetWrench, baseTargetMaterial);
    // The held wrench must match the slot by ID: wrench 12 goes into slot 12 and not into slot 13.
    if (!wrench || !slot || wrench->WrenchID != slot->WrenchID) return;

    targetWrench = detectedThing;
    PaintGhost(*targetWrench, targetMaterial);
    // The slot is asked only on a press, and the held wrench is destroyed only if the slot
    // accepts. The exchange empties the hand first, so it never points to a destroyed wrench.
    if (Actions::kUseCase.Triggered() && slot->PutWrench()) std::exchange(takenInstrument, nullptr)->Destroy();
}
