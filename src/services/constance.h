/*
 * Holds the strings that tie the code to the scenes: tags, layers, buttons, icons and animation
 * states, each group in its own namespace. The names are compile-time constants shared by the
 * files that include them. The layers also need numbers, which kLayersNamed hands to the platform
 * during static initialisation, so including this header has an effect at start-up.
 */
#pragma once

#include <string_view>

#include "platform/scene.h"

/// The names by which the rules recognise what the scenes hold. Both sides must spell them alike, slips included.
namespace Constance {

namespace Tags {
inline constexpr std::string_view PLAYERTAG = "Player";
inline constexpr std::string_view UPBUTTONTAG = "UpButton";
inline constexpr std::string_view DOWNBUTTONTAG = "DownButton";
inline constexpr std::string_view DETAILTAG = "Detail";
inline constexpr std::string_view GHOSTDETAILTAG = "GhostDetail";
// The same text also names a layer below. Tag and layer are separate settings of an object, so
// changing one string leaves the other as it was.
inline constexpr std::string_view INSTALDETAILTAG = "InstalDetail";
inline constexpr std::string_view CARGOTAG = "Cargo";
inline constexpr std::string_view SPRAYTAG = "Spray";
// The value is "Graund", so an object tagged "Ground" does not match it.
inline constexpr std::string_view GROUNDTAG = "Graund";
inline constexpr std::string_view FOODTAG = "Food";

namespace Instruments {
inline constexpr std::string_view JACKTAG = "Jack";
// "Ghost" comes first here and in GHOSTDETAILTAG but last in "WrenchSourceGhost", so a ghost's tag
// cannot be built from the tool's tag by one rule.
inline constexpr std::string_view JACKGHOSTTAG = "GhostJack";
inline constexpr std::string_view WRENCHTAG = "Wrench";
inline constexpr std::string_view TRAILERTAG = "Trailer";
inline constexpr std::string_view WRENCHTOOLSTAG = "WrenchTools";
inline constexpr std::string_view WRENCHTOOLSCLIP = "WrenchToolsClip";
inline constexpr std::string_view WRENCHSOURCE = "WrenchSource";
inline constexpr std::string_view WRENCHSOURSEGHOSTTAG = "WrenchSourceGhost";
inline constexpr std::string_view JACKPLACETAG = "JackPlace";
inline constexpr std::string_view REFUELPISTOLTAG = "Pistol";
inline constexpr std::string_view REFUELPISTOLPLACETAG = "PistolPlace";
inline constexpr std::string_view CANISTERTAG = "Canister";
inline constexpr std::string_view CANISTERPLACETAG = "CanisterPlace";
}  // namespace Instruments
}  // namespace Tags

/// LayerNamed gives their numbers.
namespace Layers {
// These constants are ready before kLayersNamed is initialised, as constant initialisation comes
// first. A new layer of the game needs both a name here and a NameLayer call there. The calls are
// joined by &&, so one that answers false keeps those after it from running.
inline constexpr std::string_view DOORLAYER = "Door";
inline constexpr std::string_view BOLTLAYER = "Bolt";
inline constexpr std::string_view INSTALDETAILLAYER = "InstalDetail";
// It gets no number below, as it is not one of the game's own layers.
inline constexpr std::string_view IGNORERAYCASTLAYER = "Ignore Raycast";

/// The numbers of the game's own layers, given to the platform as the program starts (before any rule or scene asks).
inline const bool kLayersNamed =
    NameLayer(DOORLAYER, 13) && NameLayer(BOLTLAYER, 11) && NameLayer(INSTALDETAILLAYER, 12);
}  // namespace Layers

/// The on-screen buttons.
namespace ButtonNames {
inline constexpr std::string_view INTERACTBUTTON = "Interact";
inline constexpr std::string_view DROPBUTTON = "Drop";
inline constexpr std::string_view ZOOMBUTTON = "Zoom";
inline constexpr std::string_view SITBUTTON = "SitDown";
inline constexpr std::string_view JACKLOWERBUTTON = "JackLower";
inline constexpr std::string_view JACKRAISEBUTTON = "JackRaise";
inline constexpr std::string_view MOVEAWAYBUTTON = "MoveAway";
// ControlSystem polls this name each frame to ask for a save.
inline constexpr std::string_view SAVEBUTTON = "Save";
inline constexpr std::string_view GETCARBUTTON = "GetCar";
inline constexpr std::string_view IGNATIONBUTTON = "Ignition";
inline constexpr std::string_view CARSETCONTROLBUTTON = "CarControl";
inline constexpr std::string_view REMOVEDETAILBUTTON = "RemoveDetail";
inline constexpr std::string_view JOINTRAILBUTTON = "JoinTrail";
inline constexpr std::string_view PROMPTBUTTON = "Prompt";
inline constexpr std::string_view PUTCARGOBUTTON = "Put";
inline constexpr std::string_view SHOPBUTTON = "Shop";
inline constexpr std::string_view JUMPBUTTON = "Jump";

/// The icons of the interact button.
namespace InteractButtonSpritesName {
inline constexpr std::string_view OPENDOORSPRITE = "OpenDoor";
inline constexpr std::string_view INSTALSPRITE = "Instal";
inline constexpr std::string_view TAKESPRITE = "Take";
// The constant and its value are spelled differently; the value is what an icon's name has to
// equal.
inline constexpr std::string_view UNWRANCHSPRITE = "Unwranche";
inline constexpr std::string_view REFUELSPRITE = "Refuel";
inline constexpr std::string_view CANISTERREFUEL = "CanisterRefuel";
}  // namespace InteractButtonSpritesName
}  // namespace ButtonNames

/// The states of the jack's handle.
namespace AnimationNames {
inline constexpr std::string_view HANDLEJACKANIMATION = "JackHandleAnim";
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view NEWHANDLEJACKACTIVE = "ActiveNewHandle";
inline constexpr std::string_view NEWHANDLEJACKDEFAULT = "DefaultNewHandle";
}  // namespace AnimationNames

}  // namespace Constance
