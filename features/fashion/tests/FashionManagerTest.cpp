/*
 * Checks how the fashion manager is built by its first answer and how later answers and button
 * presses change it. A test delivers server messages over the loopback connection, calls the
 * window handlers directly, then compares the manager's tables, the recorded events and the
 * requests that reached the server. Two records of the worn look are kept apart: the manager's own
 * worn table, which dress and undress answers change, and the view on the player entity, which the
 * broadcast replaces. Apart from the broken catalogue case, the tests begin with Init, because the
 * catalogue and the worn table do not exist before that answer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "features/fashion/tests/FashionTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/LogRecorder.h"

namespace zt::fashiontest {
namespace {

// The expected lists combine three inputs: the configured catalogue, the owned records of
// StandardInit and the look on the player's entity. 3003 is the one catalogue piece without an
// owned record, so it is the locked one throughout.
TEST_F(FashionTest, InitialisationBuildsTheCatalogueTheWornTableAndTheWardrobe) {
    Init();
    FashionManager* f = fashions();
    EXPECT_EQ(f->get_WardrobeLevel(), 1);
    EXPECT_EQ(f->get_CurFashionPower(), 40);
    EXPECT_EQ(f->get_NextFashionPower(), 90);
    ASSERT_NE(f->GetFashionInfoListByFashionPos(3), nullptr);
    EXPECT_EQ(Ids(*f->GetFashionInfoListByFashionPos(3)), (std::vector<int>{3001, 3002, 3003}));
    // A position without a catalogue group answers null, not an empty list, so a caller has to
    // test the pointer before using it.
    EXPECT_EQ(f->GetFashionInfoListByFashionPos(5), nullptr);

    const FashionInfo* locked = f->GetFashionInfoByFashionId(3003);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->IsUnlock());
    // The answer holds no record for 3003, so the piece makes its own, with one solution marked as
    // in use. Colours 3 and 4 are the configured defaults for occupation 1 and gender 0, and they
    // fill both the saved and the unsaved set.
    ASSERT_EQ(locked->MPbFashion.fashion_sln_size(), 1) << "the placeholder's one solution";
    EXPECT_EQ(locked->MPbFashion.fashion_sln(0).state(), pb::EFASHION_SLN_USING);
    EXPECT_EQ(Ids(locked->MPbFashion.fashion_sln(0).saved_color().colour_id()), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(locked->MPbFashion.fashion_sln(0).unsaved_color().colour_id()), (std::vector<int>{3, 4}));
    EXPECT_TRUE(f->GetFashionInfoByFashionId(3002)->IsUnlock());

    // These are pointer comparisons: the worn table refers to the catalogue's own objects and
    // holds no copies, so a change to a piece shows through both.
    EXPECT_EQ(f->GetEquipedFashionInfoByFashionPos(3), f->GetFashionInfoByFashionId(3002));
    EXPECT_EQ(f->GetEquipedFashionInfoByFashionPos(2), f->GetFashionInfoByFashionId(3004));
    EXPECT_EQ(f->GetEquipedFashionInfoByFashionPos(1), f->GetFashionInfoByFashionId(3005));
    EXPECT_EQ(f->GetEquipedFashionInfoByFashionPos(4), nullptr);
    EXPECT_TRUE(f->GetFashionInfoByFashionId(3002)->get_Equiped());

    // Worn first, then unlocked before locked, catalogue order among equals;
    // never a born default.
    EXPECT_EQ(Ids(f->GetSortFashionList(true)), (std::vector<int>{3002, 3005, 3006, 3003}));
    // The reference is kept on purpose. The next query refills the same list, so `sorted` goes
    // from empty to five ids without being assigned again; a caller that needs a result for longer
    // has to copy it.
    const auto& sorted = f->GetSortFashionList(false);
    EXPECT_TRUE(sorted.empty()) << "the hat, the only piece without colour, is a born default";
    EXPECT_EQ(&f->GetUnlockFashionList(), &sorted) << "one reused list";
    EXPECT_EQ(Ids(sorted), (std::vector<int>{3001, 3002, 3004, 3005, 3006}));
    EXPECT_EQ(Ids(f->GetExceptDefaultFashionInfoListByFashionPos(3)), (std::vector<int>{3001, 3002, 3003}));
    EXPECT_EQ(Ids(f->GetUnLockFashionListByFashionPos(3)), (std::vector<int>{3001, 3002}));
    // The argument is an index into the configured position list 3, 2, 1, 4, not a position. Index
    // 1 gives 2, while 4 and -1 lie outside the list and give 0.
    EXPECT_EQ(FashionManager::GetFashionPos(1), 2);
    EXPECT_EQ(FashionManager::GetFashionPos(4), 0);
    EXPECT_EQ(FashionManager::GetFashionPos(-1), 0);
}

// Clear leaves the catalogue and the level readable; it is the next initialisation that swaps them
// for new objects.
TEST_F(FashionTest, ClearKeepsTheDataAndANewRolesInitialisationReplacesIt) {
    Init();
    // Kept to compare object identity later. It is read once more after the rebuild, so the test
    // relies on earlier pieces staying allocated.
    const FashionInfo* old = fashions()->GetFashionInfoByFashionId(3002);
    fashions()->Clear();
    EXPECT_EQ(fashions()->GetFashionInfoByFashionId(3002), old);
    EXPECT_EQ(fashions()->get_WardrobeLevel(), 1);

    pb::PBMsgS2CFashionInit other;
    // Level 4 and 3003 as the single owned piece reverse the standard state, so anything left over
    // from the first answer would show in the checks.
    other.set_wardrobe_level(4);
    *other.add_fashions() = Owned(3003);
    Deliver(pb::ID_S2C_FASHION_INIT, other);
    EXPECT_EQ(fashions()->get_WardrobeLevel(), 4);
    EXPECT_FALSE(fashions()->GetFashionInfoByFashionId(3002)->IsUnlock());
    EXPECT_TRUE(fashions()->GetFashionInfoByFashionId(3003)->IsUnlock());
    EXPECT_NE(fashions()->GetFashionInfoByFashionId(3002), old);
    EXPECT_FALSE(old->get_Equiped()) << "a piece of an earlier build is never worn";
}

// Id 4242 has no fashion row and stands between two valid dresses, which shows exactly where
// building stops. FashionConfig(false) leaves out the standard catalogue to make room for this
// one.
class BrokenCatalogueTest : public FashionTest {
    testing::CompanionConfigBuilder Config() override {
        return FashionConfig(false).FashionCatalogue({{3, {3001, 4242, 3002}}, {2, {3004}}});
    }
};

TEST_F(BrokenCatalogueTest, ACatalogueIdWithoutAFashionRowEndsTheInitialisation) {
    // The recorder must exist before the answer arrives, or the message naming the bad id would be
    // missed. Deliver is called directly because Init asserts that 3006 was built, which cannot
    // hold with this catalogue.
    testing::LogRecorder log;
    Deliver(pb::ID_S2C_FASHION_INIT, StandardInit());
    // 3001 is built, 4242 fails and 3002 is not tried, although it has a row and is owned.
    EXPECT_EQ(Ids(*fashions()->GetFashionInfoListByFashionPos(3)), (std::vector<int>{3001}));
    EXPECT_EQ(fashions()->GetFashionInfoByFashionId(3004), nullptr) << "later groups are not reached";
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), nullptr) << "nor the worn table";
    // The level is taken from the answer even so; a failed catalogue does not leave the manager
    // untouched.
    EXPECT_EQ(fashions()->get_WardrobeLevel(), 1);
    bool logged = false;
    for (const auto& line : log.lines) logged |= line.text.find("4242") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FashionTest, OpeningTheWindowSelectsThePositionAndCopiesTheWornLook) {
    Init();
    fashions()->ShowFashionPanel(3);
    EXPECT_EQ(fashions()->get_FashionPos(), 3);
    // Nothing was cleared after Init, so this exact match also shows that the initialisation
    // raised none of the recorded events.
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{6006, 0}}));
    ASSERT_TRUE(fashions()->CurFashionView.has_value());
    const auto& copy = fashions()->CurFashionView->fashions();
    // Three entries in the order SetUp put them on the entity: dress, hat, weapon. The view is a
    // separate object so that a preview can be edited without changing what the entity wears.
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(copy[0].id(), 3002);
    EXPECT_EQ(Ids(copy[0].colours().colour_id()), (std::vector<int>{1, 2}));
    EXPECT_EQ(copy[2].id(), 3005);
    EXPECT_NE(&copy[0], &user->get_pbEntity()->role_fashion().fashions(0)) << "a copy"; 
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    // The window becomes visible some frames after the call, so the state is read only once the
    // pump has seen it.
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return ui->IsPanelVisible(FashionManager::FashionPanelName); }));
    EXPECT_EQ(fashions()->get_FashionPanelState(), 1);

    events.Clear();
    fashions()->OnSelectFashionPos(3);
    EXPECT_TRUE(events.log.empty()) << "the selected position again raises nothing";
}

TEST_F(FashionTest, PickingAFashionAnnouncesThePreviewOnlyWhenTheLookChanged) {
    Init();
    fashions()->ShowFashionPanel(3);
    // Waits until the window is visible; the log is then cleared so that the events of opening it
    // do not count below.
    ShowPanel(FashionManager::FashionPanelName, true);
    events.Clear();
    fashions()->OnSelectOneFashion(3003, true);
    EXPECT_EQ(events.Ids(), (std::vector<int>{6006, 6008}));
    EXPECT_EQ(events.lastPreview.fashions(0).id(), 3003);
    // 3003 is locked, so the previewed colours are those of its placeholder solution.
    EXPECT_EQ(Ids(events.lastPreview.fashions(0).colours().colour_id()), (std::vector<int>{3, 4}));
    EXPECT_EQ(fashions()->get_FashionId(), 3003);
    EXPECT_EQ(fashions()->SlnId, 0);

    events.Clear();
    fashions()->OnSelectOneFashion(3003, true);
    EXPECT_EQ(events.Ids(), (std::vector<int>{6006})) << "the same look again";

    events.Clear();
    // Solution 0 is the one already selected, yet 6008 is raised again: choosing a solution is
    // announced even where the look stays the same. The expected log covers both calls.
    fashions()->OnSelectColorSln(0);
    fashions()->OnSelectOneFashion(3003, true);
    EXPECT_EQ(events.Ids(), (std::vector<int>{6016, 6008, 6006})) << "a solution chosen in between";
}

// The requests match the wear states tested below: state 0 undresses, state 1 switches the
// solution, and states 2 and 3 dress the piece. No answer is delivered in between, so 3002 stays
// the worn dress for every press.
TEST_F(FashionTest, TheWearButtonUndressesSwitchesTheSolutionOrDresses) {
    Init();
    fashions()->ShowFashionPanel(3);
    ShowPanel(FashionManager::FashionPanelName, true);

    fashions()->OnSelectOneFashion(3002, true);
    fashions()->OnSwitchFashion();
    auto undress = Sent<pb::PBMsgC2SUnDressFashionRequest>(pb::ID_C2S_UNDRESS_FASHION_REQUEST, 1);
    ASSERT_EQ(undress.size(), 1u);
    EXPECT_EQ(undress[0].fashion_pos(), pb::EFASHION_POS_DRESS) << "the position, not the fashion";

    // Solution 1 of 3002 is unlocked but not in use, so the same button now asks for a change of
    // solution.
    fashions()->OnSelectColorSln(1);
    fashions()->OnSwitchFashion();
    auto switched = Sent<pb::PBMsgC2SChangeColorSlnRequest>(pb::ID_C2S_COLOR_USE_SLN_REQUEST, 1);
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0].fashion_id(), 3002);
    EXPECT_EQ(switched[0].sln_id(), pb::EFASHION_SLN_ID_1);

    fashions()->OnSelectOneFashion(3003, true);
    fashions()->OnSwitchFashion();
    fashions()->OnSelectFashionPos(4);
    fashions()->OnSelectOneFashion(3006, true);
    fashions()->OnSwitchFashion();
    auto dress = Sent<pb::PBMsgC2SDressFashionRequest>(pb::ID_C2S_DRESS_FASHION_REQUEST, 2);
    ASSERT_EQ(dress.size(), 2u);
    EXPECT_EQ(dress[0].fashion_id(), 3003) << "another piece worn there";
    EXPECT_EQ(dress[1].fashion_id(), 3006) << "nothing worn there";
    // Counted again at the end to show that the later presses added no second undress request.
    EXPECT_EQ(Sent<pb::PBMsgC2SUnDressFashionRequest>(pb::ID_C2S_UNDRESS_FASHION_REQUEST, 1).size(), 1u);
}

TEST_F(FashionTest, TheWearStateFollowsTheWornViewAndTheSelectedSolution) {
    Init();
    const struct {
        int id, slnId, state;
    } cases[] = {
        {3002, 0, 0},  // worn, selected solution in use
        {3002, 1, 1},  // worn, selected solution only unlocked
        {3002, 7, 0},  // worn, selection beyond its solutions
        {3003, 0, 2},  // another dress worn
        {3006, 0, 3},  // no cloak worn
    };
    for (const auto& c : cases) {
        // Set directly instead of through OnSelectColorSln, so that an index such as 7, beyond the
        // two solutions of 3002, can be tried.
        fashions()->SlnId = c.slnId;
        EXPECT_EQ(fashions()->GetCurFashionState(fashions()->GetFashionInfoByFashionId(c.id)), c.state)
            << c.id << "/" << c.slnId;
    }
    EXPECT_EQ(fashions()->GetCurFashionState(nullptr), 3);
    // With SlnId 0, 3002 had state 0; clearing just the entity's view makes it 3. The state is
    // therefore read from the view and not from the worn table, which was not touched.
    user->get_pbEntity()->clear_role_fashion();
    EXPECT_EQ(fashions()->GetCurFashionState(fashions()->GetFashionInfoByFashionId(3002)), 3);
}

TEST_F(FashionTest, DressAnswersUpdateTheWornTableAndFailuresOnlyShowTheirText) {
    Init();
    pb::PBMsgS2CDressFashionResponse refused;
    refused.set_fashion_id(3003);
    // This code selects the prompt "refused". The later answer leaves the field unset, which reads
    // as 0 and counts as success.
    refused.set_ret_code(-999);
    Deliver(pb::ID_S2C_DRESS_FASHION_RESPONSE, refused);
    EXPECT_EQ(events.texts, std::vector<std::string>{"refused"});
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), fashions()->GetFashionInfoByFashionId(3002));
    EXPECT_EQ(events.Ids(), std::vector<int>{107}) << "no fashion event";

    events.Clear();
    pb::PBMsgS2CDressFashionResponse dressed;
    dressed.set_fashion_id(3003);
    Deliver(pb::ID_S2C_DRESS_FASHION_RESPONSE, dressed);
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), fashions()->GetFashionInfoByFashionId(3003));
    // The worn change is announced before the prompt: 6007 first, then 107 with the text.
    EXPECT_EQ(events.Ids(), (std::vector<int>{6007, 107}));
    EXPECT_EQ(events.texts, std::vector<std::string>{"dressed 3003"});
}

TEST_F(FashionTest, APositionUndressedWithoutBornDefaultTakesTheNextDressedPiece) {
    Init();
    pb::PBMsgS2CDressFashionResponse cloak;
    cloak.set_fashion_id(3006);
    Deliver(pb::ID_S2C_DRESS_FASHION_RESPONSE, cloak);
    ASSERT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(4), fashions()->GetFashionInfoByFashionId(3006));

    pb::PBMsgS2CUnDressFashionResponse off;
    off.set_fashion_pos(pb::EFASHION_POS_CLOAK);
    Deliver(pb::ID_S2C_UNDRESS_FASHION_RESPONSE, off);
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(4), nullptr);
    // Dressing the cloak a second time shows that an emptied position can still be filled, not
    // just read as null.
    Deliver(pb::ID_S2C_DRESS_FASHION_RESPONSE, cloak);
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(4), fashions()->GetFashionInfoByFashionId(3006));

    // A position with a born default takes it back.
    off.set_fashion_pos(pb::EFASHION_POS_DRESS);
    events.Clear();
    Deliver(pb::ID_S2C_UNDRESS_FASHION_RESPONSE, off);
    // 3002 was worn here; after the undress answer the born dress 3001 takes its place, and no
    // prompt is raised.
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), fashions()->GetFashionInfoByFashionId(3001));
    EXPECT_EQ(events.Ids(), std::vector<int>{6007});
}

TEST_F(FashionTest, ADressAnswerForAPieceOutsideTheCatalogueOnlyMarksTheViewDirty) {
    Init();
    // Reset by hand, so that the true expected below can come only from the dress answer.
    fashions()->ViewDirty = false;
    pb::PBMsgS2CDressFashionResponse dressed;
    dressed.set_fashion_id(4242);
    Deliver(pb::ID_S2C_DRESS_FASHION_RESPONSE, dressed);
    EXPECT_TRUE(fashions()->ViewDirty);
    EXPECT_EQ(events.Ids(), std::vector<int>{107}) << "only the success text";
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), fashions()->GetFashionInfoByFashionId(3002));
}

TEST_F(FashionTest, ClosingTheWindowHidesIt) {
    Init();
    fashions()->ShowFashionPanel(3);
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return ui->IsPanelVisible(FashionManager::FashionPanelName); }));
    FashionManager::OnCloseFashionUI();
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return !ui->IsPanelVisible(FashionManager::FashionPanelName); }));
    // The state reads 1 while the window is visible and 3 once it is hidden.
    EXPECT_EQ(fashions()->get_FashionPanelState(), 3);
    EXPECT_EQ(fashions()->get_FashionPos(), 3) << "closing keeps the selection";
}

TEST_F(FashionTest, UnlockAndWardrobeAnswersUpdateThePieceAndTheLevel) {
    Init();
    pb::PBMsgS2CUnlockFashionResponse unlocked;
    unlocked.set_fashion_id(3003);
    *unlocked.mutable_pb_fashion() = Owned(3003, {Sln(pb::EFASHION_SLN_USING, {8})});
    Deliver(pb::ID_S2C_UNLOCK_FASHION_RESPONSE, unlocked);
    const FashionInfo* piece = fashions()->GetFashionInfoByFashionId(3003);
    EXPECT_TRUE(piece->IsUnlock());
    // Colour 8 from the answer replaces the placeholder colours 3 and 4, so the server's record
    // wins over the configured defaults.
    EXPECT_EQ(Ids(piece->GetUsingFashionColorSln()->saved_color().colour_id()), std::vector<int>{8});
    // The 1 is the true passed with 6006. 107 carries a text instead of a bool, which the recorder
    // logs as -1.
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{6006, 1}, {107, -1}}));
    EXPECT_EQ(events.texts, std::vector<std::string>{"unlocked 3003"});
    EXPECT_TRUE(fashions()->ViewDirty) << "the next refresh announces the view";

    events.Clear();
    pb::PBMsgS2CUpgradeWardrobeResponse up;
    up.set_wardrobe_level(2);
    up.set_cur_power(90);
    up.set_next_power(150);
    Deliver(pb::ID_S2C_UPGRADE_WARDROBE_RESPONSE, up);
    EXPECT_EQ(events.Ids(), (std::vector<int>{6010, 6009}));
    EXPECT_EQ(fashions()->get_WardrobeLevel(), 2);
    EXPECT_EQ(fashions()->get_CurFashionPower(), 90);
    EXPECT_EQ(fashions()->get_NextFashionPower(), 150);
    EXPECT_FALSE(FashionManager::ShowFashionLevelUpRedPoint()) << "no grade 3";
}

TEST_F(FashionTest, TheBroadcastReplacesAPlayersLookAndNothingElse) {
    Init();
    // Entity 5 is created with type 1 and is found as a PlayerEntity; entity 6 has type 8 and is
    // not a player.
    pb::PBEntity other = testing::EntityRecord(5, 1);
    other.mutable_player_main_data()->set_role_id(600);
    Singleton<EntityManager>::GetInstance()->AddEntity(5, 1, other);
    Singleton<EntityManager>::GetInstance()->AddEntity(6, 8, testing::EntityRecord(6, 8));
    ASSERT_NE(Singleton<EntityManager>::GetInstance()->GetEntity(6), nullptr);
    ASSERT_NE(Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(5), nullptr);

    pb::PBMsgS2CRoleFashionBroadcast cast;
    *cast.mutable_fashion_list()->add_fashions() = View(3003, {3});
    // The two targets that must be ignored, a non-player and an id without an entity, come first,
    // so the test also shows that they do not stop the later broadcasts.
    for (int entity : {6, 77, 5, 1}) {
        cast.set_entity_id(entity);
        Deliver(pb::ID_S2C_ROLE_FASHION_BROADCAST, cast);
    }
    EXPECT_FALSE(Singleton<EntityManager>::GetInstance()->GetEntity(6)->get_pbEntity()->has_role_fashion())
        << "not a player";
    auto* player = Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(5);
    // Comparing the serialised bytes covers the whole view, so an old piece left behind would be
    // noticed.
    EXPECT_EQ(player->get_pbEntity()->role_fashion().SerializeAsString(), cast.fashion_list().SerializeAsString());
    ASSERT_EQ(player->get_ModelPieces().size(), 1u) << "the model was rebuilt";
    EXPECT_EQ(player->get_ModelPieces()[0].elementType, 0);
    EXPECT_EQ(user->get_pbEntity()->role_fashion().fashions(0).id(), 3003);
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3), fashions()->GetFashionInfoByFashionId(3002))
        << "the worn table follows only the dress answers";
}

TEST_F(FashionTest, TheWardrobeRedPointNeedsTheNextGradesQualityPoints) {
    Init();
    auto quality = [](int points) {
        pb::PBPlayerNumericalData data;
        data.set_fashion_quality(points);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    };
    quality(9);
    EXPECT_FALSE(FashionManager::ShowFashionLevelUpRedPoint());
    EXPECT_FALSE(fashions()->ShowFashionPosRedPoint()) << "and no piece can be unlocked: item 9001 is not in the bag";
    // Grade 2 costs 10 points: 9 is one short and 10 is exactly enough.
    quality(10);
    EXPECT_TRUE(FashionManager::ShowFashionLevelUpRedPoint());
    // The position red point follows the wardrobe's as well. It turns on here although no piece
    // can be unlocked.
    EXPECT_TRUE(fashions()->ShowFashionPosRedPoint());
    pb::PBMsgS2CUpgradeWardrobeResponse up;
    up.set_wardrobe_level(2);
    Deliver(pb::ID_S2C_UPGRADE_WARDROBE_RESPONSE, up);
    EXPECT_FALSE(FashionManager::ShowFashionLevelUpRedPoint()) << "the last grade, whatever the points";

    EXPECT_FALSE(fashions()->FashionCouldUnlock(3003)) << "unaffordable";
    EXPECT_FALSE(fashions()->FashionCouldUnlock(3002)) << "owned";
    // An id without a piece answers false, so callers need not look it up first.
    EXPECT_FALSE(fashions()->FashionCouldUnlock(4242));
    EXPECT_FALSE(fashions()->FashionHasUnlockFashionByPos(3));
}

TEST_F(FashionTest, TheWardrobeRedPointTakesExtremeServerLevels) {
    Init();
    pb::PBPlayerNumericalData points;
    points.set_fashion_quality(10);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&points, true, 0);
    // Only grade 2 follows a level, the first; past the largest int none does.
    const std::pair<std::int32_t, bool> cases[] = {{1, true},
                                                   {std::numeric_limits<std::int32_t>::max(), false},
                                                   {std::numeric_limits<std::int32_t>::min(), false},
                                                   {-1, false},
                                                   {100000, false}};
    // The check needs the grade after the level. Adding one to the largest int would overflow, so
    // that case must be answered without the addition; -1 leads to 0, which has no grade either.
    for (const auto& [level, red] : cases) {
        pb::PBMsgS2CUpgradeWardrobeResponse up;
        up.set_wardrobe_level(level);
        Deliver(pb::ID_S2C_UPGRADE_WARDROBE_RESPONSE, up);
        // Asserted first because the red point reads the stored level; without it a false could
        // stem from the previous case.
        ASSERT_EQ(fashions()->get_WardrobeLevel(), level);
        EXPECT_EQ(FashionManager::ShowFashionLevelUpRedPoint(), red) << level;
    }
}

TEST_F(FashionTest, WindowButtonsSendTheirRequestsOnlyWhenAffordable) {
    Init();
    fashions()->ShowFashionPanel(3);
    fashions()->OnSelectOneFashion(3003, true);
    fashions()->OnUnlockFashion();
    // 3003 costs one of item 9001, and the bag holds none.
    EXPECT_TRUE(Sent<pb::PBMsgC2SUnlockFashionRequest>(pb::ID_C2S_UNLOCK_FASHION_REQUEST, 0).empty());
    // A locked piece without a cost text is free.
    pb::PBMsgS2CFashionInit init = StandardInit();
    // Index 0 is the record of 3001. Without it the born dress is locked, and its empty cost makes
    // it free to unlock.
    init.mutable_fashions()->DeleteSubrange(0, 1);
    Deliver(pb::ID_S2C_FASHION_INIT, init);
    fashions()->OnSelectOneFashion(3001, true);
    fashions()->OnUnlockFashion();
    auto unlock = Sent<pb::PBMsgC2SUnlockFashionRequest>(pb::ID_C2S_UNLOCK_FASHION_REQUEST, 1);
    ASSERT_EQ(unlock.size(), 1u);
    EXPECT_EQ(unlock[0].fashion_id(), 3001);

    fashions()->OnQualityUpFashion();
    EXPECT_EQ(Sent<pb::PBMsgC2SUpgradeWardrobeRequest>(pb::ID_C2S_UPGRADE_WARDROBE_REQUEST, 1).size(), 1u);

    // A reset chooses the worn dress again and copies the worn look anew.
    fashions()->CurFashionView->mutable_fashions(0)->set_id(3003);
    events.Clear();
    fashions()->OnResetFashion();
    EXPECT_EQ(fashions()->get_FashionId(), 3002);
    EXPECT_EQ(fashions()->CurFashionView->fashions(0).id(), 3002);
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{6006, 1}}));
}

TEST_F(FashionTest, PiecesAnswerTheirSolutionsCostsAndPositionName) {
    Init();
    const FashionInfo* dress = fashions()->GetFashionInfoByFashionId(3002);
    EXPECT_EQ(dress->GetUsingFashionColorSlnId(), 0);
    pb::PBFashion record = Owned(3002, {Sln(pb::EFASHION_SLN_UNLOCKED, {}), Sln(pb::EFASHION_SLN_USING, {7}),
                                        Sln(pb::EFASHION_SLN_UNLOCKED, {})});
    // The piece is updated in place: `dress` was fetched before and shows the new record, unlike
    // after a new initialisation. The solution in use stands at index 1 of three, hence id 1.
    fashions()->FreshFashionInfoByFashionId(3002, record, false);
    EXPECT_EQ(dress->GetUsingFashionColorSlnId(), 1);
    EXPECT_EQ(dress->GetUsingFashionColorSln()->saved_color().colour_id(0), 7);
    fashions()->FreshFashionInfoByFashionId(3002, Owned(3002, {Sln(pb::EFASHION_SLN_UNLOCKED, {})}), false);
    // Id 0 is ambiguous, as it means the first solution or none at all. The null solution pointer
    // tells the two apart.
    EXPECT_EQ(dress->GetUsingFashionColorSlnId(), 0) << "none in use answers 0 as well";
    EXPECT_EQ(dress->GetUsingFashionColorSln(), nullptr);

    const FashionInfo* locked = fashions()->GetFashionInfoByFashionId(3003);
    // The text holds the item id and the count, here one of item 9001.
    EXPECT_EQ(locked->GetUnlockConsume(), "9001,1");
    ASSERT_TRUE(locked->GetConsumeInfo().has_value());
    EXPECT_EQ(locked->GetConsumeInfo()->front().itemId, 9001);
    EXPECT_TRUE(locked->GetEnableColour());
    EXPECT_FALSE(fashions()->GetFashionInfoByFashionId(3004)->GetEnableColour());
    EXPECT_EQ(FashionInfo::FashionPosNameKey(3), "FashionPos_EFASHION_POS_DRESS_Name");
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(13, FashionInfo::FashionPosNameKey(3), "Dress");
    EXPECT_EQ(locked->GetFashionPosName(), "Dress");

    // A locked piece for a wearer without a module entry has empty colours.
    user->get_pbEntity()->mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(2));
    // A null record is what makes the piece build its placeholder. The solution is still there,
    // with its unsaved set present but empty, so readers need not handle a missing one.
    const FashionInfo other(FashionConfigExtend::GetConfFashion(3003), nullptr);
    ASSERT_EQ(other.MPbFashion.fashion_sln_size(), 1);
    EXPECT_EQ(other.MPbFashion.fashion_sln(0).saved_color().colour_id_size(), 0);
    EXPECT_TRUE(other.MPbFashion.fashion_sln(0).has_unsaved_color());
}

}  // namespace
}  // namespace zt::fashiontest
