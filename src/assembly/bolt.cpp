/*
 * Moves a bolt between its two local positions. A tap flips the state at once and marks the bolt
 * as travelling; the frame update then carries it there and clears the mark.
 */
#include "assembly/bolt.h"

#include "services/audio_game_manager.h"

void Bolt::Activate() {
    if (interact) return;
    if (AudioGameManager* sounds = AudioGameManager::instance) {
        sounds->PlayAudio(Screwing ? sounds->MontajeBolt : sounds->DemonatjeBolt);
    }
    interact = true;
    Screwing = !Screwing;
}

void Bolt::SetScrewed(bool screwed) {
    Screwing = screwed;
    interact = false;
    Owner().SetLocalPosition(screwed ? screwingPos : unscrewingPos);
}

void Bolt::OnFrame() {
    if (interact) AnimationPlay();
}

void Bolt::AnimationPlay() {
    const Vec3 target = Screwing ? screwingPos : unscrewingPos;
    // Checked before the step, so the bolt accepts taps again one frame after its last move.
    if (Coincide(Owner().LocalPosition(), target)) {
        interact = false;
        return;
    }
    Owner().SetLocalPosition(Approach(Owner().LocalPosition(), target, speed * FrameTime()));
    if (body) body->Turn(kUp, (Screwing ? deltaRotate : -deltaRotate) * FrameTime());
}
