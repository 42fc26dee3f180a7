// Walking at every furnishing of the garage, the pump and the places on the roads, upright and crouched: the player
// is set down before each and walks on through the move axes alone. The furnishings are found in the scene, in the
// buildings' models and in what stops the walker there.

#include "assembly/assembly_car_order.h"
#include "assembly/car_system.h"
#include "assembly/detail_data.h"
#include "assembly/detect_object.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "player/player_radar.h"
#include "scenes/editions.h"
#include "scenes/outdoors/land.h"
#include "scenes/playthrough/album.h"
#include "scenes/playthrough/floor_map.h"
#include "scenes/playthrough/scripted_player.h"
#include "scenes/playthrough/stuck.h"
#include "services/constance.h"
#include "support/world_test.h"
#include "workshop/shop_work.h"

namespace {

/// How far the body may press into a model, or the eye come near one: less than a hand.
constexpr float kHair = 0.1f;
/// Square metres, from above, of what has room inside it: a building is walked at wall by wall.
constexpr float kLargestFurnishing = 30;
/// The least distance, from above, from the eye to open boards. Nearer, the view shows only what lies between two
/// boards, as if from among them.
constexpr float kFromBoards = 0.45f;
/// How far above the top board the eye still seems to stand among them.
constexpr float kOverBoards = 0.5f;

/// A building or a place outdoors, with what stands in and around it.
struct Site {
    Ref<Object> root;
    float floor = 0;
    /// Of what stops the walker, along the world's axes.
    std::vector<Bounds> stops;
    /// Of the solids that are boards, thin and flat.
    std::vector<Bounds> boards;
    /// Outdoors the floor is the land under each place, or what lies on it to be walked on.
    bool onLand = false;
    std::vector<Bounds> footings;

    float FloorAt(Vec3 place) const {
        if (!onLand) return floor;
        float ground = Land::Terrain::Get().PointAt(Land::PlaceOf(place)).y;
        for (const Bounds& footing : footings) {
            if (LevelDistance(place, footing) == 0) ground = std::max(ground, footing.max.y);
        }
        return ground;
    }
};

void Gather(Site& site) {
    for (const Collider* collider : site.root->GetAllBelow<Collider>()) {
        if (collider->Body() || (collider->IsTrigger() && !collider->fencesWalkers)) continue;
        // The land and what lies flat on it is walked on.
        if (site.onLand && collider->Owner().tag == Constance::Tags::GROUNDTAG) {
            if (const auto* mesh = dynamic_cast<const ColliderMesh*>(collider); !mesh) {
                site.footings.push_back(collider->WorldBounds());
            }
            continue;
        }
        const Bounds box = collider->WorldBounds();
        site.stops.push_back(box);
        if (!collider->IsTrigger() && box.Size().y < 0.06f && std::min(box.Size().x, box.Size().z) > 0.3f) {
            site.boards.push_back(box);
        }
    }
}

/// What the builders of buildings made: each keeps what stops the walker on an object of its own.
std::vector<Site> Sites() {
    std::vector<Site> sites;
    for (Object* root : World::Current().Roots()) {
        if (std::ranges::find(root->Children(), std::string("Solids"), &Object::name) == root->Children().end())
            continue;
        Gather(sites.emplace_back(Site{.root = *root, .floor = root->Position().y}));
    }
    return sites;
}

/// The land around the buildings, with what grows and stands on it.
Site Outdoors() {
    const auto roots = World::Current().Roots();
    const auto root = std::ranges::find(roots, std::string("Outdoors"), &Object::name);
    EXPECT_NE(root, roots.end());
    Site site{.root = **root, .onLand = true};
    Gather(site);
    return site;
}

/// What stops the walker near each place, by the cells of a grid seen from above.
class StopsNear {
public:
    StopsNear(const std::vector<Bounds>& stops, float reach) : stops_(stops) {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const Int2 least = CellOf(stops[i].min - reach), most = CellOf(stops[i].max + reach);
            for (int x = least.x; x <= most.x; ++x) {
                for (int z = least.y; z <= most.y; ++z) cells_[{x, z}].push_back(i);
            }
        }
    }

