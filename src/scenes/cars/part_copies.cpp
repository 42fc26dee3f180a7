/*
 * Turns a car's table into the game objects that the assembly rules work with: hidden copies
 * mounted on the car, loose copies that lie in the garage, and hidden copies inside each base for
 * building it up. The constructor models each version of each row and works out how it lies at
 * rest; later calls read both lists by the same index. All copies start from one common method,
 * and bolts, hinges and collections are added according to the row.
 */
#include "scenes/cars/part_copies.h"

#include "assembly/bolt.h"
#include "assembly/detail_data.h"
#include "assembly/detect_object.h"
#include "assembly/preliminary_collection.h"
#include "interface/target_ui_system.h"
#include "platform/physics.h"
#include "scenes/cars/bolt_sheen.h"
#include "scenes/cars/part_poses.h"
#include "scenes/modelling.h"
#include "scenes/models/mechanical/mechanical.h"
#include "services/constance.h"
#include "workshop/car_door_interractable.h"

namespace {

// Driving a bolt home takes 0.028 / 0.06, or about 0.47 s, in which it turns about 420 degrees.
constexpr float kBoltTravel = 0.028f;     ///< m
constexpr float kBoltSpeed = 0.06f;       ///< m/s
constexpr float kBoltSpin = 900;          ///< Degrees a second.
constexpr float kBoltTapRadius = 0.024f;  ///< m
constexpr float kLookLimit = 20;          ///< Degrees, each way, in a close-up.
constexpr float kBenchReach = 2.6f;       ///< m
constexpr float kStandClearance = 0.05f;  ///< m between a built-up base and the bench.
/// The middle of the cabin, from which parts face outward.
constexpr Vec3 kCarMiddle{0, 0.45f, 0};

void AddBoltLooks(Bolt& bolt, const MeshPtr& mesh) {
    auto& sheen = bolt.Owner().Add<BoltSheen>();
    sheen.bolt = bolt;
    sheen.view = Show(*bolt.body, mesh);
    sheen.view->castsShadow = false;
    sheen.loose = The<Assets>().Shared({.name = "Loose bolt", .colour = Colour::Hex(0xffc440)});
    sheen.tight = The<Assets>().Shared({.name = "Tight bolt", .colour = Colour::Hex(0x86b4e6)});
}

// Makes the part open and close through an animation driven by its status. The part needs its
// collider beforehand, because the last step changes it.
void AddHinge(Object& door, const Bodywork::Hinge& hinge) {
    // The keys are close enough for angles blended between them to stay on a slanted axis.
    constexpr int kKeys = 8;
    Track swing{.target = door};
    Vec3 previous = kZero;
    for (int key = 0; key <= kKeys; ++key) {
        const float status = float(key) / kKeys;
        // Smoothstep eases both ends of the swing: a quarter of the way through, a 64 degree hinge
        // has turned only 10 degrees.
        const Vec3 angles = ToAngles(AroundAxis(hinge.axis, hinge.degrees * glm::smoothstep(0.f, 1.f, status)));
        // Adds the shortest difference to the last key, so that angles run on past half a turn.
        // From 170 to -170 the key becomes 190; blending to -170 itself would swing the door the
        // long way round.
        for (int axis = 0; axis < 3; ++axis) previous[axis] += SignedDegrees(angles[axis] - previous[axis]);
        swing.angles.push_back({status, previous});
    }
    Animator& animator = door.Add<Animator>();
    animator.Bind(kStatusParameter, std::move(swing));
    door.Add<CarDoorInterractable>().animator = animator;
    door.layer = LayerNamed(Constance::Layers::DOORLAYER);
    // Swinging against the lift or the player must not shove the car, yet the player cannot walk through it.
    door.Get<Collider>()->SetTrigger(true).fencesWalkers = true;
}

/// Two trestles that stand on the origin and carry a base `height` above it, at the corners of its underside.
Shape Stand(Vec3 baseSize, float height) {
    using namespace Shapes;
    // Each post overlaps the end of the base by 2 mm and rises 12 mm past its underside, so the
    // base sits between the posts. The skids reach 8 cm beyond both ends.
    const Vec3 corner{baseSize.x / 2 - 0.04f, height, baseSize.z / 2};
    const Shape post = BoxBetween({corner.x - 0.014f, 0, corner.z - 0.002f}, corner + Vec3(0.014f, 0.012f, 0.024f));
    const Shape skid = BevelledBox({0.05f, 0.024f, baseSize.z + 0.16f}, 0.005f).At({corner.x, 0.012f, 0});
    return (post.Paired(kForward) + skid).Paired().With(Palette::kRed);
}

}  // namespace

