#pragma once

// A car of a dozen cubes with the shape of a real one: bolts, variants, a door, a seat, and an engine with a nested
// cylinder head. It stands at kPosition; its loose parts lie in a row 6 m to its right, a metre apart, all at rest.

#include <map>
#include <vector>

#include "assembly/assembly_car_order.h"
#include "assembly/bolt.h"
#include "assembly/car_system.h"
#include "assembly/data_version_detail.h"
#include "assembly/detect_object.h"
#include "assembly/paint_system.h"
#include "assembly/preliminary_collection.h"
#include "interface/following_ui_to_object.h"
#include "interface/target_ui_system.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "services/constance.h"
#include "services/control_system.h"
#include "workshop/car_door_interractable.h"
#include "workshop/spawner.h"
#include "workshop/trailer_trigger.h"
#include "workshop/vekra_controll.h"

enum SmallCarPart {
    kAxle = 1,      ///< A root part.
    kHub = 2,       ///< After the axle; bolted.
    kHood = 3,      ///< A root part that opens; has a variant.
    kWheel = 4,     ///< After the hub; has two variants; needed for getting in.
    kSeat = 35,     ///< A root part; needed for getting in.
    kBlock = 50,    ///< After the axle; the engine's base; needed for the engine.
    kCrank = 51,    ///< After the block; bolted on the bench.
    kHead = 52,     ///< After the block; a nested base.
    kCover = 53,    ///< After the head; bolted on the bench.
    kPlugs = 54,    ///< After the cover.
    kGearbox = 60,  ///< After both block and hub; needed for control.
    kTurbine = 85,  ///< After the block, which hosts it; its two variants tune the engine.
};

/// Builds the car and the managers it needs, but no player and no ground. Make it inside World::Author, where more can
/// be wired to it; the first frame then loads the save.
class SmallCar {
public:
    static constexpr Vec3 kPosition{0, 20, 0};
    static constexpr float kPartSize = 0.3f;
    static constexpr int kBoltCount = 3;
    static constexpr float kTopSpeed = 200, kTorque = 300;
    static constexpr int kVariantPrice = 100;  ///< Times the version.

    struct Row {
        int id = 0;
        const char* name = "";
        std::vector<int> after;
        int variants = 0;
        bool bolted = false;  ///< On its host if it has one, else on the car.
        int host = 0;
    };

    std::vector<Row> rows{
        {.id = kAxle, .name = "Axle"},
        {.id = kHub, .name = "Hub", .after = {kAxle}, .bolted = true},
        {.id = kHood, .name = "Hood", .variants = 1},
        {.id = kWheel, .name = "Wheel", .after = {kHub}, .variants = 2},
        {.id = kSeat, .name = "Seat"},
        {.id = kBlock, .name = "Block", .after = {kAxle}},
        {.id = kCrank, .name = "Crank", .after = {kBlock}, .bolted = true, .host = kBlock},
        {.id = kHead, .name = "Head", .after = {kBlock}, .host = kBlock},
        {.id = kCover, .name = "Cover", .after = {kHead}, .bolted = true, .host = kHead},
        {.id = kPlugs, .name = "Plugs", .after = {kCover}, .host = kHead},
        {.id = kGearbox, .name = "Gearbox", .after = {kBlock, kHub}},
        {.id = kTurbine, .name = "Turbine", .after = {kBlock}, .variants = 2, .host = kBlock},
    };

    Ref<CarSystem> system;
    Ref<Vehicle> vehicle;  ///< Disabled, and without wheels. The car's body is kinematic.
    Ref<AssemblyCarOrder> registry;
    Ref<DataVersionDetail> catalogue;
    Ref<Spawner> spawner;
    Ref<PaintSystem> paints;
    Ref<ControlSystem> controls;
    Ref<Object> markers;  ///< The bolt markers' parent.

    /// With `boltedHead`, the head too waits for bolts on the block.
    explicit SmallCar(bool boltedHead = false) {
        std::ranges::find(rows, kHead, &Row::id)->bolted = boltedHead;
        BuildCar();
        BuildManagers();
        BuildParts();
        LinkParts();
    }