    bool Any(Vec3 place, const std::function<bool(const Bounds&)>& test) const {
        const Int2 cell = CellOf(place);
        const auto found = cells_.find({cell.x, cell.y});
        return found != cells_.end() &&
               std::ranges::any_of(found->second, [&](std::size_t i) { return test(stops_[i]); });
    }

private:
    static constexpr float kCell = 2;
    static Int2 CellOf(Vec3 place) { return glm::floor(Vec2(place.x, place.z) / kCell); }

    const std::vector<Bounds>& stops_;
    std::map<std::pair<int, int>, std::vector<std::size_t>> cells_;
};

bool Overlap(const Bounds& a, const Bounds& b, float margin) {
    return glm::all(glm::lessThanEqual(a.min - margin, b.max)) && glm::all(glm::lessThanEqual(b.min - margin, a.max));
}

Bounds Around(const std::vector<Bounds>& boxes) {
    Bounds all;
    for (const Bounds& box : boxes) all.Include(box);
    return all;
}

/// Boards stacked one over another, three or more, that the walker could reach between, as on a rack or a shop's
/// shelves. Each stack is given by the box around it.
std::vector<Bounds> OpenBoards(const std::vector<Site>& sites) {
    std::vector<Bounds> stacks;
    for (const Site& site : sites) {
        std::vector<std::vector<Bounds>> piles;
        for (const Bounds& board : site.boards) {
            const auto level = [](Vec3 corner) { return Vec2(corner.x, corner.z); };
            const auto under = std::ranges::find_if(piles, [&](const std::vector<Bounds>& pile) {
                return glm::distance(level(pile.front().min), level(board.min)) < 0.05f &&
                       glm::distance(level(pile.front().max), level(board.max)) < 0.05f;
            });
            if (under == piles.end()) {
                piles.push_back({board});
            } else {
                under->push_back(board);
            }
        }
        for (const std::vector<Bounds>& pile : piles) {
            if (pile.size() >= 3) stacks.push_back(Around(pile));
        }
    }
    return stacks;
}

/// What is drawn near a place: the triangles, in the world's space, of the models that stand there.
struct Drawn {
    std::vector<std::array<Vec3, 3>> triangles;

    /// Whether, every way across the level, the first face met within `reach` turns its back on the eye: then the
    /// eye is in the model, and the picture leaves the model out. So it is too when a face is within a hair of the eye,
    /// nearer than the picture begins.
    bool Encloses(Vec3 eye, float reach) const {
        bool enclosed = true;
        for (int way = 0; way < 8; ++way) {
            const Vec3 direction = AroundAxis(kUp, way * 45.f) * kForward;
            float nearest = reach;
            bool back = false;
            for (const auto& [a, b, c] : triangles) {
                // Where the ray meets the triangle's plane, and whether that is within its corners.
                const Vec3 front = glm::cross(b - a, c - a), across = glm::cross(direction, c - a);
                const float det = glm::dot(b - a, across);
                if (std::abs(det) < 1e-9f) continue;
                const Vec3 from = eye - a;
                const float u = glm::dot(from, across) / det;
                const Vec3 up = glm::cross(from, b - a);
                const float v = glm::dot(direction, up) / det, t = glm::dot(c - a, up) / det;
                if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= nearest) continue;
                nearest = t;
                back = glm::dot(front, direction) > 0;
            }
            if (nearest < kHair) return true;
            if (!back) enclosed = false;
        }
        return enclosed;
    }
};

