#pragma once

#include <string>
#include <vector>

#include "assembly/class_format.h"
#include "platform/scene.h"

class Bolt;
class CarSystem;
class TargetUISystem;

/// What makes an object a car part. Every variant exists as a *mounted copy*, hidden in its place on the car until it
/// is installed; the player handles *loose copies*; a sub-assembly carries *own copies* of the parts it hosts.
class DetailData : public Component {
public:
    Refs<DetailData> pastDetails;  ///< Prerequisites; a part without any is a root part.
    int ID = 0;                    ///< The kind of part; never 0.
    int Version = 0;               ///< 0 is the stock part, 1 and up are tuning variants.
    Refs<DetailData> nextDetails;  ///< Followers, as stock mounted copies.
    Refs<Bolt> allBolts;
    bool difficult = false;  ///< Needs all its prerequisites, not just one.
    bool bolt = false;       ///< Counts as installed only once every bolt is in.
    bool screwing = false;   ///< Whether the bolts were last finished, rather than undone.
    bool mandatoryForEngine = false;
    bool mandatoryForControl = false;
    bool mandaloryForGetCar = false;
    std::string detailName;
    Ref<TargetUISystem> targetUISystem;  ///< The bolt marker on the same object; found at the start.
    Ref<Object> camPoint;                ///< Where the camera flies for the bolt close-up.
    float maxEulerV = 0, minEulerV = 0, maxEulerH = 0, minEulerH = 0;  ///< Look limits there, in degrees.
    int colorID = 0;                                                   ///< 0 is unpainted; see PaintSystem.

    ClassFormat Variant() const { return {ID, Version}; }

    /// Paints this copy; with `add`, the colour is also remembered for the variant. 0 and unknown colours do nothing.
    void SetMaterial(int _colorID, bool add);
    /// Paints this copy in the colour remembered for its variant, if there is one.
    void TakeRecordedColour();

    /// After a tap on a bolt: installs the part once all are in, or loosens it from the car once all are out. Tells
    /// whether that happened.
    bool CheckBolts();
    /// Whether every bolt is in.
    bool CheckScrewing() const;
    /// Shows the bolts for the close-up, in place of the advert banner, or hides them again.
    void ActivateBolts(bool activate);
    /// Puts every bolt in or out at once, without motion or sound.
    void SetBolts(bool screwed);

    /// The outermost sub-assembly above this part; its own object when there is none.
    Object& FindParent() const;
    std::vector<int> GetNextDetailsID() const;
    /// Adds a prerequisite, unless one of that `ID` is there.
    void AddPastDetail(DetailData& dd);

private:
    void OnStart() override;

    bool CheckBoltsOnCar(CarSystem& car);
    bool CheckBoltsOnSubAssembly();
    void NoteScrewed(bool screwed);
};

/// The first part of the list that is of that kind, whatever its version, or none.
DetailData* FindKind(const Refs<DetailData>& parts, int id);
/// The first part of the list that is exactly that variant, or none.
DetailData* FindVariant(const Refs<DetailData>& parts, ClassFormat variant);
