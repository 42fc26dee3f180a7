// One window open at a time, and what an advert that covers the game does to the open one.

#include "interface/window_keeper.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "support/world_test.h"

namespace {

class OneWindow : public WorldTest {
protected:
    /// Opened and closed by switching its root, as the map is.
    struct Plain {
        Object& root;
        // Counts runs of the close button's action, which tells a window closed by the keeper from
        // one the test switched off itself.
        int closings = 0;
    };
    /// Always switched on and shown by its group, as the shop is.
    struct Grouped {
        WidgetGroup& group;
        int closings = 0;
    };

    OneWindow() {
        // The advert is modal and starts switched off, so the input counts as uncovered until
        // Cover(true).
        advert.modal = true;
        advert.Owner().SetSwitchedOn(false);
        Keep(map.root, [this] {
            ++map.closings;
            map.root.SetSwitchedOn(false);
        });
        shop.group.SetShown(false);
        Keep(shop.group.Owner(), [this] {
            ++shop.closings;
            shop.group.SetShown(false);
        });
        RunFrames();
    }

    // The keeper gets just the window's widget and its close button, so it has to work out from
    // the widget whether the window is open, and can close it through the button alone.
    void Keep(Object& root, std::function<void()> close) {
        Object& title = NewWidget("Title", root);
        keeper.windows.push_back({root.Get<Widget>(), title.Add<Button>(std::move(close))});
    }
    void Cover(bool covered) {
        advert.Owner().SetSwitchedOn(covered);
        RunFrames();
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_EQ(The<Input>().IsCovered(), covered);
    }
    bool MapIsOpen() const { return map.root.IsSwitchedOn(); }
    bool ShopIsOpen() const { return shop.group.opacity > 0; }

    // Declared before the two windows because NewRoot puts them below it while the members are
    // being initialised.
    Object& canvas = NewCanvas("Windows").Owner();
    Canvas& advert = NewCanvas("Advert", 10);
    Plain map{NewRoot("Map")};
    Grouped shop{NewRoot("Shop").Add<WidgetGroup>()};
    WindowKeeper& keeper = canvas.Add<WindowKeeper>();

private:
    Object& NewRoot(const std::string& name) {
        Object& root = NewWidget(name, canvas);
        // The map starts closed by its switch. The shop's root stays on, and the constructor hides
        // its group instead.
        root.SetSwitchedOn(name != "Map");
        return root;
    }
};

TEST_F(OneWindow, TheNewestClosesTheOtherByItsCloseButtonWhicheverWayItIsShown) {
    map.root.SetSwitchedOn(true);
    // These frames let the keeper see the map open, so that the shop is clearly the newer window.
    RunFrames(3);
    shop.group.SetShown(true);
    RunFrames();
    EXPECT_FALSE(MapIsOpen());
    EXPECT_TRUE(ShopIsOpen());
    EXPECT_EQ(map.closings, 1);

    map.root.SetSwitchedOn(true);
    RunFrames(3);
    EXPECT_FALSE(ShopIsOpen());
    EXPECT_TRUE(MapIsOpen());
    EXPECT_EQ(shop.closings, 1) << "a shut window is not closed again";

    shop.group.SetShown(true);
    map.root.SetSwitchedOn(false);
    RunFrames();
    map.root.SetSwitchedOn(true);
    RunFrames();
    // Asks that exactly one is open and leaves it free which.
    EXPECT_NE(MapIsOpen(), ShopIsOpen()) << "opened in one frame, one of them stays";
}

TEST_F(OneWindow, AnAdvertClosesAWindowOpenedJustBeforeItButLetsOneInUseWait) {
    const struct {
        float openedBefore;  ///< s
        // The limit lies between 0.4 s and 0.6 s: a window opened more recently than that is
        // closed by the advert, an older one stays.
        bool waits;
    } cases[] = {{0, false}, {0.4f, false}, {0.6f, true}, {3, true}};
    for (const auto& [openedBefore, waits] : cases) {
        SCOPED_TRACE(openedBefore);
        shop.group.SetShown(true);
        RunSeconds(openedBefore);
        Cover(true);
        RunSeconds(1);
        EXPECT_EQ(ShopIsOpen(), waits);
        Cover(false);
        RunSeconds(1);
        EXPECT_EQ(ShopIsOpen(), waits) << "once the advert has gone";
        EXPECT_EQ(shop.closings, waits ? 0 : 1);
        // Hidden without the close button, so the count stays clean, and the frames below let the
        // keeper notice before the next case opens the shop again.
        shop.group.SetShown(false);
        shop.closings = 0;
        RunFrames();
    }
}

TEST_F(OneWindow, NoneOpensUnderAnAdvertAndTheOneInUseStaysOpen) {
    map.root.SetSwitchedOn(true);
    // One second is past the limit in the cases above, so the map counts as in use when the advert
    // comes.
    RunSeconds(1);
    Cover(true);
    shop.group.SetShown(true);
    RunFrames();
    EXPECT_FALSE(ShopIsOpen());
    EXPECT_TRUE(MapIsOpen()) << "what opens under the advert does not displace it";
    Cover(false);
    // The shop was closed under the advert and does not come back by itself, so it is shown anew.
    shop.group.SetShown(true);
    RunFrames();
    EXPECT_TRUE(ShopIsOpen());
    EXPECT_FALSE(MapIsOpen()) << "after the advert, the newest closes the others again";
}

}  // namespace
