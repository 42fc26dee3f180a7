#include "scenes/displays/pieces.h"
#include "workshop/garage_door.h"

using namespace Theme;

// It lies over both displays, so that the door also opens from the driver's seat.
void BuildDoorPrompt(DisplayWork& work) {
    const Ref<GarageDoor> door = work.garageDoor;
    const Anchoring place = CentredOn(Anchor::kCentre, {0, 130}, {340, work.ByScheme(78.f, 60.f)});
    Button& button = TextButton(
        work.common, place, "Open the garage door", [door] { door->OpenDoor(); }, Tone::Primary, Icon::Garage);
    if (!work.touch) GiveKey(button, Actions::kOpenGarageDoor);
    button.Owner().SetSwitchedOn(false);
    door->MessageUI = button.Owner();
}
