/*
 * Exercises the gem protocol in both directions over a loopback server. Requests are parsed back
 * from the bytes the server received, and answers are built as message bodies, delivered and then
 * judged by their effect on the holes, the compound selection and levels, the raised events and
 * the sound. An accepted answer changes state and raises its events, while a refused one leaves
 * state alone and produces a single notice. The tables run on shared singletons, so rows reset
 * what they depend on, except where a row is meant to see what the previous one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "config/ConfEquipGem.h"
#include "config/ConfItemDigit.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/GemMsgHandler.h"
#include "features/equip/tests/GemTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "shell/GameScripts.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

// The gem requests as the loopback server decodes them, and the answers
// applied to the shown holes, the compound state, the events and the sound.
namespace zt {
namespace {

using namespace gemtest;
using testing::GridSpec;

// Any non-zero return code counts as a refusal.
constexpr int Refused = -999;
constexpr int NoticeEvent = 107;
// The log records these events alone, so the expected lists in the rows hold exactly these ids in
// the order they are raised.
const std::vector<int> GemEvents = {GemManager::GemChangedEvent,     GemManager::GemUnloadedEvent,
                                    GemManager::RedReminderEvent,    GemManager::CompoundCentreEvent,
                                    GemManager::CompoundListEvent,   GemManager::PromoteChangedEvent};

// Adds an audio row whose id is the gem sound, so that playing it leaves a player with that id for
// SoundPlayed to find.
testing::ItemFixtureBuilder GemItemsWithSound() {
    testing::ItemFixtureBuilder items = GemItems();
    items.SheetRow(GemManager::GemSound, "ConfAudio",
                   testing::RowMessage().Int32(1, GemManager::GemSound).String(11, "gem_done").Int32(13, 1).Int32(16, 300).bytes(),
                   SoundData::AudioSheetName);
    return items;
}

class GemMessagesTest : public GemTest {
protected:
    // Installs everything itself without the base SetUp, since the items need the extra audio row.
    // The sound manager is initialised after the config is in place.
    void SetUp() override {
        testing::EquipConfigBuilder config;
        config.Gems(GemConfig());
        Install(config, GemItemsWithSound());
        user = Player(30);
        SingleBase<SoundManager>::GetInstance()->Init();
    }
    // Looks for a player that carries the gem sound's id and skips empty entries. A player from an
    // earlier answer would also match, so the sound manager has to be reset between rows.
    static bool SoundPlayed() {
        for (SoundPlayer* player : SingleBase<SoundManager>::GetInstance()->playerList())
            if (player && player->AudioConfId() == GemManager::GemSound) return true;
        return false;
    }
    // Reads the shown equipment's holes in list order, with 0 for a grid that has no props, which
    // is an empty hole.
    std::vector<int> Holes() const {
        std::vector<int> holes;
        for (const pb::PBPropsGrid& grid : *Gems()->GetGemList())
            holes.push_back(grid.has_props() ? grid.props().item_base().tpl_id() : 0);
        return holes;
    }
};

struct AnswerRow {
    const char* name;
    int id, hole;
    // Called when the row is delivered, so each row builds its own message.
    std::function<std::string()> body;
    std::vector<int> events;
    std::vector<int> holes;  // the shown weapon's holes afterwards
    std::vector<int> selection;
    int target;  // the target level afterwards (3 unless raised), the source one below
    bool sound;
};

// An inlay answer carries the complete list of holes, which replaces the old one. The other
// builders below name a single hole or none.
std::string InlayBody(int ret, int hole, const std::vector<std::pair<int, int>>& holes) {
    pb::PBMsgS2CInlayGemResponse msg;
    msg.set_ret_code(ret);
    msg.set_equip_slot_id(1);
    msg.set_gem_slot_id(hole);
    *msg.mutable_gem_data() = testing::MakeEquipSlot({.slot = 1, .tpl = 1001, .gems = holes}).slot_data().gem();
    return msg.SerializeAsString();
}
// Carries no gem data: emptying the hole is left to the client.
std::string UnloadBody(int ret, int hole) {
    pb::PBMsgS2CUnloadGemResponse msg;
    msg.set_ret_code(ret);
    msg.set_equip_slot_id(1);
    msg.set_gem_slot_id(hole);
    return msg.SerializeAsString();
}
// Carries the one grid that replaces the upgraded hole. With hole 9, which the record does not
// list, there is nothing to replace.
std::string UpgradeBody(int ret, int hole, int gem) {
    pb::PBMsgS2CUpgradeGemResponse msg;
    msg.set_ret_code(ret);
    msg.set_equip_slot_id(1);
    msg.set_gem_slot_id(hole);
    *msg.mutable_gem_slot() = testing::MakeGrid({.pos = hole, .tpl = gem});
    return msg.SerializeAsString();
}
std::string CreateBody(int ret) {
    pb::PBMsgS2CCreateGemResponse msg;
    msg.set_ret_code(ret);
    msg.set_gem_id(Attack3);
    msg.set_num(1);
    return msg.SerializeAsString();
}

TEST_F(GemMessagesTest, AnswersChangeStateAndRaiseTheirEventsOnlyWhenAccepted) {
    // Three listed holes, the last one empty. Rows that must not touch the holes expect this list
    // again.
    const std::vector<int> start = {Attack1, Attack2, 0};
    const AnswerRow rows[] = {
        {"inlay replaces the shared holes", pb::ID_INLAY_GEM_RESPONSE, 3,
         [] { return InlayBody(0, 3, {{1, Attack1}, {2, Attack2}, {3, Attack3}}); },
         {91, 96, 1707}, {Attack1, Attack2, Attack3}, {Attack1}, 3, true},
        {"a refused inlay", pb::ID_INLAY_GEM_RESPONSE, 3, [] { return InlayBody(Refused, 3, {{3, Attack3}}); },
         {}, start, {Attack1}, 3, false},
        {"unload empties its hole", pb::ID_UNLOAD_GEM_RESPONSE, 2, [] { return UnloadBody(0, 2); },
         {95, 96, 1707}, {Attack1, 0, 0}, {Attack1}, 3, false},
        {"unload of an unlisted hole still raises its events", pb::ID_UNLOAD_GEM_RESPONSE, 9,
         [] { return UnloadBody(0, 9); }, {95, 96, 1707}, start, {Attack1}, 3, false},
        {"a refused unload", pb::ID_UNLOAD_GEM_RESPONSE, 2, [] { return UnloadBody(Refused, 2); }, {}, start,
         {Attack1}, 3, false},
        {"upgrade replaces its hole and moves the compound on", pb::ID_UPGRADE_GEM_RESPONSE, 2,
         [] { return UpgradeBody(0, 2, Attack3); }, {91, 96, 98, 99}, {Attack1, Attack3, 0}, {}, 4, true},
        {"upgrade of an unlisted hole still clears and raises", pb::ID_UPGRADE_GEM_RESPONSE, 9,
         [] { return UpgradeBody(0, 9, Attack3); }, {91, 96, 98, 99}, start, {}, 4, true},
        {"a refused upgrade", pb::ID_UPGRADE_GEM_RESPONSE, 2, [] { return UpgradeBody(Refused, 2, Attack3); }, {},
         start, {Attack1}, 3, false},
        {"compound moves the compound on", pb::ID_CREATE_GEM_RESPONSE, 0, [] { return CreateBody(0); }, {98, 99},
         start, {}, 4, true},
        {"a refused compound", pb::ID_CREATE_GEM_RESPONSE, 0, [] { return CreateBody(Refused); }, {}, start,
         {Attack1}, 3, false},
    };
    // Event handlers stay bound for the test, so the logs outlive the rows.
    EventLog events(GemEvents);
    EventLog notices({NoticeEvent});
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the same holes, one selected template and levels 2 and 3, because
        // accepted upgrades and compounds clear the selection and raise both levels.
        Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}, {2, Attack2}, {3, 0}}}}, {});
        Gems()->ClearConsumeGemIDList();
        Gems()->SetConsumeGemListID(Attack1);
        Gems()->set_sourceLevel(2);
        Gems()->set_targetLevel(3);
        // A fresh manager has no player left from the row before, which would make SoundPlayed
        // true for a silent answer.
        SingleBase<SoundManager>::ResetInstance();
        SingleBase<SoundManager>::GetInstance()->Init();
        // Cleared after the setup above and right before the delivery, so events raised by the
        // setup do not count towards the row.
        events.log.clear();
        notices.log.clear();
        DeliverThenMark(row.id, row.body());
        EXPECT_EQ(events.Ids(), row.events);
        // The refused rows log nothing and the unload and compound rows start with other ids, so
        // the argument is checked just for inlay and upgrade.
        if (!events.log.empty() && events.log[0].id == GemManager::GemChangedEvent) {
            EXPECT_EQ(events.log[0].args, (std::vector<std::string>{std::to_string(row.hole)})) << "91 names the hole";
        }
        EXPECT_EQ(Holes(), row.holes);
        // The manager shows the hub's gem data and does not keep a separate state: after an
        // answer, both views must list the same holes.
        EXPECT_EQ(Holes(), [&] {
            std::vector<int> hub;
            for (const pb::PBPropsGrid& grid : Hub()->GetSlotGemByEquipType(1)->gem_list().grid_list())
                hub.push_back(grid.has_props() ? grid.props().item_base().tpl_id() : 0);
            return hub;
        }()) << "the hub keeps the same record";
        EXPECT_EQ(Gems()->get_consumeGemIdList(), row.selection);
        // The source stays one below the target: 2 and 3 normally, 3 and 4 after an accepted
        // upgrade or compound.
        EXPECT_EQ(Gems()->get_sourceLevel(), row.target - 1);
        EXPECT_EQ(Gems()->get_targetLevel(), row.target);
        EXPECT_EQ(SoundPlayed(), row.sound);
        EXPECT_EQ(notices.log.size(), row.events.empty() ? 1u : 0u) << "a refusal shows its code";
    }
}

TEST_F(GemMessagesTest, RequestsCarryTheirFieldsAndTheSelectionWithoutRepeats) {
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}, {2, 0}}}}, {{.pos = 7, .tpl = Attack2}});
    // The handler removes the repeated 5 and keeps the first-seen order, giving 5, 7. It does not
    // look the ids up, so plain numbers will do.
    GemMsgHandler::SendCreateGemRequest(Attack3, 2, {5, 7, 5});
    GemMsgHandler::SendUpgradeGemRequest(1, 2, Attack3, {5, 7, 5});
    // The caller passes the gem's config row, and the manager turns it into the position of that
    // gem in the bag.
    Gems()->SendInlayBagGem(1, 2, XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(Attack2));
    Gems()->SendUnloadGem(1, 1);
    Gems()->SendGemResonantRequest(4);

    const auto create = Parse<pb::PBMsgC2SCreateGemRequest>(Sent(pb::ID_CREATE_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(create.gem_id(), Attack3);
    EXPECT_EQ(create.num(), 2);
    EXPECT_EQ(std::vector<int>(create.consume_gem_id().begin(), create.consume_gem_id().end()),
              (std::vector<int>{5, 7}));
    const auto upgrade = Parse<pb::PBMsgC2SUpgradeGemRequest>(Sent(pb::ID_UPGRADE_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(upgrade.equip_slot_id(), 1);
    EXPECT_EQ(upgrade.gem_slot_id(), 2);
    EXPECT_EQ(upgrade.up_gem_id(), Attack3);
    EXPECT_EQ(std::vector<int>(upgrade.consume_gem_id().begin(), upgrade.consume_gem_id().end()),
              (std::vector<int>{5, 7}));
    const auto inlay = Parse<pb::PBMsgC2SInlayGemRequest>(Sent(pb::ID_INLAY_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(inlay.equip_slot_id(), 1);
    EXPECT_EQ(inlay.gem_slot_id(), 2);
    EXPECT_EQ(inlay.gem_id(), 7) << "the gem's bag position, which the server reads";
    const auto unload = Parse<pb::PBMsgC2SUnloadGemRequest>(Sent(pb::ID_UNLOAD_GEM_REQUEST, 1).at(0));
    EXPECT_EQ(unload.gem_slot_id(), 1);
    EXPECT_EQ(Parse<pb::PBMsgC2SGemResonantRequest>(Sent(pb::ID_GEM_RESONANT_REQUEST, 1).at(0)).slot_id(), 4);
}

TEST_F(GemMessagesTest, RequestsThatCannotStandAreNotSent) {
    // The gem lies at position 0, the same number that the position look-up returns for a gem it
    // cannot find.
    Bag({{.slot = 1, .tpl = Sword, .gems = {{1, Attack1}}}}, {{.pos = 0, .tpl = Attack1}});
    EventLog notices({NoticeEvent});
    // The hole number is checked before sending, and the player gets one notice.
    Gems()->SendInlayGem(1, 0, 3);
    EXPECT_EQ(notices.log.size(), 1u) << "hole 0 shows -51051";
    const ConfItemGem* missing = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(Attack4);
    // The look-up gives 0 for the absent level-4 gem. Sending that would inlay the level-1 gem
    // lying at position 0, so the request must be dropped.
    Gems()->SendInlayBagGem(1, 2, missing);  // not in the bag, while position 0 holds another gem
    Gems()->SendCreateGemRequest(Attack2, 0);  // Max found nothing to make
    Gems()->SendCreateGemRequest(Attack2, 1);
    // One request for two calls, and its count of 1 shows that the call with 0 was the one
    // dropped.
    ASSERT_EQ(Sent(pb::ID_CREATE_GEM_REQUEST, 1).size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SCreateGemRequest>(server.ReceivedWithId(pb::ID_CREATE_GEM_REQUEST)[0]).num(), 1);
    EXPECT_TRUE(NothingSent(pb::ID_INLAY_GEM_REQUEST));
}

std::string ResonantBody(int ret, int slot, int level) {
    pb::PBMsgS2CGemResonantResponse msg;
    msg.set_ret_code(ret);
    msg.set_slot_id(slot);
    msg.set_resonant_level(level);
    return msg.SerializeAsString();
}

TEST_F(GemMessagesTest, ResonanceShowsTheReachedAndNextEntriesAndARefusalOpensNothing) {
    // This test alone in the file opens a panel, so the scripts and the panel fixture are set up
    // here and not in SetUp.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    testing::UiPanelFixture panels;
    panels.Panel(GemManager::ResonatePanelName, 2);
    panels.Prefab(GemManager::ResonatePanelName, "UIPanelBase");
    panels.InitManager();
    panels.Pump();
    ZtUIManager* ui = ZtUIManager::GetInstance();
    // Reads the entries the manager holds for the panel, reached level first and the next one
    // after it.
    auto levels = [] {
        std::vector<int> out;
        for (const GemResonant* entry : Gems()->GetGemResonant()) out.push_back(entry->level());
        return out;
    };
    struct Row {
        const char* name;
        int ret, slot, level;
        std::vector<int> shown;
        bool max, opens;
    };
    // The order of these rows matters. The last two expect the entry 1 because the row before them
    // left it, which shows that neither a refusal nor a slot without a table overwrites the
    // entries. The table ends at level 3, so that level is shown alone and flagged as the maximum,
    // while level 7 is not found and falls back to the first entry.
    const Row rows[] = {
        {"level 0 offers the first entry", 0, 1, 0, {1}, false, true},
        {"level 2 and the next one", 0, 1, 2, {2, 3}, false, true},
        {"the top level alone", 0, 1, 3, {3}, true, true},
        {"a level missing from the table: the first as the next", 0, 1, 7, {1}, false, true},
        {"a refusal keeps the last entries and opens nothing", Refused, 1, 2, {1}, false, false},
        {"a slot without a resonance table", 0, 2, 1, {1}, false, false},
    };
    EventLog notices({NoticeEvent});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before may have left the panel open. It is hidden first, so that a visible panel
        // afterwards can come only from this row's answer.
        if (ui->IsPanelVisible(GemManager::ResonatePanelName)) {
            ui->ShowPanel(GemManager::ResonatePanelName, false);
            panels.Pump();
        }
        ASSERT_FALSE(ui->IsPanelVisible(GemManager::ResonatePanelName));
        notices.log.clear();
        DeliverThenMark(pb::ID_GEM_RESONANT_RESPONSE, ResonantBody(row.ret, row.slot, row.level));
        // Panel loads complete on later frames of the manual loader, not on the network.
        for (int frame = 0; frame < 10 && !ui->IsPanelVisible(GemManager::ResonatePanelName); ++frame) {
            panels.Pump();
            frames.Step();
        }
        EXPECT_EQ(levels(), row.shown);
        EXPECT_EQ(Gems()->get_isMaxResonate(), row.max);
        EXPECT_EQ(ui->IsPanelVisible(GemManager::ResonatePanelName), row.opens);
        // A notice follows the return code and not the missing panel: the slot without a table
        // opens nothing and stays quiet, because its code is 0.
        EXPECT_EQ(notices.log.size(), row.ret ? 1u : 0u);
    }
}

}  // namespace
}  // namespace zt
