/*
 * Builds the fuel pump with its canopy, pistol and hose, and the canister that the pistol can
 * fill. The holster on the pump and the mouth of the canister come from one builder of ghost
 * places, and the caller then says which kind it has and links it to its owner. The pistol's own
 * shape serves as the ghost, so the two match when they share a position and angles. While the
 * scene runs, the hose redraws its line each late frame from the outlet to wherever the pistol is.
 */
#include "scenes/garage/fuel.h"

#include "platform/physics.h"
#include "scenes/buildings/architecture.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/takeable.h"
#include "scenes/site.h"
#include "services/constance.h"
#include "workshop/bezier.h"
#include "workshop/canister.h"
#include "workshop/pistol_place.h"
#include "workshop/refuel_pistol.h"
#include "workshop/refuel_station.h"

using namespace Constance::Tags::Instruments;
using namespace Palette;
using namespace Shapes;
using Props::Standing;

namespace {

// PistolShape ends its chrome rod at this point and Hose aims for it, so the two stay joined if it
// moves.
constexpr Vec3 kPistolTail{0, -0.1f, -0.27f};  ///< Where the hose joins it.
constexpr Vec3 kCanisterBody{0.17f, 0.38f, 0.34f};
// Both the end of the black spout and the place for the pistol, in the canister's own frame.
constexpr Vec3 kCanisterMouth{0, 0.45f, 0.15f};
constexpr float kIslandHeight = 0.14f;

/// Keeps the line on its object hanging from there to the pistol.
class Hose : public Component {
public:
    // Has to be set before the first late frame, which uses it unconditionally. The owner also
    // needs a LineView.
    Ref<Object> pistol;

private:
    void OnLateFrame() override {
        constexpr int kSegments = 20;
        const Vec3 from = Owner().Position(), to = pistol->PointToWorld(kPistolTail);
        // The slack shrinks as the hose is drawn out: the control points drop by 1.02 at 1 m, by
        // 0.7 at 5 m, and not at all at 13.75 m.
        const Vec3 sag = -(1.1f - 0.08f * glm::distance(from, to)) * kUp;
        std::vector<Vec3>& points = Owner().Get<LineView>()->points;
        // Twenty segments need 21 points, so that i = 0 gives the outlet itself and i = 20 the
        // pistol's tail.
        points.resize(kSegments + 1);
        for (int i = 0; i <= kSegments; ++i) {
            points[i] =
                Bezier::GetPoint(from, from + sag + 0.2f * Owner().Forward(), to + sag, to, float(i) / kSegments);
            // Keeps the hose from sinking into the island. The same height applies beyond the
            // island's edge, and to both end points too.
            points[i].y = std::max(points[i].y, Site::kGround + kIslandHeight);
        }
    }
};

/// A hidden ghost of the pistol, with room around it to aim at.
PistolPlace& BuildPistolPlace(const std::string& name, Object& parent, Vec3 position, Vec3 angles) {
    // The caller still has to set placeType on the result. Position and angles are relative to the
    // parent, so the place travels with a canister that is carried about.
    Object& place = NewObject(name, &parent, position, angles);
    place.SetSwitchedOn(false);
    place.tag = REFUELPISTOLPLACETAG;
    // The pistol's origin is at its spout and its body runs back along -Z, so the sphere is
    // centred behind the origin. It reaches from z = -0.34 to 0.1.
    place.Add<ColliderSphere>(0.22f, Vec3(0, 0, -0.12f)).SetTrigger(true);
    DetectObject& marker = place.Add<DetectObject>();
    marker.NameObject = name;
    marker.meshRenders = {place.Add<MeshView>(PistolShape().ToMesh(), Materials::Ghost())};
    marker.ghostMaterialDefault = Materials::Ghost();
    marker.ghostMaterialAiming = Materials::AimedGhost();
    return place.Add<PistolPlace>();
}

/// A pump with a round shoulder and a lit globe.
Shape PumpShape() {
    const Contour front = Rounded({{-0.36f, 0}, {0.36f, 0}, {0.33f, 1.75f}, {-0.33f, 1.75f}}, 0.14f, 4);
    // Four dark windows 0.1 apart, from x = -0.15 to 0.15, which keeps the row centred on the
    // face.
    const Shape counter = Box({0.08f, 0.11f, 0.02f}).At({-0.15f, 0, 0}).Repeated(4, {0.1f, 0, 0}).With(kBlack);
    const Shape face = BevelledBox({0.5f, 0.5f, 0.03f}, 0.012f).With(kChrome) +
                       Box({0.45f, 0.45f, 0.036f}).With(kCream) +
                       counter.At({0, -0.09f, 0.012f}).Repeated(2, {0, 0.18f, 0});
    // The face sits at z = 0.23, half the body's depth, and is mirrored to the back. The cream
    // stripes are 0.475 deep against the body's 0.46, so they show on both sides.
    return Extrude(front, 0.46f, 0.03f).With(kRed) + Standing({0.78f, 0.16f, 0.52f}, kBlack, 0.02f) +
           face.At({0, 1.35f, 0.23f}).Paired(kForward) +
           Standing({0.03f, 0.75f, 0.475f}, kCream).At({-0.07f, 0.22f, 0}).Repeated(3, {0.07f, 0, 0}) +
           Cylinder(0.09f, 0.1f, 10).At({0, 1.78f, 0}).With(kChrome) +
           Sphere(0.21f, 14).Scaled({1, 1, 0.6f}).At({0, 2, 0}).With(Lamp(0xfff2cf, 0.5f));
}

void BuildCanopy(Premises& station) {
    constexpr float kHeight = 3.7f;
    station.AddSolid(Standing({4.2f, kIslandHeight, 1.3f}, kConcrete, 0.04f));
    for (const float x : {-1.7f, 1.7f})
        station.AddSolid(Standing({0.2f, kHeight, 0.2f}, kCream, 0.03f).At({x, 0, -0.2f}));
    // The slab is 0.5 thick and centred 0.25 above kHeight, so its underside rests on the posts.
    // The red band is 0.06 larger each way and stands out 0.03 around the edge.
    station.Add(ExtrudePlan(RoundedRectangle({6, 4.6f}, 0.9f, 5), 0.5f).At({0, kHeight + 0.25f, 1}).With(kCream));
    station.Add(ExtrudePlan(RoundedRectangle({6.06f, 4.66f}, 0.93f, 5), 0.16f).At({0, kHeight + 0.2f, 1}).With(kRed));
    station.Signboard("FUEL", {{0, kHeight + 0.95f, 3}}, {2.6f, 0.8f}, kRed, kCream.colour);
    station.Add(Architecture::FloorBorder({6, 3}, 0.1f, 0.01f, Matt(0xe9e6dc)).At({0, 0, 2.4f}));
}

}  // namespace

