#pragma once

#include <optional>

#include "assembly/small_car.h"
#include "services/save_system.h"
#include "support/world_test.h"

/// The small car, handled as the player's hands would.
class AssemblyTest : public WorldTest {
protected:
    AssemblyTest() { Load(); }

    /// Starts the scene anew, from whatever save there is.
    void Load() {
        Restart();
        world->Author([&] { car.emplace(boltedHead); });
        RunFrames();
    }
    void SaveAndReload() {
        SaveSystem::SaveGame(true);
        Load();
    }

    /// On the car, or on `host`.
    bool Install(DetailData& held, PreliminaryCollection* host = nullptr) {
        const auto offer = [&](const DetailData& part) {
            return host ? host->InstalDetail(part) : car->system->InstalDetail(part);
        };
        auto* subAssembly = held.Owner().Get<PreliminaryCollection>();
        if (!(subAssembly ? subAssembly->HandOver(offer) : offer(held))) return false;
        car->registry->DeleteInInteractDetails(held);
        held.Owner().Destroy();
        RunFrames();
        return true;
    }
    bool Install(int id, int version = 0) { return Install(*Ref(car->Loose(id, version))); }
    bool Mount(int id, int baseID, int version = 0) {
        return Install(*Ref(car->Loose(id, version)), &car->SubAssembly(baseID));
    }

    /// Takes it off the car and puts it down.
    DetailData* Remove(int id, int version = 0) {
        Object* loose = car->system->RemoveDetail(car->Mounted(id, version));
        if (!loose) return nullptr;
        loose->SetParent(&car->registry->Owner());
        return loose->Get<DetailData>();
    }

    /// In the close-up, taps up to `count` of the bolts that are not yet `in` (or out).
    void TurnBolts(DetailData& part, bool in, int count = SmallCar::kBoltCount) {
        part.ActivateBolts(true);
        for (Bolt* bolt : part.allBolts) {
            if (bolt->Screwing == in || count-- <= 0) continue;
            RunUntil([&] { return !bolt->interact; });
            bolt->Activate();
            part.CheckBolts();
        }
        part.ActivateBolts(false);
    }

    /// Installs stock parts, and bolts those that need it.
    void Build(std::initializer_list<int> ids) {
        for (const int id : ids) {
            ASSERT_TRUE(Install(id)) << "part " << id;
            TurnBolts(car->Mounted(id), true);
        }
    }

    DetailData& Buy(int id, int version) {
        car->spawner->Spawn(id, version, &car->registry->Owner());
        return *Ref(car->Loose(id, version));
    }
    DetailData& OwnCopy(int id, int baseID, int version = 0) {
        return *Ref(car->SubAssembly(baseID).GetDirectlyDetail(id, version));
    }

    static std::vector<int> Kinds(const Refs<DetailData>& parts) {
        std::vector<int> ids;
        for (const DetailData* part : parts) ids.push_back(part->ID);
        return ids;
    }
    bool IsPermitted(int id) { return FindKind(car->system->resolutionInstalled, id); }
    int ShownMarkers() { return static_cast<int>(car->markers->Subtree().size()) - 1; }

    bool boltedHead = false;
    std::optional<SmallCar> car;
};
