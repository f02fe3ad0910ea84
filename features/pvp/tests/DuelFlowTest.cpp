/*
 * Exercises a duel from invitation to result, with role 77 as the player and roles such as 5 and 6
 * as challengers. An invitation leaves a record in pkDataList and may open a dialog; an answer
 * goes to the server, whose notify uses up the matching record and moves the state machine to
 * StateStart. A result clears curPkRoleId and returns the state to 0. Some tests send all this
 * over the network, while others call DealPKRequest and then DealPKReply directly, in that order
 * because an agreement without a record starts nothing.
 */
#include <gtest/gtest.h>

#include "combat/effects/CCircleMeshParam.h"
#include "combat/effects/DynamicMesh.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/tests/DuelTestSupport.h"
#include "platform/widgets/TweenScale.h"
#include "ui/widgets/UILabel.h"

// Duel invitations, answers and results through the loopback server: the
// records kept on both sides, their expiry on scaled time, the dialog's
// answer, and a duel agreed while another ready countdown is on screen.
namespace zt {
namespace {

using namespace dueltest;

// Role ids in list order, front first, so tests can check the order of the records as well as
// their number.
std::vector<std::int32_t> Challengers() {
    std::vector<std::int32_t> ids;
    for (const PlayerPKData& d : Duels()->pkDataList) ids.push_back(d.srcRoleId);
    return ids;
}

// The player is the inviting side here. His own request comes back as a record with isSrcSelf set,
// and since he has nothing to answer, no dialog opens and replyRoleId stays 0.
TEST_F(DuelTest, TheChallengerKeepsHisOwnInvitationWithoutADialog) {
    StartDuel(testing::DuelConfigSpec{.requestLastTime = 20});
    PlayerPKMsgHandler::SendPlayerPkStartRequest(5);
    ASSERT_TRUE(Wait([] { return !Duels()->pkDataList.empty(); }));
    const PlayerPKData& record = Duels()->pkDataList.front();
    EXPECT_TRUE(record.isSrcSelf);
    EXPECT_EQ(record.srcRoleId, 77);
    EXPECT_EQ(record.decRoleId, 5);
    EXPECT_EQ(record.decName, "Ann");
    EXPECT_EQ(Dialogs()->currentType(), DialogBoxManager::None);
    EXPECT_FALSE(UI()->IsPanelVisible(DialogBoxManager::DialogPanelName));
    EXPECT_EQ(Duels()->replyRoleId, 0);

    // Ann agrees: the server tells the challenger, whose record gives the opponent.
    pb::PBMsgS2CPlayerPkReplyNotify agreed;
    agreed.set_src_role_id(77);
    agreed.set_dec_role_id(5);
    agreed.set_reply_type(pb::EnReply_Agree);
    agreed.set_start_fight(3);
    server.Send(pb::ID_S2C_PLAYERPK_REPLY_NOTIFY, agreed.SerializeAsString());
    ASSERT_TRUE(Wait([] { return DuelState() == CPlayerPKStateManager::StateStart; }));
    EXPECT_EQ(Duels()->curPkRoleId, 5);
    EXPECT_EQ(Duels()->curPkRoleName, "Ann");
    // Agreeing takes the record out of the list; the opponent now lives in the curPk fields.
    EXPECT_TRUE(Duels()->pkDataList.empty());
}

TEST_F(DuelTest, AChallengerAtAnotherClientIsAnsweredThroughTheServer) {
    StartDuel(testing::DuelConfigSpec{});
    // A second real connection plays Ann. It connects after the player's own, which is why the
    // player's messages carry connection 1 further down.
    testing::LoopbackGameClient ann;
    ASSERT_TRUE(ann.Connect(server.host(), server.port()));
    pb::PBMsgC2SPlayerPkStartRequest invite;
    invite.set_dec_role_id(77);
    ASSERT_TRUE(ann.Send(pb::ID_C2S_PLAYERPK_START_REQUEST, invite.SerializeAsString()));
    ASSERT_TRUE(ann.WaitFor(pb::ID_S2C_PLAYERPK_START_RESPONSE));
    ASSERT_TRUE(Wait([] {
        return UI()->IsPanelVisible(DialogBoxManager::DialogPanelName) && Dialogs()->strMessageInfo() == "duel Ann?";
    }));
    ASSERT_EQ(Duels()->pkDataList.size(), 1u);
    EXPECT_FALSE(Duels()->pkDataList.front().isSrcSelf);
    EXPECT_EQ(Duels()->pkDataList.front().srcRoleId, 5);

    Answer(true);
    const auto replies = server.ReceivedWithId(pb::ID_C2S_PLAYERPK_REPLY_REQUEST);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].connection, 1) << "the player answers, not Ann";
    ASSERT_TRUE(Wait([] { return DuelState() == CPlayerPKStateManager::StateStart; }));
    EXPECT_EQ(Duels()->curPkRoleId, 5);
    EXPECT_EQ(Duels()->curPkRoleName, "Ann");
    // Ann hears the agreement as well.
    auto heard = ann.WaitFor(pb::ID_S2C_PLAYERPK_REPLY_NOTIFY);
    ASSERT_TRUE(heard);
    pb::PBMsgS2CPlayerPkReplyNotify agreed;
    ASSERT_TRUE(agreed.ParseFromString(*heard));
    EXPECT_EQ(agreed.src_role_id(), 5);
    EXPECT_EQ(agreed.dec_role_id(), 77);
    EXPECT_EQ(agreed.reply_type(), pb::EnReply_Agree);
}

