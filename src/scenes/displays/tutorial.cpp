// The numbered pointer, the advice that goes with its first steps, and the two panels that teach the rest.

#include <span>

#include "assembly/assembly_car_order.h"
#include "assembly/detail_data.h"
#include "interface/follow_sprite_to_player.h"
#include "interface/live_widget.h"
#include "interface/tutorial_panels.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "player/player_radar.h"
#include "scenes/displays/pieces.h"
#include "scenes/modelling.h"
#include "services/ads_map_contoller.h"

using namespace Theme;

namespace {

struct Lesson {
    Icon icon;
    const char* title;
    const char* onDesktop;
    const char* onTouch = onDesktop;
};

constexpr Lesson kWorkshopLessons[] = {
    {Icon::Puzzle, "Fit the parts",
     "Click a part to take it, aim at its ghost on the car and press E. Red ghosts show what must go on first.",
     "Take a part, aim at its ghost on the car and tap Install. Red ghosts show what must go on first."},
    {Icon::Wrench, "Tighten the bolts",
     "A part with a wrench marker holds only once it is bolted. The wrenches are in the tool case."},
    {Icon::CarOnLift, "Use the lift", "Hold E on the lift's buttons to move the car. C crouches, to look underneath.",
     "Aim at a button of the lift and hold the big button to move the car. Crouch to look underneath."},
    {Icon::Gear, "Build the engine", "The engine is put together on the bench. Then carry all of it to the car."},
    {Icon::FuelPump, "Fuel and drive",
     "Open the filler flap and fill up. Lower the lift, aim at the driver's seat and press N; I starts the engine.",
     "Open the filler flap and fill up. Lower the lift, aim at the driver's seat, get in and turn the ignition."},
    {Icon::Coin, "Earn and eat", "Deliveries from the depot pay for food and tuning. The map shows the way."},
};

constexpr Lesson kWrenchLessons[] = {
    {Icon::Toolbox, "Take a wrench", "Flip both latches with E and the lid opens. Click a wrench: any of them fits.",
     "Flip both latches and the lid opens. Take a wrench: any of them fits."},
    {Icon::Target, "Go close", "With the wrench in hand, aim at a part with a marker and press E.",
     "With the wrench in hand, aim at a part with a marker and tap the big button."},
    {Icon::Wrench, "Turn every bolt", "Click each bolt once. To free your hands, drop the wrench with F.",
     "Tap each bolt once. To free your hands, drop the wrench."},
};

constexpr int kColumns = 3;
constexpr Vec2 kLessonSize{360, 204}, kLessonGap{12, 12};

Object& BuildLessons(DisplayWork& work, const std::string& title, std::span<const Lesson> lessons) {
    const Vec2 grid = Vec2(kColumns, lessons.size() / kColumns) * (kLessonSize + kLessonGap);
    const Window window = work.AddWindow(work.windows, title, grid + Vec2(48, 196));
    Object& cards = NewWidget("Lessons", window.body, Across(0, 0));
    cards.Add<GridArranger>(kLessonSize, kLessonGap);
    for (const Lesson& lesson : lessons) {
        Object& card = Panel(cards, Filling(), kCard);
        Object& disc = Patch(card, Pinned(Anchor::kTopLeft, {16, -16}, {52, 52}), kAccent).Owner();
        Picture(disc, Filling(10), lesson.icon, kDarkText);
        Caption(card, Pinned(Anchor::kTopLeft, {82, -16}, {264, 52}), lesson.title, {24, kText, true, Align::Left});
        Caption(card, Filling(18, 80, 16, 14), work.ByScheme(lesson.onTouch, lesson.onDesktop),
                {21, Blend(kText, kMutedText, 0.45f), false, Align::TopLeft, true});
    }
    Button& done = TextButton(window.body, Pinned(Anchor::kBottom, {0, -8}, {300, 76}), "Got it", window.close.onClick,
                              Tone::Primary);
    if (!work.touch) GiveKey(done, Actions::kConfirm);
    return window.root;
}

/// Points of the part's mesh, in its own space, from its middle outward: the middle, the middle of the triangle nearest
/// it (on the surface even where the middle is a gap), then the middles of triangles spread over the rest.
std::vector<Vec3> PointsToMark(const Mesh& mesh) {
    constexpr std::size_t kSpread = 24;
    const Vec3 middle = mesh.bounds.Centre();
    std::vector<Vec3> points;
    for (const auto& indices : mesh.sections) {
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Vec3 centre = kZero;
            for (std::size_t corner = 0; corner < 3; ++corner)
                centre += mesh.vertices[indices[first + corner]].position;
            points.push_back(centre / 3.f);
        }
    }
    const auto fromMiddle = [&](Vec3 point) { return glm::distance(point, middle); };
    if (const auto nearest = std::ranges::min_element(points, {}, fromMiddle); nearest != points.end()) {
        std::iter_swap(points.begin(), nearest);
    }
    std::vector<Vec3> marks{middle};
    for (std::size_t i = 0; i < points.size(); i += points.size() / kSpread + 1) marks.push_back(points[i]);
    std::sort(marks.begin() + std::min<std::ptrdiff_t>(2, std::ssize(marks)), marks.end(),
              [&](Vec3 a, Vec3 b) { return fromMiddle(a) < fromMiddle(b); });
    return marks;
}

