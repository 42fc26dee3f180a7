#pragma once

#include <limits>
#include <string>

#include "platform/mesh.h"
#include "platform/rendering/visual.h"

/// Unlit, bold text in the world, centred on its object. It is read from the side that the object's +Z points to, so
/// an object that faces the camera shows it; from behind it is not seen.
class TextView : public Visual<TextView> {
public:
    std::string text;
    bool localised = false;  ///< Whether `text` is a term, to be shown in the current language.
    Colour colour;
    float height = 0.2f;                                      ///< Of one line, in metres.
    float maxWidth = std::numeric_limits<float>::infinity();  ///< Metres; a wider text shrinks to fit.
};