PartCopies::PartCopies(const CarTable& table, const CarSurroundings& surroundings)
    : table_(table), surroundings_(surroundings), bolt_(Mechanical::HexBolt().ToMesh()) {
    for (const PartRow& row : table.rows) {
        // Any more are a fault of the table, which its check names, not of every scene that is built from it.
        const int versions = std::min<int>(std::ssize(row.looks), kMostVersions);
        for (int version = 0; version < versions; ++version) models_.emplace_back(table, row, version);
    }
    // Needs the complete list of models, since the room that a base takes includes the parts it
    // hosts.
    for (const PartModel& model : models_) reposes_.push_back(ReposeOf(model));
}

// Makes the copy that sits in its place on the car, switched off. `model` must be an element of
// Models(), as its address gives the index of its resting pose.
DetailData& PartCopies::Mounted(const PartModel& model, Object& car) const {
    const PartRow& row = *model.row;
    DetailData& part = Plain(model, car, model.origin);
    Object& object = part.Owner();
    object.SetSwitchedOn(false);
    object.layer = LayerNamed(Constance::Layers::INSTALDETAILLAYER);
    if (row.id == PartId::LeftSeat) object.tag = "Seat";
    // Counts only where several parts are all required, as with the hood's two wings and radiator.
    part.difficult = row.after.size() > 1 && !row.anyOneWillDo;
    part.mandatoryForEngine = row.need == Need::Engine;
    // A part needed for getting in counts as needed for control too, so the driver's seat sets
    // both flags.
    part.mandatoryForControl = row.need == Need::Control || row.need == Need::GettingIn;
    part.mandaloryForGetCar = row.need == Need::GettingIn;

    // What was bolted on the bench arrives on the car complete.
    if (row.host == PartId::None) AddBolts(model, part);
    if (row.hinge) AddHinge(object, *row.hinge);
    if (table_.Hosts(row.id)) {
        // Taking a base off the car clones this, so it needs all that a loose one has.
        AddOwnCopies(model, object, true);
        auto& collection = *object.Get<PreliminaryCollection>();
        collection.instalInCar = true;
        collection.AddInstaledDetail(part);
    }
    return part;
}

// Makes a part as it lies in the garage. For an ordinary part the foot is the middle of the
// underside of its turned box; a base also gets its own copies and a stand.
LoosePart PartCopies::Loose(const PartModel& model, Object& parent) const {
    Object& object = Plain(model, parent, kZero).Owner();
    object.tag = Constance::Tags::DETAILTAG;
    const auto& [lying, bounds] = reposes_[&model - models_.data()];
    object.SetLocalRotation(lying);
    LoosePart loose{.object = object, .use = UseOf(*model.row), .size = bounds.Size(), .lying = lying};
    loose.foot = bounds.Centre() - kUp * (loose.size.y / 2);
    if (!table_.Hosts(model.row->id)) return loose;

    AddOwnCopies(model, object, true);
    // The box of a base already allows for the parts it will carry. Lowering the foot and growing
    // the height by the same 5 cm leaves the top where it was and keeps those parts off the bench.
    loose.foot.y -= kStandClearance;
    loose.size.y += kStandClearance;
    const Bounds bare = BoundsWhenTurned(*model.whole, lying);
    // The trestles carry the bare base, whose middle may differ from that of the built-up box. If
    // the bare underside is at -0.10 and the built-up one at -0.15, the foot is at -0.20 and the
    // stand 0.10 m high.
    const Vec3 under = bare.Centre() - loose.foot;
    // Built around the foot, because LayAt puts the stand's origin at the point where the foot
    // goes. It is no child of the base, so LayAt has to place both.
    loose.stand = NewModel("Stand", Stand(bare.Size(), bare.min.y - loose.foot.y).At({under.x, 0, under.z}));
    return loose;
}

// What all copies share: renderers, a mesh collider, the part's identity and version, its name for
// the player, and the pose in which it is held.
DetailData& PartCopies::Plain(const PartModel& model, Object& parent, Vec3 position) const {
    Object& object = model.Display(&parent, position);
    object.Add<ColliderMesh>(model.whole);
    auto& part = object.Add<DetailData>();
    part.ID = static_cast<int>(model.row->id);
    part.Version = model.version;
    part.detailName = model.name;
    auto& marker = object.Add<DetectObject>();
    marker.NameObject = model.name;
    const auto& [lying, bounds] = reposes_[&model - models_.data()];
    SetHoldPose(marker, lying, bounds);
    return part;
}

