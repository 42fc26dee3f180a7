/*
 * Works the garage as a mouse user would, deciding what can be clicked from rays cast through the
 * main camera's picture. PointsShowing projects the middles of a part's triangles and keeps those
 * where DrawnAt finds that part in front; the strip methods then click such points. StripGroup
 * drives the cycle: enter the group's view, turn the orbit step by step, and click until nothing
 * more comes off. Rebuild goes the other way through the garage list. The parts refused at one
 * camera stand are remembered in `refused_`, which has to be emptied whenever the camera moves.
 */
#include "scenes/playthrough/kit_player.h"

#include "platform/gui.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "support/user.h"
#include "support/world_test.h"

using namespace Ostrel;
using Group = CarPart::PartType;
using CamType = CamControl::CamType;

namespace {

/// Whether the screens cover that point, so that the mouse there reaches no part of the car.
bool IsUnderScreens(Vec2 screenPoint) {
    const Gui& gui = The<Gui>();
    // The two spaces count y from opposite edges, and the gui has its own scale. On a screen 1080
    // high at scale 2, the point (400, 1000) becomes (200, 40).
    const Vec2 inGui = Vec2(screenPoint.x, ScreenSize().y - screenPoint.y) / gui.Scale();
    return gui.HidesWhatLiesAt(inGui);
}

// Brings an angle into -180 to 180, so that a turn takes the short way round: 350 becomes -10, and
// 190 becomes -170.
float Wrapped(float degrees) { return std::remainder(degrees, 360.f); }

}  // namespace

