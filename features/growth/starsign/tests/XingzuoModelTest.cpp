/*
 * Feeds a generated sign table into the item configuration and checks the values XingzuoModel
 * reads back. The own sign comes from the player entity in EntityManager and the other sign is the
 * argument, so a test needs both Install and Player before a conflict can be anything but zero.
 * The generated cells encode their row and column, which lets a wrong index show up as a
 * recognisable wrong number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/starsign/XingzuoModel.h"
#include "protocol/records/entity.pb.h"
#include "testing/StarSignFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The star-sign table: names, date texts and attribute sprites, and the
// conflict values the head bars read, with both signs taken from the server.
namespace zt {
namespace {

class XingzuoModelTest : public testing::DataRootTest {
protected:
    // Row k (sign k + 1) toward sign j + 1 holds 100 * (k + 1) + j + 1,
    // negative for odd signs, so every cell names where it came from.
    static std::vector<testing::XingzuoRowSpec> Table(int rows = 12) {
        std::vector<testing::XingzuoRowSpec> table;
        for (int k = 0; k < rows; ++k) {
            std::string des;
            for (int j = 0; j < 12; ++j) {
                // With k = 1 and j = 2 this is (200 + 3) * -1 = -203, the cell of sign 2 toward
                // sign 3. Rows with an odd k, which are the even-numbered signs, are the negative
                // ones.
                const int value = (100 * (k + 1) + j + 1) * ((k % 2) ? -1 : 1);
                des += (j ? "," : "") + std::to_string(value);
            }
            table.push_back({"sign" + std::to_string(k + 1), "date" + std::to_string(k + 1),
                             "attr" + std::to_string(k + 1), des});
        }
        return table;
    }
    static void Install(const std::vector<testing::XingzuoRowSpec>& rows) {
        testing::ItemFixtureBuilder items;
        testing::AddXingzuoConflictConfig(items, rows);
        items.Install();
    }
    static void Player(int sign) {
        pb::PBEntity user;
        user.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position submessage present, with
        // default values.
        user.mutable_position();
        user.set_star_sign(sign);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
    }
};

TEST_F(XingzuoModelTest, ConflictIsTheTableCellAndZeroOutsideIt) {
    // The table is altered before Install, which hands the rows to the configuration.
    std::vector<testing::XingzuoRowSpec> rows = Table();
    rows[4].des = "1,2,3";         // sign 5: a short row
    rows[6].des = "7,x,-9,,12";    // sign 7: pieces that are no numbers
    Install(rows);
    struct Case {
        int own;
        int other;
        int value;
    };
    // Signs 0, 13 and negative ones test both ends on either side. In the row "7,x,-9,,12" a bad
    // piece keeps its place, so sign 3 still reads -9 and sign 5 reads 12.
    const std::vector<Case> cases = {
        {1, 1, 101},  {1, 12, 112}, {2, 3, -203}, {12, 12, -1212},
        {1, 0, 0},    {1, 13, 0},   {1, -1, 0},   {0, 1, 0}, {13, 1, 0}, {-5, 1, 0},
        {5, 3, 3},    {5, 4, 0},    {5, 12, 0},
        {7, 1, 7},    {7, 2, 0},    {7, 3, -9},   {7, 5, 12}, {7, 6, 0},
    };
    Player(1);
    for (const Case& c : cases) {
        // The sign is changed in place on the entity, so the loop also shows that getConflict
        // reads the current sign on each call.
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_pbEntity()->set_star_sign(c.own);
        EXPECT_EQ(XingzuoModel::getConflict(c.other), c.value) << c.own << " toward " << c.other;
    }
}

TEST_F(XingzuoModelTest, ATableOfFewerSignsAnswersOnlyWithinIt) {
    Install(Table(3));
    Player(2);
    // Own sign 2 toward 3 is the last column within a table of three signs.
    EXPECT_EQ(XingzuoModel::getConflict(3), -203);
    EXPECT_EQ(XingzuoModel::getConflict(4), 0) << "rows hold as many values as there are signs";
    EXPECT_EQ(XingzuoModel::listShuxing().size(), 3u);
    // Own sign 4 has no row here, so even the valid other sign 1 gives 0.
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_pbEntity()->set_star_sign(4);
    EXPECT_EQ(XingzuoModel::getConflict(1), 0);
}

TEST_F(XingzuoModelTest, NoPlayerNoConflictAndTheListHoldsTheFirstTwelveSigns) {
    // Thirteen rows are installed to show that the list stops at twelve, and no player is added,
    // so there is no own sign to look up.
    Install(Table(13));
    EXPECT_EQ(XingzuoModel::getConflict(1), 0);
    const auto& list = XingzuoModel::listShuxing();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0], (std::vector<std::string>{"sign1", "date1", "attr1"}));
    EXPECT_EQ(list[11], (std::vector<std::string>{"sign12", "date12", "attr12"}));
    // Both accessors must return the same object, not equal copies, so a change through one is
    // seen through the other.
    EXPECT_EQ(&XingzuoModel::get_listShuxing(), &list);
}

}  // namespace
}  // namespace zt
