/*
 * Supplies the Russian for the closing caption from a static table.
 */
#include "scenes/texts/texts.h"

TextTable DisplayTexts() {
    static constexpr Translation kTexts[] = {
        {"Close", "Закрыть"},
    };
    return kTexts;
}
