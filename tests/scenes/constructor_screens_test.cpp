// What the constructor shows: its screens whole and uncovered on the smallest, the squarest, the usual and the widest
// screens; paint that keeps its colour; and a shop preview that shows the part alone and large.

#include "constructor/car_constructor_core.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "platform/window.h"
#include "scenes/playthrough/album.h"
#include "scenes/scenes.h"
#include "support/user.h"
#include "support/world_test.h"

namespace {

using namespace Ostrel;

bool HasArea(Rect area) { return area.width > 0.5f && area.height > 0.5f; }

Rect Overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

bool IsInside(Rect inner, Rect outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

/// Where the item's words lie, within its padding and by its alignment; empty without words.
Rect WordsOf(const GuiItem& item) {
    if (item.face.text.find_first_not_of(' ') == std::string::npos) return {};
    const TextStyle& type = item.style.text;
    const Vec2 padding = item.style.padding;
    const Rect room{item.area.x + padding.x, item.area.y + padding.y, item.area.width - 2 * padding.x,
                    item.area.height - 2 * padding.y};
    const Vec2 size =
        glm::min(MeasureText(item.face.text, type, type.wrap ? room.width : 1e9f), Vec2(room.width, room.height));
    const int align = static_cast<int>(type.align);
    const float column = static_cast<float>(align % 3) / 2, row = static_cast<float>(align / 3) / 2;
    // Lines are 1.2 of the type apart; the ink of one keeps about a tenth of that clear above and below.
    const float clear = type.size / 10;
    return {room.x + (room.width - size.x) * column, room.y + (room.height - size.y) * row + clear, size.x,
            size.y - 2 * clear};
}

/// What of the item shows: its words alone when it has no background of its own, within what clips it.
Rect FootprintOf(const GuiItem& item) {
    const bool bare = item.kind == GuiItem::Kind::Label || (!item.face.picture && item.style.background.a <= 0);
    return Overlap(bare ? WordsOf(item) : item.area, item.clip);
}

/// Of a point in pixels from the bottom left.
Pixel PixelAt(const Texture& screen, Vec2 point) {
    return screen.At(static_cast<int>(point.x), ScreenSize().y - 1 - static_cast<int>(point.y));
}

/// Within a few steps of each other, as the smoothing of edges leaves a plain colour.
bool IsAlike(Pixel a, Pixel b) {
    const glm::ivec4 difference = glm::abs(glm::ivec4(a) - glm::ivec4(b));
    return std::max({difference.r, difference.g, difference.b}) <= 6;
}

std::string NameOf(const GuiItem& item) { return item.face.text.empty() ? "a picture" : '"' + item.face.text + '"'; }

class KitScreens : public WorldTest {
protected:
    void Open(Int2 screen) {
        world->SetScreenSize(screen);
        AddScenes({.firstScene = "Constructor"});
        world->LoadScene(kLaunchScene);
        ASSERT_TRUE(RunUntil([&] { return world->SceneName() == "Constructor"; }, 60));
        RunFrames(3);
        core = world->FindAll<CarConstructorCore>().front();
        // Out of the way of everything, and over no part that the garage would name beside the mouse.
        The<Input>().PlaceMouse({1, 1});
    }

    /// The screen in GUI units.
    static Rect Whole() {
        const Vec2 size = Vec2(ScreenSize()) / The<Gui>().Scale();
        return {0, 0, size.x, size.y};
    }

    /// The shop's preview pane, in GUI units from the top left.
    Rect PreviewPane() const {
        const Rect share = core->PreviewCamera->viewport, whole = Whole();
        return {share.x * whole.width, (1 - share.y - share.height) * whole.height, share.width * whole.width,
                share.height * whole.height};
    }

    /// Fails for anything that reaches off the screen, and for anything drawn over part of an earlier thing or over
    /// its words. Lying wholly on an earlier thing's background, as a caption on a panel does, is fine.
    static void ExpectTidy(std::string_view screen, std::vector<std::pair<std::string, Rect>> extra = {}) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, ScreenSize().x, ScreenSize().y));
        Album::Take(fmt::format("{}-{}x{}", screen, ScreenSize().x, ScreenSize().y));
        struct Drawn {
            std::string name;
            Rect footprint, area, words;
        };
        std::vector<Drawn> drawn;
        for (const GuiItem& item : The<Gui>().Shown()) {
            const Rect footprint = FootprintOf(item);
            if (!HasArea(footprint)) continue;
            drawn.push_back(
                {NameOf(item), footprint, Overlap(item.area, item.clip), Overlap(WordsOf(item), item.clip)});
            EXPECT_TRUE(IsInside(footprint, Whole())) << NameOf(item) << " reaches off the screen";
        }
        for (auto& [name, area] : extra) drawn.push_back({std::move(name), area, area, {}});
        ASSERT_FALSE(drawn.empty());