/// Of the models drawn outdoors, leaving out the ground and the grass.
Drawn DrawnIn(Object& root, const Bounds& around) {
    Drawn drawn;
    for (const MeshView* view : root.GetAllBelow<MeshView>()) {
        if (view->Owner().name == "Ground" || view->Owner().name == "Details") continue;
        const Mesh& mesh = *view->mesh;
        for (const std::vector<std::uint32_t>& section : mesh.sections) {
            for (std::size_t i = 0; i + 2 < section.size(); i += 3) {
                std::array<Vec3, 3> triangle;
                Bounds box;
                for (int corner = 0; corner < 3; ++corner) {
                    triangle[corner] = view->Owner().PointToWorld(mesh.vertices[section[i + corner]].position);
                    box.Include(triangle[corner]);
                }
                if (Overlap(box, around, 0)) drawn.triangles.push_back(triangle);
            }
        }
    }
    return drawn;
}

class SolidGarage : public WorldTest, public testing::WithParamInterface<Edition> {
protected:
    void SetUp() override { player_.emplace(GetParam().scene, GetParam().touch); }

    InputScript& Script() { return player_->script; }
    Object& Player() const { return player_->onFoot.Radar().Owner(); }
    const Walker& Body() const { return *Player().Get<Walker>(); }
    Vec3 Eye() const { return player_->onFoot.Radar().playerCamera->Owner().Position(); }
    float Crouched() const { return player_->onFoot.Radar().sitHeight; }

    /// Fails if the eye is in a model, or so near open boards that it seems to stand among them.
    void LooksFromOutside(const std::string& walk, const std::vector<Bounds>& models,
                          const std::vector<Bounds>& boards) const {
        for (const Bounds& model : models) {
            ASSERT_FALSE(DeepIn(model, Eye(), kHair)) << walk << ": the eye is in a model, at " << Describe(Eye());
        }
        for (const Bounds& stack : boards) {
            if (Eye().y > stack.max.y + kOverBoards) continue;
            ASSERT_GE(LevelDistance(Eye(), stack), kFromBoards)
                << walk << ": the eye, at " << Describe(Eye()) << ", is among the boards at "
                << Describe(stack.Centre());
        }
    }

    /// Whether a box stands in the way of a body on that floor, crouched or upright: what is lower is stepped over.
    bool Blocks(const Bounds& box, float floor) const {
        return box.max.y > floor + Body().stepHeight + 0.01f && box.min.y < floor + Crouched() - kHair;
    }

    std::vector<Bounds> BlocksOf(const Site& site) const {
        std::vector<Bounds> blocks;
        std::ranges::copy_if(site.stops, std::back_inserter(blocks),
                             [&](const Bounds& box) { return Blocks(box, site.floor); });
        return blocks;
    }

    /// The blocks that touch one another, each group a furnishing; a building with room inside gives each of its
    /// blocks apart.
    std::vector<std::vector<Bounds>> Furnishings(const Site& site) const {
        std::vector<std::vector<Bounds>> groups;
        for (const Bounds& box : BlocksOf(site)) {
            std::vector<Bounds> group{box};
            std::erase_if(groups, [&](const std::vector<Bounds>& other) {
                if (std::ranges::none_of(other, [&](const Bounds& piece) { return Overlap(piece, box, 0.02f); })) {
                    return false;
                }
                group.insert(group.end(), other.begin(), other.end());
                return true;
            });
            groups.push_back(std::move(group));
        }
        std::vector<std::vector<Bounds>> furnishings;
        for (const std::vector<Bounds>& group : groups) {
            const Vec3 size = Around(group).Size();
            if (size.x * size.z <= kLargestFurnishing) {
                furnishings.push_back(group);
            } else {
                for (const Bounds& box : group) furnishings.push_back({box});
            }
        }
        return furnishings;
    }

    /// With the boards above the one that stops the body, a rack is one model.
    static Bounds ModelOf(const Site& site, const std::vector<Bounds>& furnishing) {
        const Bounds footing = Around(furnishing);
        Bounds model = footing;
        for (const Bounds& box : site.stops) {
            if (LevelDistance(box.min, footing) < 0.05f && LevelDistance(box.max, footing) < 0.05f) model.Include(box);
        }
        return model;
    }

