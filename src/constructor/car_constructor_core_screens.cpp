/*
 * Draws the on-screen interface and acts on its buttons in the same pass. OnGuiPass draws the tip
 * and then picks the screen: choosing a car, shop, garage or driving. The screens share one
 * GuiSkin and change its alignment, size and colour as they go, so the order of drawing matters.
 * Presses write to members such as Shop, ChooseCar, ClickAction and the three show flags, which
 * other methods read, or call straight into MountPart, BuyPart and ApplyVinyl.
 */
#include "constructor/car_constructor_core.h"

namespace Ostrel {
namespace {

constexpr Colour kGood{0, 1, 0}, kBad{1, 0, 0}, kWhite{1, 1, 1};
constexpr float kTitleSize = 24, kHoverSize = 12;
constexpr float kShopRowPitch = 23;
constexpr float kListLeft = 20, kListTop = 75, kListBottomMargin = 10, kListRowPitch = 22, kListRowWidth = 200,
                kListRowHeight = 20;

float Width() { return static_cast<float>(The<Gui>().Screen().x); }
float Height() { return static_cast<float>(The<Gui>().Screen().y); }
/// On a whole pixel.
float Middle() {
    // Halved as an integer: a width of 1365 gives 682, not 682.5.
    const int half = The<Gui>().Screen().x / 2;
    return static_cast<float>(half);
}

/// One of the column of buttons at the top right.
bool MenuButton(float top, const char* caption) { return The<Gui>().Button({Width() - 170, top, 150, 30}, caption); }

std::string PowerText(std::string_view horsepower) { return fmt::format("Current engine power: {} hp", horsepower); }

}  // namespace

void CarConstructorCore::OnGuiPass() {
    if (!AreNecessaryVarsAssigned) return;
    DrawTip();

    GuiSkin& skin = The<Gui>().skin;
    CustomButton = &skin.button;
    CustomBoxStyle1 = &skin.box;
    CustomLabelStyle = &skin.label;
    // DrawGarage leaves the shared button style left-aligned, so it is centred again at the start
    // of each pass.
    CustomButton->text.align = Align::Centre;
    CustomLabelStyle->text.colour = kWhite;
    CustomLabelStyle->text.bold = true;

    // Keeps the screens below from running without a car and its ParamsKeeper, which they use
    // unchecked.
    if (!Car || ChooseCar || !ParamsKeeper) return DrawChooseCar();
    if (Shop) DrawShop();
    CustomBoxStyle1->text.align = Align::Top;
    CustomBoxStyle1->text.size = kTitleSize;
    if (gameMode == GameMode::Garage && !Shop) DrawGarage();
    if (gameMode == GameMode::Driving) DrawDriving();
}

void CarConstructorCore::DrawTip() {
    if (!ShowTipText || timeGone >= timeToShow) return;
    Gui& gui = The<Gui>();
    // The interface may run several passes in a frame, and only the painting one ages the tip, so
    // that a frame is counted once.
    if (gui.IsPainting()) timeGone += FrameTime();

    TextStyle& text = gui.skin.box.text;
    text.align = Align::Centre;
    text.size = static_cast<float>(FontSize);
    text.bold = true;
    const int halfWidth = boxwidth / 2;  // So the box, like the middle, stands on a whole pixel.
    // A passing word: the car under it can still be pointed at.
    gui.FittedBox({Middle() - static_cast<float>(halfWidth), 150, static_cast<float>(boxwidth), 100}, TextToShow,
                  false);
    text.align = Align::Top;
}

void CarConstructorCore::DrawChooseCar() {
    Gui& gui = The<Gui>();
    gui.Box({Middle() - 100, 50, 200, 200}, "Choose car");
    Rect button{Middle() - 90, 90, 180, 25};
    // Hidden cars are listed too, so a car that is switched off can be chosen.
    for (const ParametersKeeper* car : CarsContainer->GetAllBelow<ParametersKeeper>(Search::HiddenToo)) {
        if (gui.Button(button, car->CarName)) Choose(car->Owner());
        button.y += 30;
    }
}

void CarConstructorCore::SetShopOpen(bool open) {
    Shop = open;
    if (CameraController) CameraController->SetEnabled(!open);
    PreviewCamera->Owner().SetSwitchedOn(open);
    // The preview is dropped on opening as well as on closing, so the shop starts with an empty
    // turntable.
    if (PreviewPart) PreviewPart->Destroy();
    PreviewPart = nullptr;
}

void CarConstructorCore::DrawShop() {
    Gui& gui = The<Gui>();
    gui.Box({0, 0, Width(), Height()}, fmt::format("Money: {}", Money), BoxStyleForBackground);
    if (MenuButton(20, "GARAGE")) SetShopOpen(false);
    // The index is compared with that of parttype, so PartGroupNames has to follow the order of
    // PartType.
    PartGroupIndex = gui.ChoiceGrid({40 + 0.25f * Width(), 20, 150, 100}, PartGroupIndex,
                                    {PartGroupNames.begin(), PartGroupNames.end()}, 1);
    if (const CarPart* preview = PartOf(PreviewPart)) {
        gui.Label({0.3f * Width(), 0.7f * Height(), 0.6f * Width(), 0.3f * Height()}, preview->Description,
                  LabelStyleForDescription);
    }
    DrawShopList();
}

void CarConstructorCore::DrawShopList() {
    Gui& gui = The<Gui>();
    const auto isOffered = [this](const CarPart* part) {
        return IndexOf(part->parttype) == PartGroupIndex && part->Family() == ParamsKeeper->CarName;
    };
    // The list is as tall as the group's parts that name the car in any of their three family fields.
    const auto isCounted = [this](const CarPart* part) {
        const std::string& car = ParamsKeeper->CarName;
        return IndexOf(part->parttype) == PartGroupIndex &&
               (part->BodyType == car || part->SuspensionType == car || part->EngineType == car);
    };
    const auto rowCount = static_cast<float>(std::ranges::count_if(PartsInShop, isCounted));
    // One spare row is added at the end: 10 counted parts give 23 * 11 = 253.
    gui.BeginScrolling({20, 20, 0.25f * Width(), Height() - 40}, scrollPosition, kShopRowPitch * (rowCount + 1));

    float top = 0;
    for (std::size_t index = 0; index < PartsInShop.size(); ++index) {
        const CarPart* part = PartsInShop[index];
        if (!isOffered(part)) continue;
        // The tooltip carries the position in PartsInShop, not the row on screen; it is read back
        // as a number below.
        gui.Box({0, top, 0.25f * Width(), 22}, "  " + part->showedname, BoxStyleForParts, std::to_string(index));
        gui.Label({0.2f * Width(), top, 40, 20}, fmt::format("{}$", part->Price));
        top += kShopRowPitch;
    }

    // Off the rows the tooltip is empty and PartIndex keeps its value, so the last preview stays
    // up.
    if (!gui.Tooltip().empty()) PartIndex = std::stoi(gui.Tooltip());
    const CarPart* preview = PartOf(PreviewPart);
    // The bounds test is needed because checkEngine gathers PartsInShop anew and it may have
    // shrunk. Comparing names avoids building the same preview in every pass.
    const bool stale =
        preview && PartIndex < std::ssize(PartsInShop) && preview->showedname != PartsInShop[PartIndex]->showedname;
    if (stale || (!preview && !gui.Tooltip().empty())) MakePreviewPart();
    // Rows take no presses, so one anywhere but on a button buys what is on the turntable.
    if (gui.IsUntakenPress() && PreviewPart) BuyPart(*PartOf(PreviewPart));
    gui.EndScrolling();
}

void CarConstructorCore::DrawGarage() {
    Gui& gui = The<Gui>();
    if (MenuButton(10, "RACE!")) RaceModeInitialize();
    gui.Box({Width() - 220, 150, 210, 120}, "Engine check");
    if (MenuButton(50, "SHOP")) SetShopOpen(true);
    if (MenuButton(90, "Choose another car")) ChooseCar = true;
    DrawReadouts();
    // Gives 0, 1 or 2 in icon order, so the mode constants compared with ClickAction have to
    // follow that order.
    ClickAction = gui.ChoiceGrid({Middle() - 75, 15, 150, 50}, ClickAction, {MountIcon, TuneIcon, PaintIcon}, 3);

    CustomButton->text.align = Align::Left;
    CustomButton->text.bold = true;
    CustomBoxStyle1->text.size = kHoverSize;
    if (const CarPart* hovered = PartOf(objectHit)) {
        // Eight pixels a character: a name of 10 gives a box 80 wide.
        const auto letters = static_cast<float>(hovered->showedname.size());
        // Drawn as a box, but a label to the mouse: the name that follows it must not hide the part it names.
        gui.Label({gui.Mouse().x + 30, gui.Mouse().y, 8 * letters, 20}, hovered->showedname, gui.skin.box);
    }
    if (ClickAction == kPaintMode) DrawPaints();
    // The three toggles come before the garage list, which filters by them in this same pass.
    BodyShow = gui.Toggle({30, 15, 50, 50}, BodyShow, BodyIcon);
    SuspensionShow = gui.Toggle({90, 15, 50, 50}, SuspensionShow, SuspIcon);
    EngineShow = gui.Toggle({150, 15, 50, 50}, EngineShow, EngineIcon);
    DrawGarageList();
}

void CarConstructorCore::DrawReadouts() {
    const auto line = [this](float top, const std::string& text, Colour colour) {
        CustomLabelStyle->text.colour = colour;
        The<Gui>().Label({Width() - 200, top, 190, 20}, text);
    };
    line(180, isEngineOk ? "Engine: Ready" : "Engine: not ready", isEngineOk ? kGood : kBad);
    line(200, isSuspensionOk ? "Suspension: OK" : "Suspension: Wrong", isSuspensionOk ? kGood : kBad);
    line(220, PowerText(isEngineOk ? std::to_string(ParamsKeeper->Engine.Horsepower()) : "-"), kWhite);
    line(240, fmt::format("Car mass: {} kg", car_mass), kWhite);
}

void CarConstructorCore::DrawPaints() {
    Gui& gui = The<Gui>();
    const auto colours = static_cast<float>(BodyColors.size());
    // Middle minus half the width centres the row: 6 colours are 180 wide and start 90 left of the
    // middle.
    ColorSelected = gui.ChoiceGrid({Middle() - 15 * colours, 80, 30 * colours, 30}, ColorSelected,
                                   {BodyColorsIcons.begin(), BodyColorsIcons.end()}, static_cast<int>(colours));

    // Each button takes a pitch of 60, so 3 vinyls start 90 left of the middle.
    Rect button{Middle() - 30 * static_cast<float>(ParamsKeeper->vinyls.size()), 120, 55, 30};
    for (const Vinyls& vinyl : ParamsKeeper->vinyls) {
        if (gui.Button(button, vinyl.Name)) ApplyVinyl(vinyl);
        button.x += 60;
    }
}

void CarConstructorCore::DrawGarageList() {
    Gui& gui = The<Gui>();
    const Refs<CarPart> mounted = PartsBelow(Car);
    // Indexed by parttype, so the order is body, engine, suspension, as in GroupOf.
    const std::array groupShown{BodyShow, EngineShow, SuspensionShow};
    const auto isListed = [&](const CarPart* part) {
        // Any car may take another's engine.
        return part && groupShown[IndexOf(part->parttype)] &&
               (part->parttype == CarPart::PartType::EnginePart || part->Family() == ParamsKeeper->CarName);
    };

    // One column down the left side, clear of the car and of the paints in the middle; a list longer than the screen
    // is tall scrolls within it.
    const auto rows = static_cast<float>(std::ranges::count_if(InactiveCarParts, isListed));
    // The gap after the last row is left off: 5 rows take 5 * 22 - 2 = 108.
    gui.BeginScrolling(
        {kListLeft, kListTop, kListRowWidth + Gui::kScrollBarRoom, Height() - kListTop - kListBottomMargin},
        garageListScroll, rows * kListRowPitch - (kListRowPitch - kListRowHeight));
    Rect row{0, 0, kListRowWidth, kListRowHeight};
    // Mounting a part erases it from this list, so the size is read again on each turn.
    for (int index = 0; index < std::ssize(InactiveCarParts); ++index) {
        CarPart* part = InactiveCarParts[index];
        if (!isListed(part)) continue;
        const bool fits = !IsOccupied(*part) && !HasCopyMounted(*part) && CanRestOn(*part, mounted);
        gui.backgroundTint = fits ? kGood : kBad;
        // The tint is only a hint: a red row can still be pressed, and MountPart then decides and
        // may refuse with a tip.
        if (gui.Button(row, part->Family() + " " + part->showedname)) MountPart(*part, true, index);
        row.y += kListRowPitch;
    }
    gui.EndScrolling();
}

void CarConstructorCore::DrawDriving() {
    if (MenuButton(10, "Back to garage")) gameMode = GameMode::Garage;
    The<Gui>().Label({15, 20, 190, 40}, PowerText(std::to_string(ParamsKeeper->Engine.Horsepower())));
}

}  // namespace Ostrel
