/*
 * Moves health, thirst and fatigue on their bars in each physics step, then picks the walking
 * speed and tests for death from the result. The bars are the working copy: a step changes them
 * alone, while the preferences are read at the start and written by SetValues and on quitting.
 * When health runs out, both death windows come up; RespawnAfterDeath stores fresh values and
 * hides them. The balance labels are separate and follow the money event.
 */
#include "player/player_role_play.h"

#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "player/player_controll.h"
#include "services/ads_manager.h"
#include "services/money_manager.h"
#include "services/preference_keys.h"

namespace {

/// How a value changes in one physics step: with time, and with the walking speed.
struct Rate {
    float perSecond = 0;
    float perSpeed = 0;  ///< For each metre a second; per step, not per second.

    // Only the first part scales with the length of the step, so a different step time alters what
    // walking costs per second. In a step of 0.02 s at 4 m/s, kRest gives 0.01 * 0.02 - 0.00004 *
    // 4 = 0.00004.
    float Over(float seconds, float speed) const { return perSecond * seconds + perSpeed * speed; }
};

constexpr Rate kHunger{-0.0003f};
constexpr Rate kThirst{-0.08f * 0.0025f, -0.08f * 0.000015f};
constexpr Rate kParchedHealth{-0.01f};
constexpr Rate kParchedFatigue{-0.25f * 0.005f, -0.25f * 0.000015f};
constexpr Rate kRest{2 * 0.005f, 2 * -0.00002f};
constexpr Rate kThirstyRest{2 * 0.0015f, 2 * -0.00005f};

constexpr float kThirstyAt = 0.3f, kExhaustedBelow = 0.1f, kDeadAt = 0.01f;

void Change(Slider& bar, float amount) { bar.SetValue(bar.Value() + amount); }

void Restore(Slider& bar, std::string_view key) {
    Preferences& preferences = The<Preferences>();
    // Tests for presence, not for the value: a stored 0 is kept, and only a missing entry starts
    // full. The caller flushes, once for all bars.
    if (!preferences.HasNumber(key)) preferences.StoreFloat(key, 1);
    bar.SetValue(preferences.Float(key));
}

void Store(float health, float thirst, float fatigue) {
    Preferences& preferences = The<Preferences>();
    preferences.StoreFloat(PreferenceKeys::kHealth, health);
    preferences.StoreFloat(PreferenceKeys::kThirst, thirst);
    preferences.StoreFloat(PreferenceKeys::kFatigue, fatigue);
    preferences.Flush();
}

}  // namespace

// A value that is not a number is not positive either, and would otherwise stick to the bar for good.
void PlayerRolePLay::AddHealth(float value) {
    if (value > 0) Change(*health, value);
}
void PlayerRolePLay::AddThirst(float value) {
    if (value > 0) Change(*thirst, value);
}
void PlayerRolePLay::AddFatigue(float value) {
    if (value > 0) Change(*fatigue, value);
}
void PlayerRolePLay::SubstractHealth(float value) {
    if (value > 0) Change(*health, -value);
}
void PlayerRolePLay::SubstractThirst(float value) {
    if (value > 0) Change(*thirst, -value);
}
void PlayerRolePLay::SubstractFatigue(float value) {
    if (value > 0) Change(*fatigue, -value);
}

void PlayerRolePLay::DeathByStarvation() {
    starvationDeathWindow->SetSwitchedOn(true);
    starvationDeathWindowVekra->SetSwitchedOn(true);
}

void PlayerRolePLay::RespawnAds() {
    if (AdsManager::Instance) AdsManager::Instance->RespawnAfterDeath();
}

void PlayerRolePLay::RespawnAfterDeath() {
    // One half lies above kDeadAt, so the next step does not bring the windows straight back.
    SetValues(0.5f, 0.5f, 1);
    starvationDeathWindow->SetSwitchedOn(false);
    starvationDeathWindowVekra->SetSwitchedOn(false);
}

void PlayerRolePLay::SetValues(float newHealth, float newThirst, float newFatigue) {
    Store(newHealth, newThirst, newFatigue);
    health->SetValue(newHealth);
    thirst->SetValue(newThirst);
    fatigue->SetValue(newFatigue);
}

void PlayerRolePLay::UpdateMoneyCount() {
    moneyText->text = moneyInShop->text = std::to_string(MoneyManager::Balance());
}

void PlayerRolePLay::OnCreated() {
    if (!Instance) Instance = this;
}

void PlayerRolePLay::OnRunningBegan() {
    MoneyManager::onChangeMoneyValue.Subscribe(*this, [survival = Ref(this)] { survival->UpdateMoneyCount(); });
}

void PlayerRolePLay::OnDestroyed() { MoneyManager::onChangeMoneyValue.Unsubscribe(*this); }

void PlayerRolePLay::OnStart() {
    player = Owner().Get<PlayerControll>();
    Restore(*health, PreferenceKeys::kHealth);
    Restore(*thirst, PreferenceKeys::kThirst);
    Restore(*fatigue, PreferenceKeys::kFatigue);
    The<Preferences>().Flush();
    // With no balance stored, the labels keep the text they already have.
    if (The<Preferences>().Has(PreferenceKeys::kMoney)) UpdateMoneyCount();
}

void PlayerRolePLay::OnStep() {
    const float speed = glm::length(Owner().Get<Walker>()->Velocity());
    const auto apply = [speed](Slider& bar, const Rate& rate) { Change(bar, rate.Over(kStepTime, speed)); };

    apply(*health, kHunger);
    // These losses come on top of the usual changes. Standing still, health then falls by 0.0003 +
    // 0.01 = 0.0103 a second, while fatigue still gains 0.003 - 0.00125 = 0.00175.
    if (thirst->Value() <= 0) {
        apply(*health, kParchedHealth);
        apply(*fatigue, kParchedFatigue);
    }
    apply(*thirst, kThirst);
    apply(*fatigue, thirst->Value() > kThirstyAt ? kRest : kThirstyRest);

    // Set again in each step, so a speed written elsewhere lasts no longer than until the next
    // one.
    player->speed = fatigue->Value() < kExhaustedBelow ? player->minSpeed : player->maxSpeed;
    if (health->Value() <= kDeadAt) DeathByStarvation();
}

/// The player comes back rested.
void PlayerRolePLay::OnQuit() { Store(health->Value(), thirst->Value(), 1); }
