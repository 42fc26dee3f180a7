#pragma once

#include "platform/scene.h"

/// Something to eat or drink, on an object tagged "Food".
class FoodItem : public Component {
public:
    int price = 0;
    float foodValue = 0;    ///< Added to health, 0..1.
    float thirstValue = 0;  ///< Added to thirst, 0..1.
};
