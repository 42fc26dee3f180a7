/*
 * Builds the row of round buttons in the top right corner and the notices about saving.
 * BuildToolbar places the discs from right to left in the order of its calls, each moving `right`
 * on for the next. The map and help buttons toggle windows that must already be built, as they are
 * passed in. The notices watch for the save button being pressed and for writes that failed.
 */
#include "platform/files.h"
#include "platform/input.h"
#include "scenes/displays/file_notice.h"
#include "scenes/displays/pieces.h"
#include "services/constance.h"
#include "services/menu_ui_game.h"
#include "services/save_system.h"

using namespace Theme;
using Constance::ButtonNames::SAVEBUTTON;

namespace {

constexpr float kGap = 8;
constexpr double kSaveNoticeSeconds = 1.5;

/// A save that fails is told in place of "Saving…", in the middle, below the advice.
void AddSaveNotices(Object& parent) {
    const auto failures = [] { return The<FileTroubles>().FailedWrites(SaveSystem::SceneFile()); };
    // At 112 from the top it clears the discs, which end at 16 + 78 = 94 on touch.
    AddNotice(parent, Pinned(Anchor::kTopRight, {-kMargin, -112}, {0, 44}), Icon::Save,
              [failures, until = 0.0, failedBefore = 0]() mutable {
                  const double now = World::Current().Time();
                  if (The<ScreenControls>().WasPressed(SAVEBUTTON)) {
                      until = now + kSaveNoticeSeconds;
                      // Remembers the failures so far, so that old ones don't matter. Pressed at
                      // 10.0 s after two failures, the notice stays until 11.5 s, or goes as soon
                      // as the count is 3.
                      failedBefore = failures();
                  }
                  return now < until && failures() == failedBefore ? "Saving…" : "";
              });
    AddFileNotice(parent, Pinned(Anchor::kTop, {0, -156}, {0, 0}));
}

}  // namespace

void BuildToolbar(DisplayWork& work, Object& help, Object& map) {
    const float size = work.ByScheme(78.f, 54.f);
    float right = -kMargin;
    const auto add = [&](std::string_view name, Icon icon) -> Object& {
        Object& disc = IconDisc(work.common, Pinned(Anchor::kTopRight, {right, -kMargin}, Vec2(size)), icon);
        disc.name = name;
        // On the desktop the discs are 54 + 8 = 62 apart, so their right edges are at -16, -78,
        // -140 and -202.
        right -= size + kGap;
        return disc;
    };
    // The key works in either scheme, and shows on the desktop.
    const auto giveKey = [&](Control& button, const Action& action) {
        if (work.touch) {
            button.key = action.DesktopKey();
        } else {
            GiveKey(button, action, CentredOn(Anchor::kBottom, {0, -6}, {32, 22}));
        }
    };
    const auto addWindowButton = [&](std::string_view name, Icon icon, const Action& action,
                                     const Ref<Object>& window) {
        // The same button or key opens the window and closes it again.
        giveKey(add(name, icon).Add<Button>([window] { window->SetSwitchedOn(!window->IsSwitchedOn()); }), action);
    };

    add("Menu", Icon::Home).Add<Button>([menu = Ref(work.menu)] { menu->Menu(); });
    giveKey(add(SAVEBUTTON, Icon::Save).Add<ScreenButton>(Actions::kSave.button), Actions::kSave);
    addWindowButton("Open the map", Icon::Map, Actions::kOpenMap, map);
    addWindowButton("Help", Icon::Help, Actions::kHelp, help);
    AddSaveNotices(work.common);
}
