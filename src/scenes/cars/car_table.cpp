/*
 * Moves and mirrors rows, which lets shapes be modelled around a handy origin and then placed on
 * the car, and picks the table of a design.
 */
#include "scenes/cars/car_table.h"

#include <glm/gtc/matrix_transform.hpp>

#include "scenes/cars/rows.h"

namespace {

PartRow Transformed(PartRow row, const Mat4& matrix) {
    for (PartLook& look : row.looks) {
        look.solid = look.solid.Transformed(matrix);
        look.glass = look.glass.Transformed(matrix);
    }
    // Points take w = 1 and directions w = 0, so an offset moves the sites but leaves axis and
    // slant alone.
    for (Vec3& site : row.bolts.sites) site = matrix * Vec4(site, 1);
    row.bolts.axis = matrix * Vec4(row.bolts.axis, 0);
    row.bolts.slant = matrix * Vec4(row.bolts.slant, 0);
    if (row.pivot) row.pivot = matrix * Vec4(*row.pivot, 1);
    return row;
}

}  // namespace

PartRow PartRow::At(Vec3 offset) const { return Transformed(*this, glm::translate(Mat4(1), offset)); }

PartRow PartRow::Mirrored() const { return Transformed(*this, glm::scale(Mat4(1), {-1, 1, 1})); }

// Ask about real parts only: None would match any row without a host.
bool CarTable::Hosts(PartId base) const {
    return std::ranges::any_of(rows, [&](const PartRow& row) { return row.host == base; });
}

CarTable TableOf(CarDesign design) { return design == CarDesign::Z19 ? Rows::Z19() : Rows::Vandrel(); }
