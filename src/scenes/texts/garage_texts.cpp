/*
 * Supplies the Russian for the things, actions and signs of the garage and the places around it,
 * as a view of a static table.
 */
#include "scenes/texts/texts.h"

TextTable GarageTexts() {
    // The returned span only points at this array, so it must stay static; an ordinary local would
    // be gone once the function returned. The English side is the text as the scenes write it,
    // such as "We deliver to your garage" on the shop's signboard, so a change of wording there
    // has to be made here too. Signs in capitals have entries of their own: "SHOP" is here, while
    // "Shop" is in the outdoor table.
    static constexpr Translation kTexts[] = {
        // Tools
        {"Jack", "Домкрат"},
        {"Tool case", "Ящик с ключами"},
        {"Latch", "Защёлка"},
        {"Wrench", "Гаечный ключ"},
        {"Raise the lift", "Поднять подъёмник"},
        {"Lower the lift", "Опустить подъёмник"},
        {"Red paint", "Красная краска"},
        {"Green paint", "Зелёная краска"},
        {"Blue paint", "Синяя краска"},
        {"Orange paint", "Оранжевая краска"},
        {"Yellow paint", "Жёлтая краска"},
        {"Pink paint", "Розовая краска"},
        {"Black paint", "Чёрная краска"},
        {"White paint", "Белая краска"},
        // Fuel
        {"Canister", "Канистра"},
        {"Fill the canister", "Наполнить канистру"},
        {"Fuel pistol", "Заправочный пистолет"},
        {"Hang up the pistol", "Повесить пистолет"},
        // Food
        {"Apple", "Яблоко"},
        {"Burger", "Бургер"},
        {"Pizza", "Пицца"},
        {"Lemonade", "Лимонад"},
        {"Milk", "Молоко"},
        {"Water", "Вода"},
        // Cargo
        {"Parcel", "Посылка"},
        {"Crate", "Ящик"},
        {"Television", "Телевизор"},
        {"Strongbox", "Сейф"},
        // Signs
        {"CAR WORKSHOP", "АВТОМАСТЕРСКАЯ"},
        {"PAINT", "КРАСКА"},
        {"ENGINE", "ДВИГАТЕЛЬ"},
        {"BODY PANELS", "КУЗОВНЫЕ ДЕТАЛИ"},
        {"DELIVERIES", "ДОСТАВКА"},
        {"GROCERIES", "ПРОДУКТЫ"},
        {"ORDER BY PHONE", "ЗАКАЗ ПО ТЕЛЕФОНУ"},
        {"GRIP", "СЦЕПЛЕНИЕ"},
        {"POWER", "МОЩЬ"},
        {"FUEL", "ТОПЛИВО"},
        {"SHOP", "МАГАЗИН"},
        {"We deliver to your garage", "Доставим в ваш гараж"},
        {"DEPOT", "СКЛАД"},
        {"JOBS", "РАБОТА"},
        {"UNLOAD HERE", "РАЗГРУЗКА"},
        {"DINER", "КАФЕ"},
        {"FARM", "ФЕРМА"},
        {"SAWMILL", "ЛЕСОПИЛКА"},
    };
    return kTexts;
}
