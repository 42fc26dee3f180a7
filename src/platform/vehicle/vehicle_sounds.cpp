/*
 * Turns the car's engine speed, throttle and tyre slip into pitch and volume each frame, and
 * starts or stops a speaker only when its state has to change.
 */
#include "platform/vehicle/vehicle_sounds.h"

namespace {

void PlayWhile(Speaker& speaker, bool wanted) {
    if (wanted && !speaker.IsPlaying()) speaker.Play();
    if (!wanted && speaker.IsPlaying()) speaker.Stop();
}

}  // namespace

void VehicleSounds::OnFrame() {
    constexpr float kQuietSlip = 0.18f, kLoudestSlip = 0.6f;
    const Vehicle* vehicle = Owner().Get<Vehicle>();
    if (!vehicle) return;
    if (starter) PlayWhile(*starter, vehicle->IsCranking());
    if (engine) {
        const float revs = vehicle->EngineRpm() / vehicle->idleRpm;
        engine->pitch = std::max(vehicle->EngineRpm() / engineClipRpm, 0.1f);
        engine->volume = ClampShare(revs) * Blend(0.45f, 0.75f, vehicle->Throttle());
        PlayWhile(*engine, revs > 0);
    }
    if (skid) {
        // A slip of 0.39 lies halfway between the two limits and gives a volume of 0.3.
        skid->volume = 0.6f * ClampShare((vehicle->Skid() - kQuietSlip) / (kLoudestSlip - kQuietSlip));
        PlayWhile(*skid, skid->volume > 0 && vehicle->Speed() > 5);
    }
}
