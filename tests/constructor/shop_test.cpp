/*
 * Buys parts and paints them through the screens, checking money, the garage list and materials.
 * Hovering over a shop row puts the part on the turntable, and the next press buys a copy of it,
 * so Buy depends on Hover coming first. The paint tests choose mode and colour on the grid, then
 * spray through the core.
 */
#include "constructor/kit_garage.h"

namespace Kit {
namespace {

class Shop : public KitGarage {
protected:
    Shop() { ClickGui("SHOP"); }

    /// Puts the mouse on the shop's row of that part, which shows it on the turntable.
    static void Hover(std::string_view name) {
        // Rows are matched by their full text, which starts with two spaces. The frame after
        // moving the mouse lets the screen notice the hover.
        for (const GuiItem& item : The<Gui>().Shown()) {
            if (item.face.text != fmt::format("  {}", name)) continue;
            The<Input>().PlaceMouse(GuiToScreen(item.area.Centre()));
            return RunFrames();
        }
        FAIL() << name << " is not on sale";
    }

    /// A press where nothing takes it buys what the turntable shows.
    CarPart* Buy(std::string_view name) {
        Hover(name);
        // A purchase is recognised by the garage list growing, and the new part is taken from its
        // end. When the shop refuses, the size stays the same and the result is null.
        const std::size_t before = core->InactiveCarParts.size();
        Hush();
        TapKey(Key::MouseLeft);
        return core->InactiveCarParts.size() > before ? core->InactiveCarParts.back().Get() : nullptr;
    }
};

// Follows the purse: 8500 at the start and still 8500 after the refused roof box, 500 after the
// spoiler, so that costs 8000, and 0 after the towbar, which costs exactly what is left.
TEST_F(Shop, PartsCostTheirPriceAndLandInTheGarage) {
    EXPECT_EQ(Buy("Roof box"), nullptr);
    EXPECT_EQ(Tip()->text, "You don't have enough money!");
    EXPECT_EQ(Tip()->width, 348);
    EXPECT_TRUE(errorSound->IsPlaying());
    EXPECT_EQ(core->Money, 8500);

    const CarPart* spoilerCopy = Buy("Spoiler");
    ASSERT_TRUE(spoilerCopy);
    EXPECT_EQ(spoilerCopy->showedname, "Spoiler");
    EXPECT_NE(spoilerCopy, spoiler.Get());
    EXPECT_EQ(spoilerCopy->Owner().Parent(), garage.Get());
    EXPECT_FALSE(spoilerCopy->Owner().IsSwitchedOn());
    EXPECT_EQ(spoilerCopy->Owner().layer, kDefaultLayer);
    EXPECT_EQ(core->Money, 500);
    EXPECT_TRUE(buySound->IsPlaying());
    EXPECT_EQ(Tip()->text, "Spoiler added to garage");
    // Seven characters at 7 each plus 126 make 175; this message uses a narrower step per
    // character than the refusals.
    EXPECT_EQ(Tip()->width, 7 * 7 + 126);

    CarPart* towbarCopy = Buy("Towbar");
    ASSERT_TRUE(towbarCopy) << "the last of the money is enough";
    EXPECT_EQ(core->Money, 0);
    RunFrames();
    // The copy is switched off in the garage, so the search must include hidden objects. One means
    // the towbar itself; the shop's own still counts two, with its ball.
    EXPECT_EQ(PartsBelow(&towbarCopy->Owner(), Search::HiddenToo).size(), 1u) << "its ball is not sold with it";
    EXPECT_EQ(PartsBelow(&towbar->Owner(), Search::HiddenToo).size(), 2u);
}

// The preview sits on its own layer with its own camera, and the orbit control is off meanwhile.
// Going back to the garage has to undo all of this, or the player could not turn the view.
TEST_F(Shop, TurntableShowsTheHoveredPartAndLeavesWithTheShop) {
    Hover("Spoiler");
    const Object* preview = core->PreviewPart;
    ASSERT_TRUE(preview);
    EXPECT_EQ(PartOf(preview)->showedname, "Spoiler");
    EXPECT_EQ(preview->layer, CarConstructorCore::kPreviewLayer);
    EXPECT_EQ(preview->Parent(), core->PreviewPartDummy.Get());
    EXPECT_TRUE(core->PreviewCamera->Owner().IsActive());
    EXPECT_FALSE(cameraControl->IsEnabled());

    ClickGui("GARAGE");
    EXPECT_FALSE(core->PreviewPart);
    EXPECT_FALSE(core->PreviewCamera->Owner().IsActive());
    EXPECT_TRUE(cameraControl->IsEnabled());
}

// The copy is made while the part is shown on the turntable, so its current pose is of no use; the
// mount has to take the rest pose.
TEST_F(Shop, BoughtPartGoesOnInItsRestPose) {
    ClickGui("Suspension");
    CarPart* flap = Buy("Mud flap");
    ASSERT_TRUE(flap);
    ClickGui("GARAGE");
    Mount(*flap);
    ASSERT_TRUE(IsMounted(*flap));
    EXPECT_EQ(flap->Owner().Parent(), suspensionGroup.Get());
    EXPECT_EQ(flap->Owner().LocalPosition(), mudFlap->DefLocalPos) << "not where the turntable held it";
}

TEST_F(Shop, EnginePartsAreSoldByTheCarsFamily) {
    ClickGui("Engine");
    EXPECT_TRUE(Buy("Turbo"));
    // Changing the family after the shop was opened and clicking the tab again shows that the rows
    // follow the part's present family.
    mudFlap->SuspensionType = "Vandal";
    ClickGui("Suspension");
    EXPECT_TRUE(
        std::ranges::none_of(The<Gui>().Shown(), [](const GuiItem& item) { return item.face.text == "  Mud flap"; }));
}

class Paint : public KitGarage {
protected:
    // The mode comes first, because the click on a colour relies on the paint screen being up. The
    // second colour gives index 1.
    Paint() {
        ChooseClickMode(CarConstructorCore::kPaintMode);
        ClickAt(GuiToScreen({655, 95}));  // The second of the two colours.
    }

