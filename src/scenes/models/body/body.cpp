/*
 * Makes the separate pieces of a vehicle body from the form of its model. Make checks with Has
 * that the model has the part, lets Build pick the maker, then sets texture coordinates and, where
 * needed, the origin. Sided parts are modelled once, on the right, and mirrored for the left.
 * ShellBoxes and EnvelopeBoxes instead describe the body as plain boxes worked out from the same
 * form and dimensions.
 */
#include "scenes/models/body/body.h"

#include "scenes/models/body/parts.h"

namespace Bodywork {
namespace {

/// The left-hand counterpart.
Piece Mirrored(Piece piece) {
    piece.solid = piece.solid.Mirrored();
    piece.glass = piece.glass.Mirrored();
    piece.origin.x = -piece.origin.x;
    // A mirror image swings the other way, so a hinge of 60 degrees becomes -60.
    if (piece.hinge) piece.hinge->degrees = -piece.hinge->degrees;
    return piece;
}

Piece Build(const Form& form, Part part, int variant) {
    using enum Part;
    // clang-format off
    switch (part) {
        case Shell:           return MakeShell(form);
        case LeftWing:        return Mirrored(MakeWing(form));
        case RightWing:       return MakeWing(form);
        case LeftDoor:        return Mirrored(MakeFrontDoor(form));
        case RightDoor:       return MakeFrontDoor(form);
        case LeftBackDoor:    return Mirrored(MakeBackDoor(form));
        case RightBackDoor:   return MakeBackDoor(form);
        case Hood:            return MakeHood(form, variant);
        // One part stands for whatever closes the tail, so callers need not know which kind the
        // model has.
        case BootLid:         return form.tail == Tail::Boot ? MakeBootLid(form) : MakeTailgate(form);
        case FillerFlap:      return Mirrored(MakeFillerFlap(form));
        case Windscreen:      return MakeWindscreen(form);
        case RearWindow:      return Window(form, form.Screen(kRear));
        case Grille:          return MakeGrille(form);
        case LeftHeadlamp:    return Mirrored(MakeHeadlamp(form));
        case RightHeadlamp:   return MakeHeadlamp(form);
        case LeftTailLamp:    return Mirrored(MakeTailLamp(form));
        case RightTailLamp:   return MakeTailLamp(form);
        case LeftMirror:      return Mirrored(MakeMirror(form));
        case RightMirror:     return MakeMirror(form);
        case FrontBumper:     return MakeBumper(form, kFront, variant);
        case RearBumper:      return MakeBumper(form, kRear, variant);
        case LeftSill:        return Mirrored(MakeSill(form, variant));
        case RightSill:       return MakeSill(form, variant);
        case Spoiler:         return MakeSpoiler(form, variant);
        case RoofRack:        return MakeRoofRack(form);
        case LeftSeat:        return Mirrored(MakeFrontSeat(form, variant));
        case RightSeat:       return MakeFrontSeat(form, variant);
        case BackSeat:        return MakeBackSeat(form, variant);
        case InstrumentPanel: return MakeInstrumentPanel(form, variant);
        case SteeringWheel:   return MakeSteeringWheel(form);
    }
    // clang-format on
    return {};
}

// Wraps one picture over the whole body, with u running from nose to tail. The upper half of v
// spreads from the middle line outward and the lower half runs down the flanks, the same on both
// sides. A point on the middle line gets v = 0, one half way out 0.25, and one on the flank midway
// between belt and sill 0.75.
Vec2 VinylPoint(const Dimensions& size, Vec3 position) {
    const float aside = std::abs(position.x) / (size.width / 2);
    const float down = ClampShare((size.belt - position.y) / (size.belt - size.sill));
    // The blend between 0.74 and 0.84 of the half width turns the top projection into the side one
    // without a jump.
    const float v = glm::mix(aside, 1 + down, glm::smoothstep(0.74f, 0.84f, aside)) / 2;
    return glm::clamp(Vec2((size.nose - position.z) / (size.nose - size.tail), v), 0.004f, 0.996f);
}

}  // namespace

bool Has(Model model, Part part) {
    const Design& design = DesignOf(model);
    // Twin doors at the tail count as the back doors, so such a model has these parts even without
    // four doors, and has no boot lid.
    if (part == Part::LeftBackDoor || part == Part::RightBackDoor) {
        return design.fourDoors || design.tail == Tail::TwinDoors;
    }
    if (part == Part::BootLid) return design.tail != Tail::TwinDoors;
    // Parts not named above exist on every model; a separate rear window needs a boot.
    return part != Part::RearWindow || design.tail == Tail::Boot;
}

Piece Make(Model model, Part part, int variant) {
    // A part the model lacks, or a variant out of range, gives an empty piece rather than an
    // error.
    if (!Has(model, part) || variant < 0 || variant >= kVariantCount) return {};
    const Form& form = FormOf(model);
    Piece piece = Build(form, part, variant);
    // Positions are still those of the whole body here, so the picture runs on from one piece to
    // the next. Only the solid is mapped, not the glass.
    piece.solid = piece.solid.Mapped([&](const Vertex& vertex) { return VinylPoint(form.size, vertex.position); });
    // Hinged pieces keep the origin their maker set, and the shell keeps its own. The others take
    // the middle of their solid.
    if (!piece.hinge && part != Part::Shell) piece.origin = piece.solid.Extent().Centre();
    return piece;
}

std::vector<Bounds> ShellBoxes(Model model) {
    const Form& form = FormOf(model);
    const Dimensions& size = form.size;
    const float side = form.HalfWidth() - 0.03f, roof = side - form.cabin.tumblehome - 0.05f, bay = size.bay.max.x;
    const float bulkhead = size.bay.min.z, deck = size.belt - 0.06f, well = size.WellTop();
    // The tail lies towards lower z, so subtracting the arch radius and 0.05 from the axle gives a
    // point just behind the wheel arch.
    const float behindWheels = form.Axle(kRear) - form.ArchRadius() - 0.05f;
    std::vector<Bounds> boxes{
        {{-side, size.floor, size.floorStep}, {side, size.floor + 0.06f, bulkhead}},
        {{-side, size.floor, bulkhead - 0.1f}, {side, size.belt, bulkhead}},
        {{-roof, size.height - 0.12f, form.cabin.rearTop}, {roof, size.height - 0.02f, form.cabin.frontTop}},
        {{-bay, size.bootFloor, behindWheels}, {bay, size.bootFloor + 0.06f, size.floorStep}},
        {{-side, size.bootFloor, size.tail + 0.04f}, {side, deck, behindWheels}},
        {{-side + 0.1f, form.bumperHeight - 0.06f, size.bay.max.z},
         {side - 0.1f, deck - form.front.drop, size.nose - 0.04f}},
    };
    // These are given for the right side only. They start at WellTop, not at the floor, which
    // leaves the space below them open.
    for (const Bounds right : {Bounds{{bay + 0.1f, well, bulkhead}, {side, deck, size.bay.max.z}},
                               Bounds{{side - 0.08f, well, behindWheels}, {side, size.belt, form.DoorsRear()}}}) {
        boxes.push_back(right);
        // Negating x swaps which end is the lower, so min and max trade places: 0.7..0.78 becomes
        // -0.78..-0.7.
        boxes.push_back({{-right.max.x, right.min.y, right.min.z}, {-right.min.x, right.max.y, right.max.z}});
    }
    return boxes;
}

std::vector<Bounds> EnvelopeBoxes(Model model) {
    const Form& form = FormOf(model);
    const Dimensions& size = form.size;
    // The windows lean inward, so their upright box stands at the average of the widths at belt
    // and roof: a side of 0.8 with a tumblehome of 0.2 gives 0.7.
    const float side = form.HalfWidth() - 0.03f, glass = (side + side - form.cabin.tumblehome) / 2;
    const float rear = form.DoorsRear(), front = std::max(form.doorFront, size.bay.min.z);
    const float bay = size.bay.max.x + 0.1f;
    std::vector<Bounds> boxes{{{-bay, size.floor, size.bay.min.z}, {bay, size.floor + 0.06f, size.bay.max.z}}};
    // The lower box covers the side from floor to belt and the upper one from belt to just under
    // the roof, both over the same length.
    for (const Bounds right : {Bounds{{side - 0.08f, size.floor, rear}, {side, size.belt, front}},
                               Bounds{{glass - 0.08f, size.belt, rear}, {glass, size.height - 0.02f, front}}}) {
        boxes.push_back(right);
        boxes.push_back({{-right.max.x, right.min.y, right.min.z}, {-right.min.x, right.max.y, right.max.z}});
    }
    return boxes;
}

}  // namespace Bodywork
