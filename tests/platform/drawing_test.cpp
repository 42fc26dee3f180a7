// The real renderer, off screen, judged by single pixels.

#include <map>
#include <tuple>

#include "platform/rendering.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "support/world_test.h"

namespace {

constexpr Colour kRed{0.8f, 0, 0}, kGreen{0, 0.8f, 0}, kBlue{0, 0, 0.8f}, kGrey{0.6f, 0.6f, 0.6f};

/// A level square that faces up.
MeshPtr Tile(float size, Colour colour, std::uint8_t paint = 255) {
    // The corners run north-west, north-east, south-east, south-west, with +z as north. That is
    // clockwise seen from above; the reverse order would turn the face down.
    Mesh mesh{.sections = {{0, 1, 2, 0, 2, 3}}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Texture v grows towards -z: uv (0, 0) of a tile of size 2 lies at (-1, 0, 1), so the top
        // row of a picture is at the north edge.
        mesh.vertices.push_back({.position = Vec3(uv.x - 0.5f, 0, 0.5f - uv.y) * size,
                                 .uv = uv,
                                 .colour = ToPixel(colour),
                                 .paint = paint});
    }
    return Finish(std::move(mesh));
}

/// "red", "green" or "blue" where one clearly leads, else "grey".
std::string HueOf(Pixel pixel) {
    constexpr std::array kNames{"red", "green", "blue"};
    for (int channel = 0; channel < 3; ++channel) {
        // The lead must exceed 45 over the stronger of the other two. (120, 60, 50) is red because
        // 120 > 105, while (100, 60, 50) is grey. The sum is an int, so it cannot wrap round at
        // 255.
        if (pixel[channel] > 45 + std::max(pixel[(channel + 1) % 3], pixel[(channel + 2) % 3])) return kNames[channel];
    }
    return "grey";
}

/// A camera looks straight down on a grey floor, with the sun in the east.
class Picture : public WorldTest {
protected:
    Picture() {
        world->SetScreenSize({240, 240});
        // The sun stands 45 degrees high in the east, so the shadow of a thing at height h falls h
        // further west on the floor.
        NewObject("Sun").Add<Lighting>().toSun = {1, 1, 0};
        Lay(Tile(40, kGrey), kZero);
    }
    // An error logged while drawing fails the test even if its pixels were right.
    ~Picture() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static MeshView& Lay(MeshPtr mesh, Vec3 position, const MaterialPtr& material = nullptr) {
        return NewObject("Tile", nullptr, position).Add<MeshView>(std::move(mesh), material);
    }
    // Takes a fresh snapshot at each call, so tests may change the scene and look again without
    // running frames. ToScreen counts y from the bottom and the picture's rows run from the top,
    // hence the flip: with 240 rows, y = 0 is row 239.
    Pixel At(Vec3 point) const {
        const Texture picture = The<Window>().Snapshot();
        const Int2 onScreen = camera.ToScreen(point);
        return picture.At(onScreen.x, picture.height - 1 - onScreen.y);
    }
    std::string HueAt(Vec3 point) const { return HueOf(At(point)); }
    // Reads the green channel, which serves for the grey surfaces compared here; a pure red one
    // reads as dark however brightly it is lit.
    int BrightnessAt(Vec3 point) const { return At(point).g; }

