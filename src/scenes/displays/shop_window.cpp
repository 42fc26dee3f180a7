/*
 * Builds the shop window with its two shelves, food and tuning, and hands the parts to ShopWork,
 * which runs the shop. Food cards are made here, one for each item in foodItems, while for tuning
 * just a switched-off template and the place for its slots are handed over. Both kinds start as a
 * NewCard and then get their own buying component, a Button that calls its Buy, and a price tag
 * that follows the balance. The window is shown and hidden through a WidgetGroup, not by switching
 * its root on and off as other windows are.
 */
#include "assembly/data_version_detail.h"
#include "assembly/detect_object.h"
#include "interface/live_widget.h"
#include "player/food_item.h"
#include "player/player_role_play.h"
#include "scenes/displays/pieces.h"
#include "scenes/modelling/picture.h"
#include "services/money_manager.h"
#include "workshop/shop_buy_button.h"
#include "workshop/shop_work.h"
#include "workshop/tuning_buy_slot.h"

using namespace Theme;

namespace {

// In a window 1090 wide the cards have 1090 - 2 * 28 = 1034 units. Three food cards take 3 * 334 +
// 2 * 12 = 1026 of them, five tuning cards 5 * 196 + 4 * 12 = 1028, so a wider card or gap costs a
// column.
constexpr Vec2 kTuningCard{196, 204}, kFoodCard{334, 218}, kCardGap{12, 12};
constexpr float kTabHeight = 64;
constexpr Int2 kFoodPictureSize{320, 180};

struct Shelf {
    Object& list;
    Object& content;
};

Shelf NewShelf(Object& body, const std::string& name, Vec2 cardSize) {
    // The negative insets let the list reach 16 units past the body's right edge and 14 past its
    // bottom, into the window's margin.
    Object& list = NewWidget(name, body, Filling(0, kTabHeight + 14, -16, -14));
    Object& content = NewWidget("Content", list, Across(0, 0));
    // Takes 16 units off the width and shifts the rest left by half of that, so the cards stay
    // flush on the left and the rail, 6 wide, has free room on the right.
    content.Get<Widget>()->place.size.x = -16;
    content.Get<Widget>()->place.position.x = -8;
    content.Add<GridArranger>(cardSize, kCardGap);
    Object& rail = NewWidget("Rail", list, {Anchor::kBottomRight, Anchor::kTopRight, Anchor::kRight, {0, 0}, {6, 0}});

    ScrollList& scrolling = list.Add<ScrollList>();
    scrolling.content = content.Get<Widget>();
    scrolling.thumb = Patch(rail, Filling(), kMutedText).Owner().Get<Widget>();
    return {list, content};
}

struct Card {
    Object& object;
    Image& picture;
    Label& name;
    Label& price;
};

Card NewCard(Object& parent, const std::string& name) {
    Object& card = Panel(parent, Filling(), kCard);
    card.name = name;
    // The 90 units kept free below the picture hold the price tag, from 7 to 41 above the card's
    // bottom, and the name, from 47 to 84.
    Object& stage = Patch(card, Filling(6, 6, 6, 90), Colour::Hex(0xc9d0da), kCorner - 5).Owner();
    const auto strip = [](float above, float height) {
        return Anchoring{Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, above}, {-14, height}};
    };
    Object& tag = Patch(card, strip(7, 34), kAccent, 9).Owner();
    return {card, Picture(stage, Filling(4), Icon::Box, Colour{}),
            Readout(card, strip(47, 37), "", {.size = 20, .colour = kText, .bold = true, .wrap = true}),
            Readout(tag, Filling(2), "", {kBodySize, kDarkText, true})};
}

/// The shop refuses silently, so a price that is out of reach turns grey.
void GreyWhileTooDear(const Card& card, const Ref<ShopWork>& shop, std::function<int()> price) {
    // Relies on NewCard putting the price label directly into the tag, whose Image is the face to
    // recolour. A widget between the two would break this.
    Object& tag = *card.price.Owner().Parent();
    tag.Add<LiveWidget>([shop, price = std::move(price), face = Ref(tag.Get<Image>()), label = Ref(card.price)] {
        // While the shop is not in use the colours stay as they were last set.
        if (!shop->IsUse) return;
        // Compares with what would really be charged, not with the bare price. At the doubled
        // price that the shop's note names for ordering, a thing for 60 needs a balance of 120.
        const bool affordable = MoneyManager::Balance() >= ShopWork::Charge(price(), shop->onlineShop);
        face->colour = affordable ? kAccent : kWindow;
        label->style.colour = affordable ? kDarkText : kMutedText;
    });
}

/// A small dark plate over the card's picture.
Object& AddBadge(Object& card, int row, float width) {
    // Rows are 27 apart and plates 24 high, which leaves 3 between them: row 0 starts 11 below the
    // card's top, row 1 starts 38 below.
    return Patch(card, Pinned(Anchor::kTopLeft, {11, -11 - row * 27}, {width, 24}), kWindow.WithOpacity(0.85f), 7)
        .Owner();
}

void AddEffects(Object& card, const FoodItem& food) {
    int row = 0;
    const auto add = [&](float value, Icon icon, Colour colour) {
        // Leaves before the row is counted, so a food that only quenches thirst has its drop in
        // the top row. A value of 0.25 reads "+25".
        if (value <= 0) return;
        Object& badge = AddBadge(card, row++, 60);
        Picture(badge, Pinned(Anchor::kLeft, {4, 0}, {17, 17}), icon, colour);
        Readout(badge, Filling(22, 0, 4, 0), fmt::format("+{:.0f}", value * 100), {16, kText, true});
    };
    add(food.foodValue, Icon::Heart, kDanger);
    add(food.thirstValue, Icon::Drop, kWater);
}