// A repeat from the front record leaves the order alone, while one from further back moves its
// record to the front: {5, 6} stays for Ann's repeat and becomes {6, 5} for Bob's. The three
// pauses of 4 s stay under the 20 s lifetime, so no record is lost to expiry meanwhile.
TEST_F(DuelTest, InvitationsOfOtherPlayersAndRepeatedOnesKeepOneRecordPerPair) {
    StartDuel(testing::DuelConfigSpec{.requestLastTime = 20});
    // Neither side is the player: ignored.
    server.Send(pb::ID_S2C_PLAYERPK_START_NOTIFY, testing::DuelInvitation(5, "Ann", 6, "Bob").SerializeAsString());
    Invite(5, "Ann");
    Tick(4.0f);
    Invite(6, "Bob");
    EXPECT_EQ(Challengers(), (std::vector<std::int32_t>{5, 6})) << "a new record goes to the back";
    Tick(4.0f);
    Invite(5, "Ann");
    EXPECT_EQ(Challengers(), (std::vector<std::int32_t>{5, 6}));
    ASSERT_EQ(Duels()->pkDataList.size(), 2u);
    Tick(4.0f);
    Invite(6, "Bob");
    EXPECT_EQ(Challengers(), (std::vector<std::int32_t>{6, 5})) << "a repeated invitation moves to the front";
    // The repeat also renews the lifetime, counted from now and not from Bob's first invitation.
    EXPECT_FLOAT_EQ(Duels()->pkDataList.front().expireTime, engine::Time::time() + 20);
    EXPECT_EQ(Duels()->replyRoleId, 6);
}

// Expiry removes the record but not the dialog, so the player can still agree. The reply goes out
// to role 5, yet with no record left the returning agreement can't set up a duel: state, opponent
// and total time remain 0.
TEST_F(DuelTest, AnExpiredInvitationKeepsItsDialogAndALateAgreeStartsNothing) {
    StartDuel(testing::DuelConfigSpec{.requestLastTime = 20});
    engine::Time::SetTimeScale(2.0f);
    Invite(5, "Ann");
    ASSERT_TRUE(Wait([] { return UI()->IsPanelVisible(DialogBoxManager::DialogPanelName); }));
    EXPECT_EQ(Dialogs()->strMessageInfo(), "duel Ann?");
    // 9.5 s of frames are 19 s of game time: still pending.
    Ticks(9.5f, 0.25f);
    ASSERT_EQ(Duels()->pkDataList.size(), 1u);
    // 21 s of game time, but only 10.5 s unscaled: dropped on the game clock.
    Ticks(1.0f, 0.25f);
    EXPECT_TRUE(Duels()->pkDataList.empty());
    EXPECT_TRUE(UI()->IsPanelVisible(DialogBoxManager::DialogPanelName)) << "the dialog stays open";

    // The late confirm still answers; the server's agreement finds no record.
    Answer(true);
    ASSERT_EQ(Replies().back().src_roleid(), 5);
    EXPECT_EQ(Replies().back().reply_type(), pb::EnReply_Agree);
    ASSERT_TRUE(Wait([&] { return !server.ReceivedWithId(pb::ID_C2S_PLAYERPK_REPLY_REQUEST).empty(); }));
    Settle();
    EXPECT_EQ(DuelState(), 0);
    EXPECT_EQ(Duels()->curPkRoleId, 0);
    EXPECT_EQ(Duels()->curPkTotalTime, 0.0f);
}