    /// A part with a slot of each paint and one of glass.
    Object& Panel() {
        CarPart& part = BodyPart("Panel", BodyKind::Other, bodyGroup, {0, 1, -1});
        part.Owner().Get<MeshView>()->SetMaterial(carPaint, 0);
        part.Owner().Get<MeshView>()->SetMaterial(rimPaint, 1);
        part.Owner().Get<MeshView>()->SetMaterial(glass, 2);
        return part.Owner();
    }

    static std::vector<MaterialPtr> Materials(Object& object) { return object.Get<MeshView>()->OwnMaterials(); }
};

// Both paint slots take the chosen colour and the glass keeps its own. The colour goes to the
// object's own materials; writing to the shared paint would recolour other parts that use it.
TEST_F(Paint, SprayColoursOnlyThePaints) {
    ASSERT_EQ(core->ClickAction, CarConstructorCore::kPaintMode);
    ASSERT_EQ(core->ColorSelected, 1);
    Object& panel = Panel();
    const Colour glassColour = glass->colour;
    Hush();
    core->PaintPart(panel);
    const std::vector<MaterialPtr> materials = Materials(panel);
    EXPECT_EQ(materials[0]->colour, core->BodyColors[1]);
    EXPECT_EQ(materials[1]->colour, core->BodyColors[1]);
    EXPECT_EQ(materials[2]->colour, glassColour);
    EXPECT_EQ(carPaint->colour, Colour()) << "the shared paint stays as it was";
    EXPECT_TRUE(spraySound->IsPlaying());
}

TEST_F(Paint, VinylLiesOnlyOnTheCarPaint) {
    const auto stripes = Finish(Texture(2, 2, Colour{1, 1, 1}));
    record->vinyls = {{.Name = "Stripes", .texture = stripes}};
    Object& panel = Panel();
    // Spraying first gives slot 0 a colour of its own, so the vinyl must still recognise it as car
    // paint afterwards. The rim paint in slot 1 and the wheel stay without a texture.
    core->PaintPart(panel);
    UnMount(*hood);
    Mount(*hood);  // Gathers the panel among the car's parts.

    ClickGui("Stripes");
    EXPECT_EQ(Materials(shell->Owner())[0]->texture, stripes);
    EXPECT_EQ(Materials(panel)[0]->texture, stripes);
    EXPECT_EQ(Materials(panel)[1]->texture, nullptr);
    EXPECT_EQ(Materials(corners[0].wheel->Owner())[0]->texture, nullptr);

    ChooseClickMode(CarConstructorCore::kMountMode);
    EXPECT_TRUE(
        std::ranges::none_of(The<Gui>().Shown(), [](const GuiItem& item) { return item.face.text == "Stripes"; }));
}

}  // namespace
}  // namespace Kit