void PartCopies::AddBolts(const PartModel& model, DetailData& part) const {
    // A part without bolts gets neither the `bolt` flag nor a close-up camera.
    if (model.boltSeats.empty()) return;
    Object& object = part.Owner();
    const Vec3 axis = model.row->bolts.axis;
    for (const Vec3 seat : model.boltSeats) {
        Object& holder = NewObject("Bolt", &object);
        holder.SetSwitchedOn(false);
        holder.layer = LayerNamed(Constance::Layers::BOLTLAYER);
        // Starts backed out along the axis by the full travel; `screwingPos` below is the seat
        // itself.
        holder.SetLocalPose(seat + axis * kBoltTravel, Facing(axis) * AroundAxis(kRight, 90));
        holder.SetLocalScale(Vec3(model.boltScale));
        holder.Add<ColliderSphere>(kBoltTapRadius).SetTrigger(true);
        auto& bolt = holder.Add<Bolt>();
        bolt.body = NewObject("Head", &holder);
        AddBoltLooks(bolt, bolt_);
        bolt.screwingPos = seat;
        bolt.AddUnscrewingPosition();
        bolt.speed = kBoltSpeed;
        bolt.deltaRotate = kBoltSpin;
        part.allBolts.push_back(bolt);
    }
    part.bolt = true;
    part.camPoint = NewObject("Close-up", &object);
    part.camPoint->SetLocalPose(model.closeUp, model.closeUpRotation);
    part.maxEulerV = part.maxEulerH = kLookLimit;
    part.minEulerV = part.minEulerH = -kLookLimit;
    auto& marker = object.Add<TargetUISystem>();
    marker.targetImagePrefab = surroundings_.markerTemplate;
    marker.parentTargetImage = surroundings_.markerContainer;
}

/// A nested base arrives with its parts on it, so only those of the outermost base are `bolted`.
void PartCopies::AddOwnCopies(const PartModel& base, Object& object, bool bolted) const {
    auto& collection = object.Add<PreliminaryCollection>();
    collection.ghostMaterial = collection.targetGhostMaterial = Materials::Ghost();
    collection.distanceDetectPlayers = kBenchReach;
    for (const PartModel& model : models_) {
        // Hosted parts of each version are taken, and a nested base brings its own through the
        // recursion: the block's copy of the head holds a camshaft.
        if (model.row->host != base.row->id) continue;
        // Both origins are in the car's space, so their difference is the place on the base: a
        // part at height 0.7 on a base at 0.4 sits 0.3 up.
        DetailData& own = Plain(model, object, model.origin - base.origin);
        own.Owner().SetSwitchedOn(false);
        own.Owner().tag = Constance::Tags::DETAILTAG;
        if (bolted) AddBolts(model, own);
        if (table_.Hosts(model.row->id)) AddOwnCopies(model, own.Owner(), false);
        collection.directlyConnected.push_back(own);
    }
}

PartCopies::Repose PartCopies::ReposeOf(const PartModel& model) const {
    if (table_.Hosts(model.row->id)) {
        // The engine runs along the car's Z, so a quarter turn lays its length along X, as
        // LoosePart promises.
        const Quat across = AroundAxis(kUp, 90);
        return {across, BuiltUpBounds(model).Transformed(glm::mat4_cast(across))};
    }
    // The last argument points from the cabin's middle to the part and so tells which face is the
    // outer one. A left-hand door's points mainly to the left.
    const Quat lying = LyingRotation(*model.whole, model.origin + model.whole->bounds.Centre() - kCarMiddle);
    return {lying, BoundsWhenTurned(*model.whole, lying)};
}

// The box of a base with everything on it, measured from the base's origin. It calls itself for
// nested bases, so hosts must never form a ring.
Bounds PartCopies::BuiltUpBounds(const PartModel& base) const {
    Bounds bounds = base.whole->bounds;
    for (const PartModel& model : models_) {
        if (model.row->host != base.row->id) continue;
        const Bounds hosted = BuiltUpBounds(model);
        bounds.Include(Bounds{hosted.min + model.origin - base.origin, hosted.max + model.origin - base.origin});
    }
    return bounds;
}

// The engine block is a BenchBase, the cylinder head a NestedBase, the camshaft OnBench and the
// radiator OnCar.
LoosePart::Use PartCopies::UseOf(const PartRow& row) const {
    using enum LoosePart::Use;
    const bool hosted = row.host != PartId::None;
    if (table_.Hosts(row.id)) return hosted ? NestedBase : BenchBase;
    return hosted ? OnBench : OnCar;
}
