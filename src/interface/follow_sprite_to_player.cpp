/*
 * Keeps the pointer over the first target in the list that is still to be dealt with, numbers it
 * and turns it to the camera. OnStep does this once per kUpdateInterval, and the answer of
 * MoveToNextTarget decides whether the owner is switched on. The first time that answer is no,
 * ShowPanelOnce runs and stores a mark that keeps it from acting again.
 */
#include "interface/follow_sprite_to_player.h"

#include "platform/preferences.h"
#include "platform/rendering.h"
#include "services/preference_keys.h"

namespace {

constexpr float kUpdateInterval = 0.3f;  // s
constexpr float kHeightOverTarget = 0.15f;
constexpr std::string_view kHandName = "TakenDetail";

bool IsStillToDo(const Object* target) {
    return target && target->IsActive() && !(target->Parent() && target->Parent()->name == kHandName);
}

}  // namespace

void FollowSpriteToPlayer::OnStart() { mainCamera = MainCamera(); }

void FollowSpriteToPlayer::OnStep() {
    timer -= kStepTime;
    if (timer >= 0) return;
    timer = kUpdateInterval;

    const bool points = MoveToNextTarget();
    Owner().SetSwitchedOn(points);
    if (!points) ShowPanelOnce();
    if (mainCamera) Owner().Face(mainCamera->Owner().Position());
}

bool FollowSpriteToPlayer::MoveToNextTarget() {
    const auto target = std::ranges::find_if(tutor, IsStillToDo);
    target_ = target == tutor.end() ? nullptr : target->Get();
    if (!target_) return false;
    // Counted in the whole list, done targets included: with the first two done the third gives 3
    // and is pointed at, while the fourth gives 4 and needs a hint.
    const auto step = target - tutor.begin() + 1;
    text->text = std::to_string(step);
    Owner().SetPosition((*target)->Position() + kUp * kHeightOverTarget);
    return step <= kUnaidedSteps || rewardTutor;
}

void FollowSpriteToPlayer::ShowPanelOnce() {
    Preferences& preferences = The<Preferences>();
    if (preferences.Has(PreferenceKeys::kTutorialShown)) return;
    if (tutorUI) tutorUI->SetSwitchedOn(true);
    preferences.StoreInt(PreferenceKeys::kTutorialShown, 1);
    preferences.Flush();
}
