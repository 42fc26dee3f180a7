/*
 * Keeps a second copy of the scenes running inside the test, so that a test can look up where a
 * widget lies and aim the real mouse there in the separate program. The two share no state: after
 * a click in one, the other must be clicked too before the next lookup.
 */
#include "app/screen_layout.h"

#include "platform/ui.h"
#include "scenes/scenes.h"
#include "support/user.h"
#include "support/world_test.h"

ScreenLayout::ScreenLayout() : world_(std::make_unique<World>(WorldSetup{.dataFolder = folder_.Path()})) {
    world_->SetScreenSize({XServer::kWidth, XServer::kHeight});
    AddScenes({});
    world_->LoadScene(kLaunchScene);
    WaitForScene("Menu");
}

ScreenLayout::~ScreenLayout() = default;

void ScreenLayout::WaitForScene(std::string_view scene) {
    EXPECT_TRUE(RunUntil([&] { return world_->SceneName() == scene; })) << scene;
    // Some of the display updates itself a few times a second.
    RunSeconds(1);
}

Rect ScreenLayout::AreaOf(std::string_view nameOrText, std::string_view within) const {
    const auto matches = [&](const Widget* widget) {
        const Object& object = widget->Owner();
        const Label* label = object.Get<Label>();
        if (!widget->IsShown() || (object.name != nameOrText && !(label && label->text == nameOrText))) return false;
        if (within.empty()) return true;
        // The walk begins at the widget's own object, so `within` may also name the widget itself.
        for (const Object* above = &object; above; above = above->Parent()) {
            if (above->name == within) return true;
        }
        return false;
    };
    const std::vector<Widget*> widgets = world_->FindAll<Widget>();
    const auto found = std::ranges::find_if(widgets, matches);
    EXPECT_TRUE(found != widgets.end()) << '"' << nameOrText << "\" is not on show";
    if (found == widgets.end()) return {};
    const Rect area = (*found)->ScreenRect();
    // World rectangles count from the bottom, X from the top. At height 720, y 600 and height 50
    // give 720 - 600 - 50 = 70.
    return {area.x, XServer::kHeight - area.y - area.height, area.width, area.height};
}

Int2 ScreenLayout::CentreOf(std::string_view nameOrText, std::string_view within) const {
    return Int2(glm::round(AreaOf(nameOrText, within).Centre()));
}

void ScreenLayout::Click(std::string_view nameOrText) {
    ClickWidget(nameOrText);
    RunFrames(4);
}
