/*
 * Builds the whole constructor scene as a coroutine that yields its progress between the heavy
 * steps. The outdoors and the garage come first, then two cars, and last the main camera, which
 * carries both the camera control and the constructor core. A KitWorkshop ties the halves
 * together: the parents, paint materials and smoke that the cars are built with are made once, and
 * the parents and paints are then handed to the core as well. Small helpers fill the core's
 * sounds, pictures, styles and preview camera, so the core has to exist before they run.
 */
#include "scenes/constructor/kit.h"

#include "constructor/car_constructor_core.h"
#include "scenes/buildings/premises.h"
#include "scenes/constructor/kit_car.h"
#include "scenes/constructor/kit_pictures.h"
#include "scenes/garage/furnishings.h"
#include "scenes/garage/hall.h"
#include "scenes/modelling.h"
#include "scenes/outdoors/outdoors.h"
#include "scenes/outdoors/ring_road.h"
#include "scenes/site.h"
#include "scenes/sounds.h"

using namespace Ostrel;

namespace {

/// Where the car is built: the middle of the workshop, nose to the door.
constexpr Vec3 kGaragePoint = Site::kLift + Vec3(0, 0.03f, 0);
/// Metres along the ring road to the start, on the straight past the yard.
constexpr float kStart = 40;
/// Out of everyone's sight; only the shop's preview camera looks here.
constexpr Vec3 kTurntable{0, 140, -300};

// Adds a further speaker at every call, so one object can carry many. The clip is moved in, and
// the reference returned is what the caller stores in the core.
Speaker& AddSound(Object& object, SoundPtr clip) {
    Speaker& speaker = object.Add<Speaker>();
    speaker.clip = std::move(clip);
    return speaker;
}

// All eight speakers sit on one object, and each field of the core gets a speaker of its own, so
// setting the clip or volume of one leaves the others alone.
void AddSounds(CarConstructorCore& core) {
    Object& sounds = NewObject("Kit sounds");
    core.unMountSound = AddSound(sounds, Sounds::PartOff());
    core.MountSound = AddSound(sounds, Sounds::PartOn());
    core.ErrorSound = AddSound(sounds, Sounds::Error());
    core.DoorCloseSound = AddSound(sounds, Sounds::DoorShut());
    core.DoorOpenSound = AddSound(sounds, Sounds::DoorOpen());
    core.SkidSound = AddSound(sounds, Sounds::Skid());
    core.Buy = AddSound(sounds, Sounds::Purchase());
    core.Spray = AddSound(sounds, Sounds::Spray());
}

void AddPictures(CarConstructorCore& core) {
    using namespace KitPictures;
    // Takes the solid half of the shell and leaves out its glass, so the icon shows open window
    // frames.
    core.BodyIcon = Portrait(Bodywork::Make(Bodywork::Model::Hatchback, Bodywork::Part::Shell).solid, 40);
    core.SuspIcon = Portrait(Mechanical::Wheel({0.3f, 0.18f}, Mechanical::Rim::FiveSpoke), 70);
    // The shapes are summed into one model before the picture is taken, which works because these
    // parts are authored in the same engine space and need no moving.
    core.EngineIcon =
        Portrait(Mechanical::EngineBlock() + Mechanical::CylinderHead() +
                 Mechanical::ValveCover(Colour::Hex(0xc2372b)) + Mechanical::FanAndBelt() + Mechanical::OilPan());
    core.MountIcon = Glyph(Icon::Wrench);
    core.TuneIcon = Glyph(Icon::Door);
    core.PaintIcon = Glyph(Icon::Paint);
    core.MountCursor = Cursor(Icon::Wrench);
    core.TuneCursor = Cursor(Icon::Door);
    core.PaintCursor = Cursor(Icon::Paint);
    // Both lists grow in step, so an index into the icons is also the index of the colour it
    // shows. Adding to one list alone would shift that pairing.
    for (const Colour colour : Materials::kPaintColours) {
        core.BodyColors.push_back(colour);
        core.BodyColorsIcons.push_back(Swatch(colour));
    }
}

// Text colour is shared by the three styles. The second argument of Colour::Hex is opacity: the
// list rows are nearly solid at 0.85, the backdrop half clear at 0.5.
void AddStyles(CarConstructorCore& core) {
    const Colour text = Colour::Hex(0xf2f3f5);
    core.BoxStyleForParts = {.text = {.size = 14, .colour = text, .align = Align::Left},
                             .background = Colour::Hex(0x1d232c, 0.85f),
                             .hovered = Colour::Hex(0xd98512, 0.95f),
                             .cornerRadius = 4,
                             .padding = {6, 1}};
    core.LabelStyleForDescription = {.text = {.size = 20, .colour = text, .align = Align::TopLeft, .wrap = true}};
    core.BoxStyleForBackground = {.text = {.size = 24, .colour = text, .bold = true, .align = Align::Top},
                                  .background = Colour::Hex(0x0b0f14, 0.5f),
                                  .padding = {0, 24}};
}

/// A puff template for every sliding tyre, never played itself.
Particles& AddSkidSmoke() {
    // A rate of 30 with a lifetime of 1.8 keeps about 54 puffs in the air per emitter. Raising
    // either number raises that count for every tyre that smokes.
    Particles& smoke = NewObject("Skid smoke").Add<Particles>();
    smoke.colour = Colour::Hex(0xe4e4e2, 0.45f);
    smoke.rate = 30;
    smoke.lifetime = 1.8f;
    smoke.speed = 0.4f;
    smoke.scatter = 0.6f;
    smoke.startSize = 0.25f;
    smoke.endSize = 1.4f;
    smoke.lift = 0.25f;
    return smoke;
}

// Stores the turntable in the core itself but returns the camera, which the caller has to store.
// Both are placed from kTurntable, so they move together if that point is changed.
Camera& AddPreviewCamera(CarConstructorCore& core) {
    Object& turntable = NewObject("Turntable", nullptr, kTurntable);
    core.PreviewPartDummy = turntable;
    // The camera stands 0.7 m above and 2.4 m behind the turntable, so 2.5 m away. At that
    // distance its 18 degrees span about 0.79 m.
    Object& object = NewObject("Preview camera", nullptr, kTurntable + Vec3(0, 0.7f, -2.4f));
    object.Face(kTurntable);
    Camera& camera = object.Add<Camera>();
    // Sees the preview layer alone. The main camera's mask does not name that layer, so a part on
    // show has to be put on it to appear here.
    camera.layers = MaskOf(CarConstructorCore::kPreviewLayer);
    camera.viewAngle = 18;  // Narrow, so that a part turning on the spot keeps nearly the size it has broadside on.
    // Right of the list, below the group buttons and above the description, on any screen from 4:3 to 2.2:1.
    camera.viewport = {0.3f, 0.32f, 0.68f, 0.49f};
    camera.order = 1;
    camera.background = Background::Colour;
    camera.backgroundColour = Colour::Hex(0x566070);
    camera.main = false;
    // Starts switched off, so nothing is drawn over the main view until the preview is wanted.
    object.SetSwitchedOn(false);
    return camera;
}

}  // namespace