Shape PistolShape() {
    const Path guard{{0, -0.02f, -0.07f}, {0, -0.12f, -0.09f}, {0, -0.14f, -0.22f}, {0, -0.07f, -0.24f}};
    return Tube(Bent({{0, 0.01f, -0.05f}, {0, 0.01f, 0.05f}, {0, -0.02f, 0.12f}}, 0.04f), 0.013f).With(kAluminium) +
           BevelledBox({0.06f, 0.085f, 0.11f}, 0.018f, 2).At({0, 0.005f, -0.07f}).With(kGreen) +
           Rod({0, 0.012f, -0.1f}, {0, -0.05f, -0.235f}, 0.023f).With(kGreen) +
           Rod({0, -0.04f, -0.225f}, kPistolTail, 0.019f).With(kChrome) +
           Tube(Bent(guard, 0.03f), 0.007f, 5).With(kBlackPlastic) +
           Rod({0, -0.04f, -0.1f}, {0, -0.095f, -0.2f}, 0.006f, 5).With(kChrome);
}

Shape CanisterShape() {
    const float half = kCanisterBody.z / 2, top = kCanisterBody.y;
    // Points are (z, y): the top rises to a shoulder at z = 0.06, then slopes down to the front,
    // where the spout comes out.
    const Contour side =
        Rounded({{-half, 0}, {half, 0}, {half, top - 0.04f}, {0.06f, top + 0.02f}, {-half, top}}, 0.03f, 2);
    // One slanting beam becomes a cross when mirrored along Z, and the second mirroring puts a
    // cross on the other side as well.
    const Shape rib = Beam({0.082f, 0.06f, -0.11f}, {0.082f, 0.3f, 0.11f}, {0.016f, 0.022f}).Paired(kForward).Paired();
    const Path handle{{0, top, 0.04f}, {0, top + 0.07f, 0.02f}, {0, top + 0.07f, -0.13f}, {0, top - 0.01f, -0.15f}};
    return ExtrudeSide(side, kCanisterBody.x, 0.018f).With(kRed) + rib.With(kRed.Shaded(0.8f)) +
           Tube(Bent(handle, 0.03f, 2), 0.011f, 6).At({-0.04f, 0, 0}).Repeated(3, {0.04f, 0, 0}).With(kRed) +
           Rod({0, top - 0.04f, 0.1f}, kCanisterMouth, 0.028f).With(kBlackPlastic);
}