const Object* KitPlayer::DrawnAt(Vec2 screenPoint) const {
    const Camera& eye = Eye();
    const Ray ray = eye.RayThrough(screenPoint);
    const Object* nearest = nullptr;
    float reach = std::numeric_limits<float>::infinity();
    for (const MeshView* view : core_.Car->GetAllBelow<MeshView>()) {
        if (!view->IsEnabled() || !view->mesh || !eye.Shows(view->Owner())) continue;
        // The cheap test against the box comes before the triangles, and `reach` shrinks with each
        // hit, so boxes that begin behind the nearest hit drop out.
        if (!EntryInto(view->WorldBounds(), ray, reach)) continue;
        const Mat4 toLocal = glm::inverse(view->Owner().Matrix());
        // The direction goes over with w = 0, free of translation, and is not normalized. The same
        // multiple of it then leads to the same point in both spaces, so one `reach` serves views
        // of different scale.
        const Ray local{Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
        if (const auto met = view->mesh->FirstHit(local, reach)) {
            reach = met->first;
            nearest = &view->Owner();
        }
    }
    return nearest;
}

std::vector<Vec2> KitPlayer::PointsShowing(const Object& part, const std::function<bool(Vec3)>& where,
                                           std::size_t count) const {
    constexpr std::size_t kTried = 80;
    const Mesh& mesh = *part.Get<MeshView>()->mesh;
    std::vector<Vec3> middles;
    for (const auto& section : mesh.sections) {
        for (std::size_t index = 0; index + 2 < section.size(); index += 3) {
            const Vec3 middle = (mesh.vertices[section[index]].position + mesh.vertices[section[index + 1]].position +
                                 mesh.vertices[section[index + 2]].position) /
                                3.f;
            if (!where || where(middle)) middles.push_back(middle);
        }
    }
    const Vec2 screen(ScreenSize());
    std::vector<Vec2> showing;
    // Thins out large meshes: 1000 middles give a step of 12 and 84 tries. It is no strict limit,
    // as 159 middles still give a step of 1 and are all tried.
    const std::size_t step = std::max<std::size_t>(1, middles.size() / kTried);
    // Halfway along the triangles first, as the ends of a model are often its rim.
    for (std::size_t tried = 0; tried < middles.size(); tried += step) {
        // With 1000 middles and a step of 12 this visits 500, 512 and so on, then wraps round to 4
        // after 992.
        const std::size_t index = (middles.size() / 2 + tried) % middles.size();
        const Vec3 point = Eye().ToScreen(part.PointToWorld(middles[index]));
        const Vec2 pixel(point);
        if (point.z <= 0 || pixel.x < 1 || pixel.y < 1 || pixel.x > screen.x - 1 || pixel.y > screen.y - 1) continue;
        // The ray through the whole car is the costly test, so it comes last.
        if (IsUnderScreens(pixel) || DrawnAt(pixel) != &part) continue;
        showing.push_back(pixel);
        if (showing.size() >= count) break;
    }
    return showing;
}

void KitPlayer::TurnCameraTo(float yaw, float pitch) const {
    constexpr int kLongestDrag = 600;  // frames
    // Read from the orbit's own setting, so the drag still fits when the mouse speed is changed.
    const float degreesPerPixel = Input::kAxisPerPixel * Orbit().MouseSpeed;
    Input& input = The<Input>();
    input.SetKey(Key::MouseRight, true);
    for (int frame = 0; frame < kLongestDrag; ++frame) {
        // Measured anew in each frame, so that errors of earlier frames correct themselves. Only
        // the yaw wraps round.
        const float turn = Wrapped(yaw - Orbit().rotX), lift = pitch - Orbit().rotY;
        if (std::abs(turn) < 0.5f && std::abs(lift) < 0.5f) break;
        // Half the way at a time: a frame may read the same motion in two physics steps.
        const Vec2 pixels = glm::clamp(Vec2(turn, -lift) / (2 * degreesPerPixel), -60.f, 60.f);
        // At 0.25 degrees per pixel, 90 degrees to go ask for 180 pixels and are cut to 60, which
        // is 15 degrees; the last 10 degrees ask for 20 pixels, which is 5.
        input.MoveMouseBy(pixels);
        RunFrames();
    }
    // Reached also when the frames run out. That is not reported, so callers have to look at what
    // shows afterwards.
    input.SetKey(Key::MouseRight, false);
    RunSeconds(2);
}

float KitPlayer::YawFacing(Vec3 inCar) const {
    const Vec3 wanted = core_.Car->Rotation() * inCar;
    // Lower than any cosine, so yaw 0 is taken first and later ones must beat it. The result is a
    // whole degree. `inCar` needs a horizontal share, since heights are dropped before
    // normalizing.
    float best = 0, nearest = -2;
    for (float yaw = 0; yaw < 360; yaw += 1) {
        const Vec3 from = FromAngles({0, yaw, 0}) * Vec3(0, 0, -1);
        const float along =
            glm::dot(glm::normalize(Vec3(from.x, 0, from.z)), glm::normalize(Vec3(wanted.x, 0, wanted.z)));
        if (along > nearest) {
            nearest = along;
            best = yaw;
        }
    }
    return best;
}

void KitPlayer::Scroll(float notches) {
    The<Input>().TurnWheel(notches);
    RunFrames(2);
}

void KitPlayer::ClickPicture(const TexturePtr& picture) {
    for (const GuiItem& item : The<Gui>().Shown()) {
        if (item.kind == GuiItem::Kind::Button && item.face.picture == picture) {
            ClickAt(GuiToScreen(item.area.Centre()));
            // Leaves at once, as the click may change what the screens show.
            return;
        }
    }
    // This ends only the present function; the calling one runs on after the failure.
    FAIL() << "No control shows that picture";
}

void KitPlayer::ChooseClickMode(const CarConstructorCore& core, int mode) {
    // Modes 0, 1 and 2 stand for mounting, tuning and painting. Any other number, negative ones
    // included, makes `at` throw.
    ClickPicture(std::array{core.MountIcon, core.TuneIcon, core.PaintIcon}.at(static_cast<std::size_t>(mode)));
}

void KitPlayer::ShowGroup(Group group, bool shown) const {
    const auto [on, picture] = group == Group::BodyPart     ? std::pair(core_.BodyShow, core_.BodyIcon)
                               : group == Group::EnginePart ? std::pair(core_.EngineShow, core_.EngineIcon)
                                                            : std::pair(core_.SuspensionShow, core_.SuspIcon);
    // A click flips the toggle, so one that is already right must be left alone.
    if (on != shown) ClickPicture(picture);
    RunFrames();
}

Refs<CarPart> KitPlayer::RemovableOnCar(std::optional<Group> group) const {
    Refs<CarPart> parts;
    for (CarPart* part : PartsBelow(core_.Car)) {
        if (part->unMountable && (!group || part->parttype == *group)) parts.emplace_back(part);
    }
    return parts;
}

bool KitPlayer::ClickOffWhatShows(Group group) {
    for (CarPart* part : RemovableOnCar(group)) {
        if (refused_.contains(part)) continue;
        const std::vector<Vec2> points = PointsShowing(part->Owner());
        if (points.empty()) continue;
        // Taken over all groups, so that a part of another group that comes off by mistake is
        // noticed too.
        const Refs<CarPart> before = RemovableOnCar();
        ClickAt(points.front());
        for (const CarPart* other : before) {
            if (other != part && !other->Owner().IsActive()) {
                ADD_FAILURE() << "A click on " << part->showedname << " takes off " << other->showedname;
            }
        }
        // One part per call: what it covered may show now, so the caller asks again. A refused
        // part joins `refused_` instead, which is what brings the caller's loop to an end.
        if (!part->Owner().IsActive()) return true;
        refused_.insert(part);  // Something rests on it, as the tip says.
    }
    return false;
}

bool KitPlayer::EnterViewOf(Group group) {
    constexpr float kNotchesAcross = 5;  // Of the wheel, from the nearest orbit of the car to the farthest.
    if (group == Group::BodyPart) {
        Scroll(-kNotchesAcross);  // Back from any close-up, and out, to take in the whole car.
        return true;
    }
    // One notch back leaves a close-up first; otherwise the search below would not start from the
    // body view.
    if (Orbit().camtype != CamType::BodyCam) Scroll(-1);
    Scroll(kNotchesAcross);  // In, to make out the smaller parts.
    for (const float pitch : {30.f, 60.f, 10.f}) {
        for (float yaw = 0; yaw < 360; yaw += 60) {
            TurnCameraTo(yaw, pitch);
            for (CarPart* part : RemovableOnCar(group)) {
                const std::vector<Vec2> points = PointsShowing(part->Owner());
                if (points.empty()) continue;
                ClickAt(points.front());
                RunSeconds(2);  // The camera flies to the close-up.
                // The first part that shows decides. The answer tells whether the camera left the
                // body view, not whether the part came off.
                return Orbit().camtype != CamType::BodyCam;
            }
        }
    }
    return false;
}

void KitPlayer::StripGroup(Group group) {
    constexpr int kVisits = 8;  // Of a close-up, or rounds of the body.
    for (int visit = 0; visit < kVisits && !RemovableOnCar(group).empty(); ++visit) {
        if (!EnterViewOf(group)) break;
        bool progress = false;
        for (const float pitch : {25.f, 65.f, 8.f}) {
            for (float yaw = 0; yaw < 360 && !RemovableOnCar(group).empty(); yaw += 45) {
                TurnCameraTo(yaw, pitch);
                // A refusal counts for one angle only, since what rested on the part may have come
                // off meanwhile.
                refused_.clear();
                while (ClickOffWhatShows(group)) progress = true;
            }
        }
        // A round without success ends the work, except on the suspension, which may use up all
        // its visits.
        if (!progress && group != Group::SuspensionPart) break;
    }
    std::string left;
    for (const CarPart* part : RemovableOnCar(group)) left += "\n  " + part->showedname;
    EXPECT_TRUE(left.empty()) << "No click takes these off:" << left;
}

void KitPlayer::Rebuild() {
    for (const Group group : {Group::BodyPart, Group::EnginePart, Group::SuspensionPart}) ShowGroup(group, true);
    if (Orbit().camtype != CamType::BodyCam) Scroll(-1);
    // The space keeps longer names apart: "Kit 1 " does not match a row that starts with "Kit 12".
    const std::string family = core_.ParamsKeeper->CarName + " ";
    // A part may need another one in place first, so the rows are gone through again until a whole
    // pass adds nothing.
    for (bool progress = true; progress;) {
        progress = false;
        // The texts are copied before the first click, because clicks change the list being read.
        std::vector<std::string> rows;
        for (const GuiItem& item : The<Gui>().Shown()) {
            if (item.kind == GuiItem::Kind::Button && item.face.text.starts_with(family))
                rows.push_back(item.face.text);
        }
        for (const std::string& row : rows) {
            const std::size_t before = RemovableOnCar().size();
            ClickGui(row);
            progress = progress || RemovableOnCar().size() > before;
        }
    }
    std::string left;
    for (const CarPart* part : core_.InactiveCarParts) {
        if (part->Family() == core_.ParamsKeeper->CarName) left += "\n  " + part->showedname;
    }
    EXPECT_TRUE(left.empty()) << "These do not go back on:" << left;
}
