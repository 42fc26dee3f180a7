/*
 * Works out the interact prompt by a chain of checks in which the first match wins. Things whose
 * tag has one fixed use come first, then doors, then what the held tool can do to a part. Only
 * after that do full hands block the prompt, and empty hands are left with eating or taking.
 */
#include "interface/interaction.h"

#include "assembly/detect_object.h"
#include "player/control_scheme.h"
#include "player/player_radar.h"

using namespace Constance::Layers;
using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

struct Use {
    std::string_view tag, term;
};

constexpr Use kUses[] = {
    {GHOSTDETAILTAG, "Install"},         {JACKGHOSTTAG, "Put in place"},         {JACKPLACETAG, "Put in place"},
    {CANISTERPLACETAG, "Put in place"},  {REFUELPISTOLPLACETAG, "Put in place"}, {WRENCHSOURSEGHOSTTAG, "Put back"},
    {WRENCHTOOLSCLIP, "Flip the latch"}, {UPBUTTONTAG, "Hold to raise"},         {DOWNBUTTONTAG, "Hold to lower"},
};

bool Holds(const PlayerRadar& player, std::string_view toolTag) {
    return player.TakenInstruments() && player.TakenInstruments()->tag == toolTag;
}

}  // namespace

Interaction InteractionOf(const PlayerRadar& player) {
    const Object* thing = player.DetectedThing();
    if (!thing) return {};
    const Key useKey = Actions::kUse.key;
    if (const Use* use = std::ranges::find(kUses, thing->tag, &Use::tag); use != std::end(kUses)) {
        return {use->term, useKey};
    }
    if (thing->layer == LayerNamed(DOORLAYER)) return {"Open or close", useKey};

    // A thing tagged DETAILTAG must carry a DetectObject, since its waiting flag is read even when
    // no wrench is held.
    const bool waitsForBolts = thing->tag == DETAILTAG && thing->Get<DetectObject>()->waiting;
    if (Holds(player, WRENCHTAG) && (waitsForBolts || thing->layer == LayerNamed(INSTALDETAILLAYER))) {
        return {"Work on the bolts", useKey};
    }
    if (Holds(player, SPRAYTAG) && thing->tag == DETAILTAG) return {"Paint", Actions::kPaint.key};
    // Comes after the tool checks, or a held wrench would count as full hands and never get to the
    // bolts.
    if (player.TakenDetail() || player.TakenInstruments() || player.TakenCargo()) return {"Hands are full"};
    return {thing->tag == FOODTAG ? "Eat or drink" : "Take", Actions::kTake.key};
}

bool AimsSprayAtCar(const PlayerRadar& player) {
    const Object* thing = player.DetectedThing();
    return thing && thing->layer == LayerNamed(INSTALDETAILLAYER) && Holds(player, SPRAYTAG);
}
