/*
 * Takes delivery jobs from the offer to the payment. Jobs spawn batches of items from four
 * templates of different rarity, accepting one starts a cooldown that a finished video can skip,
 * and an item brought to a drop zone pays out. The player and the items are boxes that the tests
 * carry in and out of the areas.
 */
#include "platform/ui.h"
#include "workshop/delivery_props.h"
#include "workshop/item_work.h"
#include "workshop/work_event_trigger.h"
#include "workshop/work_system.h"
#include "workshop/workshop_test.h"

namespace {

class Jobs : public WorkshopTest {
protected:
    Jobs() {
        jobs.PanelStartWork = NewObject("panel");
        jobs.AcceptButton = New<Button>();
        jobs.AcceptWithAdsButton = New<Button>();
        jobs.WaitingTimeForAccept = New<Label>();
        giver.spawnObjects = NewObject("dock");
        // Each template's minPaid is set to its rarity, 0 to 3, so a spawned copy tells which
        // template it came from. The templates are switched off to stay out of the item count.
        for (int rarity = 0;
             auto* item : {&giver.itemBase, &giver.itemMidlle, &giver.itemFantasy, &giver.itemVeryFantasy}) {
            *item = NewObject("item");
            (*item)->SetSwitchedOn(false);
            (*item)->Add<ItemWork>().minPaid = rarity++;
        }
        player.tag = "Player";
    }

    std::size_t ItemCount() const { return world->FindAll<ItemWork>().size(); }

    WorkSystem& jobs = New<WorkSystem>();
    DeliveryProps& giver = NewArea(kHere).Add<DeliveryProps>();
    Object& player = NewBox(kAway);
};

TEST_F(Jobs, ItemsComeTwoToFourAtATimeByTheirRarity) {
    std::set<std::size_t> batchSizes;
    std::array<double, 4> counts{};
    for (int job = 0; job < 3000; ++job) {
        giver.StartWork();
        batchSizes.insert(ItemCount());
        for (ItemWork* item : world->FindAll<ItemWork>()) {
            ++counts.at(item->minPaid);
            item->Owner().Destroy();
        }
        // Lets the destroyed items go before the next batch is counted.
        RunFrames();
    }
    EXPECT_THAT(batchSizes, testing::ElementsAre(2, 3, 4));
    // 3000 jobs of three items on average make 9000, split here by expected share. The tolerance
    // is 3.5 times the square root, roughly the spread of such a count: 271 for the commonest and
    // 27 for the rarest.
    for (int rarity = 0; const double expected : {6000, 2340, 600, 60}) {
        EXPECT_NEAR(counts[rarity++], expected, 3.5 * std::sqrt(expected));
    }
}

TEST_F(Jobs, CooldownLastsFiveMinutesAndAVideoSkipsItWhileThePlayerIsThere) {
    Carry(player, kHere);
    jobs.Accept();
    const std::size_t firstBatch = ItemCount();
    RunSeconds(53.5f);
    // Of 300 s, 246.5 are left: 4 minutes and 6.5 seconds, shown as 7 without a leading zero.
    EXPECT_EQ(jobs.WaitingTimeForAccept->text, "4:7");
    EXPECT_FALSE(jobs.AcceptButton->interactable);

    jobs.AcceptWithAds();
    // The player leaves before the video ends, so finishing it must bring no items.
    Carry(player, kAway);
    Advertiser().FinishVideo();
    EXPECT_FALSE(jobs.PanelStartWork->IsActive());
    EXPECT_EQ(ItemCount(), firstBatch);

    Carry(player, kHere);
    EXPECT_TRUE(jobs.AcceptWithAdsButton->Owner().IsActive());
    jobs.AcceptWithAds();
    Advertiser().FinishVideo();
    EXPECT_GT(ItemCount(), firstBatch);
    // The video began a new cooldown. The first would have run out by now, as 53.5 + 299 is over
    // 300.
    RunSeconds(299);
    EXPECT_FALSE(jobs.AcceptButton->interactable);
    RunSeconds(2);
    EXPECT_TRUE(jobs.AcceptButton->interactable);
    EXPECT_FALSE(jobs.AcceptWithAdsButton->Owner().IsActive());
}

TEST_F(Jobs, DeliveredItemPaysOnceAndIsGoneHalfASecondLater) {
    constexpr Vec3 kZone = kHere + Vec3(0, 0, 30);
    NewArea(kZone).Add<WorkEventTrigger>();
    const Ref<ItemWork> item = NewBox(kAway).Add<ItemWork>();
    item->minPaid = 10;
    // The upper end is not paid itself, which leaves 10 as the one possible amount.
    item->maxPaid = 11;
    // In, out and in again: the second entry must not pay.
    for (const Vec3 position : {kZone, kAway, kZone}) Carry(item->Owner(), position);
    EXPECT_EQ(MoneyManager::Balance(), 10);
    EXPECT_THAT(Events(), testing::ElementsAre("Delivered Cargo"));
    RunSeconds(0.45f);
    EXPECT_FALSE(item);
}

}  // namespace
