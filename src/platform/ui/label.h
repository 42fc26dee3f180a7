#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/text.h"

/// Text in its widget's rectangle. Disabling the component hides it.
class Label : public Component {
public:
    explicit Label(std::string shown = "", TextStyle type = {}) : text(std::move(shown)), style(type) {}

    std::string text;
    TextStyle style;        ///< Its size is in canvas units.
    bool shadowed = false;  ///< For text that lies straight on the 3D picture.
};
