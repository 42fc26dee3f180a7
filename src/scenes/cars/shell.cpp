/*
 * Builds the looks of a car's bare shell by merging the body, its glass and a tow bar into one
 * shape under one coat.
 */
#include "scenes/cars/shell.h"

#include "scenes/modelling.h"

namespace {

Shape TowBar(const CarTable& table) {
    using namespace Shapes;
    const Bodywork::Dimensions& size = table.Size();
    const Vec3 ball = HitchOf(table);
    const float under = size.sill + 0.05f, root = size.tail + 0.07f;
    // The neck drops from the boot floor to 0.05 m above the sill, runs back beneath the car and
    // ends at the ball.
    const Path neck{{0, size.bootFloor, root}, {0, under, root}, {0, under, ball.z}, ball};
    return Tube(Bent(neck, 0.06f), 0.018f).With(Palette::kBlack.Masked()) +
           Sphere(0.028f, 10).With(Palette::kChrome).At(ball);
}

}  // namespace

MaterialPtr BodyCoatOf(const CarTable& table) { return table.menuColoured ? Materials::Shell() : nullptr; }

// AddHitch takes the same point, so the coupling trigger stays centred on the visible ball.
Vec3 HitchOf(const CarTable& table) { return {0, kHitchHeight, table.Size().hitch.z}; }

Object& ShowShell(const CarTable& table, Object* parent) {
    const Bodywork::Piece piece = Bodywork::Make(table.body, Bodywork::Part::Shell);
    Object& shell = NewObject(table.name + " shell", parent);
    Show(shell, piece.solid + piece.glass + TowBar(table), BodyCoatOf(table));
    return shell;
}
