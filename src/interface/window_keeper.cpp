/*
 * Goes over the windows twice in each late frame: first to age their lives and find the one just
 * opened, then to click shut those that Goes picks out.
 */
#include "interface/window_keeper.h"

#include "platform/input.h"
#include "platform/ui.h"

void WindowKeeper::OnLateFrame() {
    lives_.resize(windows.size());
    const Window* newest = nullptr;
    for (std::size_t index = 0; index < windows.size(); ++index) {
        Life& life = lives_[index];
        if (!windows[index].root->IsShown()) {
            life = {};
        } else if (life.stage == Stage::Shut) {
            life.stage = Stage::Fresh;
            // If two windows open in the same frame, the later one in the list counts as newest
            // and the other is closed.
            newest = &windows[index];
        } else {
            life.openFor += FrameTime();
            life.stage = life.openFor < kQuick ? Stage::Fresh : Stage::InUse;
        }
    }

    for (std::size_t index = 0; index < windows.size(); ++index) {
        const Window& window = windows[index];
        if (lives_[index].stage == Stage::Shut || !Goes(window, lives_[index].stage, newest)) continue;
        window.close->onClick();
        // A window still shown after its click keeps its life, so the next frame does not take it
        // for a newly opened one.
        if (!window.root->IsShown()) lives_[index] = {};
    }
}

bool WindowKeeper::Goes(const Window& window, Stage stage, const Window* newest) {
    if (The<Input>().IsCovered()) return stage != Stage::InUse;
    return newest && newest != &window;
}
