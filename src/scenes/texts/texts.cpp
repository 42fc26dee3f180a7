/*
 * Registers the listed tables as Russian; a new table must join the list.
 */
#include "scenes/texts/texts.h"

void InstallTexts() {
    for (const TextTable table :
         {DisplayTexts(), MenuTexts(), TipTexts(), CarTexts(), GarageTexts(), OutdoorTexts(), ConstructorTexts()}) {
        The<Localisation>().Add(Language::Russian, table);
    }
}
