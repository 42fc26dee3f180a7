#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "constructor/animated_car_parts.h"
#include "constructor/cam_control.h"
#include "constructor/parameters_keeper.h"
#include "platform/gui.h"

namespace Ostrel {

/// Runs the car constructor: choosing a car, taking parts off and mounting them, the shop, paint, and the race. It sits
/// on the main camera beside a CamControl, and keeps nothing beyond the scene.
///
/// A car has the direct children "Body", "Engine" and "Suspension", its groups. A part is mounted while it is active
/// below its group, and in the garage while it is inactive below `GarageGO`.
class CarConstructorCore : public Component {
public:
    enum class GameMode { Garage, Driving };
    /// The values of `ClickAction`.
    static constexpr int kMountMode = 0, kTuneMode = 1, kPaintMode = 2;
    static constexpr int kPreviewLayer = 8;

    // The scene. Without the first five references the constructor does nothing.

    Ref<Object> ShopGO, GarageGO, CarsContainer;  ///< The parents of the templates, the spare parts and the cars.
    Ref<Object> PreviewPartDummy;                 ///< The shop's turntable.
    Ref<Camera> PreviewCamera;
    Ref<Object> Car;  ///< Without one, the player is asked to choose.
    Ref<Object> GaragePoint, RaceTrackPoint;
    Ref<Speaker> unMountSound, MountSound, ErrorSound, DoorCloseSound, DoorOpenSound, SkidSound, Buy, Spray;
    TexturePtr BodyIcon, SuspIcon, EngineIcon;
    TexturePtr MountIcon, TuneIcon, PaintIcon;
    TexturePtr MountCursor, TuneCursor, PaintCursor;
    std::vector<Colour> BodyColors;
    std::vector<TexturePtr> BodyColorsIcons;
    MaterialPtr CarPaintMaterial, RimPaintMaterial;  ///< Paint takes on the materials that have their names.
    GuiStyle BoxStyleForParts, LabelStyleForDescription, BoxStyleForBackground;

    // The state of play

    GameMode gameMode = GameMode::Garage;
    int Money = 8500;
    int ClickAction = kMountMode;
    int ColorSelected = 0;
    bool Shop = false, ChooseCar = false;  ///< Whether those screens are open.
    bool BodyShow = true, SuspensionShow = true, EngineShow = true;
    Refs<CarPart> InactiveCarParts;  ///< The garage list, with the parts of all cars.
    Ref<Object> objectHit;           ///< What the mouse is over.
    Ref<Object> PreviewPart;

    Ref<ParametersKeeper> ParamsKeeper;
    Ref<RigidBody> car_rigidbody;
    int car_mass = 0;  ///< kg
    bool isEngineOk = false, isSuspensionOk = false, isBodyOk = false;
    std::string PartTypeToBeMounted;  ///< The last kind that a check missed.
    std::string TextToShow;           ///< The latest tip.

    // car_constructor_core.cpp

    void CheckMainVariables();
    static CarPart* GetCarPart(const Object* GO) { return PartOf(GO); }
    void DeactiveateCars();
    /// Brings `Car` into the garage.
    void ConstructionModeInitialize();
    void MoveInactivePartsToGarage();
    void RecalculateMass();
    /// Takes a complete car to the track, and tells what an incomplete one lacks.
    void RaceModeInitialize();
    /// Replaces the tip on the screen. The time is in seconds.
    void ShowTip(std::string Text, int TimeToShow, int fontSize, int BoxWidth);

    // car_constructor_core_placing.cpp

    void PutPartsAtTheirPlaces();

    // car_constructor_core_mounting.cpp

    /// `GO` stands at `ItemToRemove` in the garage list. A refusal shows a tip and changes nothing.
    void MountPart(CarPart& GO, bool WithSound, int ItemToRemove);
    /// Without sound it also ignores the parts that depend on `GO`.
    void UnMountPart(CarPart& GO, bool WithSound, bool ChangePartTypeIndex);
    /// Works out anew which kinds are mounted, and takes off all but the first of each.
    void CheckSameTypePart();
    void CreateList();
    /// Gives an object the convex mesh collider that the mouse finds it by, or takes that away.
    static void AddMC(Object& item);
    static void RemoveMC(Object& item);

    // car_constructor_core_checks.cpp: these read the mounted parts into the car's record, and judge them.

    void checkEngine();
    void checkSuspension();
    /// Judges the car as the body check before this one found it.
    void checkBody();

    // car_constructor_core_shop.cpp

    void BuyPart(CarPart& Part);
    void MakePreviewPart();
    void PaintPart(Object& GO);
    void ApplyVinyl(const Vinyls& vinyl);

    // car_constructor_core_picking.cpp

    void RayCasting();
    static void Hightlight(Object& ObjectHit);
    static void UnHightlight(Object& ObjectHit);
    /// None brings back the system's cursor.
    static void SetCursor(TexturePtr Icon);
    void OpenClosePart(Object& GO);
    void OpenCloseParts();
    void CloseOpenedParts();
    void HideShowRoots();
    /// Also leaves to the mouse only the groups that the view is about.
    void ChangeCamera(CamControl::CamType CamTypeToSet);
    void ChangeRaceCamera();

private:
    struct Tip {
        std::string text;
        int boxWidth = 0;
        int fontSize = 24;
        int seconds = 3;

