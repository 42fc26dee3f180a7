/*
 * Makes a one-pixel texture for each colour on offer and puts the stored choice on the shell's
 * material.
 */
#include "scenes/menu/car_colours.h"

#include "scenes/modelling/materials.h"
#include "services/choice.h"
#include "services/preference_keys.h"

void InstallCarColours() {
    const Choice chosen{PreferenceKeys::kColour, static_cast<int>(kCarColours.size())};
    // The material's own colour returns to its default, leaving the choice to the texture.
    Materials::Shell()->colour = {};
    for (int index = 0; index < chosen.count; ++index) {
        const TexturePtr texture = Finish(Texture(1, 1, kCarColours[index]));
        The<Assets>().AddTexture(fmt::format("Colors/{}", index), texture);
        if (index == chosen.Stored()) Materials::Shell()->texture = texture;
    }
}
