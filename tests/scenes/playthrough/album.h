#pragma once

#include <string_view>

#include "platform/maths.h"

/// Pictures of the moments that a player sees, for a person to judge. They are taken only when the environment
/// variable PLAYTHROUGH_PICTURES names a folder; without it nothing is drawn, and the run is as fast as ever.
namespace Album {

/// Whether pictures are wanted.
bool IsOpen();
/// The screen to play on: `usual` without pictures; with them 1280x720, or PLAYTHROUGH_PICTURE_SIZE (as "WxH").
Int2 ScreenSize(Int2 usual);
/// The screen as it stands, widgets included, as FOLDER/TEST-MOMENT.png. Once per moment and test: later calls of
/// the same moment are ignored.
void Take(std::string_view moment);
/// The same as seen by an eye of its own at `eye`, looking at `target`, over whatever the scene's cameras show.
void TakeFrom(std::string_view moment, Vec3 eye, Vec3 target);

}  // namespace Album