/// Where the pin goes on its part: the first of its points that the look ray from the eye takes the part at, or its
/// middle when none is in sight. It is chosen again once the eye or the part has moved.
class PartMark {
public:
    explicit PartMark(Ref<PlayerRadar> player) : player_(std::move(player)) {}

    Vec3 Seen(const Object& part, Vec3 eye) {
        const auto* view = part.Get<MeshView>();
        if (!view || !view->mesh) return part.Position();
        if (view->mesh != mesh_) {
            points_ = PointsToMark(*(mesh_ = view->mesh));
            chosenFrom_.reset();
        }
        const Mat4 pose = part.Matrix();
        if (!chosenFrom_ || glm::distance(eye, chosenFrom_->first) > kMoved || pose != chosenFrom_->second) {
            chosen_ = Choose(part, eye);
            chosenFrom_ = {eye, pose};
        }
        // On the near side of the part, so that the pin stands in front of it.
        const Vec3 point = part.PointToWorld(chosen_);
        const float distance = glm::distance(eye, point);
        if (distance < 1e-3f) return point;
        const auto isPart = [&](const Collider& collider) { return collider.Owner().IsWithin(part); };
        const auto hit = CastRayAtSolids({eye, (point - eye) / distance}, distance + 0.01f, isPart);
        return hit ? hit->point : point;
    }

private:
    static constexpr float kMoved = 0.05f;  // m

    Vec3 Choose(const Object& part, Vec3 eye) const {
        // Out of the look ray's reach nothing is taken, wherever the pin stands.
        const float size = glm::length(mesh_->bounds.Size()) / 2;
        if (glm::distance(eye, part.PointToWorld(points_.front())) > PlayerRadar::kReach + size) return points_.front();
        for (const Vec3 point : points_) {
            const Vec3 way = part.PointToWorld(point) - eye;
            if (glm::length(way) > 1e-3f && player_->ThingAlong({eye, glm::normalize(way)}) == &part) return point;
        }
        return points_.front();
    }

    Ref<PlayerRadar> player_;
    MeshPtr mesh_;
    std::vector<Vec3> points_;
    Vec3 chosen_ = kZero;
    std::optional<std::pair<Vec3, Mat4>> chosenFrom_;
};

