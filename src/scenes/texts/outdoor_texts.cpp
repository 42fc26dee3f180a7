#include "scenes/texts/texts.h"

TextTable OutdoorTexts() {
    static constexpr Translation kTexts[] = {
        {"Building site", "Стройка"}, {"Depot", "Склад"},  {"Farm", "Ферма"}, {"Garage", "Гараж"}, {"Lake", "Озеро"},
        {"Sawmill", "Лесопилка"},     {"Shop", "Магазин"},
    };
    return kTexts;
}
