/*
 * Saves the car, loads it back and checks that parts, bolts, paint and places survive, first in
 * chosen cases, then with a damaged save, and last in seeded random walks. A walk keeps its own
 * inventory of variants and colours and compares it after each step with the game's lists and with
 * the parts found in the world. Loading replaces the car's state, so the tests look parts up again
 * afterwards instead of keeping references.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "assembly/assembly_test.h"
#include "services/ads_manager.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Restore = AssemblyTest;

TEST_F(Restore, CarComesBackWithItsListsBoltsAndPaint) {
    Build({kAxle, kSeat, kHub});
    car->Mounted(kHub).SetMaterial(3, true);
    const SaveData before = SaveSystem::PreparationSaveData();
    SaveAndReload();
    // Frames run before the comparison, so that anything the loaded car changes on its own shows
    // up as a difference.
    RunFrames();
    EXPECT_EQ(SaveSystem::PreparationSaveData(), before);
    EXPECT_TRUE(car->Mounted(kHub).CheckScrewing());
    EXPECT_EQ(car->paints->GetColorFromDatabase(kHub, 0), car->paints->blueM);
    EXPECT_EQ(ShownMarkers(), 0);

    TurnBolts(car->Mounted(kHub), false);
    SaveAndReload();
    // With the bolts out, the hub must come back as waiting, marker included, and not as
    // installed.
    EXPECT_EQ(car->Mounted(kHub).Owner().tag, "InstalDetail");
    EXPECT_EQ(ShownMarkers(), 1);
}

TEST_F(Restore, TheLastBoltInOrOutReachesTheSaveByItself) {
    const auto deferSaves = [] { NewObject("Adverts").Add<AdsManager>(); };
    deferSaves();
    Build({kAxle, kSeat});
    ASSERT_TRUE(Install(kHub));
    // Time passes before the bolts turn, so that a save caused by the installation is not mistaken
    // for the one under test.
    RunSeconds(0.5f);
    TurnBolts(car->Mounted(kHub), true);
    RunSeconds(0.5f);
    // There is no explicit save here: the installed hub can only come from what turning the last
    // bolt wrote.
    Load();
    EXPECT_TRUE(car->system->CheckInstal(kHub));

    deferSaves();
    TurnBolts(car->Mounted(kHub), false);
    RunSeconds(0.5f);
    Load();
    EXPECT_FALSE(car->system->CheckInstal(kHub));
}

TEST_F(Restore, EachVariantKeepsItsOwnPaintAndPlace) {
    // Variants share an ID, so a record matched by ID alone would mix up the two wheels or the
    // turbine copies.
    car->Loose(kWheel)->SetMaterial(1, true);
    Buy(kWheel, 2).SetMaterial(5, true);
    Buy(kTurbine, 2).SetMaterial(6, true);
    // The block is loose, so turbine and crank are saved as part of its sub-assembly and not of
    // the car.
    ASSERT_TRUE(Mount(kTurbine, kBlock, 2));
    ASSERT_TRUE(Mount(kCrank, kBlock));
    TurnBolts(OwnCopy(kCrank, kBlock), true);
    SaveAndReload();

    EXPECT_EQ(car->Loose(kWheel)->colorID, 1);
    EXPECT_EQ(car->Loose(kWheel, 2)->colorID, 5);
    EXPECT_FALSE(OwnCopy(kTurbine, kBlock).Owner().IsActive());
    EXPECT_TRUE(OwnCopy(kTurbine, kBlock, 2).Owner().IsActive());
    EXPECT_EQ(OwnCopy(kTurbine, kBlock, 2).colorID, 6);
    EXPECT_TRUE(OwnCopy(kCrank, kBlock).CheckScrewing());
}

TEST_F(Restore, StrangeRecordsAreSkippedAndTheRestIsRestored) {
    // Records read as ID, version, colour. They mix unknown IDs such as 777, a version 9 that does
    // not exist, colours 99 and -4, duplicates, and parts claimed by several lists.
    const SaveData strange{
        .instalDetail = {{kAxle, 0, 99}, {kAxle, 0, 0}, {777, 0, 0}, {kHood, 9, 0}, {kTurbine, 2, 0}},
        .resolutionDetail = {{kHub, 0, 0}, {kHub, 0, 0}, {kAxle, 0, 0}, {777, 0, 0}},
        .waitingScreawingDetail = {{kAxle, 0, 0}},
        .interactDetail = {{kAxle, 0, 0},
                           {kWheel, 1, -4},
                           {kWheel, 1, 0},
                           {kWheel, 9, 0},
                           {kBlock, 0, 0},
                           {kHead, 0, 0},
                           {kTurbine, 1, 0}},
        // A part that the save puts in two places stays in the first.
        .premiliniaryDatas =
            {{.IDDetail = 777},
             {.IDDetail = kBlock,
              .installedDetail =
                  {{777, 0, 0}, {kCrank, 0, 0}, {kCrank, 0, 0}, {kTurbine, 1, 0}, {kHead, 0, 0}, {kTurbine, 2, 0}},
              .resolutionInstalDetail = {kHead}}},
    };
    std::filesystem::create_directories(world->DataFolder() / "SaveFolder");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it. Its name comes from saveFileName, which the small car sets to "Small".
    std::ofstream(world->DataFolder() / "SaveFolder/Small.txt", std::ios::binary) << EncodeSave(strange);
    Load();

    EXPECT_THAT(Kinds(car->system->installedDetailsID), ElementsAre(kAxle, kTurbine));
    // The axle is kept although colour 99 is unknown; it falls back to 0.
    EXPECT_EQ(car->Mounted(kAxle).colorID, 0);
    EXPECT_THAT(Kinds(car->system->resolutionInstalled), ElementsAre(kHub));
    EXPECT_TRUE(car->system->waitingScrewing.empty());
    EXPECT_THAT(Kinds(car->registry->interactDetail), UnorderedElementsAre(kWheel, kBlock, kHead, kTurbine));
    // The block heads its own list. Turbine 1 and the head were already loose and turbine 2 was on
    // the car, so of the block's records only one crank remains.
    EXPECT_THAT(Kinds(car->SubAssembly(kBlock).instaledDetailID), ElementsAre(kBlock, kCrank));
    for (const int version : {1, 2}) EXPECT_FALSE(OwnCopy(kTurbine, kBlock, version).Owner().IsActive());
    // The save listed only the head as open on the block, yet the turbine's place must be usable
    // too.
    EXPECT_TRUE(Mount(kTurbine, kBlock, 1));
    EXPECT_TRUE(Mount(kHead, kBlock));
}

/// Does whatever a player could, at random. Every part owned must be in exactly one place, on the lists and to the
/// eye, in the colour it was last given; and in the end the car can still be finished.
class RandomWalk : public AssemblyTest, public testing::WithParamInterface<int> {
protected:
    using Inventory = std::multimap<ClassFormat, int>;  ///< Variants and their colours.

    // Gives null for an empty list, which callers must check unless the list cannot be empty.
    DetailData* AnyOf(const Refs<DetailData>& parts) {
        return parts.empty() ? nullptr : parts[chance() % parts.size()].Get();
    }
    static PreliminaryCollection* CollectionOf(DetailData* base) {
        return base ? base->Owner().Get<PreliminaryCollection>() : nullptr;
    }

    // Gathers the parts from each list that can hold one: loose, on the car, waiting on the car,
    // and the same for each loose base.
    Refs<DetailData> Listed() {
        Refs<DetailData> parts = car->registry->interactDetail;
        const auto add = [&](const Refs<DetailData>& list, int skipped = 0) {
            parts.insert(parts.end(), list.begin() + skipped, list.end());
        };
        add(car->system->installedDetailsID);
        add(car->system->waitingScrewing);
        for (DetailData* base : car->registry->preliminaryDetail) {
            // The first entry is the base itself, already counted among the loose parts.
            add(CollectionOf(base)->instaledDetailID, 1);
            add(CollectionOf(base)->waitingScrewing);
        }
        return parts;
    }

    // A multimap keeps duplicates, so a doubled part shows as an extra entry instead of vanishing.
    static Inventory InventoryOf(const auto& parts) {
        Inventory inventory;
        for (const DetailData* part : parts) inventory.emplace(part->Variant(), part->colorID);
        return inventory;
    }

    void BuySomething() {
        const DetailData& wanted = *AnyOf(car->registry->details);
        // At most one of each variant is owned, which lets PaintSomething find its entry by
        // variant alone.
        if (owned.contains(wanted.Variant())) return;
        Buy(wanted.ID, wanted.Version);
        owned.emplace(wanted.Variant(), 0);
    }

    void PaintSomething() {
        DetailData& part = *AnyOf(Listed());
        // Gives 1 to 8, one for each paint.
        part.SetMaterial(1 + static_cast<int>(chance() % 8), true);
        owned.find(part.Variant())->second = part.colorID;
    }

    void Step() {
        // Candidates are drawn before the action is chosen and may be null, so each branch checks
        // the ones it uses.
        DetailData* loose = AnyOf(car->registry->interactDetail);
        PreliminaryCollection* bench = CollectionOf(AnyOf(car->registry->preliminaryDetail));
        DetailData* waitingOnBench = bench ? AnyOf(bench->waitingScrewing) : nullptr;
        DetailData* waiting = AnyOf(car->system->waitingScrewing);
        DetailData* installed = AnyOf(car->system->installedDetailsID);
        const int bolts = 1 + static_cast<int>(chance() % SmallCar::kBoltCount);

        const auto roll = chance() % 100;
        if (roll < 22) {
            if (loose) Install(*loose);
        } else if (roll < 52) {
            // Part and bench are picked independently, so many attempts do not fit and must be
            // refused without losing the part.
            if (loose && bench) Install(*loose, bench);
        } else if (roll < 57) {
            if (waiting) TurnBolts(*waiting, true, bolts);
        } else if (roll < 65) {
            if (waitingOnBench) TurnBolts(*waitingOnBench, true, bolts);
        } else if (roll < 67) {
            if (waitingOnBench) bench->TakeOffWaiting(*waitingOnBench);
        } else if (roll < 71) {
            if (installed) TurnBolts(*installed, false);
        } else if (roll < 89) {
            // Of the rolls 71 to 88, the five divisible by 4 take a waiting part if there is one;
            // the others take an installed part.
            if (DetailData* part = waiting && roll % 4 == 0 ? waiting : installed) Remove(part->ID, part->Version);
        } else if (roll < 91) {
            BuySomething();
        } else if (roll < 94) {
            PaintSomething();
        } else if (roll < 96) {
            // The part moves under another parent but stays owned, so both inventories must still
            // count it.
            if (loose) loose->Owner().SetParent(&NewObject("TakenDetail"));
        } else {
            SaveAndReload();
        }
        RunFrames();
    }

    /// Bolts and installs whatever can be, until nothing more can.
    void Finish() {
        // One round per kind is more than enough: the longest chain is axle, block, head, cover,
        // plugs, and a bolted part needs only one more round to be screwed in.
        for (std::size_t round = 0; round < car->rows.size(); ++round) {
            // Both loops walk copies, because bolting and installing change the lists themselves.
            for (DetailData* part : Refs<DetailData>(car->system->waitingScrewing)) TurnBolts(*part, true);
            for (const Ref<DetailData>& part : Refs<DetailData>(car->registry->interactDetail)) Install(*part);
        }
    }

    // The standard fixes the numbers mt19937 yields, and they are reduced with a plain remainder,
    // so a failing seed can be replayed.
    std::mt19937 chance{static_cast<unsigned>(GetParam())};
    Inventory owned;
};

TEST_P(RandomWalk, NeverLosesOrDoublesAPart) {
    // Odd seeds bolt the head to the block. This must be set before Load, which builds the car.
    boltedHead = GetParam() % 2;
    Load();
    owned = InventoryOf(Listed());
    for (int step = 0; step < 600; ++step) {
        Step();
        // ASSERT stops at the first bad step, so the message names the step that broke the
        // inventory.
        ASSERT_EQ(InventoryOf(Listed()), owned) << "on the lists, after step " << step;
        ASSERT_EQ(InventoryOf(world->FindAll<DetailData>()), owned) << "to the eye, after step " << step;
    }
    Finish();
    // Each kind fills one place whatever variants are owned, so a finished car has as many parts
    // as rows.
    EXPECT_EQ(car->system->installedDetailsID.size(), car->rows.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Range(0, 16));
