/*
 * Builds boxes, hulls, capsules and triangle meshes that can be scaled, hit by rays and handed to
 * Bullet, and measures the gap between two convex shapes. Constructors work out the extent, the
 * offset and what the ray tests need, while the Bullet shape is made at the first call of Shape()
 * and then kept. Scaling builds another geometry and leaves the old one as it was. The gap
 * functions try a quick distance test before the costly search for a depth.
 */
#include "platform/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <array>
#include <map>

namespace {

constexpr float kThinnest = 0.002f;  ///< m; flatter things are thickened to this.
constexpr double kMargin = 0.0005;   ///< m; the solver rounds corners by this much.

bool IsFinite(Vec3 point) { return std::isfinite(point.x + point.y + point.z); }

/// A convex shape with flat faces. Rays are cut by the faces themselves, so that no margin fattens thin parts.
class Polyhedron : public Geometry {
public:
    // Clips the ray against each face's plane: the last plane crossed inward is the entry, the
    // first crossed outward the exit. For a box 2 wide about the origin and a ray from x = -5
    // along +x, the near face gives 4 and the far one 6, so it hits at 4. A start inside has no
    // entry and yields none. `direction` must have unit length.
    std::optional<Hit> Cast(const btVector3& origin, const btVector3& direction, double reach) const override {
        std::optional<Hit> entry;
        double exit = reach;
        for (const Face& face : faces_) {
            const double outside = face.normal.dot(origin) - face.distance, closing = -face.normal.dot(direction);
            if (outside > 0 && closing <= 0) return std::nullopt;
            if (outside > 0 && (!entry || outside / closing > entry->distance))
                entry = {outside / closing, face.normal};
            if (closing < 0) exit = std::min(exit, outside / closing);
        }
        return entry && entry->distance <= exit ? entry : std::nullopt;
    }

protected:
    struct Face {
        btVector3 normal;
        double distance = 0;
    };

    static std::unique_ptr<btCollisionShape> Finished(std::unique_ptr<btPolyhedralConvexShape> shape) {
        shape->setMargin(kMargin);
        shape->initializePolyhedralFeatures();  // Then a face that lands gets all its contacts at once.
        return shape;
    }

    std::vector<Face> faces_;
};

class BoxGeometry : public Polyhedron {
public:
    BoxGeometry(Vec3 size, Vec3 centre) : size_(glm::max(glm::abs(size), kThinnest)) {
        extent_ = {centre - size_ / 2.f, centre + size_ / 2.f};
        offset_ = ToBullet(centre);
        for (const Vec3 axis : {kRight, kUp, kForward}) {
            // A plane's distance is measured along its own normal: a span of 2 to 4 gives 4 for
            // one face and -2 for the other.
            faces_.push_back({ToBullet(axis), glm::dot(axis, extent_.max)});
            faces_.push_back({ToBullet(-axis), -glm::dot(axis, extent_.min)});
        }
    }

    std::shared_ptr<Geometry> Scaled(Vec3 scale) const override {
        return Box(size_ * scale, FromBullet(offset_) * scale);
    }

private:
    /// Boxes of a size share one shape, for working out the faces of each is costly and a scene holds many alike.
    std::shared_ptr<btCollisionShape> MakeShape() const override {
        // Weak entries let a shape die with its last user. The centre is no part of the key, as it
        // stays outside the shape.
        static std::map<std::array<float, 3>, std::weak_ptr<btCollisionShape>> known;
        static std::size_t knownAfterPurge = 0;
        // Sweeping waits until the map has more than doubled: after a sweep that leaves 100, the
        // next comes at 201. It must precede taking `entry`, which it could otherwise erase.
        if (known.size() > 2 * knownAfterPurge) {
            std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
            knownAfterPurge = known.size();
        }
        const Vec3 half = size_ / 2.f;
        std::weak_ptr<btCollisionShape>& entry = known[{half.x, half.y, half.z}];
        std::shared_ptr<btCollisionShape> shape = entry.lock();
        if (!shape) entry = shape = Finished(std::make_unique<btBoxShape>(ToBullet(half)));
        return shape;
    }

