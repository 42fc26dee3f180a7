/*
 * Looks parts up in lists, paints them, and turns the state of their bolts into changes of the
 * assembly. CheckBolts leads to the CarSystem on the part's root if there is one, and otherwise to
 * a PreliminaryCollection above the part. Either way the host's state changes first, then the
 * part's own flag and marker, and the game is saved last.
 */
#include "assembly/detail_data.h"

#include "assembly/bolt.h"
#include "assembly/car_system.h"
#include "assembly/paint_system.h"
#include "assembly/preliminary_collection.h"
#include "interface/target_ui_system.h"
#include "services/ads_manager.h"
#include "services/save_system.h"

// Finds the first part of that kind in any version, so version 2 of part 4 answers for id 4.
// FindVariant with {4, 0} would pass it over.
DetailData* FindKind(const Refs<DetailData>& parts, int id) {
    for (DetailData* part : parts) {
        if (part && part->ID == id) return part;
    }
    return nullptr;
}

DetailData* FindVariant(const Refs<DetailData>& parts, ClassFormat variant) {
    for (DetailData* part : parts) {
        if (part && part->Variant() == variant) return part;
    }
    return nullptr;
}

void DetailData::OnStart() { targetUISystem = Owner().Get<TargetUISystem>(); }

void DetailData::SetMaterial(int _colorID, bool add) {
    PaintSystem* paints = PaintSystem::Instance();
    const MaterialPtr paint = paints ? paints->GetPaintMaterial(_colorID) : nullptr;
    // Without a paint system or a material for this colour, nothing changes, `colorID` included.
    if (!paint) return;
    if (auto* view = Owner().Get<MeshView>()) view->SetMaterial(paint);
    if (add) paints->AddDataColor(ID, Version, _colorID);
    colorID = _colorID;
}

void DetailData::TakeRecordedColour() {
    if (PaintSystem* paints = PaintSystem::Instance()) SetMaterial(paints->GetColorIDFromDatabase(ID, Version), false);
}

bool DetailData::CheckBolts() {
    // Needed because CheckScrewing is true for an empty bolt list, which would pass a part without
    // bolts as fully screwed in.
    if (!bolt) return false;
    CarSystem* car = Owner().Root().Get<CarSystem>();
    const bool changed = car ? CheckBoltsOnCar(*car) : CheckBoltsOnSubAssembly();
    // Otherwise the work of the close-up would reach the file only with the next install, and a quit would lose it.
    if (changed) SaveSystem::SaveGame(false);
    return changed;
}

bool DetailData::CheckBoltsOnCar(CarSystem& car) {
    const bool installed = car.CheckInstal(ID);
    if (installed) {
        // The state flips only at the extremes: an installed part needs every bolt out, a waiting
        // one every bolt in. With three of four bolts in, neither changes.
        if (std::ranges::any_of(allBolts, [](const Bolt* each) { return each->Screwing; })) return false;
        car.UnscrewingDetail(*this);
    } else {
        if (!CheckScrewing()) return false;
        // Forced, since a waiting part's kind is no longer among the permitted ones.
        car.InstalDetail(*this, true);
    }
    // `installed` was read before the change, so its opposite is the new state.
    NoteScrewed(!installed);
    return true;
}

bool DetailData::CheckBoltsOnSubAssembly() {
    auto* host = FindParent().Get<PreliminaryCollection>();
    // Works in one direction only: a part already installed on the sub-assembly is left alone,
    // whatever its bolts.
    if (!host || host->CheckInstal(*this) || !CheckScrewing()) return false;
    host->InstalDetail(*this, true);
    NoteScrewed(true);
    return true;
}

void DetailData::NoteScrewed(bool screwed) {
    screwing = screwed;
    if (!targetUISystem) return;
    if (screwed) {
        targetUISystem->HideTargetImage();
    } else {
        targetUISystem->ShowTargetImage();
    }
}

bool DetailData::CheckScrewing() const {
    return std::ranges::all_of(allBolts, [](const Bolt* each) { return each->Screwing; });
}

void DetailData::ActivateBolts(bool activate) {
    if (activate) {
        The<Adverts>().service->HideBanner();
    } else if (AdsManager::Instance) {
        AdsManager::Instance->ShowBanner();
    }
    for (Bolt* each : allBolts) each->Owner().SetSwitchedOn(activate);
}

void DetailData::SetBolts(bool screwed) {
    for (Bolt* each : allBolts) each->SetScrewed(screwed);
}

Object& DetailData::FindParent() const {
    // Climbs as long as the direct parent is a collection, so nested collections yield the
    // outermost one. Without such a parent, the part's own object is returned.
    Object* top = &Owner();
    while (top->Parent() && top->Parent()->Get<PreliminaryCollection>()) top = top->Parent();
    return *top;
}

std::vector<int> DetailData::GetNextDetailsID() const {
    std::vector<int> ids;
    for (const DetailData* follower : nextDetails) ids.push_back(follower->ID);
    return ids;
}

void DetailData::AddPastDetail(DetailData& dd) {
    // One entry per kind, whatever the version, which suits AllInstalled, as it also asks by kind.
    if (!FindKind(pastDetails, dd.ID)) pastDetails.push_back(dd);
}
