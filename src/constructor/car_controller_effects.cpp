// What driving looks and sounds like: lamps, smoke, sounds and the dashboard.

#include "constructor/car_controller.h"
#include "platform/gui.h"

namespace Ostrel {
namespace {

constexpr float kSmokeLingers = 2;  ///< s
constexpr float kLowestPitch = 0.5f, kHighestPitch = 2;

constexpr float kDialTopSpeed = 180;  ///< km/h
/// In degrees clockwise from pointing left.
constexpr float kNeedleRest = -45, kSpeedometerSweep = 270, kTachometerSweep = 185;

/// Of a Speaker or Particles, if there is one.
template <class Effect>
void SetPlaying(Effect* effect, bool playing) {
    // Acts only on a change, so callers can ask for the same state every step.
    if (effect && effect->IsPlaying() != playing) playing ? effect->Play() : effect->Stop();
}

void SetSmoking(const Particles* source, bool smoking) {
    if (!source) return;
    for (Particles* particles : source->Owner().GetAllBelow<Particles>()) SetPlaying(particles, smoking);
}

// A slot whose part has no mesh, or a disabled one, counts the same as an empty slot.
bool IsSeen(const Object* part) {
    const MeshView* view = part ? part->Get<MeshView>() : nullptr;
    return view && view->IsEnabled();
}

}  // namespace

void CarController::Lights() {
    // Without the full set of four lamps, none is switched.
    if (!LeftStoplight || !RightStoplight || !LeftReverselight || !RightReverselight) return;
    const bool powered = ParamsKeeper->Engine.IsEngineWorking;
    const bool left = powered && IsSeen(ParamsKeeper->Body.BrakeLightLeft);
    const bool right = powered && IsSeen(ParamsKeeper->Body.BrakeLightRight);
    // StopEngine leaves isBraking set, so it is the power test that keeps these dark with the
    // engine off.
    LeftStoplight->SetSwitchedOn(left && isBraking);
    RightStoplight->SetSwitchedOn(right && isBraking);
    LeftReverselight->SetSwitchedOn(left && WheelRPM < 0);
    RightReverselight->SetSwitchedOn(right && WheelRPM < 0);
}

void CarController::Skidding() {
    bool anySlides = false;
    for (aWheel& wheel : ParamsKeeper->Wheels) {
        const bool slides = wheel.Slides(wheel.wheelhit.slipAcross) || wheel.Slides(wheel.wheelhit.slipAlong);
        // Called for every wheel, even after one slides, since it also ends the smoke of those
        // that grip again.
        ShowSkid(wheel, slides);
        anySlides = anySlides || slides;
    }
    SetPlaying(skidSound.Get(), anySlides);
}

void CarController::ShowSkid(aWheel& wheel, bool slides) {
    if (slides && SkidParticles && !wheel.SkidParticle) {
        wheel.SkidParticle = SkidParticles->Owner().Clone().Get<Particles>();
    }
    if (!wheel.SkidParticle) return;
    Object& smoke = wheel.SkidParticle->Owner();
    if (slides) smoke.SetPosition(wheel.wheelhit.point);
    // Must come before SetPlaying stops the smoke: the test then holds only in the step when the
    // sliding ends, so the removal is asked for once.
    if (!slides && wheel.SkidParticle->IsPlaying()) smoke.DestroyAfter(kSmokeLingers);
    SetPlaying(wheel.SkidParticle.Get(), slides);
}

void CarController::PlayEngine() {
    SetPlaying(EngineSound.Get(), true);
    // Revs is held to 0..1, so the pitch stays at its highest beyond MaxRpm.
    if (EngineSound) EngineSound->pitch = Blend(kLowestPitch, kHighestPitch, Revs());
    SetSmoking(ExhaustParticle, true);
}

void CarController::EndEffects() {
    SetPlaying(EngineSound.Get(), false);
    SetSmoking(ExhaustParticle, false);
    SetPlaying(skidSound.Get(), false);
    // Smoke that still plays must be stopped here, as Skidding does not run with the engine off.
    for (aWheel& wheel : ParamsKeeper->Wheels) ShowSkid(wheel, false);
}

void CarController::OnGuiPass() {
    if (!ParamsKeeper || !ParamsKeeper->Engine.IsEngineWorking) return;
    Gui& gui = The<Gui>();
    const Vec2 corner = gui.Screen();
    const auto drawDial = [&](const TexturePtr& face, Rect area, float degrees) {
        if (!face) return;
        gui.Picture(area, face);
        // Drawn after the face to lie on top of it; without a face the needle is left out too.
        if (Pointer) gui.Picture(area, Pointer, kNeedleRest + degrees);
    };
    // At 90 km/h the sweep is half of 270, and -45 + 135 = 90 points the needle straight up; from
    // 180 km/h on it stays at 225.
    drawDial(Speedometer, {corner.x - 250, corner.y - 250, 250, 250},
             kSpeedometerSweep * ClampShare(ParamsKeeper->Speed / kDialTopSpeed));
    drawDial(Tahometer, {corner.x - 450, corner.y - 220, 200, 200}, kTachometerSweep * Revs());
    gui.Label({corner.x - 370, corner.y - 100, 50, 30}, fmt::format("Gear: {}", CurrentGear));
}

}  // namespace Ostrel
