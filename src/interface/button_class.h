#pragma once

#include "platform/ui/image.h"

/// The interact button's icon, which tells what pressing it will do.
class ButtonClass : public Component {
public:
    Ref<Image> buttonIcon;

    void SetIcon(const Sprite& setSprite) { buttonIcon->sprite = setSprite; }
};
