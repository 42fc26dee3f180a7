#pragma once

#include "platform/audio.h"

/// Every sound of the game, synthesised on first use.
namespace Sounds {

SoundPtr PartOn();
SoundPtr PartOff();
SoundPtr RatchetIn();
SoundPtr RatchetOut();
SoundPtr Spray();
SoundPtr DoorOpen();
SoundPtr DoorShut();
/// A roller door going up, for about three seconds.
SoundPtr RollerDoor();
SoundPtr Purchase();
SoundPtr Error();
/// Cranks for about 0.9 s.
SoundPtr Starter();

// These loop without a seam.

/// At pitch 1, four cylinders at kEngineRpm.
SoundPtr Engine();
inline constexpr float kEngineRpm = 1800;
SoundPtr Skid();

}  // namespace Sounds
