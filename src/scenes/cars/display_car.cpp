/*
 * Builds a car for show from its shell and the stock look of each row, walking the table backwards
 * so that the last part fitted comes first.
 */
#include "platform/reversed.h"
#include "scenes/cars/car.h"
#include "scenes/cars/part_model.h"
#include "scenes/cars/shell.h"

DisplayCar BuildDisplayCar(CarDesign design, Object* parent) {
    const CarTable table = TableOf(design);
    DisplayCar car{.root = ShowShell(table, parent)};
    for (const PartRow& row : Reversed(table.rows)) {
        const PartModel model(table, row, 0);
        car.parts.push_back(model.Display(car.root, model.origin));
    }
    return car;
}
