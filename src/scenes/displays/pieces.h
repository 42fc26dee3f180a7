#pragma once

// What the car scene's displays are put together from.

#include <functional>
#include <string>

#include "interface/window_keeper.h"
#include "platform/localisation.h"
#include "scenes/displays/displays.h"
#include "scenes/displays/theme.h"

class AdsMapContoller;
class FollowSpriteToPlayer;
class MenuUIGame;

/// The displays while they are being built.
struct DisplayWork : DisplaySubjects {
    Object& walking;  ///< A canvas.
    Object& driving;  ///< Another.
    Object& common;   ///< A canvas over either of them.
    Object& windows;  ///< A canvas over everything else.
    AdsMapContoller& offers;
    MenuUIGame& menu;
    /// The windows that free the mouse while they are open.
    Refs<Widget> pointerWindows;
    /// One of them is open at a time.
    std::vector<WindowKeeper::Window> windowsKept;

    /// `onTouch` in the touch scheme, else `onDesktop`.
    template <class T>
    T ByScheme(T onTouch, T onDesktop) const {
        return touch ? onTouch : onDesktop;
    }
    Theme::Window AddWindow(Object& parent, const std::string& term, Vec2 size);
};

// live_widgets.cpp

/// Puts `widget` in a group that is shown exactly while `condition` holds.
void ShowWhile(Object& widget, std::function<bool()> condition);
/// Keeps the label reading what `text` answers.
void KeepReading(Label& label, std::function<std::string()> text);
/// A pill at `place` that shows the term which `term` answers, and hides while that is empty. Answers its icon.
Object& AddNotice(Object& parent, Anchoring place, Icon icon, std::function<std::string_view()> term);

// gauges.cpp

/// Its object carries a FuelIndicator.
Object& BuildFuelGauge(Object& parent, Anchoring place);
void BuildSpeedometer(Object& parent, Anchoring place, const Ref<Vehicle>& car);

// Each of these is in the file of its name.

void BuildWalkingDisplay(DisplayWork& work);
void BuildDrivingDisplay(DisplayWork& work);
void BuildStatusPanel(DisplayWork& work);
/// The buttons for help, map, saving and the menu.
void BuildToolbar(DisplayWork& work, Object& help, Object& map);
void BuildShopWindow(DisplayWork& work);
void BuildJobPanel(DisplayWork& work);
void BuildDoorPrompt(DisplayWork& work);
void BuildEndScreens(DisplayWork& work);
Object& BuildMapWindow(DisplayWork& work);
/// Answers the help window.
Object& BuildTutorial(DisplayWork& work);
