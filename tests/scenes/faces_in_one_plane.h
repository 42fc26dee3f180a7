#pragma once

// Faces that the depth test cannot tell apart: drawn in one plane, over one another, in looks that differ. Where they
// overlap, the picture shows now one and now the other, in ragged streaks that crawl as the eye moves.

#include <limits>
#include <string>
#include <vector>

#include "platform/rendering.h"

/// Two faces that lie in one plane, as far as drawing can tell, and overlap there.
struct FacesInOnePlane {
    std::string first, second;  ///< The objects that show them, with their colours.
    Vec3 where;                 ///< The middle of where they overlap, in the world.
    Vec3 facing;                ///< The way that they face there.
    float area = 0;             ///< Of that overlap, in square metres.
    float apart = 0;            ///< The most that the two planes stand apart within it, in metres.
};

struct ShownMesh {
    const MeshView* view = nullptr;
    /// Views of one group take turns and are never shown together, as a part's variants are; -1 is a group of one.
    int takesTurnsIn = -1;
};

/// What counts as one plane, and what no eye can see.
struct PlaneSearch {
    float clearance = 0;  ///< Metres: faces nearer to each other than this count as lying in one plane.
    float leastArea = 0;  ///< Square metres of overlap that are too little to show.
    /// Metres: the lowest that an eye can be. Level faces that face down from below it are never seen.
    float lowestEye = -std::numeric_limits<float>::infinity();
};

/// The faces of `meshes` that lie in one plane, facing the same way, and cover each other, in looks that differ; the
/// worst first. Faces of the same look fight unseen and are left out, as are those that no eye can see: lying flat
/// against the back of an opaque face, within a solid, or facing down from below the lowest eye.
std::vector<FacesInOnePlane> FindFacesInOnePlane(const std::vector<ShownMesh>& meshes, const PlaneSearch& search);

/// What the list tells a person: each overlap on a line, the first `count` of them.
std::string Describe(const std::vector<FacesInOnePlane>& found, std::size_t count = 40);

/// One overlap, as Describe words it, rather than its bytes.
inline void PrintTo(const FacesInOnePlane& found, std::ostream* stream) { *stream << Describe({found}); }
