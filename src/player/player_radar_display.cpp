// Keeps the name label and the context buttons in step with what the player aims at and holds.

#include <array>

#include "assembly/car_system.h"
#include "assembly/detect_object.h"
#include "assembly/jack.h"
#include "assembly/wrench_tools.h"
#include "interface/interface_system.h"
#include "player/player_look.h"
#include "player/player_radar.h"
#include "services/constance.h"
#include "workshop/canister_place.h"
#include "workshop/pistol_place.h"

using namespace Constance::ButtonNames;
using namespace Constance::ButtonNames::InteractButtonSpritesName;
using namespace Constance::Layers;
using namespace Constance::Tags;
using namespace Constance::Tags::Instruments;

namespace {

// Chooses the label, icon and buttons on screen from the thing aimed at, what the hands hold and
// whether the car is near. InterfaceControll is the entry: in the look's normal or trailer mode it
// runs OfferAimedThing and then OfferActions, otherwise it clears the label and leaves the
// move-away button. OfferAimedThing sends things on the installed-part and door layers to
// OfferMountedPart and asks IconFor about the rest. The order counts, since OfferActions may
// withdraw the remove button that the aimed part has just switched on.
constexpr std::string_view kSeatTag = "Seat";
constexpr std::array kPlaceTags{GHOSTDETAILTAG, JACKGHOSTTAG, JACKPLACETAG, WRENCHTOOLSCLIP, WRENCHSOURSEGHOSTTAG};
constexpr std::array kTakeableTags{WRENCHTAG,    TRAILERTAG,  DETAILTAG,      SPRAYTAG, CARGOTAG,
                                   WRENCHSOURCE, CANISTERTAG, WRENCHTOOLSTAG, FOODTAG};

InterfaceSystem& Display() { return *InterfaceSystem::Instance(); }

void Hide(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) Display().ButtonControll(button, false);
}

/// The icon for something that is not on the car; empty when it has none of its own.
std::string_view IconFor(const Object& thing) {
    if (std::ranges::count(kPlaceTags, thing.tag) > 0) return INSTALSPRITE;
    if (std::ranges::count(kTakeableTags, thing.tag) > 0) return TAKESPRITE;
    // The tag has to match as well as the component. A place in the station gets the install icon;
    // one in a car or a canister gets the refuel icon.
    if (const auto* place = thing.Get<PistolPlace>(); place && thing.tag == REFUELPISTOLPLACETAG) {
        return place->placeType == PistolPlace::PistolPlaceType::InStation ? INSTALSPRITE : REFUELSPRITE;
    }
    if (const auto* place = thing.Get<CanisterPlace>(); place && thing.tag == CANISTERPLACETAG) {
        return place->placeType == CanisterPlace::PlaceType::Refuel ? CANISTERREFUEL : INSTALSPRITE;
    }
    return {};
}

}  // namespace

void PlayerRadar::InterfaceControll() {
    if (playerLook->normal || playerLook->trailer) {
        OfferAimedThing();
        OfferActions();
        return;
    }
    Display().SetText("");
    Hide({JACKLOWERBUTTON, INTERACTBUTTON, DROPBUTTON, SITBUTTON, GETCARBUTTON, JOINTRAILBUTTON, JUMPBUTTON});
    Display().ButtonControll(MOVEAWAYBUTTON, true);
}

void PlayerRadar::OfferAimedThing() {
    if (!detectedThing) {
        Display().SetText("");
        Hide({JACKLOWERBUTTON, INTERACTBUTTON, REMOVEDETAILBUTTON});
        return;
    }
    // Read without a test, so whatever can be detected must carry a DetectObject.
    Display().SetText(detectedThing->Get<DetectObject>()->NameObject);
    // Tested before the layers, so a jack is offered as something to take whichever layer it is
    // on.
    if (const auto* jack = Aimed<Jack>(JACKTAG)) {
        if (jack->instal) Display().ButtonControll(JACKLOWERBUTTON, true);
        Display().SwitchInteractButtonSprite(TAKESPRITE);
        Display().ButtonControll(INTERACTBUTTON, true);
    } else if (AimsAtLayer(INSTALDETAILLAYER) || AimsAtLayer(DOORLAYER)) {
        OfferMountedPart();
    } else {
        const auto* toolCase = Aimed<WrenchTools>(WRENCHTOOLSTAG);
        Display().SwitchInteractButtonSprite(IconFor(*detectedThing));
        // With no case aimed at, the first half is already true. Only an open case hides the
        // button, in line with TakeAimedThing, which does not lift one.
        Display().ButtonControll(INTERACTBUTTON, !toolCase || !toolCase->open);
        Display().ButtonControll(REMOVEDETAILBUTTON, false);
    }
}

void PlayerRadar::OfferMountedPart() {
    const CarSystem& car = *CarSystem::Instance();
    const auto* part = detectedThing->Get<DetailData>();
    const bool bolted = part && part->bolt;
    // A bolted part that CheckInstal confirms stays on, and CheckResolutionRemove is then not even
    // asked. An unbolted part skips CheckInstal and depends on CheckResolutionRemove alone.
    const bool comesOff = part && !(bolted && car.CheckInstal(part->ID)) && car.CheckResolutionRemove(*part);
    Display().ButtonControll(REMOVEDETAILBUTTON, comesOff);

    const bool swings = AimsAtLayer(DOORLAYER);
    const bool screws = Holds(WRENCHTAG) && bolted;
    // A door wins over a bolt: a bolted door aimed at with a wrench in hand shows the open icon.
    if (swings || screws) Display().SwitchInteractButtonSprite(swings ? OPENDOORSPRITE : UNWRANCHSPRITE);
    Display().ButtonControll(INTERACTBUTTON, swings || screws);
}

void PlayerRadar::OfferActions() {
    // The pistol is left out because DropTool has no branch that lets go of it.
    Display().ButtonControll(DROPBUTTON, !HandsAreEmpty() && !Holds(REFUELPISTOLTAG));
    // Taking a part off needs empty hands, so this overrides what OfferMountedPart decided.
    if (!HandsAreEmpty()) Display().ButtonControll(REMOVEDETAILBUTTON, false);
    Display().ButtonControll(GETCARBUTTON, nearCar && AimsAt(kSeatTag));
    Display().ButtonControll(MOVEAWAYBUTTON, false);
    Display().ButtonControll(SITBUTTON, true);
    Display().ButtonControll(JUMPBUTTON, true);
    Display().ButtonControll(JOINTRAILBUTTON, nearCar && Holds(TRAILERTAG));
    Display().ButtonControll(PUTCARGOBUTTON, takenCargo && AimsAt(TRAILERTAG));
}
