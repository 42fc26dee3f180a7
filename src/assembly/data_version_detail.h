#pragma once

#include <vector>

#include "assembly/detail_data.h"
#include "platform/mesh.h"
#include "platform/scene.h"

class TuningBuySlot;

/// The catalogue of tuning variants. Each of its fifteen categories has templates (loose copies that are switched on,
/// below an inactive parent), and prices and icons at the same indices.
class DataVersionDetail : public Component {
public:
    Refs<DetailData> fLWheels, fRWheels, bLWheels, bRWheels, hoods, leftSeats, rightSeats, backSeats, frontBumper,
        backBumper, spoiler, lPorogs, rPorogs, priborPanels, tyrbins;
    std::vector<int> fLWheelsPrice, fRWheelsPrice, bLWheelsPrice, bRWheelsPrice, hoodsPrice, leftSeatsPrice,
        rightSeatsPrice, backSeatsPrice, frontBumperPrice, backBumperPrice, spoilerPrice, lPorogsPrice, rPorogsPrice,
        priborPanelsPrice, tyrbinsPrice;
    std::vector<LateTexture> fLWheelsIcon, fRWheelsIcon, bLWheelsIcon, bRWheelsIcon, hoodsIcon, leftSeatsIcon,
        rightSeatsIcon, backSeatsIcon, frontBumperIcon, backBumperIcon, spoilerIcon, lPorogsIcon, rPorogsIcon,
        priborPanelsIcon, tyrbinsIcon;

    /// The `ID`s of the categories, in the shop's order: the one list of the kinds of part that have tuning variants.
    static const std::vector<int>& CategoryIds();

    /// Files a template under the category of its `ID`. An `ID` without a category throws std::invalid_argument.
    void Add(DetailData& variant, int price, LateTexture icon);

    /// The template of the part with that `ID` and `Version`, or none.
    Object* Find(int index, int version) const;
    /// Clones `slotTemplate` under `parent` for every variant that the workshop does not hold yet.
    Refs<TuningBuySlot> SetTuningBuySlots(Object& parent, Object& slotTemplate) const;

    Object* GetFLWheels(int version) const { return FindIn(fLWheels, version); }
    Object* GetFRWheels(int version) const { return FindIn(fRWheels, version); }
    Object* GetBLWheels(int version) const { return FindIn(bLWheels, version); }
    Object* GetBRWheels(int version) const { return FindIn(bRWheels, version); }
    Object* GetHood(int version) const { return FindIn(hoods, version); }
    Object* GetLeftSeat(int version) const { return FindIn(leftSeats, version); }
    Object* GetRightSeat(int version) const { return FindIn(rightSeats, version); }
    Object* GetBackSeat(int version) const { return FindIn(backSeats, version); }
    Object* GetFrontBumper(int version) const { return FindIn(frontBumper, version); }
    Object* GetBackBumper(int version) const { return FindIn(backBumper, version); }
    Object* GetSpoiler(int version) const { return FindIn(spoiler, version); }
    Object* GetLeftPorog(int version) const { return FindIn(lPorogs, version); }
    Object* GetRightPorog(int version) const { return FindIn(rPorogs, version); }
    Object* GetPriborPanels(int version) const { return FindIn(priborPanels, version); }
    Object* GetTyrbins(int version) const { return FindIn(tyrbins, version); }

private:
    static Object* FindIn(const Refs<DetailData>& templates, int version);
};
