#include "scenes/texts/texts.h"

TextTable GarageTexts() {
    static constexpr Translation kTexts[] = {
        {"Jack", "Домкрат"},
    };
    return kTexts;
}
