/*
 * Makes the records, scene objects and replies that team and guild tests run on. Server messages
 * are filled through the protobuf classes, and ScriptTeamReplies reuses TeamInit, which in turn
 * takes its members from TeamMember. Configuration objects are written field by field with
 * RowMessage under bare field numbers, so those numbers must agree with the schema their type name
 * stands for. TeamHudListTree instead builds live engine objects and wires them into the panel's
 * fields.
 */
#include "testing/TeamFixture.h"

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/CTeamHudPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/ids/social.pb.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

pb::PBTeamPlayerData TeamMember(const TeamMemberSpec& spec) {
    pb::PBTeamPlayerData member;
    *member.mutable_player_data() = Player(spec.roleId, spec.name, spec.level);
    member.set_max_hp(100);
    member.set_cur_hp(100);
    member.set_member_status(pb::EMember_Online);
    return member;
}

// The member count comes from the list's size and is not capped here. The levels 1 to 200 are only
// a starting range, which ScriptTeamReplies replaces with the requested one.
pb::PBMsgS2CTeamInit TeamInit(std::int32_t teamId, std::int32_t captainRoleId, const std::vector<TeamMemberSpec>& members,
                              std::int32_t aimId, std::int32_t dunId, std::int32_t aimType) {
    pb::PBMsgS2CTeamInit init;
    pb::PBTeamData* data = init.mutable_team_data();
    pb::PBTeamBaseData* base = data->mutable_team_base_data();
    base->set_team_id(teamId);
    base->set_num(static_cast<std::int32_t>(members.size()));
    base->set_lowest_level(1);
    base->set_max_level(200);
    // Asking for the mutable target creates it, so the base record carries a target even when all
    // three values are 0.
    base->mutable_team_aim()->set_aim_id(aimId);
    base->mutable_team_aim()->set_dun_id(dunId);
    base->mutable_team_aim()->set_aim_type(static_cast<pb::ETeamAim>(aimType));
    for (const TeamMemberSpec& spec : members) {
        *data->add_team_member_list() = TeamMember(spec);
        // The captain is copied from the matching member rather than passed separately. If no
        // member has captainRoleId the record stays without a captain, and if several share it the
        // last one wins.
        if (spec.roleId == captainRoleId) *base->mutable_captain() = Player(spec.roleId, spec.name, spec.level);
    }
    return init;
}

ConfigObject TeamSettingObject(std::int32_t maxMembers, float remindSeconds, float captainSeconds,
                               const std::string& hudListName) {
    RowMessage team;
    team.Int32(1, maxMembers).Float(3, remindSeconds).Float(5, captainSeconds);
    // The list name is written only when one is given, so by default field 2 is absent from the
    // record. A name given here has to equal the one passed to TeamHudFuncListObject for the two
    // objects to belong together.
    if (!hudListName.empty()) team.String(2, hudListName);
    return {"ConfClientSetting", "ConfClientSetting", RowMessage().Message(23, team).bytes()};
}

// The default range is stored once in fields 11 and 12, while field 13 repeats for each row: two
// rows give two records under 13, in the order given.
ConfigObject TeamMatchInfoObject(std::int32_t defaultMin, std::int32_t defaultMax, const std::vector<TeamMatchRowSpec>& rows) {
    RowMessage info;
    info.Int32(11, defaultMin).Int32(12, defaultMax);
    for (const TeamMatchRowSpec& row : rows)
        info.Message(13, RowMessage().Int32(1, row.activityId).Int32(2, row.dungeonId).Int32(3, row.minLevel).Int32(4, row.maxLevel));
    return {"ConfTeamMatchInfo", "ConfTeamMatchInfo", info.bytes()};
}

// Entries repeat under field 11 and menu buttons under field 12, so either list may be empty
// without affecting the other. The object is stored under the caller's name, not under its type
// name as the other configuration objects here are.
ConfigObject TeamHudFuncListObject(const std::string& name, const std::vector<TeamHudFuncSpec>& entries,
                                   const std::vector<TeamHudButtonSpec>& buttons) {
    RowMessage list;
    list.String(1, name);
    for (const TeamHudFuncSpec& e : entries)
        list.Message(11, RowMessage()
                             .String(1, e.templateName)
                             .String(2, e.clickName)
                             .String(3, e.checkName)
                             .String(4, e.label)
                             .Int32(5, e.funcType));
    for (const TeamHudButtonSpec& b : buttons)
        list.Message(12, RowMessage().String(1, b.label).String(2, b.clickName).String(3, b.checkName));
    return {name, "ConfTeamHudFuncList", list.bytes()};
}

