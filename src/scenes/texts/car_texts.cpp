/*
 * Supplies the Russian for the hood's name from a static table.
 */
#include "scenes/texts/texts.h"

TextTable CarTexts() {
    static constexpr Translation kTexts[] = {
        {"Hood", "Капот"},
    };
    return kTexts;
}
