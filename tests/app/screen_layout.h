#pragma once

#include <memory>
#include <string_view>

#include "app/x_session.h"
#include "platform/maths.h"
#include "platform/scene.h"
#include "support/temporary_folder.h"

/// The same scenes, built here on a screen of the X server's size, to tell where the program draws its widgets.
/// It starts from an empty data folder, as the program under test does.
class ScreenLayout {
public:
    ScreenLayout();
    ~ScreenLayout();

    /// Runs frames here until `scene` is on.
    void WaitForScene(std::string_view scene);
    /// The widget on show that is named or labelled so, below the object named `within` if that is given, in pixels
    /// from the top left; fails the test if there is none.
    Rect AreaOf(std::string_view nameOrText, std::string_view within = {}) const;
    /// Its middle, where a click goes.
    Int2 CentreOf(std::string_view nameOrText, std::string_view within = {}) const;
    /// Clicks it here too, so that what follows can be looked up.
    void Click(std::string_view nameOrText);

    World& Here() { return *world_; }

private:
    TemporaryFolder folder_;
    std::unique_ptr<World> world_;
};