/// A pin with the number on its +Z side. It stands on the line of sight to its part, so that aiming at the number aims
/// at the part, and a third of the way toward the camera, so that the shelf above does not hide it. It looks equally
/// large from anywhere.
FollowSpriteToPlayer& BuildPointer(const Ref<PlayerRadar>& player) {
    constexpr float kRadius = 0.1f;
    constexpr float kDistance = 2;  // m from the camera, at which it has these measures.
    constexpr float kTowardCamera = 1.f / 3;
    const Shape tip = Shapes::Extrude({{0, -0.17f}, {0.08f, -0.06f}, {-0.08f, -0.06f}}, 0.01f);
    const Shape shape = Shapes::Cylinder(kRadius, 0.01f, 28).Along(kForward) + tip;
    Object& pin = NewObject("Tutorial pointer");
    FollowSpriteToPlayer& pointer = pin.Add<FollowSpriteToPlayer>();
    Object& head = NewObject("Head", &pin);
    Show(head, shape.With({kAccent}), NewMaterial({.name = "Pointer", .shading = Shading::Flat}));
    Outline& outline = head.Add<Outline>();
    outline.colour = kAccent;
    head.Add<LiveWidget>([head = Ref(head), pointer = Ref(pointer), mark = PartMark(player)]() mutable {
        const Camera* camera = MainCamera();
        const Object* part = pointer->Target();
        if (!camera || !part) return;
        const Vec3 eye = camera->Owner().Position();
        head->SetPosition(Blend(mark.Seen(*part, eye), eye, kTowardCamera));
        head->Face(eye);
        head->SetLocalScale(Vec3(glm::distance(eye, head->Position()) / kDistance));
    });

    TextView& number = NewObject("Number", &head, kForward * 0.012f).Add<TextView>();
    number.colour = kDarkText;
    number.height = 1.7f * kRadius;
    number.maxWidth = 1.6f * kRadius;
    pointer.text = number;
    return pointer;
}

/// The middle of what `object` shows, in the world.
Vec3 MiddleOf(const Object& object) {
    const auto* view = object.Get<MeshView>();
    return view && view->mesh ? object.PointToWorld(view->mesh->bounds.Centre()) : object.Position();
}

/// Where `part` goes on the car: where its ghost stands once the car shows it.
Vec3 PlaceOf(const DetailData& part, const Object& car) {
    const AssemblyCarOrder* registry = AssemblyCarOrder::Instance();
    const DetailData* mounted = registry ? registry->DetailDataGetForIndexAndVersion(part.ID, part.Version) : nullptr;
    return mounted ? MiddleOf(mounted->Owner()) : car.Position();
}

/// Its arrow shows which way to walk. The first steps' advice lasts while one of their parts is carried, also the last
/// of them, which the pointer leaves behind as soon as it is in hand.
void AddFirstAdvice(DisplayWork& work, const Ref<FollowSpriteToPlayer>& pointer) {
    const std::string_view take = work.ByScheme("Walk to the numbered part, aim at it and tap Take",
                                                "Walk to the numbered part, aim at it and click");
    const std::string_view fit = work.ByScheme("Carry it to the car, aim at its ghost and tap Install",
                                               "Carry it to the car, aim at its ghost and press E");
    const Ref<PlayerRadar> player = work.player.radar;
    const Refs<Object> firstSteps(pointer->tutor.begin(),
                                  pointer->tutor.begin() + std::min<std::ptrdiff_t>(FollowSpriteToPlayer::kUnaidedSteps,
                                                                                    std::ssize(pointer->tutor)));
    const auto advice = [=]() -> std::string_view {
        if (pointer->rewardTutor || player->TakenInstruments() || player->TakenCargo()) return "";
        const bool pointing = pointer->IsRunning() && !pointer->text->text.empty();
        if (const DetailData* held = player->TakenDetail()) {
            const bool firstStep =
                std::ranges::any_of(firstSteps, [&](const Ref<Object>& step) { return step == &held->Owner(); });
            return pointing || firstStep ? fit : "";
        }
        return pointing ? take : "";
    };
    const Ref<Object> arrow = AddNotice(work.walking, Pinned(Anchor::kTop, {0, -100}, {0, 44}), Icon::ArrowUp, advice);
    arrow->Add<LiveWidget>([=, car = work.car] {
        const DetailData* held = player->TakenDetail();
        const Vec3 goal = held ? PlaceOf(*held, car->Owner()) : pointer->Owner().Position();
        const Vec3 way = player->Owner().PointToLocal(goal);
        arrow->SetLocalAngles({0, 0, -glm::degrees(std::atan2(way.x, way.z))});
    });
}

}  // namespace

Object& BuildTutorial(DisplayWork& work) {
    FollowSpriteToPlayer& pointer = BuildPointer(work.player.radar);
    pointer.tutor = work.tutorialTargets;
    pointer.tutorUI = BuildLessons(work, "How to build your car", kWorkshopLessons);
    work.offers.tutorial = pointer;
    AddFirstAdvice(work, pointer);
    NewObject("Tutorial panels").Add<TutorialPanels>().TutorGayki =
        BuildLessons(work, "Wrenches and bolts", kWrenchLessons);
    return *pointer.tutorUI;
}
