/*
 * Exercises the code that turns fashion configuration and a player's worn pieces into views, with
 * no window involved. Builders on FashionConfigExtend produce default views or a copy of a
 * player's view with one piece swapped, while FashionManager answers what a position shows and
 * keeps its own copy of the worn view. The fixture's player starts with 3002 as the first worn
 * entry. One test edits that live view halfway, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "features/fashion/tests/FashionTestSupport.h"
#include "world/entities/PlayerEntity.h"

namespace zt::fashiontest {
namespace {

using FCE = FashionConfigExtend;

TEST_F(FashionTest, DefaultViewsCarryTheModuleEntrysColours) {
    const auto dress = FCE::GetPbFashionView(3003, 1, 0);
    ASSERT_TRUE(dress.has_value());
    EXPECT_EQ(dress->id(), 3003);
    EXPECT_EQ(Ids(dress->colours().colour_id()), (std::vector<int>{3, 4}));
    // The second argument decides the colours: for piece 3003, 1 gives {3, 4} and 2 gives a group
    // that is present but empty, which a reader can tell from a missing one.
    const auto otherOccupation = FCE::GetPbFashionView(3003, 2, 0);
    ASSERT_TRUE(otherOccupation.has_value());
    EXPECT_TRUE(otherOccupation->has_colours()) << "an empty group";
    EXPECT_EQ(otherOccupation->colours().colour_id_size(), 0);
    EXPECT_FALSE(FCE::GetPbFashionView(4242, 1, 0).has_value());
    // A bare nullptr carries no pointee type, so the cast names the overload that takes a
    // configuration row.
    EXPECT_FALSE(FCE::GetPbFashionView(static_cast<const ConfInherentFashion*>(nullptr), 1, 0).has_value());
}

// The born set: dress 3001, hat 3004; the create set the weapon 3005, then the dress 3003.
class CreateSetTest : public FashionTest {
    testing::CompanionConfigBuilder Config() override { return FashionConfig(true, {{1, 3005}, {3, 3003}}); }
};

TEST_F(CreateSetTest, ANewCharactersDefaultsSetTheWeaponAsideWhenAsked) {
    std::optional<pb::PBFashionView> weapon;
    // The last argument selects the create set, and the third keeps the weapon in the list. Here
    // the set {3005, 3003} is split: 3005 goes to the out argument and 3003 is the one view
    // returned.
    auto views = FCE::GetDefaultFashions(1, 0, false, weapon, true);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].id(), 3003);
    ASSERT_TRUE(weapon.has_value());
    EXPECT_EQ(weapon->id(), 3005);

    // A recognisable value shows that the born set, which holds no weapon, does not reset the out
    // argument.
    weapon = View(99);
    views = FCE::GetDefaultFashions(1, 0, false, weapon, false);
    EXPECT_EQ(views.size(), 2u);
    EXPECT_EQ(weapon->id(), 99) << "no weapon entry leaves it alone";
    views = FCE::GetDefaultFashions(1, 0, true, weapon, true);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].id(), 3005);
}

TEST_F(FashionTest, APlayerWearingARewardIsACopyWithThatPosition) {
    const auto copy = FCE::GetPBRoleFashionView(user, 3003);
    ASSERT_TRUE(copy.has_value());
    ASSERT_EQ(copy->fashions_size(), 3);
    EXPECT_EQ(copy->fashions(0).id(), 3003);
    EXPECT_EQ(Ids(copy->fashions(0).colours().colour_id()), (std::vector<int>{3, 4}));
    EXPECT_EQ(copy->fashions(1).id(), 3004);
    EXPECT_EQ(user->get_pbEntity()->role_fashion().fashions(0).id(), 3002) << "the player's own view stays";

    const auto cloak = FCE::GetPBRoleFashionView(user, 3006);
    EXPECT_EQ(Look(*cloak), Look(user->get_pbEntity()->role_fashion())) << "a position the view lacks: an unchanged copy";
    EXPECT_FALSE(FCE::GetPBRoleFashionView(nullptr, 3003).has_value());
}

TEST_F(FashionTest, TheShownFashionOfAPositionFallsBackToWhatIsWornThenTheBornDefault) {
    EXPECT_EQ(FashionManager::GetCurFashionID(3003, 3), 3003);
    EXPECT_EQ(FashionManager::GetCurFashionID(0, 3), 3002);
    EXPECT_EQ(FashionManager::GetCurFashionID(0, 4), 0) << "nothing worn and no born default";
    user->get_pbEntity()->mutable_role_fashion()->mutable_fashions(0)->set_id(0);
    EXPECT_EQ(FashionManager::GetCurFashionID(0, 3), 3001) << "worn id 0: the born default";
}

TEST_F(FashionTest, TheRoleViewCopyFollowsTheWornViewAndIsAnnounced) {
    FashionManager* f = fashions();
    f->RoleViewCopy = pb::PBRoleFashionView();
    // Ids 100 to 103 stand against three worn pieces: the first three are overwritten and 103
    // survives. Colour 9 must be replaced, not merged with the new colours.
    for (int i = 0; i < 4; ++i) *f->RoleViewCopy->add_fashions() = View(100 + i, {9});
    f->RoleFashionView();
    ASSERT_EQ(f->RoleViewCopy->fashions_size(), 4) << "entries past the worn ones stay";
    EXPECT_EQ(f->RoleViewCopy->fashions(0).id(), 3002);
    EXPECT_EQ(Ids(f->RoleViewCopy->fashions(0).colours().colour_id()), (std::vector<int>{1, 2}));
    EXPECT_EQ(f->RoleViewCopy->fashions(2).colours().colour_id_size(), 0);
    EXPECT_EQ(f->RoleViewCopy->fashions(3).id(), 103);
    f->ChangeFashion();
    EXPECT_EQ(events.Ids(), std::vector<int>{6005});

    // A view without a colour group is copied with an empty one.
    pb::PBFashionView bare;
    bare.set_id(5);
    EXPECT_TRUE(FashionManager::PBFashionView(bare).has_colours());
    EXPECT_FALSE(FashionManager::PBRoleFashionView(nullptr).has_value());
}

}  // namespace
}  // namespace zt::fashiontest