        for (std::size_t later = 0; later < drawn.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const Drawn &top = drawn[later], &under = drawn[earlier];
                if (!HasArea(Overlap(top.footprint, under.footprint))) continue;
                const bool onIt = IsInside(top.footprint, under.area) && !HasArea(Overlap(top.footprint, under.words));
                EXPECT_TRUE(onIt) << top.name << " covers " << under.name;
            }
        }
    }

    /// Fails for anything drawn over the car, as the main camera shows it, but for what has one of those texts.
    void ExpectCarUncovered(const std::vector<std::string>& allowed = {}) const {
        const Camera& camera = *core->Owner().Get<Camera>();
        std::vector<Vec2> car;
        for (const MeshView* view : core->Car->GetAllBelow<MeshView>()) {
            const std::vector<Vertex>& vertices = view->mesh->vertices;
            for (std::size_t index = 0; index < vertices.size(); index += vertices.size() / 100 + 1) {
                const Vec3 pixel = camera.ToScreen(view->Owner().PointToWorld(vertices[index].position));
                car.push_back(Vec2(pixel.x, static_cast<float>(ScreenSize().y) - pixel.y) / The<Gui>().Scale());
            }
        }
        ASSERT_FALSE(car.empty());
        for (const GuiItem& item : The<Gui>().Shown()) {
            if (std::ranges::find(allowed, item.face.text) != allowed.end()) continue;
            const Rect footprint = FootprintOf(item);
            const auto under = std::ranges::count_if(car, [&](Vec2 point) { return footprint.Contains(point); });
            EXPECT_EQ(under, 0) << NameOf(item) << " covers the car at " << ScreenSize().x << "x" << ScreenSize().y;
        }
    }

    /// Puts the mouse on the shop's row of that part.
    static void Hover(std::string_view part) {
        const std::string caption = "  " + std::string(part);
        for (const GuiItem& item : The<Gui>().Shown()) {
            if (item.face.text == caption) return The<Input>().PlaceMouse(GuiToScreen(item.area.Centre()));
        }
        FAIL() << part << " is not in the shop";
    }

    static void ClickPicture(const TexturePtr& picture) {
        for (const GuiItem& item : The<Gui>().Shown()) {
            if (item.face.picture == picture) return ClickAt(GuiToScreen(item.area.Centre()));
        }
        FAIL() << "The picture is not on show";
    }

    /// Where the main camera shows the part, in pixels from the bottom left, with nothing in front of it.
    Vec2 SpotOn(std::string_view part) const {
        const Camera& camera = *core->Owner().Get<Camera>();
        for (const CarPart* each : PartsBelow(core->Car)) {
            if (each->showedname != part) continue;
            const Object& object = each->Owner();
            const Mesh& mesh = *object.Get<MeshView>()->mesh;
            for (std::size_t index = 0; index < mesh.vertices.size(); index += mesh.vertices.size() / 200 + 1) {
                const Vec3 point =
                    object.PointToWorld(Blend(mesh.bounds.Centre(), mesh.vertices[index].position, 0.8f));
                const Vec2 screen(camera.ToScreen(point));
                const auto hit = CastRayAtDrawn(camera.RayThrough(screen));
                if (hit && hit->object.Get() == &object) return screen;
            }
        }
        ADD_FAILURE() << part << " is not to be seen";
        return {};
    }

    CarConstructorCore* core = nullptr;
};

class ConstructorScreens : public KitScreens, public testing::WithParamInterface<Int2> {
protected:
    void SetUp() override { Open(GetParam()); }
};