    DetailData& Mounted(int id, int version = 0) const {
        return *Ref(registry->DetailDataGetForIndexAndVersion(id, version));
    }
    DetailData* Loose(int id, int version = 0) const {
        return registry->DetailDataIVGetForIndexAndVersion(id, version);
    }
    /// On the loose copy of a base.
    PreliminaryCollection& SubAssembly(int baseID) const {
        return *Ref(Loose(baseID))->Owner().Get<PreliminaryCollection>();
    }

    static MeshPtr Cube(float size) {
        Mesh mesh{.sections = {{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6}}};
        for (int i = 0; i < 8; ++i)
            mesh.vertices.push_back({.position = (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f) * size});
        return Finish(std::move(mesh));
    }

private:
    static MaterialPtr Named(std::string name) { return NewMaterial({.name = std::move(name)}); }

    static Object& Hidden(std::string name, Object* parent, Vec3 position = kZero) {
        Object& object = NewObject(std::move(name), parent, position);
        object.SetSwitchedOn(false);
        return object;
    }

    void BuildCar() {
        Object& root = NewObject("Car", nullptr, kPosition);
        root.Add<RigidBody>().kinematic = true;
        vehicle = root.Add<Vehicle>();
        vehicle->topSpeed = kTopSpeed;
        vehicle->peakTorque = kTorque;
        vehicle->SetEnabled(false);

        system = root.Add<CarSystem>();
        system->ghostMaterial = Named("Ghost");
        system->targetGhostMaterial = Named("Tutorial ghost");
        system->failGhostMaterial = Named("Fail ghost");
        system->checkDetailIDForEngine = kTurbine;
        system->wheelColliders = Hidden("Wheels", &root);
        system->ghostJacks = Hidden("Jack places", &root);
        system->pistolPlace = Hidden("Pistol place", &root);
        system->canistersRefuelPlace = Hidden("Pour place", &root);
        system->canisterTransportPlace = Hidden("Carrying place", &root);
        system->krizkaBochka = AddHinge(NewObject("Flap", &root));
        system->playerPlase = NewObject("Exit", &root, {-2, 1, 0});
        system->trailerPoint = NewObject("Hitch", &root, {0, 0.45f, -2});
        Object& hitchArea = Hidden("Hitch area", system->trailerPoint);
        hitchArea.Add<ColliderSphere>(0.5f).SetTrigger(true);
        system->joinTrailerTrigger = hitchArea.Add<TrailerTrigger>();
    }

    void BuildManagers() {
        controls = NewObject("Controls").Add<ControlSystem>();
        controls->saveFileName = "Small";
        NewObject("Vehicle wrapper").Add<Vekra_Controll>().Car = vehicle;
        paints = NewObject("Paints").Add<PaintSystem>();
        for (MaterialPtr* paint : {&paints->redM, &paints->greenM, &paints->blueM, &paints->orangeM, &paints->yellowM,
                                   &paints->pinkM, &paints->blackM, &paints->whiteM}) {
            *paint = Named("Paint");
        }
        markers = NewObject("Markers");
        templates_ = Hidden("Templates", nullptr);
        marker_ = NewObject("Marker", templates_);
        marker_->Add<FollowingUIToObject>().SetEnabled(false);
        catalogue = templates_->Add<DataVersionDetail>();
        spawner = NewObject("Spawner", nullptr, kPosition + Vec3(-8, 0.5f, 0)).Add<Spawner>();
        spawner->dataVersion = catalogue;
        registry = NewObject("Registry").Add<AssemblyCarOrder>();
        registry->spawner = spawner;
    }

    // On the car the kinds stand side by side along Z, at eye height, so that each can be aimed at from the side.
    void BuildParts() {
        float slot = 0;
        for (const Row& row : rows) {
            for (int version = 0; version <= row.variants; ++version) {
                DetailData& mounted = AddCopy(row, version, system->Owner(), {0, 1.5f, slot * 0.35f - 1.9f});
                MakeMounted(mounted, row);
                Object& parent = version == 0 ? registry->Owner() : *templates_;
                DetailData& loose = AddCopy(row, version, parent, kPosition + Vec3(6, 1, slot - 6));
                if (version > 0) catalogue->Add(loose, kVariantPrice * version, nullptr);
            }
            ++slot;
        }
    }