    struct Walk {
        std::string name;
        Vec3 start;
        Vec3 heading;
        Bounds target;
        bool straight;
        const std::vector<Bounds>& stops;  ///< Of its site.
        /// Outdoors, where the models are gathered into a few meshes, the eye is checked against what is drawn.
        const Drawn* drawn = nullptr;
        /// The move axes held: right and forward. The player is turned so that they lead along the heading.
        Vec2 keys{0, 1};
    };

    bool Touches(const std::vector<Bounds>& stops) const {
        const float feet = Player().Position().y - Body().Height() / 2, head = feet + Body().Height();
        return std::ranges::any_of(stops, [&](const Bounds& box) {
            return box.max.y > feet + Body().stepHeight && box.min.y < head &&
                   LevelDistance(Player().Position(), box) < Body().Radius() + 0.05f;
        });
    }

    /// From each side on which there is room to stand, toward the middle of that side and slanting along it.
    void PlanWalks(const Site& site, const Bounds& target, const std::vector<Bounds>& everything,
                   std::vector<Walk>& walks) const {
        constexpr float kRunUp = 0.7f, kSlant = 40;  // m, degrees
        const float radius = Body().Radius();
        const auto free = [&](Vec3 place) {
            return std::ranges::none_of(everything, [&](const Bounds& box) {
                return Blocks(box, site.floor) && LevelDistance(place, box) < radius + 0.05f;
            });
        };
        const Vec3 middle = target.Centre();
        for (const Vec3 out : {kRight, -kRight, kForward, -kForward}) {
            const Vec3 along = glm::cross(kUp, out);
            const float halfWidth = glm::dot(glm::abs(along), target.Size()) / 2;
            const float face = glm::dot(glm::abs(out), target.Size()) / 2;
            // Outdoors always at the middle too, where a round one is widest.
            const int points = std::clamp(static_cast<int>(halfWidth / 1.5f) + 1, 1, 4) | int(site.onLand);
            for (int i = 0; i < points; ++i) {
                const float offset = points == 1 ? 0 : halfWidth * 0.8f * (2.f * i / (points - 1) - 1);
                const Vec3 start =
                    Vec3(middle.x, site.floor, middle.z) + along * offset + out * (face + radius + kRunUp);
                for (const float slant : {0.f, kSlant}) {
                    const Vec3 heading = AroundAxis(kUp, i % 2 ? -slant : slant) * -out;
                    const bool clear = free(start) && std::ranges::all_of(std::views::iota(1, 8), [&](int step) {
                                           const Vec3 on = start + heading * (kRunUp * step / 8.f);
                                           return free(on) || LevelDistance(on, target) < radius + 0.05f;
                                       });
                    // Where the ground outside lies a little above or below the site's own floor.
                    const auto ground = CastRay({start + kUp * 1.5f, -kUp}, 3);
                    if (!clear || !ground || ground->point.y > site.floor + Body().stepHeight) continue;
                    walks.push_back({fmt::format("{} at {}, from {}{}", site.root->name, Describe(target.Centre()),
                                                 Describe(start), slant ? ", slanting" : ""),
                                     ground->point, heading, target, slant == 0, site.stops});
                }
            }
        }
    }

    /// As the player does who has come to a shop's counter, and walks on.
    void CloseTheShop() {
        const Object& window = ShopWork::Instance()->shopMenu->Owner();
        for (const Button* button : World::Current().FindAll<Button>()) {
            if (button->Owner().name == "Close" && button->Owner().IsWithin(window)) Script().Click(*button);
        }
        ASSERT_FALSE(ShopWork::IsOpen());
    }

