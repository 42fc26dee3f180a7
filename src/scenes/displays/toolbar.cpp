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
    AddNotice(parent, Pinned(Anchor::kTopRight, {-kMargin, -112}, {0, 44}), Icon::Save,
              [failures, until = 0.0, failedBefore = 0]() mutable {
                  const double now = World::Current().Time();
                  if (The<ScreenControls>().WasPressed(SAVEBUTTON)) {
                      until = now + kSaveNoticeSeconds;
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
    const auto add = [&](std::string_view name, Icon icon, Key key) -> Object& {
        Object& disc = IconDisc(work.common, Pinned(Anchor::kTopRight, {right, -kMargin}, Vec2(size)), icon);
        disc.name = name;
        if (!work.touch && key != Key::None) KeyCap(disc, CentredOn(Anchor::kBottom, {0, -6}, {32, 22}), key);
        right -= size + kGap;
        return disc;
    };
    const auto addWindowButton = [&](std::string_view name, Icon icon, Key key, const Ref<Object>& window) {
        add(name, icon, key).Add<Button>([window] { window->SetSwitchedOn(!window->IsSwitchedOn()); }).key = key;
    };

    add("Menu", Icon::Home, Key::None).Add<Button>([menu = Ref(work.menu)] { menu->Menu(); });
    add(SAVEBUTTON, Icon::Save, Key::F5).Add<ScreenButton>(SAVEBUTTON).key = Key::F5;
    addWindowButton("Open the map", Icon::Map, Key::Q, map);
    addWindowButton("Help", Icon::Help, Key::F1, help);
    AddSaveNotices(work.common);
}
