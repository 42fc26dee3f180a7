#pragma once

// A player at the kit's garage, who knows only what the screen shows: the picture of the car, and what the screens
// draw. The player clicks where a part can be seen, turns the camera by dragging with the right button, zooms and
// leaves a close-up with the wheel, and presses the screens' buttons by what they show.

#include <functional>
#include <optional>
#include <set>

#include "constructor/car_constructor_core.h"

class KitPlayer {
public:
    explicit KitPlayer(Ostrel::CarConstructorCore& core) : core_(core) {}

    // Seeing

    /// What the main camera's picture shows at a point of the screen among the car's meshes, whatever the mouse may
    /// reach there; none where it shows no part of the car.
    const Object* DrawnAt(Vec2 screenPoint) const;
    /// Points of the screen where the picture shows `part`, spread over it, at most `count` of them. `where` picks
    /// the part's triangles by their middles, in the part's own space.
    std::vector<Vec2> PointsShowing(const Object& part, const std::function<bool(Vec3)>& where = {},
                                    std::size_t count = 1) const;

    // The camera

    /// Drags with the right button held until the orbit has that yaw and pitch, then lets it settle.
    void TurnCameraTo(float yaw, float pitch) const;
    /// The yaw from which the orbit looks at the car from the direction `inCar`, in the car's space.
    float YawFacing(Vec3 inCar) const;
    /// A notch of the wheel: forward zooms in on the car, back leaves a close-up.
    static void Scroll(float notches);

    // The screens

    /// Clicks the control that shows that picture.
    static void ClickPicture(const TexturePtr& picture);
    static void ChooseClickMode(const Ostrel::CarConstructorCore& core, int mode);
    /// Sets one of the toggles of the body, the suspension and the engine.
    void ShowGroup(Ostrel::CarPart::PartType group, bool shown) const;

    // The car

    /// Takes every removable part of the group off by clicking it where it shows, from the views and angles where a
    /// player finds it. Fails the test when a click takes off another part than the one clicked, and with what is
    /// left when nothing more can be clicked off.
    void StripGroup(Ostrel::CarPart::PartType group);
    /// Clicks the car's rows of the garage list until every part is back on. Fails the test with what is left.
    void Rebuild();

    Refs<Ostrel::CarPart> RemovableOnCar(std::optional<Ostrel::CarPart::PartType> group = {}) const;

private:
    /// The view that the group's parts come off in, reached by clicking one of them from the body view.
    bool EnterViewOf(Ostrel::CarPart::PartType group);
    /// Clicks off whatever of the group shows from where the camera stands; true if anything came off.
    bool ClickOffWhatShows(Ostrel::CarPart::PartType group);
    Ostrel::CamControl& Orbit() const { return *core_.Owner().Get<Ostrel::CamControl>(); }
    const Camera& Eye() const { return *core_.Owner().Get<Camera>(); }

    Ostrel::CarConstructorCore& core_;
    /// Parts whose click was refused from where the camera stands now.
    std::set<const Ostrel::CarPart*> refused_;
};
