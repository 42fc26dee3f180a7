/*
 * Runs the tool case, whose two latches together decide whether it is open. The wrench in a slot
 * never leaves it: taking one hides it and hands out a clone, and putting one back shows it again.
 * While the case is open, each frame decides which empty slots show a ghost to a nearby player
 * holding a tool.
 */
#include "assembly/wrench_tools.h"

#include "assembly/ghost.h"
#include "assembly/wrench_clip.h"
#include "assembly/wrench_source.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "player/player_radar.h"
#include "services/constance.h"

using namespace Constance::Tags::Instruments;

void WrenchTools::OnStart() {
    for (WrenchClip* latch : wrenchClips) latch->SetWrenchTools(*this);
    for (WrenchSource* slot : wrenchInBox) slot->wrenchTools = this;
    playerRadar = FindInScene<PlayerRadar>();
}

void WrenchTools::OnFrame() {
    Animated();
    if (!open || !playerRadar) return;
    CheckInteract();
    ShowResolutionPut();
}

void WrenchTools::CheckStatus() {
    // When the latches differ, the case keeps its state: a shut one opens with the second latch,
    // and an open one shuts only when both are shut.
    if (wrenchClips.at(0)->open == wrenchClips.at(1)->open) open = wrenchClips[0]->open;
}

WrenchSource* WrenchTools::FindSlot(int wrenchID) const {
    for (WrenchSource* slot : wrenchInBox) {
        if (slot->WrenchID == wrenchID) return slot;
    }
    return nullptr;
}

Object* WrenchTools::TakeWrench(int wrenchID) {
    WrenchSource* slot = FindSlot(wrenchID);
    if (!slot || slot->WrenchTaken) return nullptr;
    slot->WrenchTaken = true;

    Object& lying = slot->Owner();
    Object* wrench = nullptr;
    World::Current().Author([&] {
        wrench = &lying.Clone(&Owner(), lying.Position(), lying.Rotation());
        wrench->tag = WRENCHTAG;
        wrench->Add<RigidBody>();
    });
    // Hidden only after cloning, so that the clone is taken from a visible wrench.
    lying.SetSwitchedOn(false);
    return wrench;
}

// Restores the slot only; the clone in the hand is not touched here.
bool WrenchTools::PutWrench(int wrenchID) {
    WrenchSource* slot = FindSlot(wrenchID);
    if (!slot) return false;
    slot->WrenchTaken = false;
    slot->Owner().SetSwitchedOn(true);
    return true;
}

void WrenchTools::Animated() {
    if (animator) animator->Ramp(kStatusParameter, open, speed);
}

void WrenchTools::CheckInteract() {
    resolutionInteract = glm::distance(playerRadar->Owner().Position(), Owner().Position()) <= distanceDetectPlayers;
}

void WrenchTools::ShowResolutionPut() {
    const bool offered = resolutionInteract && playerRadar->TakenInstruments() &&
                         std::ranges::any_of(wrenchInBox, [](const WrenchSource* slot) { return slot->WrenchTaken; });
    // Ghosts are made once, for all slots and in slot order, so that an index below means the same
    // slot in both lists.
    if (offered && wrenchGost.empty()) {
        for (WrenchSource* slot : wrenchInBox) {
            wrenchGost.push_back(MakeGhost(slot->Owner(), &Owner(), WRENCHSOURSEGHOSTTAG, ghostMaterial));
        }
    }
    // If only the second of three wrenches is out, only the second ghost shows.
    for (std::size_t i = 0; i < wrenchGost.size(); ++i)
        wrenchGost[i]->SetSwitchedOn(offered && wrenchInBox[i]->WrenchTaken);
}
