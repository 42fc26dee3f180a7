/*
 * Checks how parts are put together on a base such as the block or the head, before that base goes
 * on the car. A part mounted on a base waits there until its bolts are turned, and a waiting part
 * can hold back those that come after it. Once the base goes on the car, its finished parts follow
 * into the car's own list. The last test works on the registry's two lists directly.
 */
#include "assembly/assembly_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using SubAssembly = AssemblyTest;

TEST_F(SubAssembly, HostsOnlyItsOwnPartsAndInOrder) {
    EXPECT_THAT(car->SubAssembly(kBlock).resolutionInstal, UnorderedElementsAre(kCrank, kHead, kTurbine));
    // The gearbox is not among the three kinds listed above, and the cover belongs on the head, so
    // a block without a head refuses it too.
    EXPECT_FALSE(Mount(kGearbox, kBlock));
    EXPECT_FALSE(Mount(kCover, kBlock));

    ASSERT_TRUE(Mount(kCover, kHead));
    DetailData& cover = OwnCopy(kCover, kHead);
    EXPECT_TRUE(DetectObject::Of(cover).waiting);
    EXPECT_FALSE(Mount(kPlugs, kHead));
    TurnBolts(cover, true);
    EXPECT_FALSE(DetectObject::Of(cover).waiting);
    // Turning the bolts back afterwards does not shut the plugs out again.
    TurnBolts(cover, false);
    EXPECT_TRUE(Mount(kPlugs, kHead));
}

TEST_F(SubAssembly, EngineWithItsNestedHeadGoesOnTheCarWholeAndKeepsItsPaint) {
    // Material 1 is set before the first mount, so the colorID check at the end shows that the
    // paint survives both moves, onto the block and onto the car.
    car->Loose(kCover)->SetMaterial(1, true);
    ASSERT_TRUE(Mount(kHead, kBlock));
    ASSERT_TRUE(Mount(kCover, kBlock));
    TurnBolts(OwnCopy(kCover, kBlock), true);
    ASSERT_TRUE(Mount(kPlugs, kBlock));
    // The block is refused while the axle is not yet on the car; the Build below puts the axle
    // first.
    EXPECT_FALSE(Install(kBlock));
    EXPECT_THAT(Kinds(car->SubAssembly(kBlock).instaledDetailID), ElementsAre(kBlock, kHead, kCover, kPlugs));

    Build({kAxle, kBlock});
    EXPECT_THAT(Kinds(car->system->installedDetailsID), ElementsAre(kAxle, kBlock, kHead, kCover, kPlugs));
    EXPECT_EQ(car->Mounted(kCover).colorID, 1);
    EXPECT_THAT(car->registry->preliminaryDetail, IsEmpty());
}

TEST_F(SubAssembly, PartsThatCannotComeAlongFallOffAsLooseCopies) {
    ASSERT_TRUE(Mount(kCover, kHead));
    TurnBolts(OwnCopy(kCover, kHead), true);
    ASSERT_TRUE(Mount(kPlugs, kHead));

    // The cover has to be bolted again on the block, so the plugs are refused.
    ASSERT_TRUE(Mount(kHead, kBlock));
    // A non-null Loose means that the kind fell off as a loose copy, null that it went along with
    // the head.
    EXPECT_NE(car->Loose(kPlugs), nullptr);
    EXPECT_EQ(car->Loose(kCover), nullptr);

    // The cover is still unbolted on the block, so it does not go on the car and turns up loose.
    Build({kAxle, kBlock});
    EXPECT_NE(car->Loose(kCover), nullptr);
    Build({kCover, kPlugs});
}

