#pragma once

#include "scenes/cars/car_table.h"

/// Every mounted copy of one kind of part, the stock one first.
Refs<Object> CopiesOf(const AssemblyCarOrder& registry, PartId id);

/// The table's handling, fitted to its body and to the mounted copies of its wheels, brakes and lamps.
DrivingDescription DrivingOf(const CarTable& table, const AssemblyCarOrder& registry);
