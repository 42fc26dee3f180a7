#include "platform/physics/walker.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <deque>

#include "platform/physics/simulation.h"

namespace {

constexpr double kSkin = 0.01;         ///< Metres kept clear of everything.
constexpr double kTolerance = 0.001;   ///< m; nearer to the skin than this counts as touching.
constexpr double kHighestLift = 0.1;   ///< Metres of overlap that the ground may raise a walker out of.
constexpr double kLeastMotion = 1e-5;  ///< m
constexpr int kMostSlides = 4;

btVector3 Level(const btVector3& vector) { return {vector.x(), 0, vector.z()}; }
btVector3 Upward(double height) { return {0, height, 0}; }

/// Whether a walker is stopped by a collider.
auto ObstaclesOf(const Walker& walker) {
    return [ignored = The<Simulation>().solver.JoinedTo(walker.Owner())](const Collider& collider) {
        return std::ranges::none_of(ignored, [&](const Object* joined) { return collider.Owner().IsWithin(*joined); });
    };
}

/// One move of a capsule among the convex pieces around it. Positions are those of its centre.
class Stride {
public:
    Stride(const Walker& walker, const btVector3& start, double reach)
        : walker_(walker),
          capsule_(walker.Radius(), std::max(walker.Height() - 2 * walker.Radius(), 0.f)),
          halfHeight_(capsule_.getHalfHeight() + walker.Radius()),
          flattest_(std::cos(glm::radians(walker.steepestSlope))) {
        const btVector3 half = btVector3(walker.Radius(), halfHeight_ + walker.stepHeight, walker.Radius());
        const Bounds region = Grown({FromBullet(start - half), FromBullet(start + half)}, reach + kHighestLift);
        const auto obstructs = ObstaclesOf(walker);
        for (const PlacedShape* shape : The<Simulation>().colliders.Within(region, Colliders::Kinds::Both)) {
            const bool solid = !shape->trigger || shape->collider->fencesWalkers;
            if (shape->carried || !solid || !obstructs(*shape->collider)) continue;
            shape->VisitPieces(region, [&](const btConvexShape& piece, const btTransform& pose) {
                Consider({&piece, pose, shape->collider}, start);
            });
        }
    }

    /// How far the ground has risen into the capsule.
    double Lift() const { return lift_; }

    btVector3 Walk(const btVector3& start, const btVector3& motion, bool mayStep) const {
        const btVector3 slid = Slide(start, motion);
        const auto progress = [&](const btVector3& end) { return motion.dot(end - start); };
        if (!mayStep || progress(slid) >= 0.99 * motion.length2()) return slid;

        const btVector3 raised = Sweep(start, Upward(walker_.stepHeight)).end;
        const Travel landing = Sweep(Slide(raised, motion), Upward(start.y() - raised.y()));
        const double feet = start.y() - halfHeight_ - kSkin;
        const bool sound = !landing.contact || (CanStandOn(*landing.contact) &&
                                                landing.contact->point.y() - feet <= walker_.stepHeight + kTolerance);
        return sound && progress(landing.end) > progress(slid) + kLeastMotion * motion.length() ? landing.end : slid;
    }

    /// What it meets on the way up, if anything.
    const Collider* Overhead(const btVector3& start, double rise) const { return Sweep(start, Upward(rise)).obstacle; }

    /// Rises, or sinks and slips off steep things. Tells whether it came to stand.
    bool Climb(btVector3& position, double height) const {
        btVector3 motion = Upward(height);
        for (int slide = 0; slide < kMostSlides; ++slide) {
            const Travel travel = Sweep(position, motion);
            motion -= travel.end - position;
            position = travel.end;
            if (!travel.contact || height > 0) return false;
            if (CanStandOn(*travel.contact)) return true;
            motion -= travel.contact->normal * motion.dot(travel.contact->normal);
            if (motion.y() >= 0) break;
        }
        return true;  // Wedged.
    }

private:
    struct Piece {
        const btConvexShape* shape;
        btTransform pose;
        const Collider* collider;
    };
    struct Travel {
        btVector3 end;
        std::optional<Gap> contact;
        const Collider* obstacle = nullptr;
    };

    Gap GapAt(const btVector3& position, const Piece& piece) const {
        return MeasureGap(capsule_, Shift(position), *piece.shape, piece.pose);
    }
    bool IsFlat(const btVector3& normal) const { return normal.y() >= flattest_; }

