/*
 * Supplies the Russian for the names of outdoor places and the trailer.
 */
#include "scenes/texts/texts.h"

TextTable OutdoorTexts() {
    static constexpr Translation kTexts[] = {
        {"Diner", "Кафе"}, {"Depot", "Склад"},       {"Farm", "Ферма"},   {"Garage", "Гараж"},
        {"Lake", "Озеро"}, {"Sawmill", "Лесопилка"}, {"Shop", "Магазин"}, {"Trailer", "Прицеп"},
    };
    return kTexts;
}