    LogCapture log;
    Camera& camera = NewObject("Camera", nullptr, {0, 10, 0}, {90, 0, 0}).Add<Camera>();
};

TEST_F(Picture, ShadowsFallAwayFromTheSunAndFollowTheirCasters) {
    const int sunlit = BrightnessAt(kZero);
    // At height 3 the roof's shadow is centred on x = 1 - 3 = -2, with z unchanged. From the
    // camera the roof does not hide that spot.
    MeshView& roof = Lay(Tile(2, kRed), {1, 3, 1});
    EXPECT_EQ(HueAt({1, 3, 1}), "red");
    for (const Shadows shadows : {Shadows::Low, Shadows::Medium}) {
        The<Graphics>().shadows = shadows;
        EXPECT_LT(BrightnessAt({-2, 0, 1}), sunlit - 40);
        EXPECT_NEAR(BrightnessAt({-2, 0, -2}), sunlit, 2);
    }
    // Only z changes, so the shadow must leave z = 1 and turn up at z = -2, where the floor was
    // sunlit before.
    roof.Owner().SetPosition({1, 3, -2});
    EXPECT_NEAR(BrightnessAt({-2, 0, 1}), sunlit, 2);
    EXPECT_LT(BrightnessAt({-2, 0, -2}), sunlit - 40);

    roof.castsShadow = false;
    EXPECT_NEAR(BrightnessAt({-2, 0, -2}), sunlit, 2);
    roof.castsShadow = true;
    The<Graphics>().shadows = Shadows::Off;
    EXPECT_NEAR(BrightnessAt({-2, 0, -2}), sunlit, 2);
}

TEST_F(Picture, RoomIsBrightUnderItsRoofAndHasShadowsOfItsOwn) {
    // The roof lies above the camera, so it is not in the picture, and its shadow, moved 11 to the
    // west, still covers x from -41 to 19.
    Lay(Tile(60, kGrey), {0, 11, 0});
    const int shade = BrightnessAt(kZero);
    // Centred at 5.5 and 11.2 high, the room spans y from -0.1 to 11.1 and so takes in both floor
    // and roof. Its walls are at 4.5, which leaves the point at x = 5.2 outside and in the shade.
    NewObject("Room", nullptr, {0, 5.5f, 0}).Add<Room>().size = {9, 11.2f, 9};
    const int lamplit = BrightnessAt(kZero);
    EXPECT_GT(lamplit, shade + 30);
    EXPECT_NEAR(BrightnessAt({5.2f, 0, 0}), shade, 2);

    // Inside the room the shadow is expected straight below the tile. The sun would have thrown it
    // 5 to the west.
    Lay(Tile(1, kRed), {2, 5, 0});
    EXPECT_LT(BrightnessAt({2, 0, 0}), lamplit - 20);
}

TEST_F(Picture, WallsInARoomAreShadedByWhatOverhangsThemAndNotByALipAboveThem) {
    NewObject("Room", nullptr, {0, 2, 0}).Add<Room>().size = {12, 4, 12};
    // The camera is turned by 180 degrees to look along -z at the walls, which reach from 0.5 to
    // 1.5 m in height.
    camera.Owner().SetPosition({0, 1, 4});
    camera.Owner().SetLocalAngles({0, 180, 0});
    // Two walls that face the camera: the left one comes under a lip that stands out 5 cm, the right one under a
    // deep shelf.
    for (const float x : {-1.f, 1.f}) NewObject("Wall", nullptr, {x, 1, 0}, {90, 0, 0}).Add<MeshView>(Tile(1, kGrey));
    constexpr std::array kSettings{Shadows::Low, Shadows::Medium};
    constexpr std::array kHeights{1.3f, 0.9f, 0.6f};
    // Brightness before anything overhangs, kept per setting, wall and height, so each later
    // reading is compared with the same spot under the same shadows.
    std::map<std::tuple<Shadows, float, float>, int> bare;
    for (const Shadows shadows : kSettings) {
        The<Graphics>().shadows = shadows;
        for (const float height : kHeights) {
            for (const float x : {-1.f, 1.f}) bare[{shadows, x, height}] = BrightnessAt({x, height, 0});
        }
    }

    // The lip lies 5 cm above the wall's top edge and, being 0.2 deep around z = -0.05, ends at z
    // = 0.05.
    Lay(Tile(0.2f, kRed), {-1, 1.55f, -0.05f});
    // The shelf reaches from z = -0.2 to 0.8, deep enough to shade its wall at all three heights.
    Lay(Tile(1, kRed), {1, 1.7f, 0.3f});
    for (const Shadows shadows : kSettings) {
        The<Graphics>().shadows = shadows;
        for (const float height : kHeights) {
            SCOPED_TRACE(testing::Message() << "shadows " << static_cast<int>(shadows) << ", at " << height << " m");
            // The parentheses round bare[...] keep the macro from taking the commas inside the
            // braces as ends of its arguments.
            EXPECT_NEAR(BrightnessAt({-1, height, 0}), (bare[{shadows, -1, height}]), 3);
            EXPECT_LT(BrightnessAt({1, height, 0}), (bare[{shadows, 1, height}] - 20));
        }
    }
}

TEST_F(Picture, CoatCoversByPaintWeightAndTakesDecalAndEmission) {
    // The coat goes by the vertices' paint weight: at 255 the red material hides the green, at 0
    // the green of the vertices stays.
    const MaterialPtr paint = NewMaterial({.colour = kRed, .coat = 1});
    Lay(Tile(2, kGreen), {-2, 0.1f, 0}, paint);
    Lay(Tile(2, kGreen, 0), {2, 0.1f, 0}, paint);
    EXPECT_EQ(HueAt({-2, 0, 0}), "red");
    EXPECT_EQ(HueAt({2, 0, 0}), "green");

    Texture topHalf(8, 8, kBlue.WithOpacity(0));
    // The first 32 of 64 pixels are the upper four rows, which Tile maps to +z. The lower half has
    // opacity 0, so as a decal it must let the red coat show.
    std::fill_n(topHalf.pixels.begin(), 32, ToPixel(kBlue));
    paint->texture = Finish(topHalf);
    paint->decal = true;
    EXPECT_EQ(HueAt({-2, 0, 0.5f}), "blue");
    EXPECT_EQ(HueAt({-2, 0, -0.5f}), "red");

    const int plain = BrightnessAt({-2, 0, -0.5f});
    paint->SetProperty(kEmissionProperty, {0.5f, 0.5f, 0.5f});
    // The surface is red, so the rise in the green channel comes from the emission.
    EXPECT_GT(BrightnessAt({-2, 0, -0.5f}), plain + 50);
}

TEST_F(Picture, TranslucentThingsBlendFromFarToNear) {
    const auto tinted = [](Colour colour) {
        return NewMaterial({.shading = Shading::Ghost, .colour = colour.WithOpacity(0.7f)});
    };
    // Red is nearer to the camera and leads, yet more green than blue must show through from the
    // tile below. Once red is moved under green the result turns round, although red was laid
    // first.
    MeshView& red = Lay(Tile(2, kGrey), {0, 2, 0}, tinted(kRed));
    Lay(Tile(2, kGrey), {0, 1, 0}, tinted(kGreen));
    EXPECT_EQ(HueAt(kZero), "red");
    EXPECT_GT(At(kZero).g, At(kZero).b + 20);
    red.Owner().SetPosition({0, 0.5f, 0});
    EXPECT_EQ(HueAt(kZero), "green");
}

TEST_F(Picture, ViewsComeAndGoWithMeshSwitchAndDistance) {
    MeshView& view = Lay(nullptr, {0, 1, 0});
    // A new mesh may well get a dead one's address.
    for (const auto& [colour, hue] : {std::pair{kRed, "red"}, {kGreen, "green"}, {kBlue, "blue"}}) {
        view.mesh = nullptr;
        view.mesh = Tile(2, colour);
        EXPECT_EQ(HueAt(kZero), hue);
    }
    // A negative scale mirrors the tile and reverses its winding, and it must still be drawn from
    // above.
    view.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(HueAt(kZero), "blue");
    // The tile is 9 from the camera, beyond a draw distance of 8. Quality 2 has to stretch that
    // distance far enough to bring it back.
    view.drawDistance = 8;
    EXPECT_EQ(HueAt(kZero), "grey");
    The<Graphics>().SetQuality(2);
    EXPECT_EQ(HueAt(kZero), "blue");
    view.SetEnabled(false);
    EXPECT_EQ(HueAt(kZero), "grey");
}

TEST_F(Picture, LaterCameraShowsItsOwnLayerInItsOwnViewport) {
    Lay(Tile(4, kRed), {0, 1, 0}).Owner().layer = 8;
    camera.layers = ~MaskOf(8);
    Camera& preview = *camera.Owner().Clone().Get<Camera>();
    preview.layers = MaskOf(8);
    // The viewport is a share of the screen from the bottom left: x and y from 144 to 240, which
    // is rows 0 to 96 of the picture. Pixel (192, 48) is its middle and (150, 90) lies near a
    // corner, past the red tile.
    preview.viewport = {0.6f, 0.6f, 0.4f, 0.4f};
    preview.order = 1;
    preview.background = Background::Colour;
    preview.backgroundColour = kBlue;

    const Texture picture = The<Window>().Snapshot();
    EXPECT_EQ(HueOf(picture.At(120, 120)), "grey");
    EXPECT_EQ(HueOf(picture.At(192, 48)), "red");
    EXPECT_EQ(HueOf(picture.At(150, 90)), "blue");
    // Drawn first, the preview is painted over by the main camera, whose layers leave out the red
    // tile.
    preview.order = -1;
    EXPECT_EQ(HueOf(The<Window>().Snapshot().At(192, 48)), "grey");
}

TEST_F(Picture, WhatTheCameraHoldsIsDrawnOverWhatItIsCarriedInto) {
    Object& hand = NewObject("Hand", &camera.Owner(), {0, 0, 1});
    // Two units ahead of the eye, at y = 8, the held tile is farther off than the green one at
    // 8.5. Depth alone would hide it until camera.hand is set.
    NewObject("Held", &hand, {0, 0, 1}, {-90, 0, 0}).Add<MeshView>(Tile(0.5f, kRed));
    Lay(Tile(4, kGreen), {0, 8.5f, 0});  // Between the eye and the held thing.
    EXPECT_EQ(HueAt({0, 8.5f, 0}), "green");
    camera.hand = hand;
    EXPECT_EQ(HueAt({0, 8.5f, 0}), "red");
    EXPECT_EQ(HueAt({0.6f, 8.5f, 0.6f}), "green");
}

TEST_F(Picture, OutlineShowsOnlyWhatIsHiddenOfItsObject) {
    Outline& outline = Lay(Tile(4, kRed), {0, 1, 0}).Owner().Add<Outline>();
    outline.colour = kGreen;
    // Covers x from 0 to 3 above the red tile, so the right half is hidden and takes the outline's
    // colour while the left stays red.
    Lay(Tile(3, kGrey), {1.5f, 2, 0});
    EXPECT_EQ(HueAt({-1, 1, 0}), "red");
    EXPECT_EQ(HueAt({1, 1, 0}), "green");
    outline.SetEnabled(false);
    EXPECT_EQ(HueAt({1, 1, 0}), "grey");
}

TEST_F(Picture, LinesPuffsAndTextsAreSeen) {
    LineView& line = NewObject("Line").Add<LineView>();
    line.points = {{-3, 1, -2}, {-3, 1, 2}};
    line.colour = kRed;
    line.width = 0.4f;
    Particles& smoke = NewObject("Smoke", nullptr, {3, 1, 0}).Add<Particles>();
    smoke.colour = kBlue;
    // Without speed or scatter the smoke stays at its place, where the test looks for it.
    smoke.speed = smoke.scatter = 0;
    smoke.Play();
    TextView& text = NewObject("Text", nullptr, {0, 1, 0}).Add<TextView>();
    // The camera looks straight down, so kUp would be parallel to the line of sight; kForward
    // gives the letter a top.
    text.Owner().Face(camera.Owner().Position(), kForward);
    text.text = "L";
    text.colour = kGreen;
    text.height = 6;
    RunSeconds(1);
    EXPECT_EQ(HueAt({-3, 1, 1}), "red");
    EXPECT_EQ(HueAt({3, 1, 0}), "blue");
    // The upright of the L is on the left and its upper right is empty. A mirrored or upturned
    // letter would fail one of these two checks.
    EXPECT_EQ(HueAt({-0.7f, 1, 0.7f}), "green");
    EXPECT_EQ(HueAt({0.7f, 1, 0.7f}), "grey");
}

TEST_F(Picture, EverySettingChangesThePicture) {
    Lay(Tile(2, kRed), {1, 3, 1}).Owner().SetAngles({0, 20, 0});
    std::vector<std::vector<Pixel>> seen;
    // Keeps the whole picture and counts its equals among those seen so far, itself included, so 1
    // means that no earlier one matches in every pixel.
    const auto isNew = [&] {
        seen.push_back(The<Window>().Snapshot().pixels);
        return std::ranges::count(seen, seen.back()) == 1;
    };
    for (int quality = 0; quality < Graphics::kQualityLevels; ++quality) {
        The<Graphics>().SetQuality(quality);
        EXPECT_TRUE(isNew()) << quality;
    }
    // Nothing has changed since the last picture, so drawing must repeat it exactly. Otherwise
    // chance differences would make the checks around this one pass.
    EXPECT_FALSE(isNew());
    The<Graphics>().shadows = Shadows::Low;
    EXPECT_TRUE(isNew());
    The<Graphics>().SetResolution(ScreenSize() / 2);
    EXPECT_TRUE(isNew());
    EXPECT_EQ(HueAt({1, 3, 1}), "red");
}

TEST_F(Picture, SceneIsDrawnUnlessAnOpaquePanelHidesAllOfTheScreen) {
    struct Case {
        const char* panel;
        Anchoring place;
        Colour colour;
        float cornerRadius;
        Int2 pixel;  ///< From the bottom left.
        bool sceneSeen;
    };
    // Filling(-2) reaches 2 past the edges. With a corner radius of 200 the pixel (1, 1) lies
    // outside the curve, and the inset of 60 leaves a strip that pixel (120, 2) looks through.
    const Case cases[] = {
        {"opaque, past every edge", Filling(-2), kBlue, 0, {120, 120}, false},
        {"translucent", Filling(-2), {0, 0, 0.8f, 0.5f}, 0, {120, 120}, true},
        {"rounded", Filling(-2), kBlue, 200, {1, 1}, true},
        {"short of an edge", Filling(-2, -2, -2, 60), kBlue, 0, {120, 2}, true},
    };
    for (const Case& each : cases) {
        // The last picture stays in the window, so the scene changes before each panel to show whether it was drawn.
        MeshView& cover = Lay(Tile(40, kRed), {0, 1, 0});
        // Leaves a red picture in the window. If the scene is then skipped behind a panel that
        // does not hide it, the pixel lacks the floor's green and the case fails.
        The<Window>().Snapshot();
        cover.Owner().Destroy();
        RunFrames();
        Object& canvas = NewCanvas("Canvas").Owner();
        NewWidget("Panel", canvas, each.place).Add<Image>(Sprite{}, each.colour, PanelShape{each.cornerRadius});
        // The cases count y from the bottom and the picture's rows from the top, so y = 2 becomes
        // the third row from the end.
        const Pixel seen = The<Window>().Snapshot().At(each.pixel.x, ScreenSize().y - 1 - each.pixel.y);
        EXPECT_EQ(seen.g > 60, each.sceneSeen) << each.panel;  // Only the grey floor is green.
        canvas.Destroy();
        RunFrames();
    }
}

}  // namespace