    Vec3 size_;
};

class HullGeometry : public Polyhedron {
public:
    // Needs at least one point. If the hull is too thin, each point is replaced by six, set 2 mm
    // off along the axes, so that a level sheet ends up 4 mm thick.
    explicit HullGeometry(const std::vector<Vec3>& points) {
        Wrap(points);
        if (!IsFlat()) return;
        std::vector<Vec3> thickened;
        for (const Vec3 point : points) {
            for (const Vec3 axis : {kRight, kUp, kForward}) {
                thickened.insert(thickened.end(), {point + axis * kThinnest, point - axis * kThinnest});
            }
        }
        Wrap(thickened);
    }

    // Wrapping anew turns the faces outward after a mirroring scale and thickens what a zero scale
    // flattens.
    std::shared_ptr<Geometry> Scaled(Vec3 scale) const override {
        std::vector<Vec3> points = corners_;
        for (Vec3& point : points) point *= scale;
        return std::make_shared<HullGeometry>(points);
    }

private:
    // `extent_` is not reset on the second call, because the thickened points surround the first
    // ones anyway.
    void Wrap(const std::vector<Vec3>& points) {
        btConvexHullComputer hull;
        hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
        corners_.clear();
        faces_.clear();
        for (int i = 0; i < hull.vertices.size(); ++i) corners_.push_back(points[hull.original_vertex_index[i]]);
        for (const Vec3 corner : corners_) extent_.Include(corner);
        for (int i = 0; i < hull.faces.size(); ++i) {
            btVector3 area(0, 0, 0);
            const auto *first = &hull.edges[hull.faces[i]], *edge = first;
            do {
                // Over a closed loop these products add up to twice the face's area along its
                // normal, wherever the origin lies.
                area += hull.vertices[edge->getSourceVertex()].cross(hull.vertices[edge->getTargetVertex()]);
                edge = edge->getNextEdgeOfFace();
            } while (edge != first);
            if (area.fuzzyZero()) continue;
            const btVector3 normal = area.normalized();
            // The plane goes through the farthest corner, so rounding in the normal leaves no
            // corner outside.
            faces_.push_back({normal, Reach(normal)});
        }
    }

    double Reach(const btVector3& direction) const {
        double reach = -BT_LARGE_FLOAT;
        for (const Vec3 corner : corners_) reach = std::max(reach, direction.dot(ToBullet(corner)));
        return reach;
    }

    // Fewer than four faces enclose no volume. Otherwise a face's distance plus the reach the
    // opposite way is the thickness there: a slab from y = 1 to y = 3 gives 3 + (-1) = 2. Less
    // than 1 mm counts as flat.
    bool IsFlat() const {
        return faces_.size() < 4 || std::ranges::any_of(faces_, [&](const Face& face) {
                   return face.distance + Reach(-face.normal) < kThinnest / 2;
               });
    }

    std::shared_ptr<btCollisionShape> MakeShape() const override {
        auto shape = std::make_unique<btConvexHullShape>();
        // The cached bounds include the margin, so it is set before they are computed.
        shape->setMargin(kMargin);
        for (const Vec3 corner : corners_) shape->addPoint(ToBullet(corner), false);
        shape->recalcLocalAabb();
        return Finished(std::move(shape));
    }