TEST_F(SubAssembly, WaitingPartCanBeTakenOffAndMountedAgain) {
    ASSERT_TRUE(Mount(kCrank, kBlock));
    DetailData& crank = OwnCopy(kCrank, kBlock);
    TurnBolts(crank, true, 2);
    Object* loose = car->SubAssembly(kBlock).TakeOffWaiting(crank);
    ASSERT_NE(loose, nullptr);
    ASSERT_EQ(loose->Get<DetailData>(), car->Loose(kCrank)) << "the part taken off is not among the loose ones";
    EXPECT_FALSE(crank.Owner().IsActive());
    EXPECT_EQ(ShownMarkers(), 0);

    // The copy under the block is hidden and then used again, which is why the reference crank
    // still serves after the second mount.
    ASSERT_TRUE(Mount(kCrank, kBlock));
    TurnBolts(crank, true, 2);
    EXPECT_FALSE(car->SubAssembly(kBlock).CheckInstal(crank));
    TurnBolts(crank, true);
    EXPECT_TRUE(car->SubAssembly(kBlock).CheckInstal(crank));
    EXPECT_EQ(car->SubAssembly(kBlock).TakeOffWaiting(crank), nullptr);
}

// The kind stays permitted while its part waits, so that the last bolt can finish it; a second copy is refused all the
// same, and a part mounted in that place would be lost under the first.
TEST_F(SubAssembly, KindWaitingForItsBoltsRefusesASecondCopy) {
    PreliminaryCollection& block = car->SubAssembly(kBlock);
    // Cloned before Mount, while a crank still lies loose to copy from.
    DetailData& spare = *car->Loose(kCrank)->Owner().Clone(&car->registry->Owner()).Get<DetailData>();
    ASSERT_TRUE(Mount(kCrank, kBlock));
    ASSERT_THAT(Kinds(block.waitingScrewing), ElementsAre(kCrank));
    EXPECT_FALSE(block.InstalDetail(spare));
    EXPECT_THAT(Kinds(block.waitingScrewing), ElementsAre(kCrank));
    TurnBolts(OwnCopy(kCrank, kBlock), true);
    EXPECT_THAT(Kinds(block.instaledDetailID), ElementsAre(kBlock, kCrank));
    EXPECT_THAT(block.waitingScrewing, IsEmpty());
}

TEST_F(SubAssembly, BaseTakenOffTheCarCanBeBuiltOnAgain) {
    Build({kAxle, kBlock});
    ASSERT_NE(Remove(kBlock), nullptr);
    EXPECT_FALSE(car->SubAssembly(kBlock).instalInCar);
    ASSERT_TRUE(Mount(kHead, kBlock));
    Build({kBlock});
    EXPECT_THAT(Kinds(car->system->installedDetailsID), ElementsAre(kAxle, kBlock, kHead));
    EXPECT_THAT(car->Mounted(kBlock).Owner().GetAllBelow<DetailData>(), ElementsAre(&car->Mounted(kBlock)));
}

TEST_F(SubAssembly, ForgettingByVariantTakesABaseOffBothListsAndAPlainPartOffOne) {
    AssemblyCarOrder& registry = *car->registry;
    DetailData& head = *Ref(car->Loose(kHead));
    const auto sizes = [&] { return std::pair(registry.interactDetail.size(), registry.preliminaryDetail.size()); };
    const auto [loose, bases] = sizes();

    registry.DeleteInInteractDetails(kHood, 1);  // Only the stock hood lies there.
    EXPECT_EQ(sizes(), std::pair(loose, bases));
    // The head is in both lists, the hub only among the loose parts: the sizes go to (loose - 1,
    // bases - 1) and then to (loose - 2, bases - 1).
    registry.DeleteInInteractDetails(kHead, 0);
    EXPECT_EQ(sizes(), std::pair(loose - 1, bases - 1));
    EXPECT_FALSE(Contains(registry.interactDetail, &head));
    registry.DeleteInInteractDetails(kHub, 0);
    EXPECT_EQ(sizes(), std::pair(loose - 2, bases - 1));

    // Listed as a base but no longer loose: neither list changes.
    registry.ReturnPreliminaryDetail(head);
    registry.DeleteInInteractDetails(kHead, 0);
    EXPECT_EQ(sizes(), std::pair(loose - 2, bases));
}