// An answer goes to the challenger in the dialog on screen. When Bob invites while Ann's
// invitation is open, his dialog takes its place, so the agreement names role 6 and Ann's record
// stays.
TEST_F(DuelTest, EachDialogAnswersTheChallengerItWasShownFor) {
    StartDuel(testing::DuelConfigSpec{});
    Invite(5, "Ann");
    Answer(false);
    EXPECT_EQ(Replies().back().src_roleid(), 5);
    EXPECT_EQ(Replies().back().reply_type(), pb::EnReply_Reject);
    ASSERT_TRUE(Wait([&] { return !codes->texts.empty(); }));
    EXPECT_EQ(codes->texts, (std::vector<std::string>{"51507 Ann"})) << "the rejection names the challenger";

    // Two challengers before the player answers: the dialog on screen is Bob's.
    Invite(5, "Ann");
    Invite(6, "Bob");
    EXPECT_EQ(Dialogs()->strMessageInfo(), "duel Bob?");
    Answer(true);
    EXPECT_EQ(Replies().back().src_roleid(), 6);
    EXPECT_EQ(Replies().back().reply_type(), pb::EnReply_Agree);
    ASSERT_TRUE(Wait([] { return Duels()->curPkRoleId == 6; }));
    EXPECT_EQ(Challengers(), (std::vector<std::int32_t>{5})) << "Ann's invitation is still pending";
}

// The duel's start must not hang on the ready prompt's end callback. A 30 s countdown is already
// showing, yet the duel's own 3 s pass and it enters StateProcess.
TEST_F(DuelTest, ADuelAgreedWhileAnotherReadyPromptShowsStillStarts) {
    StartDuel(testing::DuelConfigSpec{});
    PlayerEntity* ann = AddRival(5, "Ann", engine::Vector3(4, 0, 0));
    ASSERT_NE(ann, nullptr);
    int otherEnded = 0;
    ScreenPromptManager::GetInstance()->PlayReadyTime(
        30, ECountDownEffect::Ready, CommonDelegate::ParamDelegate([&](const runtime::Box&) { ++otherEnded; }));
    frames.StepFrames(2);
    ASSERT_TRUE(UI()->IsPanelVisible(ScreenPromptManager::ReadyPanelName));

    EventRecorder relation({PlayerPKManager::RelationEvent});
    Invite(5, "Ann");
    Answer(true);
    ASSERT_TRUE(Wait([] { return DuelState() == CPlayerPKStateManager::StateStart; }));
    EXPECT_FALSE(Duels()->IsPlayerPKTarget(ann)) << "not a target during the countdown";
    EXPECT_EQ(Duels()->curEntityId, ann->get_entityId());
    EXPECT_EQ(Duels()->curPKRoleFaceId, 7);
    // Midway between the hero at x 0 and Ann at x 4.
    EXPECT_FLOAT_EQ(Duels()->curPkOriginPos.x, 2.0f);

    const float agreedAt = engine::Time::time();
    Ticks(2.8f);
    EXPECT_EQ(DuelState(), CPlayerPKStateManager::StateStart);
    // Single ticks find the moment the state changes; the bound of 20 keeps a countdown that
    // doesn't end from hanging the test.
    for (int i = 0; i < 20 && DuelState() == CPlayerPKStateManager::StateStart; ++i) Tick();
    EXPECT_EQ(DuelState(), CPlayerPKStateManager::StateProcess) << "the countdown's time has passed";
    EXPECT_NEAR(engine::Time::time() - agreedAt, 3.0f, 0.16f);
    EXPECT_TRUE(Duels()->IsPlayerPKTarget(ann));
    EXPECT_NE(std::find(codes->texts.begin(), codes->texts.end(), "51504 Ann"), codes->texts.end());
    // 7002 is queued, not delivered at once.
    EXPECT_EQ(relation.Count(PlayerPKManager::RelationEvent), 0);
    frames.Step();
    ASSERT_EQ(relation.Count(PlayerPKManager::RelationEvent), 1);
    EXPECT_EQ(relation.args[0][0].As<int>(), ann->get_entityId());
    EXPECT_EQ(otherEnded, 0);
}

