/*
 * Supplies the Russian for the car-choosing caption from a static table.
 */
#include "scenes/texts/texts.h"

TextTable ConstructorTexts() {
    static constexpr Translation kTexts[] = {
        {"Choose car", "Выберите машину"},
    };
    return kTexts;
}
