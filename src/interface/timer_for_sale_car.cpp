/*
 * Counts down to the stored end of a sale and switches its object off once that is reached. The
 * time left is taken anew from the calendar at each step, so it does not drift. When it runs out,
 * checkTime stays set and ends the updates.
 */
#include "interface/timer_for_sale_car.h"

#include "platform/preferences.h"
#include "platform/ui.h"
#include "services/preference_keys.h"

void TimerForSaleCar::OnStart() {
    const std::optional<Moment> end = FromLocalText(The<Preferences>().Text(PreferenceKeys::kSaleEnd));
    if (!end) return;
    dateTime = *end;
    timer = dateTime - CalendarNow();
    if (timer < Duration::zero()) {
        LogDebug("exit time");
        Owner().SetSwitchedOn(false);
    }
}

void TimerForSaleCar::OnStep() {
    if (checkTime) return;
    timer = dateTime - CalendarNow();
    checkTime = timer <= Duration::zero();
    if (timerText) {
        // Whole days are cut off: 26 hours left reads 02:00:00.
        const std::chrono::hh_mm_ss left(timer % std::chrono::days(1));
        timerText->text = checkTime ? " time out"
                                    : fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                                                  left.seconds().count());
    }
    if (checkTime) Owner().SetSwitchedOn(false);
}