TEST_F(DuelTest, ResultsShowTheOwnSideAndEndTheDuel) {
    StartDuel(testing::DuelConfigSpec{});
    PlayerEntity* ann = AddRival(5, "Ann");
    Invite(5, "Ann");
    Answer(true);
    ASSERT_TRUE(Wait([] { return Duels()->curPkRoleId == 5; }));
    EventRecorder relation({PlayerPKManager::RelationEvent});
    // Clears the texts left by the agreement, so that the comparison below sees what the result
    // alone brought.
    codes->texts.clear();
    // A draw for the player as the replying side: the text at once, the duel over.
    pb::PBMsgS2CPlayerPkResultNotify result;
    result.set_src_roleid(5);
    result.set_src_result(pb::Result_Draw);
    result.set_dec_roleid(77);
    result.set_dec_result(pb::Result_Draw);
    server.Send(pb::ID_S2C_PLAYERPK_RESULT_NOTIFY, result.SerializeAsString());
    ASSERT_TRUE(Wait([] { return Duels()->curPkRoleId == 0; }));
    EXPECT_EQ(codes->texts, (std::vector<std::string>{"51503 Ann"}));
    EXPECT_EQ(DuelState(), 0);
    EXPECT_FALSE(Duels()->IsPlayerPKTarget(ann));
    frames.Step();
    EXPECT_EQ(relation.Count(PlayerPKManager::RelationEvent), 1);
    EXPECT_EQ(Duels()->curPkRoleName, "Ann") << "the name stays for the prompt after the duel";

    // A result of two other players changes nothing.
    codes->texts.clear();
    // The same message goes out again with its outcomes still set to draws, so the roles alone
    // make the difference.
    result.set_src_roleid(8);
    result.set_dec_roleid(9);
    server.Send(pb::ID_S2C_PLAYERPK_RESULT_NOTIFY, result.SerializeAsString());
    Settle();
    EXPECT_TRUE(codes->texts.empty());
}

// A win is told in two steps: the kill prompt opens first, and the code text follows once it
// closes. The prompt's tween lasts 1 s, so running 1.5 s goes past its end.
TEST_F(DuelTest, AWonDuelShowsTheKillPromptAndItsTextWhenThePromptCloses) {
    using Kill = UICommonKillPromptPanel;
    StartDuel(testing::DuelConfigSpec{}, [this] {
        AddPanel<Kill>(Kill::PanelName, [](engine::GameObject* root) {
            for (const char* path : {Kill::TitlePath, Kill::RoleNamePath}) pvptest::Child(root, path)->AddComponent<UILabel>();
            auto* tween = pvptest::Child(root, Kill::TweenPaths[0])->AddComponent<TweenScale>();
            tween->duration = 1.0f;
        });
    });
    AddRival(5, "Ann");
    // Calls the manager directly, so the duel is agreed within these two lines without waiting for
    // the server. The request has to come first, as the reply looks for its record.
    Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
    Duels()->DealPKReply(5, 77, pb::EnReply_Agree, 3);
    codes->texts.clear();
    // The player replied, so his result is the dec side's.
    pb::PBMsgS2CPlayerPkResultNotify result;
    result.set_src_roleid(5);
    result.set_src_result(pb::Result_Lose);
    result.set_dec_roleid(77);
    result.set_dec_result(pb::Result_Win);
    server.Send(pb::ID_S2C_PLAYERPK_RESULT_NOTIFY, result.SerializeAsString());
    ASSERT_TRUE(Wait([] { return Duels()->curPkRoleId == 0; }));
    ASSERT_TRUE(Wait([] { return UI()->IsPanelVisible(Kill::PanelName); }));
    EXPECT_TRUE(codes->texts.empty()) << "the text waits for the prompt";
    frames.Run(1.5f);
    EXPECT_EQ(codes->texts, (std::vector<std::string>{"51501 Ann"}));
}

// The circle sits at the midpoint of the two players: the hero at the origin and Ann at (4, 0, 6)
// give x 2 and z 3.
TEST_F(DuelTest, TheDuelAreaIsAGreenCircleOfTheRadiusGoneWithTheDuel) {
    StartDuel(testing::DuelConfigSpec{.radius = 8, .pkTotalTime = 60});
    AddRival(5, "Ann", engine::Vector3(4, 0, 6));
    Duels()->DealPKRequest(testing::DuelInvitation(5, "Ann", 77, "Hero"));
    Duels()->DealPKReply(5, 77, pb::EnReply_Agree, 3);
    Duels()->DrawWarnningArea();
    // A plain pointer to the mesh that dynamicMesh holds. It must not be used after CancelPK,
    // since the duel's end lets go of the mesh.
    DynamicMesh* mesh = Duels()->dynamicMesh.get();
    ASSERT_NE(mesh, nullptr);
    auto* circle = dynamic_cast<CCircleMeshParam*>(mesh->meshParam.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 8.0f);
    EXPECT_FLOAT_EQ(circle->color.g, 1.0f);
    EXPECT_FLOAT_EQ(circle->color.a, 0.7f);
    EXPECT_FLOAT_EQ(mesh->gameObject()->transform()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(mesh->gameObject()->transform()->position().z, 3.0f);
    // The mesh grows into its size, so the scale is read after a second and with a small
    // tolerance.
    frames.Run(1.0f);
    EXPECT_NEAR(mesh->gameObject()->transform()->localScale().x, 1.0f, 1e-3f) << "grown to full size";
    Duels()->CancelPK();
    frames.Step();
    EXPECT_FALSE(Duels()->dynamicMesh);
}

}  // namespace
}  // namespace zt
