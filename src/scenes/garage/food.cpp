/*
 * Models food and drink as small coloured solids, turns the rows of one table into switched-off
 * templates, and clones those templates onto a table top. BuildFoodOnSale has to run first,
 * because SetOutFood works from the list it returns. The food and drink values travel with each
 * template and later decide which of two rows its clone stands in.
 */
#include "scenes/garage/food.h"

#include "player/food_item.h"
#include "scenes/buildings/props.h"
#include "scenes/garage/takeable.h"
#include "services/constance.h"

using namespace Palette;
using namespace Shapes;

namespace {

Shape Water() {
    const Contour bottle{{0.04f, 0}, {0.047f, 0.015f}, {0.047f, 0.19f}, {0.017f, 0.26f}, {0.017f, 0.28f}};
    return Lathe(bottle, 12).With(Enamel(0x9fd3ee)) + Cylinder(0.049f, 0.08f, 12).At({0, 0.12f, 0}).With(kBlue) +
           Cylinder(0.02f, 0.025f, 8).At({0, 0.285f, 0}).With(kWhite);
}

Shape Lemonade() {
    // The yellow cylinder lies across the can and is 0.088 long, so its ends come 1 mm past the
    // green band and show as a disc on the front and the back.
    return Lathe({{0.035f, 0}, {0.042f, 0.01f}, {0.042f, 0.14f}, {0.034f, 0.155f}}, 12).With(kAluminium) +
           Cylinder(0.043f, 0.12f, 12).At({0, 0.075f, 0}).With(kGreen) +
           Cylinder(0.028f, 0.088f, 10).Along(kForward).At({0, 0.075f, 0}).With(kYellow);
}

Shape Milk() {
    const Contour carton{{-0.045f, 0},    {0.045f, 0},      {0.045f, 0.19f},  {0.004f, 0.23f},
                         {0.004f, 0.25f}, {-0.004f, 0.25f}, {-0.004f, 0.23f}, {-0.045f, 0.19f}};
    return ExtrudeSide(carton, 0.09f).With(kWhitePlastic) +
           Props::Standing({0.093f, 0.08f, 0.093f}, kTeal).At({0, 0.05f, 0});
}

Shape Apple() {
    const Contour fruit{{0, 0.008f}, {0.025f, 0}, {0.05f, 0.035f}, {0.053f, 0.065f}, {0.032f, 0.096f}, {0, 0.086f}};
    return Lathe(fruit, 12, 80).With(kRed) + Rod({0, 0.085f, 0}, {0.006f, 0.118f, 0}, 0.003f, 5).With(kDarkWood) +
           Sphere(0.02f, 6).Scaled({1, 0.2f, 0.55f}).Turned({0, 0, 25}).At({0.024f, 0.112f, 0}).With(kLeaves);
}

Shape Burger() {
    const Surface bun = Satin(0xd9a050);
    // The layers stack upward from y = 0. The cheese is square with a half diagonal of 0.095, so
    // its corners hang out past the 0.08 radius below it.
    return Cylinder(0.075f, 0.026f, 12, 0.008f).At({0, 0.013f, 0}).With(bun) +
           Cylinder(0.08f, 0.02f, 12, 0.006f).At({0, 0.036f, 0}).With(kDarkWood) +
           Box({0.135f, 0.005f, 0.135f}).At({0, 0.049f, 0}).With(kYellow) +
           ExtrudePlan(Cog(0.072f, 0.087f, 8), 0.008f).At({0, 0.056f, 0}).With(kGrass) +
           Lathe({{0.078f, 0.06f}, {0.07f, 0.088f}, {0.042f, 0.108f}, {0, 0.114f}}, 12, 70).With(bun);
}

Shape Pizza() {
    const Shape salami = Cylinder(0.02f, 0.004f, 8).With(Satin(0xb5352a));
    return Lathe({{0.14f, 0}, {0.15f, 0.015f}, {0.138f, 0.028f}, {0.125f, 0.018f}}, 16, 80).With(Satin(0xd9a050)) +
           Cylinder(0.126f, 0.004f, 16).At({0, 0.02f, 0}).With(Satin(0xf2cf63)) +
           salami.At({0.085f, 0.024f, 0}).Around(kUp, 7) + salami.At({0.032f, 0.024f, 0}).Around(kUp, 3);
}

struct Dish {
    const char* name;
    // A function, not a finished shape, so that the table can be constexpr and the model is built
    // when the template is.
    Shape (*model)();
    int price;
    float food, drink;
};

constexpr Dish kDishes[] = {
    {"Apple", Apple, 5, 0.15f, 0.05f},   {"Burger", Burger, 15, 0.5f, 0}, {"Pizza", Pizza, 25, 0.9f, 0},
    {"Lemonade", Lemonade, 6, 0, 0.35f}, {"Milk", Milk, 10, 0.15f, 0.4f}, {"Water", Water, 10, 0, 0.7f},
};

}  // namespace

Refs<FoodItem> BuildFoodOnSale() {
    Refs<FoodItem> templates;
    for (const Dish& dish : kDishes) {
        Object& object = NewTakeable(dish.name, Constance::Tags::FOODTAG, dish.model(), {}, 0.4f);
        object.SetSwitchedOn(false);
        FoodItem& item = object.Add<FoodItem>();
        item.price = dish.price;
        item.foodValue = dish.food;
        item.thirstValue = dish.drink;
        templates.push_back(item);
    }
    return templates;
}

void SetOutFood(const Refs<FoodItem>& templates, const Spot& spot) {
    constexpr float kSpacing = 0.36f;
    // With the present table, food lands at x = -0.36, 0 and 0.36, and drinks at -0.54, -0.18 and
    // 0.18, in table order.
    float foodAt = -kSpacing, drinkAt = -1.5f * kSpacing;
    for (const FoodItem* item : templates) {
        // Milk both feeds and quenches, 0.15 against 0.4, and so counts as a drink. A tie would
        // count as food.
        const bool drink = item->thirstValue > item->foodValue;
        const Vec3 place = drink ? Vec3(drinkAt, 0, -0.18f) : Vec3(foodAt, 0, 0.16f);
        (drink ? drinkAt : foodAt) += kSpacing;
        // The template is switched off, so its clone has to be switched on here.
        item->Owner().Clone(nullptr, spot.Point(place), AroundAxis(kUp, spot.yaw)).SetSwitchedOn(true);
    }
}