    std::vector<Vec3> corners_;
};

/// The points that reach farthest in 98 directions, which are spread to suit the proportions of the whole.
std::vector<Vec3> Outermost(const std::vector<Vec3>& points) {
    // Five steps per axis make 125 grid points; leaving out the inner 27 keeps the 98 on the
    // surface of the cube.
    constexpr int kSteps = 2;
    Bounds bounds;
    for (const Vec3 point : points) bounds.Include(point);
    const Vec3 size = glm::max(bounds.Size(), kThinnest);
    std::vector<Vec3> outermost;
    for (int x = -kSteps; x <= kSteps; ++x) {
        for (int y = -kSteps; y <= kSteps; ++y) {
            for (int z = -kSteps; z <= kSteps; ++z) {
                if (std::max({std::abs(x), std::abs(y), std::abs(z)}) < kSteps) continue;
                // Dividing by the size judges the points as if the whole filled a cube, so a long
                // thin mesh keeps detail across its width.
                const Vec3 direction = Vec3(x, y, z) / size;
                outermost.push_back(std::ranges::max(points, {}, [&](Vec3 each) { return glm::dot(each, direction); }));
            }
        }
    }
    return outermost;
}

class CapsuleGeometry : public Geometry {
public:
    // `height` includes both caps: radius 0.5 and height 2 leave a half spine of 0.5, while height
    // 0.8 leaves none and makes a sphere.
    CapsuleGeometry(float radius, float height, Vec3 centre)
        : radius_(std::max(std::abs(radius), kThinnest)), halfSpine_(std::max(std::abs(height) / 2 - radius_, 0.f)) {
        const Vec3 half = Vec3(radius_) + kUp * halfSpine_;
        extent_ = {centre - half, centre + half};
        offset_ = ToBullet(centre);
    }

    std::shared_ptr<Geometry> Scaled(Vec3 scale) const override {
        // The caps must stay round, so the larger sideways scale sets the radius. Radius 0.5 and
        // height 2 scaled by (1, 3, 2) become 1 and 6.
        return Capsule(radius_ * std::max(std::abs(scale.x), std::abs(scale.z)), extent_.Size().y * scale.y,
                       FromBullet(offset_) * scale);
    }

    // The distance to a convex shape is convex along a ray, so Newton's steps close in without overshooting.
    std::optional<Hit> Cast(const btVector3& origin, const btVector3& direction, double reach) const override {
        constexpr double kCloseEnough = 1e-6;
        // Each step goes as far as the gap would take to close at the current rate. Head-on at a
        // sphere of radius 1 whose centre is 5 away, the first step is 4 and lands on the surface.
        for (double distance = 0; distance <= reach;) {
            btVector3 away = origin + direction * distance - offset_;
            away[1] -= std::clamp<double>(away.y(), -halfSpine_, halfSpine_);
            const double gap = away.length() - radius_;
            // A ray that begins on or in the capsule counts as no hit.
            if (gap < kCloseEnough)
                return distance > 0 ? std::optional(Hit{distance, away.normalized()}) : std::nullopt;
            const double closing = -away.normalized().dot(direction);
            // Once the gap stops shrinking it never shrinks again; the negated test also catches
            // NaN.
            if (!(closing > 0)) break;
            distance += gap / closing;
        }
        return std::nullopt;
    }

private:
    std::shared_ptr<btCollisionShape> MakeShape() const override {
        return std::make_unique<btCapsuleShape>(radius_, 2 * halfSpine_);
    }

    float radius_, halfSpine_;
};

class TriangleGeometry : public Geometry {
public:
    explicit TriangleGeometry(std::vector<Vec3> corners) : corners_(std::move(corners)) {
        for (const Vec3 corner : corners_) extent_.Include(corner);
        for (std::size_t i = 0; i < corners_.size(); i += 3) {
            triangles_.addTriangle(ToBullet(corners_[i]), ToBullet(corners_[i + 1]), ToBullet(corners_[i + 2]));
        }
    }

    std::shared_ptr<Geometry> Scaled(Vec3 scale) const override {
        std::vector<Vec3> corners = corners_;
        for (Vec3& corner : corners) corner *= scale;
        return std::make_shared<TriangleGeometry>(std::move(corners));
    }

    std::optional<Hit> Cast(const btVector3& origin, const btVector3& direction, double reach) const override {
        struct Nearest : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            // Without flags Bullet hits both sides of a triangle and turns the normal toward the
            // ray's start.
            btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
                normal = hitNormal;
                // The fraction becomes the new limit, so later triangles are reported only if
                // nearer, and the last report is the nearest.
                return fraction;
            }
            std::optional<btVector3> normal;
        } nearest(origin, origin + direction * reach);
        Tree().performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal) return std::nullopt;
        return Hit{nearest.m_hitFraction * reach, *nearest.normal};
    }

    void VisitPieces(const Bounds& region, const PieceVisitor& visit) const override {
        struct Visitor : btTriangleCallback {
            explicit Visitor(const PieceVisitor& visitor) : visit(visitor) {}
            void processTriangle(btVector3* corners, int, int) override {
                btTriangleShape triangle(corners[0], corners[1], corners[2]);
                triangle.setMargin(0);
                visit(triangle, {0, 0, 0});
            }
            const PieceVisitor& visit;
        } visitor(visit);
        Tree().processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
    }