void BuildCanister(const Spot& spot) {
    Object& object = NewTakeable("Canister", CANISTERTAG, CanisterShape(), spot, 8);
    SetHoldPose(object, {0.45f, -0.62f, 0.85f}, {0, -30, 0});
    Canister& canister = object.Add<Canister>();
    canister.maxVolume = 20;
    canister.currentVolume = 10;
    canister.speedFiling = 2;
    canister.distanceDetectPlayers = 3;

    // The strips pass right through the body and stick out of it, by 0.01 at the sides and 0.005
    // at the ends, so the level can be seen from all round.
    const Shape level = Standing({kCanisterBody.x + 0.02f, 0.28f, 0.04f}, Lamp(0xffd23c));
    const Shape levels = level + Standing({0.04f, 0.28f, kCanisterBody.z + 0.01f}, Lamp(0xffd23c));
    canister.fillIndicator = NewModel("Level", levels, &object, {0, 0.04f, 0});
    canister.minState = 0.02f;
    canister.maxState = 1;
    // Called once the volumes, the indicator and its limits have been filled in. Keep it after
    // them.
    canister.SetState();
    canister.ShowIndicator(false);

    PistolPlace& mouth = BuildPistolPlace("Fill the canister", object, kCanisterMouth, {60, 180, 0});
    // The link goes both ways: the place knows its canister, and the canister keeps the place's
    // object.
    mouth.placeType = PistolPlace::PistolPlaceType::InCanister;
    mouth.canister = canister;
    canister.pistolPlase = mouth.Owner();
}

void BuildPump() {
    Premises station("Pump", {Site::kPump, 90});
    BuildCanopy(station);
    station.AddSolid(PumpShape().At({0, kIslandHeight, 0}));
    // The holster's ghost and the pistol use the same position and angles under the same parent,
    // so the pistol starts out exactly where it is to be hung back.
    constexpr Vec3 kHolster{0.22f, 1.12f, 0.3f}, kHanging{-40, 180, 0};
    station.Add(BevelledBox({0.12f, 0.2f, 0.08f}, 0.015f).At(kHolster + Vec3(0, 0.04f, -0.05f)).With(kBlack));
    station.Merge("Pump and canopy");

    RefuelStation& pump = station.Root().Add<RefuelStation>();
    PistolPlace& holster = BuildPistolPlace("Hang up the pistol", station.Root(), kHolster, kHanging);
    holster.placeType = PistolPlace::PistolPlaceType::InStation;
    pump.pistolPlace = holster.Owner();

    Object& object = NewModel("Fuel pistol", PistolShape(), &station.Root(), kHolster, kHanging);
    object.tag = REFUELPISTOLTAG;
    object.Add<ColliderSphere>(0.19f, Vec3(0, -0.03f, -0.13f)).SetTrigger(true);
    object.Add<DetectObject>().NameObject = "Fuel pistol";
    SetHoldPose(object, {0.24f, -0.16f, 0.68f}, {-12, -22, 0});
    RefuelPistol& pistol = object.Add<RefuelPistol>();
    pistol.speedFiling = 4;
    pistol.refuelStation = pump;

    // The yaw of 90 turns the outlet's forward to the pump's +X side, and Hose uses that direction
    // to lead the line away from the casing. The LineView must be on this same object.
    Object& outlet = station.AddObject("Hose", {{0.36f, 1.5f, 0}, 90});
    LineView& line = outlet.Add<LineView>();
    line.colour = kRubber.colour;
    line.width = 0.032f;
    outlet.Add<Hose>().pistol = object;
}