        /// `before + subject + after`, in a box that is `margin` wider than the subject.
        static Tip About(std::string_view before, std::string_view subject, std::string_view after, int margin);
    };

    // car_constructor_core.cpp
    void OnCreated() override { The<Gui>(); }
    void OnStart() override;
    void OnFrame() override;
    void RunGarage();
    void Choose(Object& car);
    void ParkInGarage();
    std::optional<Tip> RaceRefusal();
    void SetBrakes(float torque);
    /// The car's direct child of that name, or none.
    Object* FindGroup(std::string_view name) const;
    void ShowTip(const Tip& tip) { ShowTip(tip.text, tip.seconds, tip.fontSize, tip.boxWidth); }
    void Refuse(const Tip& tip);
    static void Play(Speaker* sound, std::string_view warningWithout);

    // car_constructor_core_placing.cpp
    void PlaceSuspensionPart(CarPart& part);
    void PlaceEnginePart(CarPart& part);

    // car_constructor_core_mounting.cpp
    Object* GroupOf(const CarPart& part) const;
    /// The part's entry in the occupancy tables; none for the kind `Other`.
    bool* OccupancyOf(const CarPart& part);
    bool IsOccupied(const CarPart& part);
    void SetOccupied(const CarPart& part, bool occupied);
    bool HasCopyMounted(const CarPart& part) const;
    std::optional<Tip> MountRefusal(const CarPart& part);
    std::optional<Tip> UnmountRefusal(const CarPart& part, bool mindDependants) const;
    void HangOnCar(CarPart& part);
    /// Whether a dependent part would find what it needs among `mounted`.
    static bool CanRestOn(const CarPart& part, const Refs<CarPart>& mounted);

    // car_constructor_core_picking.cpp
    void Hover(Object* object);
    void Click(CarPart& part);

    // car_constructor_core_shop.cpp
    /// Puts the preview camera where the previewed part, turning on its pivot, fills the camera's view.
    void FramePreviewPart();

    // car_constructor_core_screens.cpp
    void OnGuiPass() override;
    void DrawTip();
    void DrawChooseCar();
    void SetShopOpen(bool open);
    void DrawShop();
    void DrawShopList();
    void DrawGarage();
    void DrawReadouts();
    void DrawPaints();
    void DrawGarageList();
    void DrawDriving();

    bool AreNecessaryVarsAssigned = false;
    bool RaceModeInitialized = false, ConstructionModeInitialized = false;
    Ref<CamControl> CameraController;
    Ref<AnimatedCarParts> AnimCarParts;
    Ref<Object> Body, Suspension, Engine;  ///< The car's groups.
    Refs<CarPart> carparts;                ///< The car's parts, as last gathered.

    // Which kinds are mounted.
    std::array<bool, IndexOf(CarPart::BodyPartType::NumberOfBodyPartTypes)> bodyparttypeindex{};
    std::array<std::array<bool, 4>, IndexOf(CarPart::SuspensionPartType::NumberOfSuspensionPartTypes)>
        suspensiontypeindex{};
    std::array<bool, IndexOf(CarPart::EnginePartType::NumberOfEnginePartTypes)> engineparttypeindex{};

    // Of the part at hand.
    aWheel* tempWheel = nullptr;
    Ref<Object> RootGO;  ///< Its group.
    Ref<Object> Parent;  ///< The mounted part that it rests on, if any one of several would do.

    RayHit hit;
    Ref<Object> PartToRotate;
    bool RotatePart = false;
    Vec3 RotationVector = kZero;  ///< Degrees a frame, while opening.
    float Timer = 0;              ///< Seconds since the opening or closing began.

    Refs<CarPart> PartsInShop, EngineBlocks;
    std::string EngineSelected;
    std::array<std::string, 3> PartGroupNames{"Body", "Engine", "Suspension"};
    int PartGroupIndex = 0;
    int PartIndex = 0;  ///< In `PartsInShop`, of the row last hovered.
    Vec2 scrollPosition{0, 0};
    Vec2 garageListScroll{0, 0};  ///< Of the garage list, when it is longer than the screen is tall.
    Vec3 PreviewPartDummyDefPos = kZero;
    Vec3 previewSight = -kForward;  ///< From the pivot toward the preview camera, as the scene set them up.
    /// Of the previewed part's bounds about its middle: the farthest reach to a side, and half the height (metres).
    Vec2 previewReach{0, 0};

    bool ShowTipText = false;
    float timeGone = 0, timeToShow = 0;  ///< s
    int FontSize = 0, boxwidth = 0;
    /// The skin's own styles.
    GuiStyle *CustomButton = nullptr, *CustomBoxStyle1 = nullptr, *CustomLabelStyle = nullptr;
};

}  // namespace Ostrel