TEST_P(ConstructorScreens, EveryScreenIsWholeAndUncovered) {
    // Clicks leave the mouse where they were, and the garage names the part under it beside it.
    const auto settle = [](float seconds) {
        The<Input>().PlaceMouse({1, 1});
        RunSeconds(seconds);
    };
    ExpectTidy("choose-car");
    ClickGui("Korri");
    settle(2);
    ExpectTidy("garage");
    ExpectCarUncovered();
    ClickPicture(core->PaintIcon);
    settle(0.1f);
    ExpectTidy("paint");

    ClickGui("SHOP");
    ClickGui("Engine");
    Hover("Sport camshaft");
    RunFrames(5);
    ASSERT_NE(core->PreviewPart.Get(), nullptr);
    ExpectTidy("shop", {{"the preview", PreviewPane()}});

    ClickGui("GARAGE");
    ClickPicture(core->MountIcon);
    ClickGui("RACE!");
    settle(3);
    ASSERT_EQ(core->gameMode, CarConstructorCore::GameMode::Driving);
    ExpectTidy("race");
}

TEST_P(ConstructorScreens, TheGarageListOfAStrippedCarCoversNothingInAnyMode) {
    ClickGui("Korri");
    RunSeconds(2);
    // Everything that comes off, off, so that the list is at its longest.
    for (int round = 0; round < 10; ++round) {
        for (CarPart* part : PartsBelow(core->Car)) {
            if (part->unMountable) core->UnMountPart(*part, false, true);
        }
    }
    ASSERT_GT(core->InactiveCarParts.size(), 60u);
    // A refused removal leaves its tip over the car, which the mouse still reaches through it.
    RunFrames();
    const auto tip =
        std::ranges::find(The<Gui>().Shown(), core->TextToShow, [](const GuiItem& item) { return item.face.text; });
    ASSERT_NE(tip, The<Gui>().Shown().end());
    EXPECT_FALSE(The<Gui>().HidesWhatLiesAt(tip->area.Centre())) << "the tip blocks the mouse";
    // The vinyl buttons stand over the top of the car in paint mode, where it has its roof.
    std::vector<std::string> vinyls;
    for (const Vinyls& vinyl : core->ParamsKeeper->vinyls) vinyls.push_back(vinyl.Name);
    for (const auto& [mode, icon] :
         {std::pair{"mount", core->MountIcon}, {"tune", core->TuneIcon}, {"paint", core->PaintIcon}}) {
        ClickPicture(icon);
        // Out of the way, and long enough for the tips of refused removals to pass.
        The<Input>().PlaceMouse({1, 1});
        RunSeconds(6);
        ExpectTidy(fmt::format("stripped-{}", mode));
        ExpectCarUncovered(icon == core->PaintIcon ? vinyls : std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConstructorScreens,
                         testing::Values(Int2{800, 480}, Int2{1024, 768}, Int2{1280, 720}, Int2{2340, 1080}),
                         [](const testing::TestParamInfo<Int2>& size) {
                             return fmt::format("W{}x{}", size.param.x, size.param.y);
                         });

class KitAtWork : public KitScreens {
protected:
    void SetUp() override { Open({1280, 720}); }

    /// Drags with the right button held, so that the orbit looks down on the car from high above.
    static void LookFromAbove() {
        Input& input = The<Input>();
        input.PlaceMouse(Vec2(ScreenSize()) / 2.f);
        input.SetKey(Key::MouseRight, true);
        for (int frame = 0; frame < 20; ++frame) {
            input.MoveMouseBy({0, -20});
            RunFrames();
        }
        input.SetKey(Key::MouseRight, false);
        RunSeconds(3);
    }

    /// The drawn colours at those points, with the mouse there.
    static std::vector<Pixel> ColoursAt(const std::vector<Vec2>& spots, Vec2 mouse) {
        The<Input>().PlaceMouse(mouse);
        RunFrames(2);
        const Texture screen = The<Window>().Snapshot();
        std::vector<Pixel> colours;
        for (const Vec2 spot : spots) colours.push_back(PixelAt(screen, spot));
        return colours;
    }
};

/// Each colour within a few steps of the one expected in its place.
MATCHER_P(LooksLike, expected, "") { return std::ranges::equal(arg, expected, IsAlike); }

TEST_F(KitAtWork, AColourLooksTheSameWithTheMouseOnTheScreensAndWithAVinyl) {
    ClickGui("Korri");
    RunSeconds(1);
    ClickPicture(core->PaintIcon);
    LookFromAbove();
    const std::vector spots{SpotOn("Body shell"), SpotOn("Hood")};
    const auto blue = std::ranges::find(The<Gui>().Shown(), core->BodyColorsIcons[2],
                                        [](const GuiItem& item) { return item.face.picture; });
    ASSERT_NE(blue, The<Gui>().Shown().end());
    const Vec2 onBlue = GuiToScreen(blue->area.Centre()), away{1, 1};
    // The point of the test: the paint colours lie over the car.
    const auto behind = CastRay(core->Owner().Get<Camera>()->RayThrough(onBlue));
    ASSERT_TRUE(behind && behind->object->name == "Body shell");

    ClickAt(onBlue);
    for (const Vec2 spot : spots) ClickAt(spot);
    const std::vector<Pixel> painted = ColoursAt(spots, away);
    for (const Pixel colour : painted) EXPECT_GT(colour.b, colour.r + 60) << "blue";
    EXPECT_THAT(ColoursAt(spots, onBlue), LooksLike(painted)) << "with the mouse on the blue swatch";
    Album::Take("painted");

    ClickGui("Stripes");
    const std::vector<Pixel> striped = ColoursAt(spots, away);
    EXPECT_THAT(ColoursAt(spots, onBlue), LooksLike(striped)) << "with a vinyl and the mouse on the blue swatch";
    Album::Take("striped");
}

TEST_F(KitAtWork, ThePreviewedPartStandsAloneOnAPlainGroundAndFillsItsPane) {
    ClickGui("Korri");
    RunSeconds(1);
    ClickGui("SHOP");
    const Camera& camera = *core->PreviewCamera;
    const Rect pane = camera.PixelRect();
    for (const auto& [group, part] :
         {std::pair{"Body", "Rear wing"}, {"Engine", "Sport camshaft"}, {"Body", "Vented hood"}}) {
        SCOPED_TRACE(part);
        ClickGui(group);
        Hover(part);
        RunFrames(2);
        ASSERT_EQ(PartOf(core->PreviewPart)->showedname, part);
        const Object& preview = *core->PreviewPart;
        for (int turn = 0; turn < 4; ++turn) {
            RunFrames(45);
            Album::Take(fmt::format("{}-{}", part, turn));
            Vec2 low{1e9f}, high{-1e9f};
            for (const Vertex& vertex : preview.Get<MeshView>()->mesh->vertices) {
                const Vec2 point(camera.ToScreen(preview.PointToWorld(vertex.position)));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            EXPECT_TRUE(IsInside({low.x, low.y, high.x - low.x, high.y - low.y}, pane)) << "whole, turn " << turn;
            const Vec2 share = (high - low) / Vec2(pane.width, pane.height);
            EXPECT_GT(std::max(share.x, share.y), 0.45f) << "fills the pane, turn " << turn;

            // Nothing of the garage shows through or behind it: along the edges of the pane, one plain colour.
            const Texture screen = The<Window>().Snapshot();
            const Pixel ground = PixelAt(screen, {pane.x + 2, pane.y + 2});
            int other = 0;
            for (float step = 0.05f; step < 1; step += 0.05f) {
                const float x = pane.x + pane.width * step, y = pane.y + pane.height * step;
                const float right = pane.x + pane.width - 3, top = pane.y + pane.height - 3;
                for (const Vec2 point : {Vec2(x, pane.y + 2), Vec2(x, top), Vec2(pane.x + 2, y), Vec2(right, y)}) {
                    other += !IsAlike(PixelAt(screen, point), ground);
                }
            }
            EXPECT_EQ(other, 0) << "spots along the edges unlike the corner, turn " << turn;
        }
    }

    // A press on the pane, which no control takes, buys what it shows.
    const int money = core->Money, price = PartOf(core->PreviewPart)->Price;
    ClickAt(pane.Centre());
    RunFrames(2);
    EXPECT_EQ(core->Money, money - price);
    EXPECT_TRUE(std::ranges::any_of(core->InactiveCarParts,
                                    [](const CarPart* part) { return part->showedname == "Vented hood"; }));
}

}  // namespace