    DetailData& AddCopy(const Row& row, int version, Object& parent, Vec3 position) {
        Object& object = NewObject(row.name, &parent, position);
        object.tag = Constance::Tags::DETAILTAG;
        object.Add<MeshView>(cube_);
        object.Add<ColliderBox>(Vec3(kPartSize));
        object.Add<DetectObject>().NameObject = row.name;
        DetailData& part = object.Add<DetailData>();
        part.ID = row.id;
        part.Version = version;
        part.detailName = row.name;
        if (row.id == kBlock || row.id == kHead) AddOwnCopies(part);
        return part;
    }

    /// Those of the block stand in a row above it; those of the head, in a row above that.
    void AddOwnCopies(DetailData& base) {
        PreliminaryCollection& collection = base.Owner().Add<PreliminaryCollection>();
        collection.ghostMaterial = system->ghostMaterial;
        collection.targetGhostMaterial = system->targetGhostMaterial;
        float along = -0.35f;
        for (const Row& row : rows) {
            if (row.host != base.ID) continue;
            for (int version = 0; version <= row.variants; ++version) {
                DetailData& ownCopy = AddCopy(row, version, base.Owner(), {0, 0.35f, along});
                ownCopy.Owner().SetSwitchedOn(false);
                if (row.bolted) AddBolts(ownCopy);
                collection.directlyConnected.push_back(ownCopy);
            }
            along += 0.35f;
        }
    }

    void MakeMounted(DetailData& part, const Row& row) {
        Object& object = part.Owner();
        object.SetSwitchedOn(false);
        object.tag = row.id == kSeat ? "Seat" : kUntagged;
        object.layer =
            LayerNamed(row.id == kHood ? Constance::Layers::DOORLAYER : Constance::Layers::INSTALDETAILLAYER);
        if (row.id == kHood) AddHinge(object);
        if (row.bolted && row.host == 0) AddBolts(part);
        if (auto* collection = object.Get<PreliminaryCollection>()) {
            collection->instalInCar = true;
            collection->AddInstaledDetail(part);
        }
        part.difficult = part.mandatoryForControl = row.id == kGearbox;
        part.mandaloryForGetCar = row.id == kWheel || row.id == kSeat;
        part.mandatoryForEngine = row.id == kBlock;
        registry->details.push_back(part);
    }

    /// On the part's -X face, which its camera point looks at.
    void AddBolts(DetailData& part) {
        part.bolt = true;
        part.camPoint = NewObject("Camera point", &part.Owner(), {-0.8f, 0, 0}, {0, 90, 0});
        for (int i = 0; i < kBoltCount; ++i) {
            Object& object = Hidden("Bolt", &part.Owner(), {-0.2f, 0, 0.1f * static_cast<float>(i - 1)});
            object.layer = LayerNamed(Constance::Layers::BOLTLAYER);
            object.Add<ColliderSphere>(0.03f).SetTrigger(true);
            Bolt& bolt = object.Add<Bolt>();
            bolt.body = NewObject("Head", &object);
            bolt.AddUnscrewingPosition();
            bolt.screwingPos = bolt.unscrewingPos + Vec3(0.04f, 0, 0);
            bolt.speed = 0.2f;
            bolt.deltaRotate = 360;
            part.allBolts.push_back(bolt);
        }
        TargetUISystem& marker = part.Owner().Add<TargetUISystem>();
        marker.targetImagePrefab = marker_;
        marker.parentTargetImage = markers;
    }

    static CarDoorInterractable& AddHinge(Object& object) {
        CarDoorInterractable& door = object.Add<CarDoorInterractable>();
        door.animator = object.Add<Animator>();
        return door;
    }

    void LinkParts() {
        for (DetailData* part : registry->details) {
            for (const Row& row : rows) {
                if (std::ranges::count(row.after, part->ID)) part->nextDetails.push_back(Mounted(row.id));
            }
            for (const int id : std::ranges::find(rows, part->ID, &Row::id)->after) part->AddPastDetail(Mounted(id));
            if (part->Version == 0 && part->pastDetails.empty()) system->resolutionInstalled.push_back(part);
        }
        registry->AddInteractDetails();
        registry->AddMadaloryDetail();
        registry->AddOutlineInteractDetail();
    }

    MeshPtr cube_ = Cube(kPartSize);
    Ref<Object> templates_, marker_;
};