// Returns the panel component, not the root object; the root is the object the component sits on.
// The panel's fields are assigned by hand because no prefab loader runs here to fill them.
CTeamHudPanel* TeamHudListTree() {
    auto child = [](engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    };
    engine::GameObject* root = engine::GameObject::Create("TeamList");
    CTeamHudPanel* panel = root->AddComponent<CTeamHudPanel>();
    engine::GameObject* view = child(root, "Scroll");
    panel->scrollView = view->AddComponent<UIScrollView>();
    engine::GameObject* gridObject = child(view, "Grid");
    UIGrid* grid = gridObject->AddComponent<UIGrid>();
    // With one entry per line the horizontal arrangement wraps after every entry, so the list
    // grows in steps of 100: the third entry lies 200 from the first.
    grid->arrangement = UIGrid::Horizontal;
    grid->maxPerLine = 1;
    grid->cellHeight = 100.0f;
    panel->grid = grid;
    panel->parent = gridObject->transform();

    engine::GameObject* func = child(root, "FuncEntry");
    // The children under the class's path constants are made before the entry component is added,
    // so the script finds its paths in place whenever it looks them up.
    child(func, UIHudTeamTemp0::LabelPath)->AddComponent<UILabel>();
    func->AddComponent<UIButton>();
    func->AddComponent<UIHudTeamTemp0>();
    engine::GameObject* card = child(root, "MemberCard");
    child(card, UIHudTeamTemp1::LabelPath)->AddComponent<UILabel>();
    card->AddComponent<UIButton>();
    child(card, UIHudTeamTemp1::SelectPath);
    engine::GameObject* head = child(card, UIHudTeamTemp1::HeadPath);
    head->AddComponent<UIPlayerHead>()->levelLabel = child(head, "Level")->AddComponent<UILabel>();
    child(card, UIHudTeamTemp1::HpBarPath)->AddComponent<UIProgressBar>();
    child(card, UIHudTeamTemp1::HpLabelPath)->AddComponent<UILabel>();
    child(card, UIHudTeamTemp1::CaptainPath);
    // The offset differs from the card's own origin, so a menu placed at the anchor can be told
    // from one placed at the card.
    child(card, UIHudTeamTemp1::AnchorPath)->transform()->SetLocalPosition(engine::Vector3(5.0f, -6.0f, 0.0f));
    card->AddComponent<UIHudTeamTemp1>();
    engine::GameObject* spare = child(root, "SpareEntry");
    child(spare, UIHudTeamTemp0::LabelPath)->AddComponent<UILabel>();
    // The templates hang under the root and not under the grid, so the grid does not count them
    // among its cells; being inactive they stay out of sight as well.
    for (engine::GameObject* t : {func, card, spare}) t->SetActive(false);
    panel->template0 = func;
    panel->template1 = card;
    panel->template2 = spare;
    return panel;
}

// The titles are nested one level deeper than the rows above: field 12 of the configuration holds
// a single list, whose field 1 repeats per title. The default titles give three such records, the
// first being 1, "Chairman", 1.
ConfigObject GuildObject(const std::vector<GuildTitleSpec>& titles) {
    RowMessage list;
    for (const GuildTitleSpec& t : titles) list.Message(1, RowMessage().Int32(1, t.title).String(2, t.name).Int32(3, t.maxNum));
    return {"ConfGuild", "ConfGuild", RowMessage().Message(12, list).bytes()};
}

std::vector<ActivityInfoPtr> TwoTeamActivities() {
    // The activities keep raw pointers to these items, so the items are built once and held until
    // the program ends. Every call therefore shares the same two dungeons, and a change to one
    // shows in all results, while the activity objects themselves are new each time.
    static const auto dungeons = [] {
        std::vector<std::unique_ptr<ConfDungeonItem>> items;
        for (auto [id, name] : {std::pair{9101, "Lower"}, std::pair{9102, "Upper"}}) {
            auto item = std::make_unique<ConfDungeonItem>();
            item->set_dungeon_id(id);
            item->set_dungeon_name(name);
            items.push_back(std::move(item));
        }
        return items;
    }();
    auto caves = std::make_shared<ActivityInfo>();
    caves->id = 101;
    caves->name = "Caves";
    caves->activityType = 1;
    caves->dungeonId = 9001;
    auto towers = std::make_shared<ActivityInfo>();
    towers->id = 102;
    towers->name = "Towers";
    towers->activityType = 1;
    for (const auto& item : dungeons) towers->dungeonItemList.push_back(item.get());
    return {caves, towers};
}

void ScriptTeamReplies(FakeGameServer& server, std::int32_t teamId, std::function<TeamMemberSpec()> creatorOf,
                       TeamMemberSpec partner) {
    // Everything is captured by value because the responder outlives this call. The creator is
    // asked for inside it, so a role that gets its id or level after the script was installed is
    // still reported correctly.
    server.AnswerRequest(pb::ID_C2S_TEAM_CREATE_REQUEST, [=](const FakeGameServer::ReceivedFrame& request) {
        const TeamMemberSpec creator = creatorOf();
        pb::PBMsgC2SCreateTeamRequest asked;
        asked.ParseFromString(request.body);
        // The creator is both the first member and the captain, and the count becomes 2. The
        // partner needs a different role id, or its record would replace the creator's as captain.
        pb::PBMsgS2CTeamInit init = TeamInit(teamId, creator.roleId, {creator, partner}, asked.team_aim().aim_id(),
                                             asked.team_aim().dun_id(), asked.team_aim().aim_type());
        // These three calls must follow TeamInit, which has already written the range 1 to 200. A
        // request for levels 30 to 60 thus comes back as 30 to 60; fields the request left out
        // come back as their defaults.
        init.mutable_team_data()->mutable_team_base_data()->set_auto_join(asked.auto_join());
        init.mutable_team_data()->mutable_team_base_data()->set_lowest_level(asked.lowest_level());
        init.mutable_team_data()->mutable_team_base_data()->set_max_level(asked.max_level());
        return std::vector<FakeGameServer::OutFrame>{
            {pb::ID_S2C_TEAM_CREATE_RESPONSE, pb::PBMsgS2CCreateTeamResponse().SerializeAsString()},
            {pb::ID_S2C_TEAM_INIT, init.SerializeAsString()}};
    });
}

}  // namespace zt::testing
