/*
 * Takes a car between the garage and the race track. OnStart prepares the shop's templates and the
 * first car, and OnFrame then runs the garage or the race according to gameMode. Two flags hand
 * over between the modes: a completed setup sets its own and clears the other's, so a change of
 * gameMode runs the matching setup once. RaceModeInitialize can refuse an incomplete car and put
 * gameMode back, and the next garage frame then sets up construction again.
 */
#include "constructor/car_constructor_core.h"

#include "platform/input.h"

namespace Ostrel {
namespace {

using CamType = CamControl::CamType;

constexpr int kTipLetterWidth = 12;
constexpr int kRaceTipSeconds = 5;
constexpr float kParkingBrake = 10000;  ///< N·m
constexpr float kTurntableDegreesPerFrame = 1;

}  // namespace

void CarConstructorCore::CheckMainVariables() {
    AreNecessaryVarsAssigned = true;
    // Logs a missing reference and carries on, so that one start reports them all.
    const auto require = [this](const Entity* reference, std::string_view what) {
        if (reference) return;
        LogError("Assign {} to CarConstructionCore", what);
        AreNecessaryVarsAssigned = false;
    };
    require(PreviewCamera, "preview camera");
    require(PreviewPartDummy, "preview part dummy");
    require(CarsContainer, "cars container gameobject");
    require(ShopGO, "shop gameobject");
    require(GarageGO, "garage gameobject");
    if (!AreNecessaryVarsAssigned) {
        LogError("The CarConstructionCore script is not configured correctly and doesn't work");
    }
}

void CarConstructorCore::OnStart() {
    CheckMainVariables();
    if (!AreNecessaryVarsAssigned) return;

    PartsInShop = PartsBelow(ShopGO, Search::HiddenToo);
    for (CarPart* part : PartsInShop) {
        // The rest pose has to be recorded before anything moves the part. The same goes for the
        // cars' parts below, which Choose may move at the end of this method.
        part->RecordRestPose();
        if (part->Is(CarPart::EnginePartType::EngineBlock)) EngineBlocks.emplace_back(part);
        part->Owner().SetSwitchedOn(false);
    }
    for (CarPart* part : PartsBelow(CarsContainer, Search::HiddenToo)) part->RecordRestPose();
    BodyShow = SuspensionShow = EngineShow = true;
    RaceModeInitialized = ConstructionModeInitialized = false;

    CameraController = Owner().Get<CamControl>();
    PreviewPartDummyDefPos = PreviewPartDummy->Position();
    // Measured once, from the camera as the scene placed it, because FramePreviewPart moves that
    // camera later.
    previewSight = DirectionOf(PreviewCamera->Owner().Position() - PreviewPartDummyDefPos);
    Car ? Choose(*Car) : DeactiveateCars();
}

void CarConstructorCore::OnFrame() {
    Timer += FrameTime();
    if (!AreNecessaryVarsAssigned || !Car || !ParamsKeeper) return;
    const Input& input = The<Input>();

    if (Object* shell = ParamsKeeper->Body.CarBody) {
        // Outside paint mode the shell ignores the mouse's rays, so that they reach the parts
        // inside it. It takes them when it is to be painted and the body is shown.
        shell->layer = ClickAction == kPaintMode && BodyShow ? kDefaultLayer : kIgnoreRaysLayer;
    }
    if (input.Axis("Mouse ScrollWheel") < 0) ChangeCamera(CamType::BodyCam);
    FramePreviewPart();
    PreviewPartDummy->Turn(kUp, kTurntableDegreesPerFrame);

    // The mouse does not reach through the screens to the car behind them.
    if (gameMode == GameMode::Garage && !Shop && !ChooseCar && !The<Gui>().IsMouseOnGui()) {
        RayCasting();
    } else {
        Hover(nullptr);
        SetCursor(nullptr);
    }
    if (gameMode == GameMode::Garage) return RunGarage();
    // gameMode may already be Driving here while the car still stands in the garage; this call
    // moves it to the track or sets gameMode back.
    if (!RaceModeInitialized) RaceModeInitialize();
    if (input.WasPressed("c")) ChangeRaceCamera();
}

void CarConstructorCore::RunGarage() {
    HideShowRoots();
    OpenCloseParts();
    if (!ConstructionModeInitialized) ConstructionModeInitialize();
    SetBrakes(kParkingBrake);
}

void CarConstructorCore::DeactiveateCars() {
    for (ParametersKeeper* car : CarsContainer->GetAllBelow<ParametersKeeper>(Search::HiddenToo)) {
        car->Owner().SetSwitchedOn(false);
    }
}

void CarConstructorCore::Choose(Object& car) {
    // This must come while ParamsKeeper still belongs to the previous car: its hubs then wait for
    // the ground again when it is next chosen.
    if (ParamsKeeper) ParamsKeeper->WheelsTouchedGround = false;
    DeactiveateCars();
    // DeactiveateCars has switched this car off with the others, and the search for mounted parts
    // that follows needs it on.
    car.SetSwitchedOn(true);
    ChooseCar = false;
    Car = car;
    ConstructionModeInitialize();
}

void CarConstructorCore::ConstructionModeInitialize() {
    // A group that the car lacks leaves the reference as it was.
    if (Object* group = FindGroup("Body")) Body = group;
    if (Object* group = FindGroup("Suspension")) Suspension = group;
    if (Object* group = FindGroup("Engine")) Engine = group;
    AnimCarParts = Car->Get<AnimatedCarParts>();
    ParamsKeeper = Car->Get<ParametersKeeper>();
    car_rigidbody = Car->Get<RigidBody>();
    if (!ParamsKeeper) return;

    // The order matters. The checks read the mounted parts into the car's record, RecalculateMass
    // gathers the carparts that the collider loop below walks, and the inactive parts move to the
    // garage before the garage list is made anew.
    checkEngine();
    checkSuspension();
    checkBody();
    RecalculateMass();
    CheckSameTypePart();
    MoveInactivePartsToGarage();
    CreateList();

    CloseOpenedParts();
    for (CarPart* part : carparts) {
        if (part->unMountable) AddMC(part->Owner());
    }
    ParkInGarage();
    if (CameraController) {
        ChangeCamera(CamType::BodyCam);
    } else {
        LogError("Camera controller is not assigned to main camera!");
    }
    RaceModeInitialized = false;
    ConstructionModeInitialized = true;
    PutPartsAtTheirPlaces();
    ParamsKeeper->Engine.IsEngineWorking = false;
}

void CarConstructorCore::ParkInGarage() {
    if (car_rigidbody) {
        // Clears any freeze and the motion left from a race, so that the car does not arrive in
        // the garage still moving.
        car_rigidbody->frozen = Frozen::Nothing;
        car_rigidbody->SetVelocity(kZero);
        car_rigidbody->SetSpin(kZero);
    }
    if (GaragePoint) return Car->SetPose(GaragePoint->Position(), GaragePoint->Rotation());
    Car->SetPose(kZero, kNoRotation);
    LogWarning("Garage point transform of car construction core script is not assigned! Car set to (0,0,0).");
}

void CarConstructorCore::MoveInactivePartsToGarage() {
    // The search has to include hidden parts, as the switched-off ones are those to be moved.
    for (CarPart* part : PartsBelow(Car, Search::HiddenToo)) {
        if (!part->Owner().IsSwitchedOn()) part->Owner().SetParent(GarageGO);
    }
}

void CarConstructorCore::RecalculateMass() {
    // Summed afresh from zero, so repeated calls agree. Parts of 120 and 30 kg with havingmass set
    // make 150, whatever the others weigh. It also renews carparts, which other methods read, so
    // call it after the set of mounted parts changes.
    car_mass = 0;
    carparts = PartsBelow(Car);
    for (const CarPart* part : carparts) {
        if (part->havingmass) car_mass += part->mass;
    }
    if (car_rigidbody) car_rigidbody->mass = static_cast<float>(car_mass);
}

void CarConstructorCore::RaceModeInitialize() {
    // Both flags change before the refusal is known. A refused car thus gets its construction
    // setup again in the next garage frame, and the refusal is not repeated in each frame.
    RaceModeInitialized = true;
    ConstructionModeInitialized = false;
    CloseOpenedParts();
    if (std::optional<Tip> refusal = RaceRefusal()) {
        refusal->seconds = kRaceTipSeconds;
        ShowTip(*refusal);
        gameMode = GameMode::Garage;
        return;
    }

    if (CameraController) ChangeCamera(CamType::Follow);
    // These colliders serve the mouse in the garage; ConstructionModeInitialize gives them back.
    for (CarPart* part : carparts) RemoveMC(part->Owner());
    if (RaceTrackPoint) {
        Car->SetPose(RaceTrackPoint->Position(), RaceTrackPoint->Rotation());
    } else {
        LogWarning("Race track point transform of car construction core script in not assigned!");
    }
    // Releases the parking brake, which RunGarage applies again in each garage frame.
    SetBrakes(0);
    if (car_rigidbody) car_rigidbody->frozen = Frozen::Nothing;
    ParamsKeeper->Engine.IsEngineWorking = true;
    gameMode = GameMode::Driving;
}

std::optional<CarConstructorCore::Tip> CarConstructorCore::RaceRefusal() {
    checkEngine();
    // The tip is built before the next check runs, because the checks share PartTypeToBeMounted
    // and a later one may overwrite it.
    if (!isEngineOk) return Tip::About("The engine needs ", PartTypeToBeMounted, " to be installed!", 432);
    checkSuspension();
    if (!isSuspensionOk) return Tip{"Suspension is missing some of its elements!", 528};
    checkBody();
    if (!isBodyOk) return Tip::About("Car needs ", PartTypeToBeMounted, "!", 432);
    return std::nullopt;
}

void CarConstructorCore::SetBrakes(float torque) {
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
        if (wheel.WheelCollider) wheel.WheelCollider->brakingTorque = torque;
    }
}

