// Both part tables, checked for everything that would leave a player unable to finish the car.

#include <set>

#include "assembly/assembly_car_order.h"
#include "assembly/bolt.h"
#include "assembly/car_system.h"
#include "assembly/data_version_detail.h"
#include "assembly/paint_system.h"
#include "assembly/preliminary_collection.h"
#include "platform/physics.h"
#include "platform/reversed.h"
#include "platform/ui.h"
#include "scenes/cars/part_model.h"
#include "scenes/displays/displays.h"
#include "scenes/modelling.h"
#include "scenes/player_rig/player_rig.h"
#include "scenes/texts/texts.h"
#include "services/control_system.h"
#include "support/world_test.h"
#include "workshop/car_door_interractable.h"
#include "workshop/tuning_buy_slot.h"
#include "workshop/vekra_controll.h"

namespace {

using testing::IsEmpty;

constexpr float kLiftHeight = 0.8f, kBenchHeight = 0.9f;
// Far enough along x from the car, which is built at x 0, for the two not to get in each other's
// way.
constexpr Vec3 kBench{8, kBenchHeight, 0};
const std::vector<int>& kCatalogueIds = DataVersionDetail::CategoryIds();

/// Where a player's eye can be around a box of that half size on the floor.
std::vector<Vec3> EyesAround(Vec3 centre, Vec2 half) {
    std::vector<Vec3> eyes;
    for (const float height : {PlayerRig::kEyeHeight, PlayerRig::kCrouchedEyeHeight}) {
        for (const float side : {-1.f, 1.f}) {
            // Steps of 0.25 are exact in floating point, so the loop does reach 1: nine shares,
            // two sides and two heights give 72 eyes, with the corners listed twice. The second
            // half size runs along z.
            for (float share = -1; share <= 1; share += 0.25f) {
                eyes.emplace_back(centre.x + side * half.x, height, centre.z + share * half.y);
                eyes.emplace_back(centre.x + share * half.x, height, centre.z + side * half.y);
            }
        }
    }
    return eyes;
}

/// Whether the look ray meets the part from one of the eyes, with half a degree of aim to spare all round.
bool CanBeAimedAt(const Object& part, const std::vector<Vec3>& eyes) {
    const std::vector<Vertex>& vertices = part.Get<MeshView>()->mesh->vertices;
    for (const Vec3 eye : eyes) {
        // Samples at most 24 vertices: 240 of them give a step of 11 and so 22 samples. The added
        // 1 keeps the step from being zero for small meshes, which would loop for ever.
        for (std::size_t index = 0; index < vertices.size(); index += vertices.size() / 24 + 1) {
            // Pulls the vertex 15 percent towards the part's origin, so that the aim does not rest
            // on the very edge.
            const Quat aim = Facing(part.PointToWorld(vertices[index].position * 0.85f) - eye);
            const auto hits = [&](Vec3 error) {
                // The first thing hit has to be the part itself, so anything in front of it spoils
                // the aim.
                const auto hit = CastRay({eye, aim * FromAngles(error) * kForward}, 3);
                return hit && hit->object.Get() == &part;
            };
            constexpr float kError = 0.5f;
            // All four errors must hit from the same eye towards the same point. Hits gathered
            // from different eyes would not show any real margin.
            if (hits({kError, 0, 0}) && hits({-kError, 0, 0}) && hits({0, kError, 0}) && hits({0, -kError, 0}))
                return true;
        }
    }
    return false;
}

/// The name of the nearest thing drawn below `root` between two points; empty if the line is clear.
std::string Obstacle(Object& root, Vec3 from, Vec3 to) {
    for (const MeshView* view : root.GetAllBelow<MeshView>()) {
        // Both ends are taken into the view's own space, where its mesh is stored. The two
        // distances compared below are then in the same measure, even if the object is scaled.
        const Vec3 start = view->Owner().PointToLocal(from), end = view->Owner().PointToLocal(to);
        const auto distance = DistanceAlong({start, DirectionOf(end - start)}, *view->mesh);
        // A surface beyond the far point does not count as an obstacle.
        if (distance && *distance < glm::distance(start, end)) return view->Owner().name;
    }
    return "";
}

// Checks the part's close-up camera against each of its bolts: the bolt must seat on the part, lie
// well inside the picture and be hidden by nothing, both screwed in and unscrewed.
void ExpectAPlainCloseUp(const DetailData& part, float floorHeight) {
    Object &object = part.Owner(), &root = object.Root();
    const Object& camera = *part.camPoint;
    EXPECT_GT(camera.Position().y, floorHeight + 0.03f) << part.detailName;
    for (const Bolt* bolt : part.allBolts) {
        const Vec3 axis = DirectionOf(bolt->unscrewingPos - bolt->screwingPos);
        // Going back from the unscrewed position along the bolt's axis, the part's surface must be
        // met after just the bolt's travel, to within 0.004. A miss counts as 1, which fails
        // unless the travel itself is about that long.
        const auto drop = DistanceAlong({bolt->unscrewingPos, -axis}, *object.Get<MeshView>()->mesh);
        EXPECT_NEAR(drop.value_or(1), glm::distance(bolt->unscrewingPos, bolt->screwingPos), 0.004f) << part.detailName;
        for (const Vec3 position : {bolt->screwingPos, bolt->unscrewingPos}) {
            // Bolt positions are local to the part. The point looked at lies 0.012 further out
            // along the axis than the position itself.
            const Vec3 head = object.PointToWorld(position + axis * 0.012f), seen = camera.PointToLocal(head);
            // Dividing by the depth gives the place in the picture, with the height weighted by
            // 1.33 for a picture wider than it is tall. At depth 0.3 an offset of 0.12 up gives
            // 0.53 and passes, while 0.16 gives 0.71 and fails.
            EXPECT_LT(std::max(std::abs(seen.x), std::abs(seen.y) * 1.33f) / seen.z, 0.68f) << part.detailName;
            EXPECT_LT(seen.z, 0.6f) << part.detailName;
            // The line of sight is tried from the camera and from 0.02 to each side, above and
            // below, so a bolt seen only through a narrow gap does not pass.
            for (const Vec3 sway : {kZero, camera.Right(), -camera.Right(), camera.Up(), -camera.Up()}) {
                EXPECT_THAT(Obstacle(root, camera.Position() + sway * 0.02f, head), IsEmpty())
                    << "hides " << part.detailName;
            }
        }
    }
}

class Cars : public WorldTest, public testing::WithParamInterface<CarDesign> {
protected:
    Cars() {
        world->Author([&] {
            // One plain box serves as the mesh of all three tools.
            const MeshPtr tool = Shapes::Box(Vec3(0.2f)).ToMesh();
            const BoltMarkers markers = BuildBoltMarkers();
            NewObject("Controls").Add<ControlSystem>().saveFileName = SaveNameOf(GetParam());
            NewObject("Paints").Add<PaintSystem>();
            car = BuildCar(GetParam(), {kUp * kLiftHeight, markers.marker, markers.container, tool, tool, tool});
            // Needs the finished car, so it comes after BuildCar.
            NewObject("Vehicle wrapper").Add<Vekra_Controll>().Car = car.root->Get<Vehicle>();
            // Keeps the car where a test puts it, instead of letting it fall from the lift height.
            car.root->Get<RigidBody>()->kinematic = true;
            // Clears the loose parts away from the car and the bench, so that they block no view
            // there.
            for (const LoosePart& part : car.looseParts) part.LayAt({-20, 0, 0});
        });
        RunFrames();
    }