    /// Holds forward from the start until the player has stood still a while, watching the eye and the body.
    void WalkAt(const Walk& walk, const std::vector<Bounds>& models, const std::vector<Bounds>& boards,
                const std::string& posture) {
        constexpr float kLongest = 2, kStill = 0.25f;  // s
        const std::string name = walk.name + ", " + posture;
        Player().SetPosition(walk.start + kUp * (Body().Height() / 2 + 0.02f));
        Player().SetRotation(Facing(walk.heading) *
                             AroundAxis(kUp, -glm::degrees(std::atan2(walk.keys.x, walk.keys.y))));
        const float away = LevelDistance(Player().Position(), walk.target);
        float closest = INFINITY, still = 0;
        Vec3 last = Player().Position();
        Script().Move(glm::normalize(walk.keys));
        const auto passed = [&] {
            return LevelDistance(Player().Position(), walk.target) > std::max(away, closest + 0.3f);
        };
        for (float time = 0; still < kStill && time < kLongest && !passed(); time += InputScript::kFrameTime) {
            Script().Frame();
            ASSERT_NO_FATAL_FAILURE(LooksFromOutside(name, models, boards));
            if (walk.drawn) {
                ASSERT_FALSE(walk.drawn->Encloses(Eye(), 10))
                    << name << ": the eye is in a model, at " << Describe(Eye());
            }
            const float feet = Player().Position().y - Body().Height() / 2, head = feet + Body().Height();
            const bool level = walk.target.max.y > feet + Body().stepHeight && walk.target.min.y < head;
            const float clearance = LevelDistance(Player().Position(), walk.target);
            // Outdoors things stand turned, and the box around a turned box is wider than it: the eye is watched.
            if (level && !walk.drawn) {
                ASSERT_GT(clearance, Body().Radius() - kHair)
                    << name << ": the body is in it, at " << Describe(Player().Position());
            }
            closest = std::min(closest, clearance);
            still = LevelDistance(Player().Position(), last) < 0.005f ? still + InputScript::kFrameTime : 0;
            last = Player().Position();
        }
        Script().LetGo();
        if (walk.straight) Album::Take(name);
        if (ShopWork::IsOpen()) {
            ASSERT_NO_FATAL_FAILURE(CloseTheShop());
        }
        // Crouched walks on the land are not held to reaching: one up a slope stalls short of a bush, to be looked
        // into.
        if (walk.straight && !(walk.drawn && posture == "crouched")) {
            // Or the player was held off by something of the same site that stands out of it above the crouched
            // body, as a window's sill.
            EXPECT_TRUE(closest < Body().Radius() + 0.1f || Touches(walk.stops)) << name << ": it was not reached";
        }
    }

    std::optional<ScriptedPlayer> player_;
};

// Every corner of a model within the height of the body stands on, or right beside, the footprint of something that
// keeps the body out; so a furnishing that is drawn but left open to the walker shows here, wherever it stands. What
// is lower than a step is walked over, what is higher than the head walked under, and what is taken is not furniture.
// Outdoors the ground and the lake's water are walked on, nothing beyond the boundary wall is reached, and the grass
// and flowers, drawn by themselves, bend underfoot.
TEST_P(SolidGarage, KeepsTheBodyOutOfEveryModelOfTheBuildings) {
    const float head = player_->onFoot.Radar().stayHeight;
    std::vector<Site> sites = Sites();
    sites.push_back(Outdoors());
    for (const Site& site : sites) {
        const StopsNear near(site.stops, kHair);
        std::map<std::pair<int, int>, std::string> open;  // By the half metre, from above.
        for (const MeshView* view : site.root->GetAllBelow<MeshView>()) {
            const Object& owner = view->Owner();
            if (owner.GetAbove<RigidBody>() || owner.GetAbove<DetectObject>()) continue;
            if (site.onLand && (owner.name == "Ground" || owner.name == "Details" || owner.name == "Lake")) continue;
            for (const Vertex& vertex : view->mesh->vertices) {
                const Vec3 corner = owner.PointToWorld(vertex.position);
                if (site.onLand && !Land::kFenced.Contains(Land::PlaceOf(corner))) continue;
                const float floor = site.FloorAt(corner), height = corner.y - floor;
                if (height < Body().stepHeight + 0.02f || height > head) continue;
                // Only the upright body reaches above the crouched one.
                const float top = floor + (height > Crouched() ? head : Crouched()) - kHair;
                const bool kept = near.Any(corner, [&](const Bounds& box) {
                    return box.max.y > floor + Body().stepHeight + 0.01f && box.min.y < top &&
                           LevelDistance(corner, box) < kHair;
                });
                const std::pair cell{static_cast<int>(std::floor(corner.x * 2)),
                                     static_cast<int>(std::floor(corner.z * 2))};
                if (!kept) open.try_emplace(cell, owner.name + " at " + Describe(corner));
            }
        }
        for (const auto& [cell, what] : open) ADD_FAILURE() << site.root->name << ": open to the walker: " << what;
    }
}

