/*
 * Tests how the fashion manager handles colour solutions: choosing one, editing and previewing its
 * colours, drawing random ones, and exchanging requests and answers with the server. The fixture
 * loads a known piece through the same message path as the game, and the tests then call the
 * manager directly. Results are read from the manager's fields, the recorded events and the
 * messages sent. Actions that ask first need a simulated press of the dialog button before their
 * request goes out, so the order of asking, changing the selection and confirming matters in
 * several tests.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "features/fashion/tests/FashionTestSupport.h"
#include "features/fashion/FashionMsgRequest.h"
#include "features/items/PackDataManager.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "ui/dialogs/DialogBoxManager.h"

namespace zt::fashiontest {
namespace {

// The colour window edits 3002 (worn in 1, 2) with solution 1 saved 1, 2
// and unsaved 5, 6.
class FashionColourTest : public FashionTest {
public:
    // The second entry of the standard data is replaced before delivery. A solution's number is
    // its place in the list: 0 is in use without colours, 1 is in use with saved 1, 2 and unsaved
    // 5, 6, and 2 is locked.
    void SetUp() override {
        FashionTest::SetUp();
        pb::PBMsgS2CFashionInit init = StandardInit();
        *init.mutable_fashions(1) = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {}),
                                                 Sln(pb::EFASHION_SLN_USING, {1, 2}, {5, 6}),
                                                 Sln(pb::EFASHION_SLN_LOCKED, {})});
        Deliver(pb::ID_S2C_FASHION_INIT, init);
    }
    // Presses the right button of the open dialog, which runs the action that was held back until
    // the question was answered.
    static void Confirm() { Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right); }
};

// The search for the solution in use starts at number 1, so a default solution marked in use does
// not count. If nothing later is in use, the choice falls back to 1.
TEST_F(FashionColourTest, ChoosingAPieceSelectsItsSolutionInUseFromOneOnwards) {
    const struct {
        const char* name;
        std::vector<pb::EFashionSolutionState> states;
        int slnId;
    } cases[] = {
        {"one solution shows as solution 1", {pb::EFASHION_SLN_LOCKED}, 1},
        {"none in use from 1 on", {pb::EFASHION_SLN_USING, pb::EFASHION_SLN_UNLOCKED, pb::EFASHION_SLN_UNLOCKED}, 1},
        {"the first in use from 1 on",
         {pb::EFASHION_SLN_USING, pb::EFASHION_SLN_UNLOCKED, pb::EFASHION_SLN_USING, pb::EFASHION_SLN_USING}, 2},
    };
    for (const auto& c : cases) {
        std::vector<pb::PBColorSolution> slns;
        // Solution i gets the single colour 10 + i, so the working colour list tells which
        // solution was picked.
        for (int i = 0; i < static_cast<int>(c.states.size()); ++i) slns.push_back(Sln(c.states[i], {10 + i}));
        fashions()->FreshFashionInfoByFashionId(3006, Owned(3006, slns), false);
        events.Clear();
        fashions()->OnSelectFashion(3006);
        EXPECT_EQ(fashions()->SlnId, c.slnId) << c.name;
        ASSERT_TRUE(fashions()->SelectColorSln.has_value()) << c.name;
        // A lone solution is numbered 1 although it sits at place 0, so its colour is 10. In the
        // third case the first one in use from 1 on is number 2, which gives colour 12; the one at
        // 3 is passed over.
        const int shown = c.states.size() == 1 ? 0 : c.slnId;
        EXPECT_EQ(fashions()->CurColorList, std::vector<int>{10 + shown}) << c.name;
        EXPECT_EQ(events.Ids(), (std::vector<int>{6011, 6012, 6013})) << c.name;
    }
    // The worn look is the starting choice, with the piece in its position.
    const auto& chosen = fashions()->get_SelectFashionIdByPos();
    // Choices are kept by position. Selecting 3006 fills position 4 and leaves the worn 3002 in
    // position 3.
    ASSERT_NE(chosen.Find(4), nullptr);
    EXPECT_EQ(*chosen.Find(4), 3006);
    EXPECT_EQ(*chosen.Find(3), 3002);
}

TEST_F(FashionColourTest, PickingAColourEditsTheBlockRevertsAndKeepsTheWorkingColourForZero) {
    fashions()->OnSelectFashion(3002);
    ASSERT_EQ(fashions()->SlnId, 1);
    // Blocks count from 0, so this edits the second colour of the saved pair 1, 2.
    fashions()->OnSelectBlockIndex(1);
    const struct {
        const char* name;
        int colour;
        std::vector<int> working;
        int colorId;
    } steps[] = {
        {"a colour goes into the block", 7, {1, 7}, 7},
        {"the same colour again reverts to the saved one", 7, {1, 2}, 0},
        {"another colour", 8, {1, 8}, 8},
        {"zero keeps the working colour and picks it", 0, {1, 8}, 8},
    };
    // The steps build on one another and cannot be reordered. Starting from 1, 2, picking 7 gives
    // 1, 7; picking 7 again restores 1, 2 and clears the pick; 8 gives 1, 8; and 0 leaves 1, 8 but
    // takes the 8 in the block as the picked colour.
    for (const auto& s : steps) {
        events.Clear();
        fashions()->OnSelectColorID(s.colour, false);
        EXPECT_EQ(fashions()->CurColorList, s.working) << s.name;
        EXPECT_EQ(fashions()->ColorId, s.colorId) << s.name;
        // Just the first event is checked, so others may follow it.
        EXPECT_EQ(events.Ids().front(), 6014) << s.name;
    }
    // A block beyond the colours changes no colour.
    fashions()->OnSelectBlockIndex(5);
    fashions()->OnSelectColorID(3, false);
    EXPECT_EQ(fashions()->CurColorList, (std::vector<int>{1, 8}));
    // The pick itself is still recorded, although there was no block to put it in.
    EXPECT_EQ(fashions()->ColorId, 3);
}

TEST_F(FashionColourTest, ThePreviewShowsTheColoursOfTheWindowThatIsOpen) {
    fashions()->ShowFashionPanel(3);
    const struct {
        const char* name;
        bool fashionWindow;
        int tab;
        bool preview;
        std::vector<int> shown;
    } cases[] = {
        {"fashion window: the saved colours", true, 1, true, {1, 2}},
        {"colour window, special tab: the working colours", false, 1, false, {9, 2}},
        {"colour window, random tab, preview on: the unsaved colours", false, 0, true, {5, 6}},
        {"colour window, random tab, preview off: the saved colours", false, 0, false, {1, 2}},
    };
    // Saved 1, 2, unsaved 5, 6 and working 9, 2 all differ, so the colours in the preview show
    // which list they came from.
    for (const auto& c : cases) {
        // Exactly one of the two windows is open in each case, since the manager's choice of
        // colours depends on it.
        ShowPanel(FashionManager::FashionPanelName, c.fashionWindow);
        ShowPanel(FashionManager::ColourPanelName, !c.fashionWindow);
        if (c.fashionWindow) {
            fashions()->OnSelectOneFashion(3002, true);
            fashions()->OnSelectColorSln(1);
        } else {
            fashions()->OnSelectFashion(3002);
        }
        // Written after the selection, because selecting a piece fills this list from its solution
        // and would overwrite the test's values.
        fashions()->CurColorList = {9, 2};
        fashions()->IsColorTab = c.tab;
        fashions()->PreViewState = c.preview;
        fashions()->ViewDirty = true;
        // Drops the events caused by the setup, so the check below sees the preview event alone.
        events.Clear();
        fashions()->FreshFashionView();
        ASSERT_EQ(events.Ids(), std::vector<int>{6008}) << c.name;
        const pb::PBFashionView* dress = FashionManager::GetFashionViewByPos(&events.lastPreview.fashions(), 3);
        ASSERT_NE(dress, nullptr);
        EXPECT_EQ(dress->id(), 3002) << c.name;
        EXPECT_EQ(Ids(dress->colours().colour_id()), c.shown) << c.name;
    }
    // Positions the copied view lacks are never added.
    EXPECT_EQ(fashions()->CurFashionView->fashions_size(), 3);
    fashions()->OnSelectFashion(3006);
    // Piece 3006 belongs to position 4, which the copied view does not have. Selecting it must
    // leave the view without an entry there.
    EXPECT_EQ(FashionManager::GetFashionViewByPos(&fashions()->CurFashionView->fashions(), 4), nullptr);
}

// The default at number 0 is left out, locked solutions are reported through the flag, and the
// rest are offered in order.
TEST_F(FashionColourTest, OfferedSolutionsSkipTheDefaultAndReportLockedOnes) {
    bool hasLocked = false;
    google::protobuf::RepeatedPtrField<pb::PBColorSolution> list;
    int colour = 0;
    // The running colour number marks the entries: solution n carries colour n + 1. Numbers 1 and
    // 3 are locked and 0 is the default, so colours 3 and 5 remain, which are solutions 2 and 4.
    for (auto state : {pb::EFASHION_SLN_USING, pb::EFASHION_SLN_LOCKED, pb::EFASHION_SLN_UNLOCKED,
                       pb::EFASHION_SLN_LOCKED, pb::EFASHION_SLN_UNLOCKED})
        *list.Add() = Sln(state, {++colour});
    const auto& offered = fashions()->GetUnLockColorSolution(&list, hasLocked);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].saved_color().colour_id(0), 3) << "solution 2";
    EXPECT_EQ(offered[1].saved_color().colour_id(0), 5) << "solution 4";
    EXPECT_TRUE(hasLocked);

    google::protobuf::RepeatedPtrField<pb::PBColorSolution> single;
    *single.Add() = Sln(pb::EFASHION_SLN_LOCKED, {9});
    // The result is a reference to one list that the next call overwrites, so "offered" now shows
    // the second answer. A caller that needs the first answer must copy it. A lone solution is
    // offered even when locked, and the flag goes back to false.
    EXPECT_EQ(&fashions()->GetUnLockColorSolution(&single, hasLocked), &offered) << "one reused list";
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_FALSE(hasLocked);
    // A null list gives an empty result.
    EXPECT_TRUE(fashions()->GetUnLockColorSolution(nullptr, hasLocked).empty());
}

TEST_F(FashionColourTest, ARandomColourTurnsTheWheelToItsAngle) {
    fashions()->OnSelectFashion(3002);
    fashions()->OnSelectBlockIndex(1);
    fashions()->OnRandomColorFashion();
    auto sent = Sent<pb::PBMsgC2SRandomFashionColorRequest>(pb::ID_C2S_COLOR_FASHION_RANDOM_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fashion_id(), 3002);
    // The request carries the block chosen above and the solution that selecting the piece settled
    // on.
    EXPECT_EQ(sent[0].block_id(), 1);
    EXPECT_EQ(sent[0].sln_id(), pb::EFASHION_SLN_ID_1);

    const struct {
        int unsaved;
        float angle;
    } cases[] = {{7, 180.0f}, {0, -1.0f}, {5, 0.0f}};
    for (const auto& c : cases) {
        events.Clear();
        // Set to -1 before each draw, so the value -1 afterwards means the wheel was not turned.
        // Colour 0 stands for that case; 7 lies at 180 degrees and 5 at 0.
        events.angle = -1;
        pb::PBMsgS2CRandomFashionColorResponse drawn;
        *drawn.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {}),
                                                Sln(pb::EFASHION_SLN_USING, {1, 2}, {1, c.unsaved})});
        Deliver(pb::ID_S2C_COLOR_FASHION_RANDOM_RESPONSE, drawn);
        EXPECT_FLOAT_EQ(events.angle, c.angle) << c.unsaved;
        // The drawn colours are taken over even when the wheel does not move.
        EXPECT_EQ(Ids(fashions()->SelectColorSln->unsaved_color().colour_id()), (std::vector<int>{1, c.unsaved}));
    }
    fashions()->OnRolePlayEnd();
    // The end of the wheel's run switches the preview on. On the random tab that makes the unsaved
    // colours visible, as the preview test shows.
    EXPECT_TRUE(fashions()->PreViewState);
}

// A question is asked first and the request is built on confirmation, so it reflects the selection
// at that later moment.
TEST_F(FashionColourTest, ColourRequestsCarryTheSelectionAtConfirmation) {
    fashions()->OnSelectFashion(3002);
    fashions()->OnSelectBlockIndex(1);
    events.Clear();
    fashions()->OnSpecialColorFashion();
    // With no colour picked there is a prompt and no other event.
    EXPECT_EQ(events.Ids(), std::vector<int>{107}) << "no colour picked: a prompt";

    fashions()->OnSelectColorID(7, false);
    fashions()->OnSpecialColorFashion();
    // The block changes from 1 to 0 while the question is open. The request must carry 0, which
    // shows that the value was not captured when asking.
    fashions()->OnSelectBlockIndex(0);
    Confirm();
    auto dyed = Sent<pb::PBMsgC2SColourFashionRequest>(pb::ID_C2S_COLOUR_FASHION_REQUEST, 1);
    ASSERT_EQ(dyed.size(), 1u);
    EXPECT_EQ(dyed[0].block_id(), 0) << "read when confirming";
    EXPECT_EQ(dyed[0].color_id(), 7);
    EXPECT_EQ(dyed[0].fashion_id(), 3002);
    EXPECT_EQ(dyed[0].sln_id(), pb::EFASHION_SLN_ID_1);

    fashions()->OnSaveColorBtn();
    Confirm();
    auto saved = Sent<pb::PBMsgC2SSaveColourRequest>(pb::ID_C2S_SAVE_COLOUR_REQUEST, 1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].fashion_id(), 3002);

    events.Clear();
    fashions()->OnSelectFashion(3003);
    fashions()->OnSaveColorBtn();
    // Piece 3003 is not owned, so saving stops with a message.
    EXPECT_EQ(events.texts, std::vector<std::string>{"not owned"});

    fashions()->OnSelectFashion(3002);
    fashions()->OnUnlockColorSln(2);
    // The press is simulated here too, so the empty result covers both the question and its
    // confirmation.
    Confirm();
    auto bought = Sent<pb::PBMsgC2SUnlockColorSlnRequest>(pb::ID_C2S_UNLOCK_COLOUR_SLN_REQUEST, 0);
    EXPECT_TRUE(bought.empty()) << "item 9001 is not in the bag";
}

// An index beyond the list is stored as given but selects nothing. Later answers from the server
// are applied while it is still set, and they have to cope with it.
TEST_F(FashionColourTest, ASolutionIndexOutsideTheListReadsNothing) {
    fashions()->ShowFashionPanel(3);
    fashions()->OnSelectOneFashion(3002, true);
    events.Clear();
    // The piece has solutions 0 to 2, so 9 is well outside. No event is raised, yet SlnId becomes
    // 9.
    fashions()->OnSelectColorSln(9);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(fashions()->SlnId, 9);

    // Answers applied with that index select no solution.
    pb::PBMsgS2CColourFashionResponse dyed;
    *dyed.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {4})});
    Deliver(pb::ID_S2C_COLOUR_FASHION_RESPONSE, dyed);
    // The answer replaces the piece's solutions, but number 9 still matches none, so selection and
    // working colours end up empty.
    EXPECT_FALSE(fashions()->SelectColorSln.has_value());
    EXPECT_TRUE(fashions()->CurColorList.empty());
    pb::PBMsgS2CRandomFashionColorResponse drawn;
    *drawn.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {4}, {7})});
    events.Clear();
    Deliver(pb::ID_S2C_COLOR_FASHION_RANDOM_RESPONSE, drawn);
    EXPECT_EQ(events.angle, -1.0f);
    pb::PBMsgS2CChangeColorSlnResponse switched;
    *switched.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {4})});
    Deliver(pb::ID_S2C_COLOR_USE_SLN_RESPONSE, switched);
    EXPECT_FALSE(fashions()->SelectColorSln.has_value());

    // A block beyond the drawn colours turns no wheel.
    fashions()->SlnId = 0;
    // Solution 0 exists in the drawn answer, which leaves the block as the one thing out of range:
    // there is a single colour and the block is 3.
    fashions()->SelectBlockIndex = 3;
    Deliver(pb::ID_S2C_COLOR_FASHION_RANDOM_RESPONSE, drawn);
    EXPECT_EQ(events.angle, -1.0f);

    // A piece without solutions selects none.
    fashions()->FreshFashionInfoByFashionId(3006, Owned(3006), false);
    fashions()->OnSelectFashion(3006);
    EXPECT_FALSE(fashions()->SelectColorSln.has_value());
    // The number falls back to 1 even though there is no solution to select.
    EXPECT_EQ(fashions()->SlnId, 1);
}

// The values within a call differ from one another, so two swapped arguments would show up in the
// comparison.
TEST_F(FashionColourTest, SendersPutEachArgumentInItsField) {
    FashionMsgRequest::ColourFashionRequest(1, 7, 3002, 2);
    FashionMsgRequest::SaveColorRequest(1, 3002, 3);
    FashionMsgRequest::ColorFashionRandomRequest(3002, 1, 4);
    FashionMsgRequest::UnlockColorSlnQuest(3002, 2);
    FashionMsgRequest::UnDressFashionRequest(4);
    auto dye = Sent<pb::PBMsgC2SColourFashionRequest>(pb::ID_C2S_COLOUR_FASHION_REQUEST, 1);
    auto save = Sent<pb::PBMsgC2SSaveColourRequest>(pb::ID_C2S_SAVE_COLOUR_REQUEST, 1);
    auto draw = Sent<pb::PBMsgC2SRandomFashionColorRequest>(pb::ID_C2S_COLOR_FASHION_RANDOM_REQUEST, 1);
    auto unlock = Sent<pb::PBMsgC2SUnlockColorSlnRequest>(pb::ID_C2S_UNLOCK_COLOUR_SLN_REQUEST, 1);
    auto undress = Sent<pb::PBMsgC2SUnDressFashionRequest>(pb::ID_C2S_UNDRESS_FASHION_REQUEST, 1);
    // Counted before the first entries are read. Five calls must have produced five messages.
    ASSERT_EQ(dye.size() + save.size() + draw.size() + unlock.size() + undress.size(), 5u);
    EXPECT_EQ(std::tuple(dye[0].block_id(), dye[0].color_id(), dye[0].fashion_id(), static_cast<int>(dye[0].sln_id())),
              std::tuple(1, 7, 3002, 2));
    EXPECT_EQ(std::tuple(save[0].block_id(), save[0].fashion_id(), static_cast<int>(save[0].sln_id())),
              std::tuple(1, 3002, 3));
    EXPECT_EQ(std::tuple(draw[0].block_id(), draw[0].fashion_id(), static_cast<int>(draw[0].sln_id())),
              std::tuple(1, 3002, 4));
    EXPECT_EQ(std::tuple(unlock[0].fashion_id(), static_cast<int>(unlock[0].sln_id())), std::tuple(3002, 2));
    // Position 4 goes out as the cloak value of the wire enum.
    EXPECT_EQ(undress[0].fashion_pos(), pb::EFASHION_POS_CLOAK);

    // A solution or position outside the wire's numbering is not sent.
    FashionMsgRequest::ColorUseSlnRequest(3002, 9);
    FashionMsgRequest::UnDressFashionRequest(12);
    EXPECT_TRUE(Sent<pb::PBMsgC2SChangeColorSlnRequest>(pb::ID_C2S_COLOR_USE_SLN_REQUEST, 0).empty());
    // The one message is the earlier request for position 4; position 12 added none.
    EXPECT_EQ(Sent<pb::PBMsgC2SUnDressFashionRequest>(pb::ID_C2S_UNDRESS_FASHION_REQUEST, 0).size(), 1u);
}

TEST_F(FashionColourTest, WithTheCostInTheBagPiecesAndSolutionSlotsCanBeBought) {
    Deliver(pb::ID_ITEM_PACK_INIT, [] {
        // Builds pack 1 holding three of item 9001, which is the item the unlock tests pay with.
        pb::PBMsgS2CItemPackInit init;
        init.ParseFromString(testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 1, .tpl = 9001, .num = 3}})}));
        return init;
    }());
    ASSERT_NE(Singleton<PackDataManager>::GetInstance()->GetPackData(1), nullptr);
    // With the item in the bag 3003 can be unlocked, and the hint spreads to position 3 but not to
    // position 2.
    EXPECT_TRUE(fashions()->FashionCouldUnlock(3003));
    EXPECT_TRUE(fashions()->FashionHasUnlockFashionByPos(3));
    EXPECT_FALSE(fashions()->FashionHasUnlockFashionByPos(2));
    EXPECT_TRUE(fashions()->ShowFashionPosRedPoint());

    // The places in this format are deliberately out of order, so the resulting text shows what
    // each argument holds: the first is empty, the second is the count 1 and the third is the item
    // name Cloth.
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(13, FashionManager::UnlockSlnAskKey, "{2} x{1} [{0}]?");
    fashions()->OnSelectFashion(3002);
    fashions()->OnUnlockColorSln(2);
    EXPECT_EQ(Singleton<DialogBoxManager>::GetInstance()->strMessageInfo(), "Cloth x1 []?");
    // Changed between question and confirmation. The piece is read late, so the request names
    // 3006, while slot 2 was fixed when the question was asked.
    fashions()->ColourPanelFashionId = 3006;
    Confirm();
    auto bought = Sent<pb::PBMsgC2SUnlockColorSlnRequest>(pb::ID_C2S_UNLOCK_COLOUR_SLN_REQUEST, 1);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].fashion_id(), 3006) << "the piece read when confirming";
    EXPECT_EQ(bought[0].sln_id(), pb::EFASHION_SLN_ID_2) << "the slot asked for";
    fashions()->OnUnlockColorSln(3);
    // Still the single earlier request, so slot 3 has added nothing.
    EXPECT_EQ(Sent<pb::PBMsgC2SUnlockColorSlnRequest>(pb::ID_C2S_UNLOCK_COLOUR_SLN_REQUEST, 0).size(), 1u)
        << "a slot without a cost asks nothing";
}

// The piece in an answer replaces the stored one and the solution is selected again, so the
// manager's colours follow the server's. A refused answer must change nothing.
TEST_F(FashionColourTest, SolutionAnswersReplaceThePieceAndReselect) {
    fashions()->OnSelectFashion(3002);
    pb::PBMsgS2CUnlockColorSlnResponse unlocked;
    unlocked.set_fashion_id(3002);
    *unlocked.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_USING, {}), Sln(pb::EFASHION_SLN_UNLOCKED, {6, 6})});
    events.Clear();
    Deliver(pb::ID_S2C_UNLOCK_COLOUR_SLN_RESPONSE, unlocked);
    // The working colours now come from the newly unlocked solution 1.
    EXPECT_EQ(fashions()->CurColorList, (std::vector<int>{6, 6}));
    EXPECT_EQ(events.Ids(), (std::vector<int>{6012, 6013}));

    pb::PBMsgS2CChangeColorSlnResponse switched;
    *switched.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_UNLOCKED, {}), Sln(pb::EFASHION_SLN_USING, {6, 6})});
    events.Clear();
    Deliver(pb::ID_S2C_COLOR_USE_SLN_RESPONSE, switched);
    EXPECT_EQ(events.Ids(), std::vector<int>{6007});
    // The state in use has moved from solution 0 to 1, and the worn piece found by position
    // reflects it as well.
    EXPECT_EQ(fashions()->GetEquipedFashionInfoByFashionPos(3)->GetUsingFashionColorSlnId(), 1);

    pb::PBMsgS2CColourFashionResponse refused;
    refused.set_ret_code(-999);
    *refused.mutable_fashion() = Owned(3002);
    events.Clear();
    Deliver(pb::ID_S2C_COLOUR_FASHION_RESPONSE, refused);
    EXPECT_EQ(events.texts, std::vector<std::string>{"refused"});
    EXPECT_EQ(fashions()->GetFashionInfoByFashionId(3002)->MPbFashion.fashion_sln_size(), 2);
}

TEST_F(FashionColourTest, ColoursOfIdsAndRecords) {
    std::string group = "kept";
    EXPECT_EQ(FashionManager::GetFashionColorInfoById(42, group), nullptr);
    // An unknown id returns null and leaves the caller's text as it was, so the output is
    // meaningful just when a record was found.
    EXPECT_EQ(group, "kept");
    ASSERT_NE(FashionManager::GetFashionColorInfoById(7, group), nullptr);
    EXPECT_EQ(group, "wheel");
    const engine::Color half = fashions()->GetFashionColorByColorId(4);
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.g, 0.0f);
    // The alpha is a byte scaled to the range 0 to 1: 128 / 255 is about 0.50196.
    EXPECT_NEAR(half.a, 0.50196f, 1e-5f);
    // An id without a record falls back to white, seen here in the green part, which is 0 for
    // colour 4.
    EXPECT_FLOAT_EQ(fashions()->GetFashionColorByColorId(42).g, 1.0f) << "white";
    pb::PBColourGroup a, b;
    a.add_colour_id(1);
    b.add_colour_id(1);
    EXPECT_TRUE(FashionManager::CompareColorGroup(&a, &b));
    b.add_colour_id(2);
    // Groups of different length are unequal even if the shorter one matches the start of the
    // longer.
    EXPECT_FALSE(FashionManager::CompareColorGroup(&a, &b));
    EXPECT_FALSE(FashionManager::CompareColorGroup(&a, nullptr));
}

}  // namespace
}  // namespace zt::fashiontest
