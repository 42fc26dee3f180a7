#include "workshop/garage_door.h"

void GarageDoor::OnStart() {
    doorAnim = Owner().Get<ClipPlayer>();
    MessageUI->SetActive(false);
}

void GarageDoor::Allow(bool allow) {
    allowOpen = allow;
    if (!opened && MessageUI) MessageUI->SetActive(allow);
}

void GarageDoor::OpenDoor() {
    if (!allowOpen || opened) return;
    opened = true;
    MessageUI->SetActive(false);
    doorAnim->Play("Open");
}
