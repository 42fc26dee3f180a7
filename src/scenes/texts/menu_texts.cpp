/*
 * Supplies the Russian for two sets of texts: the captions and messages of the menu, and the tips
 * shown in place of adverts. Each function returns a view of its own static table, so nothing is
 * copied and the view stays valid after the call.
 */
#include "scenes/texts/texts.h"

TextTable MenuTexts() {
    // Phrases are translated whole, not put together from words, because Russian endings change
    // with the sentence: the name is "Вандрел" by itself but "Вандрела" in the purchase title.
    // Entries that differ by one mark, such as "Start anew?" and "Start anew", are separate texts.
    // Where a translation has a line to itself, the comma before it matters: without it the two
    // literals would join into one and the entry would lose its Russian half.
    static constexpr Translation kTexts[] = {
        {"Continue", "Продолжить"},
        {"New game", "Новая игра"},
        {"Settings", "Настройки"},
        {"Quit", "Выход"},
        {"Built by hand", "Собрано вручную"},
        {"Vandrel", "Вандрел"},
        {"A small classic saloon. It is all there, in pieces.",
         "Небольшой классический седан. Всё на месте, но по частям."},
        {"A sturdy delivery van with an engine to match.", "Крепкий развозной фургон с мотором ему под стать."},

        {"Start anew?", "Начать заново?"},
        {"This car goes back to a bare shell, and its bought parts are lost. You keep your money.",
         "От машины останется голый кузов, а купленные детали пропадут. Деньги сохранятся."},
        {"Start anew", "Начать заново"},
        {"Cancel", "Отмена"},

        {"New: the Vandrel", "Новинка: «Вандрел»"},
        {"Take a look at the van", "Взгляните на фургон"},
        {"Offer ends in", "До конца акции"},
        {"Buy the van", "Купить фургон"},
        {"Buy the Vandrel", "Покупка «Вандрела»"},
        {"Price", "Цена"},
        {"Your balance", "Ваш баланс"},
        {"Not enough money", "Недостаточно денег"},
        {"Buy", "Купить"},

        {"Resolution", "Разрешение"},
        {"Quality", "Качество"},
        {"Low", "Низкое"},
        {"Medium", "Среднее"},
        {"High", "Высокое"},
        {"Frame rate", "Частота кадров"},
        {"Unlimited", "Без предела"},
        {"Shadows", "Тени"},
        {"Off", "Выкл."},
        {"Coarse", "Грубые"},
        {"Fine", "Чёткие"},
        {"Look sensitivity", "Чувствительность обзора"},
        {"Language", "Язык"},

        {"Workshop tip", "Совет мастера"},
        {"Back to work", "За работу"},
        {"Watch to the end for your reward", "Досмотрите, чтобы получить награду"},
        {"How do you like the game?", "Как вам игра?"},
        {"Send", "Отправить"},
    };
    return kTexts;
}

TextTable TipTexts() {
    // The whole English sentence is the original of its entry, so a tip has to be reworded here
    // and wherever it is shown. Several tips state rules of the game, such as the shop charging
    // half the price of ordering or thirst draining health, and have to follow when those rules
    // change.
    static constexpr Translation kTexts[] = {
        {"Carry a part to the car to see where it goes.", "Поднесите деталь к машине, чтобы увидеть её место."},
        {"Red ghosts show what can be fitted first.", "Красные силуэты показывают, что ставить раньше."},
        {"Open both latches of the tool case to get a wrench.", "Откройте обе защёлки кейса, чтобы взять ключ."},
        {"A bolted part counts only once its last bolt is in.", "Деталь на болтах готова лишь с последним болтом."},
        {"The engine is built on the bench, then fitted whole.", "Двигатель собирают на верстаке и ставят целиком."},
        {"Crouch to reach what is under the car.", "Присядьте, чтобы добраться до днища."},
        {"Lower the lift all the way before you drive off.", "Перед выездом опустите подъёмник до конца."},
        {"Open the filler flap before you bring the fuel.", "Перед заправкой откройте лючок бензобака."},
        {"The depot down the street pays for deliveries.", "Склад на этой улице платит за доставку грузов."},
        {"The trailer takes a whole job in one trip.", "На прицепе весь заказ уедет за один рейс."},
        {"The shop charges half of what ordering costs.", "В магазине всё вдвое дешевле, чем с доставкой."},
        {"A bigger turbine makes the car much quicker.", "С большой турбиной машина гораздо быстрее."},
        {"Eat and drink now and then: thirst drains health.", "Не забывайте есть и пить: жажда отнимает здоровье."},
        {"Cars don't float. Keep out of the lake.", "Машины не плавают. Держитесь подальше от озера."},
    };
    return kTexts;
}