    // Of the things that overlap it already, only the ground and walls count; the rest could hem it in for good.
    void Consider(Piece piece, const btVector3& start) {
        const btConvexShape& shape = *piece.shape;
        const btTransform& pose = piece.pose;
        const Gap gap = GapAt(start, piece);
        if (IsFlat(gap.normal) && gap.distance < 0 && gap.distance > -kHighestLift) {
            lift_ = std::max(lift_, (kSkin - gap.distance) / gap.normal.y());
        }
        if (gap.distance < 0 && !IsFlat(gap.normal)) {
            btVector3 least, most;
            shape.getAabb(pose, least, most);
            if (most.y() - least.y() < std::max<double>(2 * halfHeight_, kLowestWall)) return;
        }
        if (const auto* triangle = dynamic_cast<const btTriangleShape*>(&shape)) {
            piece.shape = &triangles_.emplace_back(*triangle);
        }
        pieces_.push_back(piece);
    }

    // The gap to a convex piece is convex along the way, so Newton's steps close in on the skin without overshooting.
    Travel Sweep(const btVector3& start, const btVector3& motion) const {
        constexpr int kMostSteps = 16;
        double nearest = 1;
        std::optional<Gap> contact;
        const Collider* obstacle = nullptr;
        for (const Piece& piece : pieces_) {
            double share = 0;
            for (int step = 1; share < nearest; ++step) {
                const Gap gap = GapAt(start + motion * share, piece);
                const double closing = -motion.dot(gap.normal);
                if (closing <= 1e-6 * motion.length()) break;
                if (gap.distance <= kSkin + kTolerance || step == kMostSteps) {
                    nearest = share;
                    contact = gap;
                    obstacle = piece.collider;
                }
                share += std::max(gap.distance - kSkin, 0.) / closing;
            }
        }
        return {start + motion * nearest, contact, obstacle};
    }

    btVector3 Slide(btVector3 position, const btVector3& wanted) const {
        btVector3 motion = wanted;
        for (int slide = 0; slide < kMostSlides && motion.dot(wanted) > 0 && motion.length() > kLeastMotion; ++slide) {
            const Travel travel = Sweep(position, motion);
            motion -= travel.end - position;
            position = travel.end;
            if (!travel.contact) break;
            // What is too steep to walk up acts as a wall.
            btVector3 normal = travel.contact->normal;
            if (!IsFlat(normal)) {
                motion = Level(motion);
                normal = Level(normal).safeNormalize();
            }
            motion -= normal * std::min(motion.dot(normal), 0.);
        }
        return position;
    }

    // On an edge the contact slants, however flat the top is: look at the surface just behind it.
    bool CanStandOn(const Gap& contact) const {
        constexpr float kProbe = 0.02f;
        if (IsFlat(contact.normal)) return true;
        if (contact.normal.y() < 0.05) return false;
        const btVector3 above = contact.point - Level(contact.normal).normalized() * kProbe / 2 + Upward(kProbe);
        const auto top = CastRayAtSolids({FromBullet(above), -kUp}, 2 * kProbe, ObstaclesOf(walker_));
        return top && IsFlat(ToBullet(top->normal));
    }

    static constexpr double kLowestWall = 1.7;  ///< m

    const Walker& walker_;
    btCapsuleShape capsule_;
    double halfHeight_;
    double flattest_;  ///< The least upward part of the normal of a surface that can be walked on.
    std::deque<btTriangleShape> triangles_;
    std::vector<Piece> pieces_;
    double lift_ = 0;
};

}  // namespace

void Walker::Move(Vec3 motion) {
    if (!IsRunning()) return;
    const Vec3 footing = FindFooting();
    const btVector3 start = ToBullet(footing) + ToBullet(Centre());
    const Stride stride(*this, start, glm::length(motion));

    btVector3 end = stride.Walk(start + Upward(stride.Lift()), Level(ToBullet(motion)), grounded_);
    if (motion.y != 0) grounded_ = stride.Climb(end, motion.y);

    const Vec3 moved = end.distance(start) > kLeastMotion ? FromBullet(end - start) : kZero;
    Owner().SetPosition(footing + moved);
    velocity_ = FrameTime() > 0 ? moved / FrameTime() : kZero;
    lastPosition_ = Owner().Position();
    lastHeight_ = Height();
}

const Collider* Walker::Overhead(float rise) const {
    const btVector3 start = ToBullet(Owner().Position()) + ToBullet(Centre());
    return Stride(*this, start, rise).Overhead(start, rise);
}

// Its position, raised out of the ground if it has grown, or has been put down too low.
Vec3 Walker::FindFooting() const {
    const Vec3 position = Owner().Position();
    const auto halfOf = [&](float height) { return std::max(height / 2, Radius()); };
    if (position == lastPosition_) return position + kUp * std::max(halfOf(Height()) - halfOf(lastHeight_), 0.f);

    const float reach = stepHeight + halfOf(Height());
    const auto ground = CastRayAtSolids({position + Centre() + kUp * stepHeight, -kUp}, reach, ObstaclesOf(*this));
    return ground ? position + kUp * (reach - ground->distance + static_cast<float>(kSkin)) : position;
}

void Walker::OnRunningEnded() {
    velocity_ = kZero;
    Collider::OnRunningEnded();
}