private:
    btBvhTriangleMeshShape& Tree() const { return static_cast<btBvhTriangleMeshShape&>(Shape()); }
    std::shared_ptr<btCollisionShape> MakeShape() const override {
        // The tree keeps a pointer to `triangles_`, not a copy, and wants it non-const, hence
        // `mutable`.
        return std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
    }

    std::vector<Vec3> corners_;
    mutable btTriangleMesh triangles_;
};

/// The gap, provided that the shapes are apart once their margins are taken off.
std::optional<Gap> GapIfApart(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                              const btTransform& poseB) {
    btGjkEpaSolver2::sResults found;
    // Distance() leaves margins out. A capsule's margin is its radius, so only its spine is
    // measured. Below 1e-7 the witnesses lie too close to give a direction.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, found) || found.distance < 1e-7) return {};
    const btVector3 normal = (found.witnesses[0] - found.witnesses[1]).normalized();
    // Taking the margins off can make the gap negative: cores 0.3 apart with margins of 0.5 and 0
    // overlap by 0.2.
    return Gap{found.distance - a.getMargin() - b.getMargin(), normal, found.witnesses[1] + normal * b.getMargin()};
}

}  // namespace

std::shared_ptr<Geometry> Geometry::Box(Vec3 size, Vec3 centre) { return std::make_shared<BoxGeometry>(size, centre); }

std::shared_ptr<Geometry> Geometry::Capsule(float radius, float height, Vec3 centre) {
    return std::make_shared<CapsuleGeometry>(radius, height, centre);
}

std::shared_ptr<Geometry> Geometry::Hull(const Mesh& mesh) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) {
        if (IsFinite(vertex.position)) points.push_back(vertex.position);
    }
    return points.empty() ? nullptr : std::make_shared<HullGeometry>(Outermost(points));
}

std::shared_ptr<Geometry> Geometry::Triangles(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const auto& section : mesh.sections) {
        for (std::size_t i = 0; i + 2 < section.size(); i += 3) {
            const auto corner = [&](std::size_t which) { return mesh.vertices[section[i + which]].position; };
            const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            if (IsFinite(area) && area != kZero) corners.insert(corners.end(), {corner(0), corner(1), corner(2)});
        }
    }
    return corners.empty() ? nullptr : std::make_shared<TriangleGeometry>(std::move(corners));
}

btCollisionShape& Geometry::Shape() const {
    // Built on first use, since the base constructor could not call the derived MakeShape.
    if (!shape_) shape_ = MakeShape();
    return *shape_;
}

void Geometry::VisitPieces(const Bounds&, const PieceVisitor& visit) const {
    // The cast fits only shapes that are convex as a whole; others must override this, as
    // TriangleGeometry does.
    visit(static_cast<const btConvexShape&>(Shape()), offset_);
}

Gap MeasureGap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    if (const std::optional<Gap> gap = GapIfApart(a, poseA, b, poseB)) return *gap;
    btGjkEpaSolver2::sResults found;
    // The cores overlap, so the depth must be searched for, margins included. If that fails, the
    // shapes count as just touching, with an upward normal.
    if (!btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, {1, 0, 0}, found)) return {0, {0, 1, 0}, poseA.getOrigin()};
    // This normal comes in the first shape's space, unlike the witnesses.
    return {found.distance, poseA.getBasis() * found.normal, found.witnesses[1]};
}

bool IsCloserThan(double distance, const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                  const btTransform& poseB) {
    if (distance < 0) return MeasureGap(a, poseA, b, poseB).distance < distance;
    const std::optional<Gap> gap = GapIfApart(a, poseA, b, poseB);
    // Overlapping cores are closer than any limit from zero up, so no depth is needed.
    return !gap || gap->distance < distance;
}