    DetailData& Loose(PartId id) { return *Ref(car.registry->DetailDataIVGet(static_cast<int>(id))); }
    DetailData& Mounted(PartId id) {
        return *Ref(car.registry->DetailDataGetForIndexAndStockVersion(static_cast<int>(id)));
    }

    /// Installs a loose part on the car, or on `host`, and bolts it.
    bool Fit(DetailData& held, PreliminaryCollection* host = nullptr) {
        const auto offer = [&](const DetailData& part) {
            return host ? host->InstalDetail(part) : car.system->InstalDetail(part);
        };
        auto* assembly = held.Owner().Get<PreliminaryCollection>();
        // An assembly passes the offer on through HandOver, and a plain part is offered directly.
        // A refusal returns before anything is bolted or destroyed, so the held part is still
        // there afterwards.
        if (!(assembly ? assembly->HandOver(offer) : offer(held))) return false;
        // The copy that is now mounted is looked up through the held part, so this has to come
        // before the held part is destroyed.
        DetailData& placed = *(host ? host->GetDirectlyDetail(held.ID, 0) : car.registry->DetailDataGet(held));
        placed.SetBolts(true);
        placed.CheckBolts();
        // The registry must forget the loose part before it is destroyed, or it would go on
        // listing an object that is gone.
        car.registry->DeleteInInteractDetails(held);
        held.Owner().Destroy();
        RunFrames();
        return true;
    }