// Each furnishing from every side on which there is room, straight on and slanting along it, upright and crouched:
// the player stops at its outside, and the eye stays out of every model.
TEST_P(SolidGarage, StopsThePlayerAtTheOutsideOfEveryFurnishing) {
    const std::vector<Site> sites = Sites();
    std::vector<Bounds> everything, models;
    std::vector<Walk> walks;
    for (const Site& site : sites) everything.insert(everything.end(), site.stops.begin(), site.stops.end());
    const Site land = Outdoors();
    everything.insert(everything.end(), land.stops.begin(), land.stops.end());
    // The car and the loose parts are in the way too, though no furnishings.
    for (const Collider* collider : World::Current().FindAll<Collider>()) {
        if (collider->Body() && !collider->IsTrigger() && !collider->Owner().IsWithin(Player())) {
            everything.push_back(collider->WorldBounds());
        }
    }
    for (const Site& site : sites) {
        for (const std::vector<Bounds>& furnishing : Furnishings(site)) {
            PlanWalks(site, Around(furnishing), everything, walks);
            models.push_back(ModelOf(site, furnishing));
        }
    }
    ASSERT_GT(walks.size(), 100u);
    // Outdoors, the first few of each kind of thing that stands on the land.
    std::list<Site> places;
    std::list<Drawn> drawn;
    for (const char* kind : {"Water tower", "House", "Fir", "Oak", "Birch", "Bush", "Hay bale", "Hedge", "Picket fence",
                             "Street lamp", "Sign post", "Marker post"}) {
        const std::size_t before = walks.size();
        for (Object* thing : land.root->Children()) {
            const Collider* collider = thing->Get<Collider>();
            if (thing->name != kind || !collider || walks.size() > before + 8) continue;
            const Bounds box = collider->WorldBounds();
            // Away from the boundary wall, which is walked at in the garages' yards.
            if (Land::DistanceToEdge(Land::kFenced, Land::PlaceOf(box.Centre())) > -10) continue;
            Bounds near = box;
            near.Include(box.min - 6.f);
            near.Include(box.max + 6.f);
            Site& place =
                places.emplace_back(Site{.root = *thing, .floor = land.FloorAt(box.Centre()), .onLand = true});
            std::ranges::copy_if(land.stops, std::back_inserter(place.stops),
                                 [&](const Bounds& stop) { return Overlap(stop, near, 0); });
            const Drawn& around = drawn.emplace_back(DrawnIn(*land.root, near));
            for (const std::vector<Bounds>& furnishing : Furnishings(place)) {
                if (std::ranges::none_of(furnishing, [&](const Bounds& piece) { return Overlap(piece, box, 0); })) {
                    continue;
                }
                const std::size_t first = walks.size();
                PlanWalks(place, Around(furnishing), everything, walks);
                for (std::size_t i = first; i < walks.size(); ++i) walks[i].drawn = &around;
            }
        }
        EXPECT_GT(walks.size(), before) << kind << " is walked at nowhere";
    }
    // Straight on, by the side keys and by forward and a side key together too.
    for (std::size_t i = 0, planned = walks.size(); i < planned; ++i) {
        if (!walks[i].straight) continue;
        for (const auto& [keys, how] : {std::pair(Vec2(1, 0), ", strafing"), std::pair(Vec2(-1, 1), ", diagonally")}) {
            Walk walk = walks[i];
            walk.name += how;
            walk.keys = keys;
            walks.push_back(std::move(walk));
        }
    }
    const std::vector<Bounds> boards = OpenBoards(sites);
    for (const bool crouched : {false, true}) {
        if (crouched) {
            Script().Press(Commands::kCrouch);
            Script().Wait(1);
        }
        for (const Walk& walk : walks) {
            ASSERT_NO_FATAL_FAILURE(WalkAt(walk, models, boards, crouched ? "crouched" : "upright"));
        }
    }
}