// Each co_yield gives the share of the work done so far and lets the caller run before the next
// step. The values have to keep rising, and a slow new step belongs between two of them.
SceneBuild BuildConstructor() {
    BuildOutdoors();
    co_yield 0.3f;

    Premises garage("Garage", {Site::kLift});
    BuildHall(garage);
    Furnish(garage);
    co_yield 0.5f;

    Object& workshop = NewObject("Constructor");
    // Both BuildKitCar calls read this, so it has to be complete before the first. The two cars
    // share these materials and this smoke; the car paint, unlike the rim paint, also takes
    // decals.
    KitWorkshop kit{.cars = NewObject("Cars", &workshop, kGaragePoint),
                    .shop = NewObject("Shop", &workshop),
                    .carPaint = NewMaterial({.name = "Car paint", .coat = 1, .decal = true}),
                    .rimPaint = NewMaterial({.name = "Rim paint", .coat = 1}),
                    .skidSmoke = AddSkidSmoke()};
    BuildKitCar(Hatchback(), kit);
    co_yield 0.7f;
    BuildKitCar(Coupe(), kit);
    co_yield 0.85f;

    Object& eye = NewObject("Main camera", nullptr, kGaragePoint + Vec3(3, 1.6f, 4));
    Camera& camera = eye.Add<Camera>();
    // Includes the layer that rays ignore, so what lies on it is still drawn although the mouse
    // passes through it.
    camera.layers = MaskOf(kDefaultLayer) | MaskOf(kIgnoreRaysLayer);
    CamControl& cameraControl = eye.Add<CamControl>();
    // The camera's starting offset of (3, 1.6, 4) from the car point is about 5.25 m long, which
    // lies inside this range of 4.2 to 6.5.
    cameraControl.BodyMinDistance = 4.2f;
    cameraControl.BodyMaxDistance = 6.5f;
    cameraControl.WheelViewCameraDistance = 1.3f;
    cameraControl.EngineCamDistance = 1.5f;
    cameraControl.DistanceFollow = 5.5f;
    cameraControl.HeightFollow = 1.8f;
    CarConstructorCore& core = eye.Add<CarConstructorCore>();
    core.CarsContainer = kit.cars;
    core.ShopGO = kit.shop;
    core.GarageGO = NewObject("Garage stock", &workshop);
    core.GaragePoint = NewObject("Garage point", &workshop, kGaragePoint);
    // Point and heading come from the same spot on the road, so the car faces along it wherever
    // kStart is moved. The start is raised 0.05 m above the road's middle.
    const RoadSpot start = AlongRoad(kStart);
    Object& race = NewObject("Race start", &workshop, start.middle + kUp * 0.05f);
    race.SetRotation(Facing(start.ahead));
    core.RaceTrackPoint = race;
    core.PreviewCamera = AddPreviewCamera(core);
    core.CarPaintMaterial = kit.carPaint;
    core.RimPaintMaterial = kit.rimPaint;
    AddSounds(core);
    AddPictures(core);
    AddStyles(core);
}