    /// Mounts all that belongs on a loose base, nested bases complete.
    void BuildUp(PartId base) {
        for (const PartRow& row : table.rows) {
            if (row.host != base) continue;
            // Recursion comes first, so a nested base is complete before it goes onto its own
            // host.
            BuildUp(row.id);
            ASSERT_TRUE(Fit(Loose(row.id), Loose(base).Owner().Get<PreliminaryCollection>())) << row.name;
        }
    }

    void FitWhatIsLoose() {
        for (const PartRow& row : table.rows) {
            // Parts that arrived on a base count as installed and are skipped. Going in table
            // order is enough for the rest, because a row may only name earlier rows as its
            // prerequisites.
            if (car.system->CheckInstal(static_cast<int>(row.id))) continue;
            ASSERT_TRUE(Fit(Loose(row.id))) << row.name;
        }
    }

    /// The worst case for reaching or seeing a part: shows everything that does not have to wait for it.
    void Surround(const DetailData& part, const std::vector<DetailData*>& copies, int version = 0) {
        // Collects the part and everything that waits for it, directly or through others. One pass
        // is enough because prerequisites come earlier in the table: if B needs A and C needs B,
        // starting from A yields all three.
        std::set<PartId> later{PartId(part.ID)};
        for (const PartRow& row : table.rows) {
            const auto waits = [&](PartId id) { return later.contains(id); };
            // A row that is content with any one of its prerequisites does not have to wait for
            // this part, so it stays in view as a possible obstacle.
            if (!row.anyOneWillDo && std::ranges::any_of(row.after, waits)) later.insert(row.id);
        }
        for (DetailData* copy : copies) {
            const bool tunable = std::ranges::count(kCatalogueIds, copy->ID) > 0;
            // Catalogue parts are shown in the requested version and others in version 0, so two
            // versions of a part are not shown on top of each other. The part being examined is
            // shown in any case.
            const bool shown = !later.contains(PartId(copy->ID)) && copy->Version == (tunable ? version : 0);
            copy->Owner().SetSwitchedOn(shown || copy == &part);
        }
    }
    std::vector<DetailData*> MountedCopies() { return {car.registry->details.begin(), car.registry->details.end()}; }