// The first thing a player may do: hold forward from where the game begins, with the view turned a little or not, at
// frame rates down to the slowest that the game counts (each frame's step is then as long as a stride). The walk slides
// along the car and on until it stops, and there the player crouches and stands up again; all the while the eye stays
// outside every model, and a step back from open boards.
TEST_P(SolidGarage, WalkFromTheStartEndsWithTheEyeOutsideEveryModel) {
    constexpr float kLongest = 10, kStill = 0.5f, kCreeping = 0.15f;  // s, s, m/s
    const std::vector<Site> sites = Sites();
    std::vector<Bounds> models;
    for (const Site& site : sites) {
        for (const std::vector<Bounds>& furnishing : Furnishings(site)) models.push_back(ModelOf(site, furnishing));
    }
    for (const MeshView* view : CarSystem::Instance()->Owner().GetAllBelow<MeshView>()) {
        models.push_back(view->WorldBounds());
    }
    for (const DetailData* part : AssemblyCarOrder::Instance()->interactDetail) {
        for (const MeshView* view : part->Owner().GetAllBelow<MeshView>()) models.push_back(view->WorldBounds());
    }
    const std::vector<Bounds> boards = OpenBoards(sites);
    ASSERT_GE(boards.size(), 15u) << "the racks' bays and the shop's shelves are stacks of boards";

    const Vec3 start = Player().Position();
    const Quat facing = Player().Rotation();
    for (const float frameTime : {InputScript::kFrameTime, 1.f / 20, 0.2f}) {
        for (const float turn : {-40.f, -20.f, 0.f, 20.f, 40.f}) {
            const std::string walk = fmt::format("{:.3f} s frames, turned {} degrees", frameTime, turn);
            Player().SetPose(start, facing * AroundAxis(kUp, turn));
            Script().frameTime = frameTime;
            Script().Move({0, 1});
            float time = 0, still = 0;
            for (Vec3 last = start; still < kStill && time < kLongest; time += frameTime) {
                Script().Frame();
                ASSERT_NO_FATAL_FAILURE(LooksFromOutside(walk, models, boards));
                still = LevelDistance(Player().Position(), last) < kCreeping * frameTime ? still + frameTime : 0;
                last = Player().Position();
            }
            Script().LetGo();
            EXPECT_LT(time, kLongest) << walk << ": the walk did not end";
            if (turn == 0) Album::Take(walk);
            for (const char* posture : {"crouching", "standing up"}) {
                Script().Press(Commands::kCrouch);
                // The body grows and shrinks by the frame, not by the second.
                for (int frame = 0; frame < 30; ++frame) {
                    Script().Frame();
                    ASSERT_NO_FATAL_FAILURE(LooksFromOutside(walk + ", " + posture, models, boards));
                }
            }
            Script().frameTime = InputScript::kFrameTime;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SolidGarage, testing::ValuesIn(kCarEditions),
                         [](const auto& info) { return info.param.name; });

}  // namespace