void StockFood(ShopWork& shop, Object& shelf) {
    for (const FoodItem* food : shop.foodItems) {
        const std::string& name = food->Owner().Get<DetectObject>()->NameObject;
        const Card card = NewCard(shelf, "Buy " + name);
        card.picture.sprite = Finish(PictureOf(*food->Owner().Get<MeshView>()->mesh, kFoodPictureSize));
        // NewCard makes the name as a Readout, which does not follow the language by itself.
        // Tuning cards have theirs rewritten by KeepReading instead.
        card.name.Owner().Add<LabelTerm>(name);
        AddEffects(card.object, *food);
        // The price is copied while the shelf is built; a later change to the item would not reach
        // the colours.
        GreyWhileTooDear(card, shop, [price = food->price] { return price; });

        const Ref<ShopBuyButton> buy = card.object.Add<ShopBuyButton>();
        // Has to come before the push_back below: the size is then the index that this button is
        // about to get in buttonsFoodShop.
        buy->IndexDetailShop(static_cast<int>(shop.buttonsFoodShop.size()));
        buy->price = card.price;
        card.object.Add<Button>([buy] { buy->Buy(); });
        shop.buttonsFoodShop.push_back(buy);
    }
}

Object& NewSlotTemplate(Object& parent, const Ref<ShopWork>& shop) {
    Object& holder = NewWidget("Templates", parent);
    holder.SetSwitchedOn(false);
    const Card card = NewCard(holder, "Tuning slot");
    const Ref<TuningBuySlot> slot = card.object.Add<TuningBuySlot>();
    slot->icon = card.picture;
    slot->priceText = card.price;
    Object& badge = AddBadge(card.object, 0, 40);
    slot->InfoText = Readout(badge, Filling(), "", {16, kText, true});
    ShowWhile(badge, [slot] { return !slot->InfoText->text.empty(); });
    // Looks the part up anew at each reading, since the slot's index and version tell which one it
    // stands for. Without a match the name is blank.
    KeepReading(card.name, [slot, shop] {
        const Object* variant = shop->dataVersion->Find(slot->indexDetail, slot->versionDetail);
        return variant ? Translate(variant->Get<DetailData>()->detailName) : "";
    });
    GreyWhileTooDear(card, shop, [slot] { return slot->price; });
    card.object.Add<Button>([slot] { slot->Buy(); });
    return card.object;
}

Button& AddTab(Object& tabs, int index, const std::string& term, Icon icon, Handler onClick) {
    constexpr float kWidth = 210;
    const Anchoring place = Pinned(Anchor::kLeft, {index * (kWidth + 10), 0}, {kWidth, kTabHeight});
    Button& tab = TextButton(tabs, place, term, std::move(onClick), Tone::Plain, icon);
    // A second face of the same size, in the accent colour, that covers the plain one while the
    // tab is selected.
    tab.selectedMark = ButtonFace(tab.Owner(), Filling(), term, Tone::Primary, icon);
    return tab;
}

}  // namespace

void BuildShopWindow(DisplayWork& work) {
    const Ref<ShopWork> shop = work.shop;
    const Window window = work.AddWindow(work.windows, "Shop", {1090, 640});
    window.root.name = "Shop window";
    // NewWindow leaves the root switched off. Here it stays on and the group below hides it, so
    // the close button must go through CloseShop; the default handler would switch the root off
    // without telling ShopWork.
    window.root.SetSwitchedOn(true);
    window.close.onClick = [shop] { shop->CloseShop(); };
    shop->shopMenu = window.root.Add<WidgetGroup>();
    shop->shopMenu->SetShown(false);

    // Lies above the body, in the title bar. Its right edge, 60 + 28 = 88 units from the frame's,
    // meets the left edge of the close button, which is 84 wide and 4 from the frame.
    Object& purse = Panel(window.body, Pinned(Anchor::kTopRight, {-60, 68}, {170, 52}), kCard, kRound);
    Picture(purse, Pinned(Anchor::kLeft, {12, 0}, {30, 30}), Icon::Coin, kGood);
    work.player.survival->moneyInShop = Readout(purse, Filling(48, 0, 16, 0), "0", {26, kText, true});

    Object& tabs = NewWidget("Tabs", window.body, Across(0, kTabHeight));
    shop->foodStateButton = AddTab(tabs, 0, "Food", Icon::Food, [shop] { shop->SwitchState(false); });
    AddTab(tabs, 1, "Tuning", Icon::Tyre, [shop] { shop->SwitchState(true); });
    // Starts at 450, clear of the second tab, which ends at 220 + 210 = 430. When ordering online
    // the note on the price takes precedence on both tabs.
    KeepReading(Readout(tabs, Filling(450, 0, 4, 0), "", {kSmallSize, kMutedText, false, Align::Right, true}), [shop] {
        const std::string_view note = shop->state ? "Bought parts are delivered to the garage." : "";
        return shop->onlineShop ? Translate("Ordering costs twice the shop's price.") : Translate(note);
    });

    const Shelf food = NewShelf(window.body, "Food shelf", kFoodCard);
    shop->foodShop = food.list;
    StockFood(*shop, food.content);

    const Shelf tuning = NewShelf(window.body, "Tuning shelf", kTuningCard);
    shop->tuningShop = tuning.list;
    shop->tuningSlotsContent = tuning.content;
    // Kept under the root and not in the shelf's content, where the GridArranger would have it
    // among the cards.
    shop->tuningSlotsPrefab = NewSlotTemplate(window.root, shop);
}