    const CarTable table = TableOf(GetParam());
    Car car;
};

TEST_P(Cars, TableIsSound) {
    InstallTexts();
    std::map<PartId, const PartRow*> earlier;
    for (const PartRow& row : table.rows) {
        // Prerequisites have to come earlier in the table. That rules out cycles, and BuildUp,
        // FitWhatIsLoose and Surround rely on this order.
        for (const PartId before : row.after) ASSERT_TRUE(earlier.contains(before)) << row.name;
        // emplace reports false for an id that is already there, so this also catches duplicate
        // rows.
        EXPECT_TRUE(earlier.emplace(row.id, &row).second) << row.name;
        EXPECT_LE(std::ssize(row.looks), kMostVersions)
            << row.name << " comes in more versions than the stock, sport and racing ones that parts are made in";
        for (std::size_t version = 0; version < row.looks.size(); ++version) {
            EXPECT_FALSE(row.looks[version].solid.IsEmpty()) << row.name << " has no model of its version " << version;
        }
        if (table.Hosts(row.id)) {
            EXPECT_THAT(row.bolts.sites, IsEmpty()) << row.name;
        }
        if (row.host == PartId::None) continue;
        // A part that belongs on a base has exactly one prerequisite: the base itself or another
        // part of the same base. Anything else could not be met while the base is still off the
        // car.
        ASSERT_EQ(row.after.size(), 1u) << row.name;
        EXPECT_TRUE(row.after[0] == row.host || earlier[row.after[0]]->host == row.host) << row.name;
        EXPECT_EQ(row.looks.size(), 1u) << row.name;
    }
    for (const DetailData* part : car.registry->details) {
        EXPECT_TRUE(The<Localisation>().Knows(Language::Russian, part->detailName)) << part->detailName;
        // A part must not be both bolted and a door to swing.
        EXPECT_FALSE(part->bolt && part->Owner().Get<CarDoorInterractable>()) << part->detailName;
        EXPECT_EQ(part->Owner().tag, PartId(part->ID) == PartId::LeftSeat ? "Seat" : kUntagged) << part->detailName;
    }
    // At the start each row has exactly one loose part waiting.
    EXPECT_EQ(car.registry->interactDetail.size(), table.rows.size());
}

TEST_P(Cars, AreBuiltWithTheEngineFromTheBenchThenStrippedAndBuiltPartByPart) {
    const CarSystem& system = *car.system;
    EXPECT_FALSE(system.resolutionGetCar || system.resolutionStartEngine || system.resolutionControl);
    // The engine is completed off the car and goes on as one piece, so FitWhatIsLoose finds its
    // parts installed already.
    BuildUp(PartId::EngineBlock);
    FitWhatIsLoose();
    EXPECT_TRUE(system.resolutionGetCar && system.resolutionStartEngine && system.resolutionControl);
    EXPECT_THAT(car.registry->interactDetail, IsEmpty());

    // Last row first, since later parts may depend on earlier ones.
    for (const PartRow& row : Reversed(table.rows)) {
        Object* loose = car.system->RemoveDetail(Mounted(row.id));
        ASSERT_TRUE(loose) << row.name;
        loose->SetParent(&car.registry->Owner());
        // Stops the removed part from falling away while the others come off.
        loose->Get<RigidBody>()->kinematic = true;
    }
    RunFrames();
    // This time only the cylinder head is put together beforehand. The engine block goes on bare
    // and its other parts are fitted to it on the car.
    BuildUp(PartId::CylinderHead);
    FitWhatIsLoose();
    EXPECT_EQ(system.installedDetailsID.size(), table.rows.size());
}

TEST_P(Cars, TakeEveryVariantOfTheCatalogueWithoutFurtherDismantling) {
    FitWhatIsLoose();
    const float stockTorque = car.system->defaultCarConfigurate.maxEngineTorque;
    for (const int id : kCatalogueIds) {
        for (const int version : {1, 2}) {
            Object* bought = car.catalogue->Find(id, version);
            ASSERT_TRUE(bought) << id;
            // Each version replaces the one before it: 1 takes the place of the stock part, then 2
            // takes the place of 1. Nothing else is removed, so a part that blocked the exchange
            // would fail here.
            Object* old = car.system->RemoveDetail(*car.registry->DetailDataGetForIndexAndVersion(id, version - 1));
            ASSERT_TRUE(old) << bought->name;
            old->SetSwitchedOn(false);
            // Fit destroys the part it is given, so it gets a clone and the catalogue keeps its
            // own.
            EXPECT_TRUE(Fit(*bought->Clone(&car.registry->Owner()).Get<DetailData>())) << bought->name;
        }
    }
    EXPECT_EQ(car.system->installedDetailsID.size(), table.rows.size());
    EXPECT_GT(car.root->Get<Vehicle>()->peakTorque, stockTorque * 2);
}

TEST_P(Cars, LeaveEveryPartWithinReachWhateverElseIsInstalled) {
    // Hidden copies are included because Surround will show some of them later, and their doors
    // have to be open as well.
    for (Animator* door : car.root->GetAllBelow<Animator>(Search::HiddenToo)) door->SetParameter(kStatusParameter, 1);
    const Bodywork::Dimensions& size = table.Size();
    // The tail is at a negative z, so its negation is half the length. The eyes stand 0.45 outside
    // the body: a width of 1.6 and a tail at -2 give 1.25 by 2.45.
    const std::vector<Vec3> eyes = EyesAround(kZero, Vec2(size.width / 2, -size.tail) + 0.45f);
    for (DetailData* part : car.registry->details) {
        Surround(*part, MountedCopies(), part->Version);
        const auto reachedAt = [&](float height) {
            car.root->SetPosition(kUp * height);
            return CanBeAimedAt(part->Owner(), eyes);
        };
        // One of the two heights is enough. The eyes stay at standing and crouching height while
        // the car moves, and the floor is tried only if the part could not be aimed at on the
        // lift.
        EXPECT_TRUE(reachedAt(kLiftHeight) || reachedAt(0)) << part->detailName;
    }
}

TEST_P(Cars, ShowEveryBoltPlainlyWhateverElseIsInstalled) {
    // Puts the car on the floor, which matches the floor height of 0 passed below.
    car.root->SetPosition(kZero);
    for (DetailData* part : car.registry->details) {
        // Parts without bolts drop out through the loop condition. The others are checked against
        // the neighbours in each variant, since a larger one could hide a bolt that the stock part
        // leaves in view.
        for (int version = 0; part->bolt && version < Bodywork::kVariantCount; ++version) {
            Surround(*part, MountedCopies(), version);
            ExpectAPlainCloseUp(*part, 0);
        }
    }
}

TEST_P(Cars, HaveEnginesWhosePartsAndBoltsCanBeReachedOnTheBench) {
    std::vector<Vec3> eyes = EyesAround(kBench, {1.2f, 0.8f});
    // Crouching or not, an eye below the bench top would be looking through the bench.
    std::erase_if(eyes, [](Vec3 eye) { return eye.y < kBenchHeight; });
    for (const LoosePart& base : car.looseParts) {
        if (!base.stand) continue;
        base.LayAt(kBench);
        // Below the stand, the base shares a root with it, so the close-up check counts the
        // stand's own meshes as obstacles too.
        base.object->SetParent(base.stand);
        std::vector<DetailData*> ownCopies = base.object->GetAllBelow<DetailData>(Search::HiddenToo);
        // The first entry is the base itself. Only the parts mounted on it are to be checked.
        ownCopies.erase(ownCopies.begin());
        for (DetailData* part : ownCopies) {
            Surround(*part, ownCopies);
            EXPECT_TRUE(CanBeAimedAt(part->Owner(), eyes)) << part->detailName << " on " << base.object->name;
            if (part->bolt) ExpectAPlainCloseUp(*part, kBenchHeight);
        }
        // Hides the stand together with the base on it, because the next base is laid in the same
        // place.
        base.stand->SetSwitchedOn(false);
    }
}

TEST_P(Cars, OfferEveryVariantInTheShopWithAPictureOfItsOwn) {
    Object& slotTemplate = NewObject("Slot");
    slotTemplate.Add<TuningBuySlot>().icon = slotTemplate.Add<Image>();
    const Refs<TuningBuySlot> slots = car.catalogue->SetTuningBuySlots(NewObject("Shelf"), slotTemplate);
    // Two slots for each catalogue id, one for version 1 and one for version 2. The stock version
    // is not sold.
    ASSERT_EQ(slots.size(), 2 * kCatalogueIds.size());
    // Each variant is pictured from the quarter of the car that it belongs to, front or back, left or right.
    constexpr std::array kYaws{35.f, -35.f, 65.f, -65.f, 150.f, -150.f};
    std::map<int, std::vector<std::vector<Pixel>>> picturesOfEachPart;
    for (const TuningBuySlot* slot : slots) {
        const Object& variant = *car.catalogue->Find(slot->indexDetail, slot->versionDetail);
        const TexturePtr& shown = slot->icon->sprite.texture;
        ASSERT_TRUE(shown) << variant.name;
        const Mesh& mesh = *variant.Get<MeshView>()->mesh;
        // Draws the variant's own mesh again at the size of the icon. One of the yaws must match
        // pixel for pixel, which ties the picture to this variant and not merely to some part.
        EXPECT_TRUE(std::ranges::any_of(kYaws, [&](float yaw) {
            return PictureOf(mesh, {shown->width, shown->height}, {.yaw = yaw}).pixels == shown->pixels;
        })) << variant.name;
        std::vector<std::vector<Pixel>>& pictures = picturesOfEachPart[slot->indexDetail];
        // Pictures are compared only among versions of the same part, because that is where a
        // buyer has to tell them apart.
        EXPECT_EQ(std::ranges::count(pictures, shown->pixels), 0) << variant.name << " looks like another version";
        pictures.push_back(shown->pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Cars, testing::Values(CarDesign::Z19, CarDesign::Vandrel),
                         [](const auto& info) { return SaveNameOf(info.param); });

}  // namespace
