/*
 * Adds the look axes to the view in one of two modes: walking turns the body and pitches the
 * camera, and dragging the trailer turns the body alone within a yaw window. SetDM and SetTM
 * choose the mode, and with both flags clear the view is left alone.
 */
#include "player/player_look.h"

#include "player/control_scheme.h"
#include "services/settings_manager.h"
#include "workshop/shop_work.h"

namespace {

constexpr float kDegreesPerSensitivity = 5;

}  // namespace

void PlayerLook::OnRunningBegan() {
    SettingsManager::onChangeCameraSensitivity.Subscribe(*this,
                                                         [look = Ref(this)] { look->UpdateCameraSensitivity(); });
}

void PlayerLook::OnRunningEnded() { SettingsManager::onChangeCameraSensitivity.Unsubscribe(*this); }

void PlayerLook::UpdateCameraSensitivity() {
    sensitivityHor = SettingsManager::CameraSensitivity() * kDegreesPerSensitivity;
    sensitivityVert = sensitivityHor;
}

void PlayerLook::SetDM(bool on, float maxV, float minV, float minH, float maxH) {
    normal = !on;
    // Leaving keeps the old limits, so the other arguments matter only on entering.
    if (!on) return;
    maximumVertDT = maxV;
    minimumVertDT = minV;
    minimumHorDT = minH;
    maximumHorDT = maxH;
}

void PlayerLook::SetTM(bool on, float minH, float maxH) {
    trailer = on;
    normal = !on;
    if (!on) return;
    // The names cross here: SetTM(true, 30, -30) gives a window from -30 to 30.
    minimumHorDT = maxH;
    maximumHorDT = minH;
}

void PlayerLook::OnFrame() {
    if (off || ShopWork::IsOpen()) return;
    const Vec2 axes = ControlScheme::Current().LookAxes();
    if (normal) {
        // Subtracted because positive pitch looks down: an up axis of 1 at sensitivity 9 takes 0
        // to -9.
        _rotationX = std::clamp(_rotationX - axes.y * sensitivityVert, minimumVert, maximumVert);
        Owner().SetLocalAngles({0, Owner().LocalAngles().y + axes.x * sensitivityHor, 0});
        playerCamera->SetLocalAngles({_rotationX, 0, 0});
    } else if (trailer) {
        // Not std::clamp: the window comes from outside, and its bounds need not be in order.
        _rotationY += axes.x * sensitivityVert;
        if (_rotationY < minimumHorDT) {
            _rotationY = minimumHorDT;
        } else if (_rotationY > maximumHorDT) {
            _rotationY = maximumHorDT;
        }
        Owner().SetLocalAngles({0, _rotationY, 0});
    }
}
