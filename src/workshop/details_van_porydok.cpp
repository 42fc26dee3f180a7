#include "workshop/details_van_porydok.h"

namespace {

constexpr float kPause = 0.2f;  // s

}  // namespace

void DetailsVanPorydok::OnStart() {
    for (Object* each : part) {
        if (each) each->SetSwitchedOn(false);
    }
    hiddenParts_ = static_cast<int>(part.size());
    Run(Reveal());
}

// Hiding the van ends the routine. Going on from there keeps it from staying half built.
void DetailsVanPorydok::OnRunningBegan() {
    StopRoutines();
    Run(Reveal());
}

Routine DetailsVanPorydok::Reveal() {
    while (hiddenParts_ > 0) {
        co_await Seconds(kPause);
        if (Object* next = part[--hiddenParts_]) next->SetSwitchedOn(true);
    }
}
