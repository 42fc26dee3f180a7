#include "scenes/texts/texts.h"

TextTable OutdoorTexts() {
    static constexpr Translation kTexts[] = {
        {"Lake", "Озеро"},
    };
    return kTexts;
}