Object* CarConstructorCore::FindGroup(std::string_view name) const {
    // Looks at direct children only, and the first of that name wins.
    const auto found = std::ranges::find(Car->Children(), name, &Object::name);
    return found == Car->Children().end() ? nullptr : *found;
}

CarConstructorCore::Tip CarConstructorCore::Tip::About(std::string_view before, std::string_view subject,
                                                       std::string_view after, int margin) {
    // The margin covers the fixed wording, and the subject adds 12 per letter: six letters with a
    // margin of 432 make 504.
    return {fmt::format("{}{}{}", before, subject, after), kTipLetterWidth * static_cast<int>(subject.size()) + margin};
}

void CarConstructorCore::ShowTip(std::string Text, int TimeToShow, int fontSize, int BoxWidth) {
    FontSize = fontSize;
    boxwidth = BoxWidth;
    ShowTipText = true;
    TextToShow = std::move(Text);
    // Starting the clock again gives a tip that replaces another its full time on the screen.
    timeGone = 0;
    timeToShow = static_cast<float>(TimeToShow);
}

void CarConstructorCore::Refuse(const Tip& tip) {
    ShowTip(tip);
    Play(ErrorSound, "Error sound of car construction core is not assigned!");
}

void CarConstructorCore::Play(Speaker* sound, std::string_view warningWithout) {
    // A missing sound costs a warning in the log and does not stop the action that wanted it.
    sound ? sound->Play() : LogWarning("{}", warningWithout);
}

}  // namespace Ostrel
