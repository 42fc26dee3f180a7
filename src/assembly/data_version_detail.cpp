/*
 * Files tuning variants by category and builds shop slots for those the workshop does not hold.
 * One constant table ties each category's id to its lists of templates, prices and icons, and
 * filing, lookup and slot building all go through it. Add appends to the three lists together, and
 * SetTuningBuySlots reads them back by the same index, so their order must stay in step. The
 * registry and the car must exist before slots are built, because they are asked which variants
 * are held.
 */
#include "assembly/data_version_detail.h"

#include <fmt/format.h>

#include <stdexcept>

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "workshop/tuning_buy_slot.h"

namespace {

using Catalogue = DataVersionDetail;

// The lists are named by pointers to members, so one constant table serves every catalogue object.
// A kind without a row is rejected by Add and not found by Find.
struct Category {
    int id;
    const char* side;  ///< The shop's label.
    Refs<DetailData> Catalogue::*templates;
    std::vector<int> Catalogue::*prices;
    std::vector<LateTexture> Catalogue::*icons;
};

/// In the shop's order.
constexpr Category kCategories[] = {
    {4, "FL", &Catalogue::fLWheels, &Catalogue::fLWheelsPrice, &Catalogue::fLWheelsIcon},
    {5, "FR", &Catalogue::fRWheels, &Catalogue::fRWheelsPrice, &Catalogue::fRWheelsIcon},
    {7, "BL", &Catalogue::bLWheels, &Catalogue::bLWheelsPrice, &Catalogue::bLWheelsIcon},
    {6, "BR", &Catalogue::bRWheels, &Catalogue::bRWheelsPrice, &Catalogue::bRWheelsIcon},
    {3, "", &Catalogue::hoods, &Catalogue::hoodsPrice, &Catalogue::hoodsIcon},
    {35, "L", &Catalogue::leftSeats, &Catalogue::leftSeatsPrice, &Catalogue::leftSeatsIcon},
    {37, "R", &Catalogue::rightSeats, &Catalogue::rightSeatsPrice, &Catalogue::rightSeatsIcon},
    {38, "", &Catalogue::backSeats, &Catalogue::backSeatsPrice, &Catalogue::backSeatsIcon},
    {12, "", &Catalogue::frontBumper, &Catalogue::frontBumperPrice, &Catalogue::frontBumperIcon},
    {17, "", &Catalogue::backBumper, &Catalogue::backBumperPrice, &Catalogue::backBumperIcon},
    {10, "", &Catalogue::spoiler, &Catalogue::spoilerPrice, &Catalogue::spoilerIcon},
    {25, "L", &Catalogue::lPorogs, &Catalogue::lPorogsPrice, &Catalogue::lPorogsIcon},
    {26, "R", &Catalogue::rPorogs, &Catalogue::rPorogsPrice, &Catalogue::rPorogsIcon},
    {41, "", &Catalogue::priborPanels, &Catalogue::priborPanelsPrice, &Catalogue::priborPanelsIcon},
    {85, "", &Catalogue::tyrbins, &Catalogue::tyrbinsPrice, &Catalogue::tyrbinsIcon},
};

// The result points into the constant table, so it stays valid; an unknown id gives null.
const Category* CategoryOf(int id) {
    const Category* found = std::ranges::find(kCategories, id, &Category::id);
    return found == std::end(kCategories) ? nullptr : found;
}

// Goes by the exact variant: version 1 of part 10 on the car does not keep version 2 out of the
// shop.
bool WorkshopHolds(ClassFormat variant) {
    return AssemblyCarOrder::Instance()->HoldsOffTheCar(variant) || CarSystem::Instance()->Carries(variant);
}

}  // namespace

const std::vector<int>& DataVersionDetail::CategoryIds() {
    // Built on the first call and kept, so the returned reference stays valid. The order is that
    // of the table, beginning 4, 5, 7, 6.
    static const std::vector<int> ids = [] {
        std::vector<int> listed;
        for (const Category& category : kCategories) listed.push_back(category.id);
        return listed;
    }();
    return ids;
}

void DataVersionDetail::Add(DetailData& variant, int price, LateTexture icon) {
    const Category* category = CategoryOf(variant.ID);
    // Checked before any list is touched, so a rejected variant leaves all three unchanged.
    if (!category) {
        throw std::invalid_argument(fmt::format("The catalogue has no category for part {} ({}), version {}",
                                                variant.ID, variant.detailName, variant.Version));
    }
    (this->*category->templates).push_back(variant);
    (this->*category->prices).push_back(price);
    (this->*category->icons).push_back(std::move(icon));
}

Object* DataVersionDetail::FindIn(const Refs<DetailData>& templates, int version) {
    for (const DetailData* variant : templates) {
        // Empty entries are skipped, and the first of several equal versions wins.
        if (variant && variant->Version == version) return &variant->Owner();
    }
    return nullptr;
}

Object* DataVersionDetail::Find(int index, int version) const {
    const Category* category = CategoryOf(index);
    return category ? FindIn(this->*category->templates, version) : nullptr;
}

Refs<TuningBuySlot> DataVersionDetail::SetTuningBuySlots(Object& parent, Object& slotTemplate) const {
    Refs<TuningBuySlot> slots;
    for (const Category& category : kCategories) {
        const Refs<DetailData>& templates = this->*category.templates;
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const DetailData* variant = templates[i];
            // A skipped entry still advances `i`, which keeps prices and icons aligned: if entry 1
            // is empty, entry 2 still gets price 2.
            if (!variant || WorkshopHolds(variant->Variant())) continue;
            TuningBuySlot& slot = *slotTemplate.Clone(&parent).Get<TuningBuySlot>();
            // `at` throws std::out_of_range when the price or icon list is shorter than the
            // templates.
            slot.SetData(variant->ID, variant->Version, (this->*category.prices).at(i),
                         (this->*category.icons).at(i).Get(), category.side);
            slots.push_back(slot);
        }
    }
    return slots;
}
