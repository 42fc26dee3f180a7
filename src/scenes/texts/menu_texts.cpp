#include "scenes/texts/texts.h"

TextTable MenuTexts() {
    static constexpr Translation kTexts[] = {
        {"Continue", "Продолжить"},
    };
    return kTexts;
}
