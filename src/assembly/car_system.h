#pragma once

#include <vector>

#include "assembly/detail_data.h"
#include "platform/rendering.h"
#include "platform/scene.h"

class AssemblyCarOrder;
class CarDoorInterractable;
class PlayerRadar;
class TrailerTrigger;
class Vehicle;
class Vekra_TruckTrailer;
struct DetailSaveData;

/// The state of the car's assembly, on the car's root: which parts are on it and which may follow, the ghosts that
/// show where things go, and what the player may do with the car so far.
class CarSystem : public Component {
public:
    /// The engine's values without tuning.
    struct CarConfigurate {
        CarConfigurate() = default;
        // The parameters keep the short names the tuning tables were written with.
        // NOLINTNEXTLINE(bugprone-reserved-identifier)
        CarConfigurate(float _MS, float _MET, float _METAtRPM)
            : maxSpeed(_MS), maxEngineTorque(_MET), maxEngineTorqueAtRPM(_METAtRPM) {}

        float maxSpeed = 0, maxEngineTorque = 0, maxEngineTorqueAtRPM = 0;
    };

    // These three hold mounted copies. They are authored for a fresh car, and replaced by a save.
    Refs<DetailData> installedDetailsID;   ///< Installed, with every bolt in.
    Refs<DetailData> resolutionInstalled;  ///< The stock copy of every kind that may be installed now.
    Refs<DetailData> waitingScrewing;      ///< In place, but not yet bolted.

    MaterialPtr ghostMaterial;        ///< Of the held part's place.
    MaterialPtr targetGhostMaterial;  ///< The same, in a tutorial scene.
    MaterialPtr failGhostMaterial;    ///< Of the open places, when the held part fits none.
    Ref<Object> ghostJacks;           ///< The parent of the jack's places.
    Ref<TrailerTrigger> joinTrailerTrigger;
    Ref<Object> trailerPoint;    ///< The hitch; a direct child of the car.
    Ref<Object> wheelColliders;  ///< Inactive until the car can stand on its wheels.
    Ref<Object> playerPlase;     ///< Where the player stands after getting out.
    Refs<Object> ignoreObj;      ///< What the look ray must pass through, with or without a part in hand.
    Ref<Object> pistolPlace;
    Ref<Object> canistersRefuelPlace;
    Ref<Object> canisterTransportPlace;
    Ref<CarDoorInterractable> krizkaBochka;  ///< The filler flap.
    int checkDetailIDForEngine = 0;          ///< The kind of part whose version tunes the engine; 0 for none.

    Refs<Object> ghostObject;  ///< The part ghosts now shown.
    bool resolutionGetCar = false, resolutionStartEngine = false, resolutionControl = false;
    Ref<PlayerRadar> player;
    bool joinTrail = false;
    Ref<Vekra_TruckTrailer> truckTrailer;  ///< The hitched trailer.
    /// Which ghosts and places are shown.
    bool show = false, showJack = false, showPistolPlace = false;
    bool showCanisterRefuelPlace = false, showCanisterTransportPlace = false;
    CarConfigurate defaultCarConfigurate;
    Ref<Vehicle> vekra_Car;

    static CarSystem* Instance() { return _instance; }
    const Refs<DetailData>& ResolutionInstalled() const { return resolutionInstalled; }
    const Refs<DetailData>& WaitingScrewing() const { return waitingScrewing; }

    // Installing and removing (car_system.cpp)

    bool CheckInstal(int dID) const { return FindKind(installedDetailsID, dID); }
    bool CheckWaitingScrewing(int dID) const { return FindKind(waitingScrewing, dID); }
    bool AvailabilityDetailInWaiting(int detailID) const { return CheckWaitingScrewing(detailID); }
    /// Whether that very variant is on the car, installed or waiting.
    bool Carries(ClassFormat variant) const;
    /// Whether no follower of `dd` is installed.
    bool CheckResolutionRemove(const DetailData& dd) const;
    /// Shows the mounted copy of `dd`, installed or waiting for its bolts; false when its kind is not permitted. The
    /// caller then disposes of the loose copy. `forcibly` tells that the last bolt of a waiting part is in.
    bool InstalDetail(const DetailData& dd, bool forcibly = false);
    /// The last bolt of an installed part came out.
    void UnscrewingDetail(const DetailData& dd);
    /// Takes a mounted copy off the car. Answers the new, registered loose copy, or none when that is refused.
    Object* RemoveDetail(DetailData& dd);
    /// Permits the followers of the installed parts. Without `aCO`, the scene's registry is used.
    void UpdateResolutionInstalledList(AssemblyCarOrder* aCO = nullptr);
    void DeleteForResolutionList(const DetailData* detailData) {
        if (detailData) RemoveFirst(resolutionInstalled, detailData);
    }
    void DeleteForWaitingList(const DetailData& dd);

    // Showing where things go (car_system_ghosts.cpp). The Show operations may be called every frame.

    /// The ghost of the held variant when it is permitted; else, in the fail material, those of all that are.
    void ShowResolutionInstaled(int detailDataID, int version);
    void InviseResolutionInstaled();
    /// The shown ghost of that kind of part, or none.
    Object* GetTargetDetail(int targetDetailID) const;
    void ShowJackPositions();
    void InviseGhostJacks();
    void ShowPistolPlace();
    void InvisePistolPlace();
    void ShowCanistersPlace();
    void InviseCanistersPlace();

    // Driving (car_system_driving.cpp)

    /// Decides afresh whether the player may get in, start the engine and take control.
    void CheckResolution();
    void SetEngineConfiguration();
    /// Brings wheels, permissions, engine and tuning in line with the lists, when the scene starts.
    void PreparationCar();
    /// Switches between parked and driven. Call it before Vekra_Controll::RegisterPlayer.
    void GetCarSetings();
    /// Shows or hides the hitch trigger.
    void ViewTrigger(bool active);
    /// Tells whether the trailer is now hitched.
    bool JoinTrailer(Vekra_TruckTrailer& _truckTrailer);

    // Loading (car_system_loading.cpp)

    /// Replaces the three lists and shows their parts. Unknown and repeated records are skipped.
    void SetSaveData(const std::vector<DetailSaveData>& _instalDetail,
                     const std::vector<DetailSaveData>& _resolutionInstalled,
                     const std::vector<DetailSaveData>& _waitingDetail);
    /// Permits those of `dds` that are not installed, and the followers of what is.
    void SetResolutionDetails(const Refs<DetailData>& dds, AssemblyCarOrder* aCO);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override { SwichLayerBody(); }

    void SwichLayerBody();
    void PlaceForBolting(DetailData& mounted);
    void FinishInstalling(DetailData& mounted, std::string_view handledTag);
    void ShowInPlace(DetailData& mounted);
    bool MayRemove(const DetailData& dd) const;
    void ForbidFollowers(const DetailData& mounted);
    bool AllInstalled(const Refs<DetailData>& parts) const;
    void ClearGhosts();
    bool IsFlapOpen() const;
    void CaptureUntunedEngine();
    void TuneEngine(int version);
    void SetGetInCollidersEnabled(bool enabled);

    static inline Ref<CarSystem> _instance;
};
