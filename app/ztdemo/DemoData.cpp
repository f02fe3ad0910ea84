#include "app/ztdemo/DemoData.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include "combat/ui/UISkillPanel.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/records/guild_activity.pb.h"
#include "config/records/common_tips.pb.h"
#include "config/records/cutscene.pb.h"
#include "config/records/equip.pb.h"
#include "config/records/equip_engrave_data.pb.h"
#include "config/records/item_base.pb.h"
#include "config/records/item_digit.pb.h"
#include "config/records/static_string.pb.h"
#include "config/records/character.pb.h"
#include "config/records/offline_arena_config.pb.h"
#include "config/records/mount_config.pb.h"
#include "config/records/npcbehaviour_config.pb.h"
#include "config/records/mount_sheet.pb.h"
#include "config/records/scene_map.pb.h"
#include "config/records/skill.pb.h"
#include "config/records/skill_id_list.pb.h"
#include "config/records/skill_logic.pb.h"
#include "config/records/soul_star_config.pb.h"
#include "config/records/task_info.pb.h"
#include "config/records/character.pb.h"
#include "config/records/fly_animation_fx_set.pb.h"
#include "config/records/activities_config.pb.h"
#include "config/records/animation_speed.pb.h"
#include "config/records/animation_fx_set.pb.h"
#include "config/records/chat_channel_data.pb.h"
#include "config/records/client_setting.pb.h"
#include "config/records/exp_add.pb.h"
#include "config/records/friend.pb.h"
#include "config/records/head_info_config.pb.h"
#include "config/records/mail.pb.h"
#include "config/records/story_config.pb.h"
#include "config/records/tian_ming.pb.h"
#include "config/records/treasure.pb.h"
#include "config/records/ui.pb.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/DialogMgr.h"
#include "features/equip/FurnaceMgr.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/UIConstellationPanel.h"
#include "features/growth/attributes/LevelUpPropertyChangePanel.h"
#include "features/growth/attributes/UIrole_panel.h"
#include "features/activities/ExchangeCodeMgr.h"
#include "features/guild/GuildController.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/team/TeamManager.h"
#include "features/growth/starsign/UILuckyConstellationPanel.h"
#include "features/growth/tianming/ConfTianMingEx.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/chat/UIVoiceInputPanel.h"
#include "features/social/CMessagePanel.h"
#include "features/social/MailDataMgr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/social/FriendMgr.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/UIofflinearena_main_panel.h"
#include "features/pvp/UIofflinearena_windows.h"
#include "features/shop/ShopDataManager.h"
#include "features/shop/UICharge_panel.h"
#include "features/shop/UInpc_shop_panel.h"
#include "platform/engine/Application.h"
#include "resources/runtime/SceneResMgr.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/SystemLangMrg.h"
#include "features/pets/MountManager.h"
#include "shell/GameInitController.h"
#include "shell/GameStates.h"
#include "shell/ZtGame.h"
#include "features/items/ItemTipsManager.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/BagServerScript.h"
#include "testing/ItemFixture.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackPredefine.h"
#include "testing/BagServerScript.h"
#include "testing/BlockBundleWriter.h"
#include "testing/BlockMapGenerator.h"
#include "testing/CameraRig.h"
#include "testing/ChatFixture.h"
#include "testing/CinemaPanelBuilder.h"
#include "testing/AttributePageBuilder.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/BundleSetBuilder.h"
#include "testing/ClipFixture.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/DevLayoutBuilder.h"
#include "testing/EffectPrefabBuilder.h"
#include "testing/EquipWindowFixture.h"
#include "testing/GrowthServerScript.h"
#include "testing/WeatherServerScript.h"
#include "testing/ItemWindowFixture.h"
#include "testing/LoginGameServer.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/RoleScreensBuilder.h"
#include "login/role/UISelectPlayer.h"
#include "login/service/UINoticePanel.h"
#include "login/service/UInotice_panel.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/TaskServerScript.h"
#include "testing/NpcServerScript.h"
#include "testing/PortalServerScript.h"
#include "testing/UiPanelFixture.h"
#include "testing/EquipPromoteServerScript.h"
#include "testing/EquipPromoteTabBuilder.h"
#include "testing/FightServerScript.h"
#include "testing/FurnaceWindowBuilder.h"
#include "testing/GuildPanelBuilder.h"
#include "testing/PrefabBuilder.h"
#include "testing/TeamPanelBuilder.h"
#include "testing/ShopFixture.h"
#include "testing/SkillBarPrefab.h"
#include "testing/SkillPagePrefab.h"
#include "testing/SkillScreensPrefab.h"
#include "testing/StarSignServerScript.h"
#include "testing/RoleWindowBuilder.h"
#include "testing/StarSignWindowBuilder.h"
#include "testing/WorldLevelServerScript.h"
#include "testing/UpdateSiteBuilder.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIDrawCall.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/hud/CHeadNamePanel.h"
#include "world/map/UIDotItem.h"
#include "world/map/UIMainMapPanel.h"
#include "world/pathfinding/PathManager.h"
#include "world/pathfinding/PortalManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::app {

void PrepareDemoUpdateSite(const std::filesystem::path& dataRoot) {
    const std::filesystem::path site = dataRoot / DemoSiteFolder;
    std::filesystem::remove_all(site);
    testing::UpdateSiteBuilder update(site / std::string(DemoSiteDataPath).substr(1), DemoSiteResVersion);
    for (int i = 0; i < DemoSiteFiles; ++i)
        update.AddFile("update/demo" + std::to_string(i) + ".bundle", "demo update file " + std::to_string(i));
    update.Write();
}

std::vector<std::uint8_t> DemoBlockFileBytes() {
    auto grid = testing::BlockMapGenerator::Rooms(DemoGridSide, DemoGridSide, 15, 3, 41);
    testing::BlockMapGenerator::AddAirWalls(grid);
    return grid.File();
}

namespace {

// The shop window, the buy dialog and the charge page with the widgets the
// demo's purchases use; the panels skip the ones left out.
void AddShopPanels(testing::BundleSetBuilder& bundles) {
    testing::PrefabBuilder window(ShopDataManager::ShopPanelName);
    window.root().Add(ShopDataManager::ShopPanelName);
    auto& content = window.root().Child("Content");
    window.root().Child("Charge").Active(false);
    auto& goods = content.Child("Goods");
    auto& row = goods.Child("Row").Active(false);
    for (const char* label : {UIShopGoodItem::NamePath, UIShopGoodItem::LimitPath, UIShopGoodItem::PricePath})
        row.Child(label).Add("UILabel");
    row.Child(UIShopGoodItem::PriceIconPath).Add("UISprite");
    row.Child(UIShopGoodItem::BuyPath);
    goods.Add("UIListView").Set("itemTemplate", testing::PrefabValue(row)).Set("maxInstance", 6);
    window.root().Child("Title").Child("Label").Add("UILabel");
    for (const char* side : {"Left", "Bottom"}) {
        auto& area = window.root().Child(side);
        auto& holder = std::string(side) == "Left" ? area.Child("Scroll") : area;
        auto& grid = holder.Child("Grid");
        grid.Add("UIGrid");
        grid.Add("UITabGroup");
        auto& tab = area.Child("Tab");
        tab.Add("UITab");
        tab.Child(UInpc_shop_panel::TabOnPath).Child(UInpc_shop_panel::TabLabel).Add("UILabel");
    }
    bundles.Bundle(1, ShopDataManager::ShopPanelName).AddPrefab("assets/ui/uinpc_shop_panel.prefab", window);

    testing::PrefabBuilder dialog(ShopDataManager::GoodsPanelName);
    dialog.root().Add(ShopDataManager::GoodsPanelName);
    auto& info = dialog.root().Child("Info");
    for (const char* label : {"Name", "Owner", "Limit", "Price"}) info.Child(label).Add("UILabel");
    auto& count = info.Child("Count");
    count.Add("UIInput");
    count.Child("Label").Add("UILabel");
    for (const char* button : {"BtnReduce", "BtnAdd", "BtnMin", "BtnMax", "BtnBuy"}) info.Child(button);
    dialog.root().Child("BtnClose");
    bundles.Bundle(1, ShopDataManager::GoodsPanelName).AddPrefab("assets/ui/uishop_goods_panel.prefab", dialog);

    testing::PrefabBuilder page(ChargePanelToAdd::ChargePanelName);
    page.root().Add(ChargePanelToAdd::ChargePanelName);
    auto& products = page.root().Child(UICharge_panel::ListPath);
    auto& product = products.Child("Row").Active(false);
    product.Child("Amount").Child("Label").Add("UILabel");
    for (const char* label : {GoodsItem::TitlePath, GoodsItem::PricePath}) product.Child(label).Add("UILabel");
    product.Child(GoodsItem::BuyPath);
    products.Add("UIListView").Set("itemTemplate", testing::PrefabValue(product)).Set("maxInstance", 6);
    bundles.Bundle(1, ChargePanelToAdd::ChargePanelName).AddPrefab("assets/ui/uicharge_panel.prefab", page);
}

// The offline arena's window with its opponent rows, the kill prompt and
// the result window, with the widgets the demo's challenge uses.
void AddArenaPanels(testing::BundleSetBuilder& bundles) {
    using Main = UIofflinearena_main_panel;
    using Row = UIArenaRoleItem;
    using Final = UIofflinearena_final_panel;
    using Kill = UICommonKillPromptPanel;
    testing::PrefabBuilder main(OfflineArenaManager::MainPanelName);
    main.root().Add(OfflineArenaManager::MainPanelName);
    // Child names as the window's paths give them under "Info" and "Reward".
    auto& info = main.root().Child("Info");
    for (const char* label : {"Rank", "BestRank", "Power", "Times", "Streak"}) info.Child(label).Add("UILabel");
    auto& reward = main.root().Child("Reward");
    for (int i = 0; i < 3; ++i) reward.Child("Slot" + std::to_string(i)).Add("UIItemNormalScr");
    auto& list = main.root().Child(Main::ListPath);
    auto& row = list.Child("Row").Active(false);
    row.Add("UIArenaRoleItem");
    for (const char* label : {Row::NamePath, Row::RankPath, Row::PowerPath}) row.Child(label).Add("UILabel");
    row.Child(Row::ChallengeButtonPath);
    list.Add("UIListView").Set("itemTemplate", testing::PrefabValue(row)).Set("maxInstance", 6);
    main.root().Child(Main::ExitPath);
    bundles.Bundle(1, OfflineArenaManager::MainPanelName).AddPrefab("assets/ui/uiofflinearena_main_panel.prefab", main);

    testing::PrefabBuilder kill(Kill::PanelName);
    kill.root().Add(Kill::PanelName);
    auto& banner = kill.root().Child(Kill::RootPath);
    for (const char* label : {"Title", "RoleName"}) banner.Child(label).Add("UILabel");
    banner.Child(Kill::ResultNodePath).Add("UISprite");
    bundles.Bundle(1, Kill::PanelName).AddPrefab("assets/ui/uicommonkillpromptpanel.prefab", kill);

    testing::PrefabBuilder result(OfflineArenaManager::FinalPanelName);
    result.root().Add(OfflineArenaManager::FinalPanelName);
    result.root().Child(Final::ResultSpritePath).Add("UISprite");
    result.root().Child(Final::ResultLabelPath).Add("UILabel");
    result.root().Child(Final::RewardPath).Add("UIItemNormalScr");
    result.root().Child(Final::LeavePath).Child("Label").Add("UILabel");
    bundles.Bundle(1, OfflineArenaManager::FinalPanelName).AddPrefab("assets/ui/uiofflinearena_final_panel.prefab", result);
}

using Fight = testing::FightServerScript;
using Growth = testing::GrowthServerScript;
std::string N(std::int32_t v) { return std::to_string(v); }

// The client settings' list of properties a level-up shows: those the
// growth script's update after the rise changes.
std::string LevelUpShown() {
    std::string shown = "  <levelup_setting>";
    for (const auto& [type, value] : Growth::DemoLevelUpProperties())
        shown += "<property_physicalShow>" + pb::PBEntityProp_Name(static_cast<pb::PBEntityProp>(type)) +
                 "</property_physicalShow>";
    return shown + "</levelup_setting>\n";
}

// The demo skill's one stage: a hostile monster within 10 m, cast for 250 ms;
// the treasure skill's stage costs the energy the treasure fills.
std::string DemoSkillLogicRows() {
    return "<rows>\n  <ConfSkillLogic id=\"" + N(Fight::DemoLogic) + "\" skill_id=\"" + N(Fight::DemoServerSkill) +
           "\" skill_show_id=\"" + N(Fight::DemoExpress) +
           "\" castTime=\"250\" maxrange=\"10\" is_need_target=\"true\" relation_mask=\"100\""
           " status_mask=\"10\" entity_type_mask=\"100\" creature_type_mask=\"10\"/>\n  <ConfSkillLogic id=\"" +
           N(Growth::DemoTreasureLogic) + "\" skill_id=\"" + N(Growth::DemoTreasureServerSkill) + "\" costap=\"" +
           N(Growth::DemoTreasureCost) + "\"/>\n</rows>";
}

std::string DemoSkillRows() {
    return "<rows>\n  <ConfSkill id=\"" + N(Fight::DemoSkillGroup) + "\" skill_id=\"" + N(Fight::DemoServerSkill) +
           "\" skillcount=\"1\" part1_skill=\"" + N(Fight::DemoLogic) + "\"/>\n  <ConfSkill id=\"" +
           N(Growth::DemoTreasureSkillGroup) + "\" skill_id=\"" + N(Growth::DemoTreasureServerSkill) +
           "\" skillcount=\"1\" part1_skill=\"" + N(Growth::DemoTreasureLogic) + "\"/>\n</rows>";
}

// The one treasure the server sends, listed in the group, and the two
// tianming branches its 5121 names.
void AddDemoGrowth(testing::DevLayoutBuilder& dev) {
    (void)cfg::ConfTreasure::descriptor();
    (void)cfg::ConfTreasureGroup::descriptor();
    (void)cfg::ConfTianMing::descriptor();
    dev.Sheet(BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfTreasure", "<rows>\n  <ConfTreasure id=\"" + N(Growth::DemoTreasure) + "\" name=\"" +
                                       Growth::DemoTreasureName + "\" max_level=\"3\" skill_id=\"" +
                                       N(Growth::DemoTreasureServerSkill) +
                                       "\"><conf_level level=\"1\"/><conf_level level=\"2\"/><conf_level level=\"3\"/>"
                                       "</ConfTreasure>\n</rows>");
    dev.Object(TreasureController::TreasureGroupName, "ConfTreasureGroup",
               "<ConfTreasureGroup><treasure_id>" + N(Growth::DemoTreasure) + "</treasure_id></ConfTreasureGroup>");
    std::string branches;
    for (const auto& [type, stars] : Growth::DemoTianMingStars()) {
        branches += "<tianming_branch type=\"" + N(type) + "\" sprite_name=\"branch" + N(type) + "\">";
        for (const auto& star : stars)
            branches += "<star id=\"" + N(star.id) + "\" active_icon=\"star_on\" in_active_icon=\"star_off\"/>";
        branches += "</tianming_branch>";
    }
    dev.Object(ConfTianMingEx::EntityName, "ConfTianMing",
               "<ConfTianMing><tianming_schedule>" + branches + "</tianming_schedule></ConfTianMing>");
}

// The lucky page's texts and the soul star the server sends: three points
// of 50 experience on its first level, trained for nothing, and a second
// level to reach.
void AddDemoStarSigns(testing::DevLayoutBuilder& dev) {
    using StarSign = testing::StarSignServerScript;
    (void)cfg::ConfStaticString::descriptor();
    (void)cfg::ConfSoulStarConfig::descriptor();
    std::string texts;
    for (const auto& [key, value] : {std::pair<std::string, std::string>{UILuckyConstellationPanel::LuckyHeadingKey, "Lucky signs:"},
                                     {UILuckyConstellationPanel::LuckyNameKey, " [{0}]"},
                                     {UILuckyConstellationPanel::CommentCountKey, "{0} of {1} comments left"}})
        texts += "  <static_str_list key=\"" + key + "\" value=\"" + value + "\"/>\n";
    for (std::int32_t sign : StarSign::DemoLuckySigns)
        texts += "  <static_str_list key=\"Constellation_" + N(sign) + "\" value=\"Sign " + N(sign) + "\"/>\n";
    dev.Object("StarSign", "ConfStaticString", "<ConfStaticString>\n" + texts + "</ConfStaticString>");
    std::string points;
    for (int index = 0; index < 3; ++index)
        points += "<soul_star_point index=\"" + N(index) + "\" max_exp=\"50\" exp_delta=\"" + N(StarSign::TrainGain) + "\"/>";
    dev.Object(SoulStarManager::ConfigName, "ConfSoulStarConfig",
               "<ConfSoulStarConfig><soul_star id=\"" + N(StarSign::DemoSoulStar) +
                   "\"><soul_star_level level=\"1\" count=\"3\">" + points +
                   "</soul_star_level><soul_star_level level=\"2\" count=\"3\"/></soul_star></ConfSoulStarConfig>");
}

// The players' state table: standing, walking and running, and the die,
// dead and revive types the live states play.
void AddDemoStates(testing::DevLayoutBuilder& dev) {
    (void)cfg::ConfFSMInfo::descriptor();
    std::string rows;
    for (const auto& [type, animation] : {std::pair{1, "run"}, {3, "walk"}, {5, "idle"}, {24, "revive"}, {25, "die"},
                                          {28, "dead"}})
        rows += "<stateList stateType=\"" + N(type) + "\" animation=\"" + animation +
                "\" nextStateType=\"-1\" levelType=\"2\" allowMoveType=\"3\"/>";
    dev.Sheet("ConfFSMInfo").SheetFile("ConfFSMInfo", "<rows>\n  <ConfFSMInfo id=\"" + N(PlayerEntity::DefaultFsmId) +
                                                          "\">" + rows + "</ConfFSMInfo>\n</rows>");
}

// The skill's group, its expression (a hand effect while casting, a bolt
// flying at 12 m/s), the buff its hits leave and the monster's template; the
// skill and stage rows go with the default sheet.
void AddDemoFight(testing::DevLayoutBuilder& dev) {
    (void)cfg::ConfSkillIdList::descriptor();
    (void)cfg::ConfSkill::descriptor();
    (void)cfg::ConfSkillLogic::descriptor();
    (void)cfg::ConfCharacterSheet::descriptor();
    (void)cfg::ConfFlyAnimationFxSet::descriptor();
    dev.Object("ConfSkillIdList", "ConfSkillIdList",
               "<ConfSkillIdList>\n  <skill_id_list skill_group_id=\"" + N(Fight::DemoSkillGroup) + "\" skill_id=\"" +
                   N(Fight::DemoSkill) + "\" min_lvl=\"0\" max_lvl=\"9\"/>\n  <skill_id_list skill_group_id=\"" +
                   N(Growth::DemoTreasureSkillGroup) + "\" skill_id=\"" + N(Growth::DemoTreasureSkill) +
                   "\" min_lvl=\"0\" max_lvl=\"9\"/>\n</ConfSkillIdList>");
    dev.Sheet("ConfSkillLogic").SheetFile("ConfSkillLogic", DemoSkillLogicRows());
    // The skill page's and the board's texts.
    (void)cfg::ConfStaticString::descriptor();
    auto text = [](const char* key, const char* value) {
        return std::string("  <static_str_list key=\"") + key + "\" value=\"" + value + "\"/>\n";
    };
    dev.Object("Fight", "ConfStaticString",
               "<ConfStaticString>\n" + text(UISkillRuneBoardPanel::LevelFormatKey, "Lv.{0}") +
                   text(UISkillRuneBoardPanel::CdFormatKey, "{0} s") + text(UISkillRuneBoardPanel::LearnKey, "Learn") +
                   text(UISkillRuneBoardPanel::LevelUpKey, "Level up") +
                   text(UISkillPanel::SkillPowerKey, "Skill power {0}") + "</ConfStaticString>");
    // The role window's row names and texts.
    std::string role = text(UIrole_panel::FallbackKey, "none") + text(UIrole_panel::NoTitleKey, "no title") +
                       text(UIrole_panel::GoHomeTextKey, "Go home") + text(UIrole_panel::LeaveTextKey, "Leave") +
                       text(UIrole_panel::LevelFormatKey, "Lv.{0}") + text(UIrole_panel::LineFormatKey, "Line {0}") +
                       text(GuildInfoPanel::CountKey, "{0}/{1}");
    const char* rows[] = {"Occupation", "Fighting power", "Guild", "Title", "Element", "Sect", "Kill points", "Partner"};
    for (int i = 0; i < RolePanelLabelCount; ++i)
        role += text(std::string(RolePanelLabelTypeName(static_cast<ERolePanelLabelType>(i))).c_str(), rows[i]);
    dev.Object("Common", "ConfStaticString", "<ConfStaticString>\n" + role + "</ConfStaticString>");
    (void)cfg::ConfAnimationFxSet::descriptor();
    (void)cfg::ConfEffect::descriptor();
    dev.Sheet("ConfSkillExpress")
        .SheetFile("ConfSkillExpress", "<rows>\n  <ConfSkillExpress id=\"" + N(Fight::DemoExpress) +
                                           "\" cast_animationFx=\"" + N(Fight::DemoCastFxSet) + "\" fly_animationFx=\"" +
                                           N(Fight::DemoFlySet) + "\"/>\n</rows>");
    dev.Sheet("ConfFlyAnimationFxSet")
        .SheetFile("ConfFlyAnimationFxSet", "<rows>\n  <ConfFlyAnimationFxSet id=\"" + N(Fight::DemoFlySet) +
                                                "\" flyType=\"1\" speed=\"12\" animationFxSetID=\"" +
                                                N(Fight::DemoBoltFxSet) + "\"/>\n</rows>");
    auto fxSet = [](int id, int effect) {
        return "  <ConfAnimationFxSet id=\"" + N(id) + "\"><effectID_list>" + N(effect) +
               "</effectID_list></ConfAnimationFxSet>\n";
    };
    dev.Sheet("ConfAnimationFxSet")
        .SheetFile("ConfAnimationFxSet",
                   "<rows>\n" + fxSet(Fight::DemoCastFxSet, Fight::DemoCastEffect) + fxSet(Fight::DemoBoltFxSet, Fight::DemoBoltEffect) + "</rows>");
    dev.Sheet("ConfEffect")
        .SheetFile("ConfEffect", "<rows>\n  <ConfEffect id=\"" + N(Fight::DemoCastEffect) + "\" fx_Name=\"" + Fight::DemoCastFxName +
                                     "\"/>\n  <ConfEffect id=\"" + N(Fight::DemoBoltEffect) + "\" fx_Name=\"" +
                                     Fight::DemoBoltFxName + "\"/>\n</rows>");
    dev.Sheet("ConfBuff").SheetFile("ConfBuff", "<rows>\n  <ConfBuff id=\"" + N(Fight::DemoBuff) +
                                                     "\" buff_ui_show=\"1\"/>\n  <ConfBuff id=\"" + N(Fight::DemoSelfBuff) +
                                                     "\" buff_ui_show=\"1\" icon_name=\"buff_focus\"/>\n" +
                                                     testing::WorldLevelServerScript::DemoBuffRows() + "</rows>");
    dev.Sheet("ConfCharacterSheet")
        .SheetFile("ConfCharacterSheet", "<rows>\n  <ConfCharacterSheet id=\"" + N(Fight::DemoMonsterTemplate) +
                                             "\" creature_type=\"1\" attackable=\"true\"/>\n</rows>");
}

}  // namespace

std::vector<testing::FakeGameServer::OutFrame> DemoPotionFollowUp() {
    using testing::BagServerScript;
    const std::string award = testing::PackUpdateBody(
        {testing::MakeUpdate(pb::E_PACK_MAIN, pb::E_PACK_ADD,
                             testing::MakeGrid({.pos = DemoAwardPosition, .tpl = 2002, .num = DemoAwardCount}))},
        3, BagServerScript::DemoPotion);
    pb::PBMsgS2CEntityInVision monster;
    pb::PBEntity* entity = monster.add_entity();
    entity->set_entity_id(DemoMonsterId);
    entity->set_entity_type(2);
    entity->set_template_id(DemoMonsterTemplate);
    entity->mutable_position()->set_x(43.0f);
    entity->mutable_position()->set_z(43.0f);
    pb::PBMsgS2CCreatureDropNotify drop;
    drop.set_creature_id(DemoMonsterId);
    for (int tpl : {2002, 3002, 4001}) {
        pb::PBPropsInfo* item = drop.mutable_props_list()->add_props_list();
        item->set_tpl_id(tpl);
        item->set_item_num(1);
    }
    return {{pb::ID_ITEM_PACK_UPDATE, award},
            {pb::ID_CORE_ENTITY_IN_VISION, monster.SerializeAsString()},
            {pb::ID_SCENE_CREATURE_DROP_NOTIFY, drop.SerializeAsString()}};
}

void SetUpDemoMailbox(testing::SocialServerScript& social, const pb::PBPlayerMainData& partner, std::int64_t now) {
    using Social = testing::SocialServerScript;
    const auto sent = static_cast<std::uint32_t>(now - 3600);
    // A type-3 mail's param: the body's arguments, the sender's, the title's.
    const std::string from = partner.name();
    const struct {
        std::uint64_t id;
        std::string param;
        bool gift;
    } mails[] = {{Social::DemoMailId, "the gate,sunset:" + from + ":Meet me", false},
                 {Social::DemoGiftMailId, "the guild hall,noon:" + from + ":A gift", true}};
    social.mails.clear();
    social.contents.clear();
    for (const auto& m : mails) {
        pb::PBMsgMailBrief brief = testing::MailBrief(m.id, 2, m.gift, sent);
        brief.set_mail_type(DemoMailType);
        brief.set_param(m.param);
        social.mails.push_back(brief);
        pb::PBMsgMail content;
        content.set_mail_id(m.id);
        content.set_mail_type(DemoMailType);
        content.set_mail_status(2);
        content.set_param(m.param);
        if (m.gift) {
            pb::PBPropsInfo* item = content.mutable_props_list()->add_props_list();
            item->set_tpl_id(testing::BagServerScript::DemoPotion);
            item->set_item_num(DemoGiftCount);
        }
        social.contents.push_back(content);
    }
    pb::PBMsgChatBroadcast horn = testing::ChatLine(pb::CHANNEL_HORN, Social::DemoHorn, &partner);
    social.horn = horn;
}

namespace {

// One-prefab bodies under the names the characters ask for: the players of
// every occupation and gender, the NPCs by their template and the mount.
void AddAvatarBodies(testing::BundleSetBuilder& bundles) {
    std::vector<std::string> names = {"mount_horse"};
    for (int occupation = 1; occupation <= 5; ++occupation)
        for (int gender = 0; gender <= 2; ++gender)
            names.push_back("player_" + std::to_string(occupation) + "_" + std::to_string(gender));
    using Npcs = testing::NpcServerScript;
    for (int id : {static_cast<int>(Npcs::DemoTrader), static_cast<int>(Npcs::DemoHerbs)}) names.push_back("npc_" + std::to_string(id));
    for (int i = 0; i < testing::LoginGameServer::NpcCount; ++i)
        names.push_back("npc_" + std::to_string(testing::LoginGameServer::FirstNpcTemplate + i));
    names.push_back("npc_" + std::to_string(testing::FightServerScript::DemoMonsterTemplate));
    names.push_back("npc_" + std::to_string(testing::PortalServerScript::DemoPortal));
    for (const std::string& name : names) testing::AvatarParts::AddPrefab(bundles, testing::PartBuilder(name, {"0;1;2"}));
}

// The engine scenes of the demo's levels, each in a scene bundle of its own,
// and the empty scene a level change passes through.
void AddDemoLevels(testing::BundleSetBuilder& bundles) {
    for (const char* name : {DemoLoginLevel, DemoLevel, SceneResMgr::TransitionScene}) {
        testing::SceneBuilder scene(name);
        scene.Root(SceneResMgr::SceneRootName).Child("Ground");
        // The role selection starts from its anchor in the login scene.
        if (std::string(name) == DemoLoginLevel) scene.Root(UISelectPlayer::SceneAnchorName);
        bundles.Bundle(5, name).StreamedScenes().AddScene(scene);
    }
}

}  // namespace

void PrepareDemoData(const std::filesystem::path& dataRoot, std::uint16_t giftCodePort) {
    engine::Application::SetDataRoot(dataRoot);
    // The weather's effects are built-in resources of the client.
    testing::WeatherServerScript::WriteEffectPrefabs();
    // The game configuration is authored as development-layout XML (kept in
    // <data root>/dev for people to read and change) and compiled into the
    // two containers the client reads.
    auto objects = HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName);
    auto sheets = HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName);
    std::filesystem::create_directories(std::filesystem::path(objects).parent_path());
    testing::DevLayoutBuilder dev(dataRoot / "dev");
    // The automatic fight casts the demo skill, keeps the player within 20 of
    // where it began and takes potions below 30 % health.
    dev.Object("FightSetting", "ConfRuntime.PBFightSettingConfig",
               "<PBFightSettingConfig>\n  <warningInfo radius=\"20\" change_target_radius=\"6\"/>\n"
               "  <autoFight attackRange=\"20\" useMedicineHp=\"30\" useMedicineHpPet=\"30\"><buttonInfoList skill_id=\"" + N(Fight::DemoServerSkill) +
                   "\" isSelect=\"true\" castRank=\"1\"/></autoFight>\n</PBFightSettingConfig>");
    if (giftCodePort) {
        (void)cfg::ConfUserComment::descriptor();
        dev.Object(ExchangeCodeMgr::ConfigName, "ConfUserComment",
                   std::string("<ConfUserComment>\n  <user_comment_list CHID=\"") + ExchangeCodeMgr::ChannelId +
                       "\" ActivationCodeURL=\"http://127.0.0.1:" + std::to_string(giftCodePort) + DemoGiftCodePath +
                       "\"/>\n</ConfUserComment>");
    }
    dev.Object("Marry", "ConfRuntime.PBMarryConfig", R"(<PBMarryConfig>
  <marry_base limit_lv="30"/>
</PBMarryConfig>)");
    // Which races fight which: the two player races are enemies.
    dev.Object(EntityManager::RaceRelationConfigName, "ConfRuntime.PBRaceRelationList", R"(<PBRaceRelationList>
  <race_relation race1="1" race2="2" relation="2"/>
  <race_relation race1="2" race2="1" relation="2"/>
</PBRaceRelationList>)");
    // The guild opens from the first level, so the new role's guild button works.
    (void)cfg::ConfModuleOpen::descriptor();
    dev.Object("ConfModuleOpen", "ConfModuleOpen", R"(<ConfModuleOpen>
  <guild level="0"/>
</ConfModuleOpen>)");
    // The item rows of the bag the demo server sends; the potion has a
    // cooldown of its own, so its use shows one starting.
    (void)cfg::ConfItemBase::descriptor();
    std::string items = "<rows>\n";
    for (const auto& t : testing::BagServerScript::DemoTemplates()) {
        // The sword is an equipment row, written with the worn pieces; the ruby a gem row.
        if (t.id == testing::BagServerScript::DemoSword || t.id == testing::BagServerScript::DemoRuby) continue;
        const bool potion = t.id == testing::BagServerScript::DemoPotion;
        items += "  <ConfItemBase id=\"" + std::to_string(t.id) + "\"><item_basiscs family=\"" +
                 std::to_string(t.family) + "\" item_type=\"" + std::to_string(t.type) + "\" item_class=\"" +
                 std::to_string(t.itemClass) + "\" use_min_level=\"" + std::to_string(t.level) +
                 "\" saleable=\"true\" selling_price=\"5\"" +
                 // Equipment any occupation may wear.
                 (t.family == 1 ? " occupations=\"1111111111\"" : "") +
                 (potion ? " cd_id=\"1\" cd_value=\"3000\" shortcut_flag=\"true\"" : "") + "/><item_client _ui_name=\"" +
                 t.name + "\" icon=\"icon_" + std::to_string(t.id) + "\"" +
                 (potion ? " tips_button=\"potion\"/><item_function use_success_audio=\"1\" show_award_tips=\"2\"/>"
                         : "/>") +
                 "</ConfItemBase>\n";
    }
    // The silver the demo's shop prices its goods in.
    items += "  <ConfItemBase id=\"" + std::to_string(testing::ShopServerScript::DemoSilverItem) +
             "\"><item_basiscs family=\"2\" item_type=\"202\"/><item_client _ui_name=\"Silver\" icon_atlas=\"silver\"/>"
             "</ConfItemBase>\n";
    items += "</rows>";
    // The worn equipment the demo server sends with the bag (any occupation
    // wears it), and the strengthen levels: costs nothing, ten levels for every player level.
    (void)cfg::ConfEquip::descriptor();
    std::string equipment = "<rows>\n";
    for (const auto& t : testing::EquipPromoteServerScript::DemoTemplates())
        equipment += "  <ConfEquip id=\"" + std::to_string(t.id) + "\"><item_basiscs family=\"1\" item_type=\"100\" item_class=\"" +
                     std::to_string(t.itemClass) + "\" use_min_level=\"" + std::to_string(t.level) +
                     "\" occupations=\"1111111111\"/><item_client _ui_name=\"" + t.name + "\"/><equip_basics equip_type=\"" +
                     std::to_string(t.slot) + "\" equipment_slot=\"" + std::to_string(t.slot) + "\"/></ConfEquip>\n";
    // The bag's sword: any occupation of any level may wear it, so
    // the bag offers it over the weaker worn sword.
    for (const auto& t : testing::BagServerScript::DemoTemplates())
        if (t.id == testing::BagServerScript::DemoSword)
            equipment += "  <ConfEquip id=\"" + std::to_string(t.id) + "\"><item_basiscs family=\"1\" item_type=\"" +
                         std::to_string(t.type) + "\" item_class=\"" + std::to_string(t.itemClass) +
                         "\" use_min_level=\"0\" occupations=\"1111111111\" saleable=\"true\" selling_price=\"5\"/>"
                         "<item_client _ui_name=\"" + t.name + "\" icon=\"icon_" + std::to_string(t.id) +
                         "\"/><equip_basics equip_type=\"1\" equipment_slot=\"1\"/></ConfEquip>\n";
    equipment += "</rows>";
    (void)cfg::ConfEquipStrengthen::descriptor();
    std::string strengthen = "<ConfEquipStrengthen>\n  <level_rules><level_rule player_level_min=\"0\" player_level_max=\"1000\" strengthen_level_max=\"10\"/></level_rules>\n";
    for (int level = 1; level <= 10; ++level)
        strengthen += "  <strengthen level=\"" + std::to_string(level) + "\"><rule addtion_ratio=\"" +
                      std::to_string(level * 50) + "\"/><rule addtion_ratio=\"" + std::to_string(level * 100) +
                      "\"/></strengthen>\n";
    strengthen += "</ConfEquipStrengthen>";
    dev.Object("ConfEquipStrengthen", "ConfEquipStrengthen", strengthen);
    // The sword slot's gem holes and engrave settings.
    dev.Object("ConfEquipGem", "ConfEquipGem", testing::EquipPromoteServerScript::DemoGemConfig());
    dev.Object("ConfEquipEngraveData", "ConfEquipEngraveData", testing::EquipPromoteServerScript::DemoEngraveConfig());
    // The furnace takes equipment of every class and level for 10 silver a
    // piece and gives two wolf pelts.
    (void)cfg::ConfFurnace::descriptor();
    std::string furnace = "<ConfFurnace><equip_furnace>";
    for (int itemClass = 0; itemClass <= 5; ++itemClass)
        furnace += "<equip equip_class=\"" + std::to_string(itemClass) +
                   "\" level_floor=\"0\" level_upper=\"1000\" stage_floor=\"0\" stage_upper=\"100\" consume_list=\"" +
                   std::to_string(testing::ShopServerScript::DemoSilverItem) + ",10\" output=\"4001,2\"/>";
    furnace += "</equip_furnace></ConfFurnace>";
    dev.Object(FurnaceMgr::ConfigName, "ConfFurnace", furnace);
    dev.Sheet(BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows>
  <PropertyLibrary id="1"><Property property_type="3" property_floor="100" property_upper="200"/></PropertyLibrary>
</rows>)")
        .SheetFile("ConfItemBase", items)
        .SheetFile("ConfEquip", equipment)
        .SheetFile("ConfItemGem", testing::EquipPromoteServerScript::DemoGemRows())
        .SheetFile("ConfSkill", DemoSkillRows())
        .SheetFile("ConfSkillLogic", DemoSkillLogicRows());
    AddDemoFight(dev);
    AddDemoGrowth(dev);
    AddDemoStates(dev);
    AddDemoStarSigns(dev);
    testing::AddDemoAttributeConfig(dev);
    testing::WorldLevelServerScript::AddDemoConfig(dev);
    // The world channel the demo says hello on: a line every 5 s at most, 100
    // characters; the guild channel its voice message goes out on and the
    // horn channel.
    (void)cfg::ConfChatChannelData::descriptor();
    dev.Object("ConfChatChannelData", "ConfChatChannelData", R"(<ConfChatChannelData>
  <channel_list channel_type="1" limit_time_interval="5" limit_content_length="100" limit_level="0" send_message="true" channel_name="World"/>
  <channel_list channel_type="6" limit_time_interval="0" limit_content_length="100" limit_level="0" send_message="true" channel_name="Guild"/>
  <channel_list channel_type="9" limit_time_interval="0" limit_content_length="100" limit_level="0" send_message="true" channel_name="Horn"/>
</ConfChatChannelData>)");
    // The mails' templates (type 3 fills the body, sender and title from the
    // param's parts) and their lives: a week once read, a month unread.
    (void)cfg::ConfMail::descriptor();
    dev.Object(MailDataMgr::ConfigName, "ConfMail", R"(<ConfMail>
  <time_related auto_delete_read="604800" auto_delete_unread="2592000" red_surplus="86400"/>
  <mail_info mail_type="3" mail_title="{0}" mail_content="Come to {0} at {1}." mail_sender="{0}"/>
</ConfMail>)");
    // Friend requests lapse after a day.
    (void)cfg::ConfFriend::descriptor();
    dev.Object(FriendMgr::ConfigName, "ConfFriend", R"(<ConfFriend>
  <confFriendApplyAutoDelete AutoDeleteTime="86400"/>
</ConfFriend>)");
    // The player's one mount: in the collection and on its sheet, with the
    // saddle bone its prefab brings.
    (void)cfg::ConfMountConfig::descriptor();
    (void)cfg::ConfMountSheet::descriptor();
    dev.Object(MountManager::MountConfigName, "ConfMountConfig", R"(<ConfMountConfig>
  <mount id="101" unlock_type="1"/>
</ConfMountConfig>)");
    // The monster that comes into view and drops three items when the potion is used.
    (void)cfg::ConfCharacterSheet::descriptor();
    dev.Sheet("ConfCharacterSheet").SheetFile("ConfCharacterSheet", R"(<rows>
  <ConfCharacterSheet id=")" + std::to_string(DemoMonsterTemplate) + R"("/>
</rows>)");
    dev.Sheet("ConfMountSheet").SheetFile("ConfMountSheet", R"(<rows>
  <ConfMountSheet id="101" mount_layer_type="1"><clientInfo prefabName="mount_horse" mount_stickbone="Saddle" character_stickbone="Hips" ride_type="1"/></ConfMountSheet>
</rows>)");
    // The HUD's sub-panels every HUD type shows: the skill bar, the player corner and the minimap.
    (void)cfg::ConfPanelHudData::descriptor();
    dev.Object(ConfPanelHudDataEx::EntityName, "ConfPanelHudData",
               "<ConfPanelHudData>\n  <normal_hud_names panel_name=\"" + std::string(UIHudPanel::Paths::SkillBar) +
                   "\"/>\n  <normal_hud_names panel_name=\"" + std::string(UIHudPanel::Paths::PlayerInfo) +
                   "\"/>\n  <normal_hud_names panel_name=\"" + std::string(UIHudPanel::Paths::MainMap) +
                   "\"/>\n</ConfPanelHudData>");
    // The panels' rows: the first panel on the main layer, the login panel
    // full-screen, the dialog panel independent. Every panel the client asks
    // for has one, as a request for a panel without a row is an error; also
    // those the demo has no prefab for: the server choice, the waiting mark,
    // the second creation page, the role choice's top bar (independent, so
    // that it leaves the role choice open), the minimap panel and the hot-pot
    // party (asked for at each scene load). Naming the schema's descriptor
    // links it into this program, so the layout compiler finds it.
    (void)cfg::ConfUIInfo::descriptor();
    dev.Object("UIInfo", "ConfUIInfo", R"(<ConfUIInfo>
  <panel_list>
    <panel_info name="CHudMainPanel" layer="0"/>
    <panel_info name="UIMiniMapPanel" layer="0"/>
    <panel_info name="UILoginPanel" layer="1"/>
    <panel_info name="UIServerSelectPanel" layer="2"/>
    <panel_info name="UIWaitingPanel" layer="99"/>
    <panel_info name="UICreateRolePanel" layer="1"/>
    <panel_info name="UICreateRoleNamePanel" layer="1"/>
    <panel_info name="UISelectRolePanel" layer="1"/>
    <panel_info name="UISelectRoleTopPanel" layer="99"/>
    <panel_info name="UInotice_panel" layer="2"/>
    <panel_info name="UIBroadcastPanel" layer="99"/>
    <panel_info name="UIConfirmDialogPanel" layer="99"/>
    <panel_info name="UInpc_shop_panel" layer="1"/>
    <panel_info name="UIshop_goods_panel" layer="2"/>
    <panel_info name="UIshop_ad_panel" layer="2"/>
    <panel_info name="UIpackage_panel" layer="2"/>
    <panel_info name="UIFurnacePanel" layer="2"/>
    <panel_info name="UIequip_promote_panel" layer="2"/>
    <panel_info name="UIEngraveResonatePanel" layer="3"/>
    <panel_info name="UIItemTipsPanel" layer="3"/>
    <panel_info name="UIItemSmallTipsPanel" layer="3"/>
    <panel_info name="UIitem_paths_panel" layer="3"/>
    <panel_info name="UIEquipMessagePanel" layer="3"/>
    <panel_info name="UIRecommendEquipPanel" layer="3"/>
    <panel_info name="CNPCFuncPanel" layer="2"/>
    <panel_info name="UICommonProgressPanel" layer="2"/>
    <panel_info name="UIofflinearena_main_panel" layer="1"/>
    <panel_info name="UIofflinearena_final_panel" layer="2"/>
    <panel_info name="UICommonKillPromptPanel" layer="3"/>
    <panel_info name="UIVoiceInputPanel" layer="5"/>
    <panel_info name="MessagePanel" layer="2"/>
    <panel_info name="CHudChatPanel" layer="0"/>
    <panel_info name="CHeadNamePanel" layer="0"/>
    <panel_info name="UItaskdialog_panel" layer="2"/>
    <panel_info name="UISkillPanel" layer="1"/>
    <panel_info name="UISkillRuneBoardPanel" layer="2"/>
    <panel_info name="UIConstellationPanel" layer="2"/>
    <panel_info name="UILuckyConstellationPanel" layer="3"/>
    <panel_info name="UIrole_panel" layer="2"/>
    <panel_info name="UIWorldLevelTipsPanel" layer="2"/>
    <panel_info name="LevelUpPropertyChangePanel" layer="4"/>
    <panel_info name="UITeamPanel" layer="2"/>
    <panel_info name="UIGuildPanel" layer="2"/>
    <panel_info name="UIguild_hotpot_party_panel" layer="99"/>
    <panel_info name="CDialogPanel" layer="99"/>
    <panel_info name="UICinemaTitlePanel" layer="99"/>
    <panel_info name="CCinemaSkipPanel" layer="99"/>
  </panel_list>
</ConfUIInfo>)");
    // The demo's shop list: two shops and the charge page, opened by shop
    // type 1 (the HUD's store button) and 18 (the charge shop).
    (void)cfg::ConfShopList::descriptor();
    (void)cfg::ConfClientSetting::descriptor();
    using Shop = testing::ShopServerScript;
    const std::string list = std::to_string(Shop::DemoShopList), shop = std::to_string(Shop::DemoShop);
    dev.Object("ConfShopList", "ConfShopList",
               "<ConfShopList>\n  <shop_list id=\"" + list + "\" _name=\"Store\">\n    <list shop_id=\"" + shop +
                   "\" _name=\"Daily\"/>\n    <list shop_id=\"" + std::to_string(Shop::DemoSecondShop) +
                   "\" _name=\"Weekly\"/>\n    <bottom_info name=\"Store\" handle_type=\"1\" param=\"" + list +
                   "\"/>\n    <bottom_info name=\"Charge\" handle_type=\"2\" param=\"" + list +
                   "\"/>\n  </shop_list>\n</ConfShopList>");
    dev.Object("ConfClientSetting", "ConfClientSetting",
               "<ConfClientSetting>\n  <shop_setting>\n    <shops_info shop_list_id=\"" + list + "\" shop_id=\"" + shop +
                   "\" shop_type=\"" + std::to_string(Shop::DemoShopType) + "\"/>\n    <shops_info shop_list_id=\"" + list +
                   "\" shop_id=\"" + shop + "\" shop_type=\"18\"/>\n  </shop_setting>\n"
                   "  <task_setting main_task_style=\"{0}{2}\" completed_style=\" (to hand in)\" task_item_style=\"{1}\""
                   " main_sprite=\"task_main\"/>\n"
                   "  <team_setting team_player_max_num=\"4\" team_remind_time=\"10\"/>\n" +
                   LevelUpShown() + "</ConfClientSetting>");
    // The task chain: a word with the trader, taken and handed in at him (the
    // award comes at once), then the herbs; and one activity the liveness counts.
    (void)cfg::ConfTaskInfo::descriptor();
    (void)cfg::ConfActivitiesConfig::descriptor();
    using Tasks = testing::TaskServerScript;
    const std::string map = std::to_string(DemoSceneId), trader = std::to_string(testing::NpcServerScript::DemoTrader);
    dev.Sheet(BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfTaskInfo",
                   "<rows>\n  <ConfTaskInfo id=\"" + std::to_string(Tasks::DemoTask) +
                       "\" is_direct_award=\"true\"><base_property task_type=\"1\" _task_name=\"A word with "
                       "the trader\" _task_target_init=\"Talk to the trader\" _task_target=\"Talk to the trader\""
                       " _task_target_complete=\"Report to the trader\" accept_npc_id=\"" + trader + "\" accept_map_id=\"" +
                       map + "\" commit_npc_id=\"" + trader + "\" commit_map_id=\"" + map +
                       "\"/><story><preaccept_story type=\"2\" story_id=\"" + std::to_string(Tasks::DemoCutscene) +
                       "\"/></story></ConfTaskInfo>\n  <ConfTaskInfo id=\"" + std::to_string(Tasks::DemoNextTask) +
                       "\"><base_property task_type=\"1\" _task_name=\"Herbs for the trader\""
                       " _task_target_init=\"Gather at the herb patch\" accept_npc_id=\"" +
                       std::to_string(testing::NpcServerScript::DemoHerbs) + "\" accept_map_id=\"" + map +
                       "\"/></ConfTaskInfo>\n</rows>");
    // Before the trader offers it, the task plays its cutscene: a title card
    // for three seconds, then a word with him, tapped through line by line;
    // its end is reported to the server.
    (void)cfg::ConfCutscene::descriptor();
    (void)cfg::ConfStoryConfig::descriptor();
    (void)cfg::ConfCinemaConfig::descriptor();
    dev.Sheet(BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfCutscene",
                   "<rows>\n  <ConfCutscene id=\"" + std::to_string(Tasks::DemoCutscene) +
                       "\" trigger_count=\"1\" trigger_event=\"true\">\n"
                       "    <actions start_entity_show=\"1\" end_entity_show=\"1\" action_type=\"4\"><title title_id=\"" +
                       Tasks::DemoCutsceneTitle +
                       "\"/></actions>\n"
                       "    <actions start_entity_show=\"1\" end_entity_show=\"1\" action_type=\"2\"><dialog id=\"" +
                       std::to_string(Tasks::DemoStory) + "\"/></actions>\n  </ConfCutscene>\n</rows>")
        .SheetFile("ConfStoryConfig",
                   "<rows>\n  <ConfStoryConfig id=\"" + std::to_string(Tasks::DemoStory) + "\">\n    <items speaker=\"" +
                       trader + "\" _content=\"A new face in Lantern Town. Looking for work?\"/>\n"
                       "    <items speaker=\"player\" _content=\"If the pay is fair.\"/>\n    <items speaker=\"" +
                       trader + "\" _content=\"Then have a word with me, and we shall see.\"/>\n  </ConfStoryConfig>\n</rows>");
    dev.Object(CinemaManager::CinemaConfigName, "ConfCinemaConfig",
               std::string("<ConfCinemaConfig>\n  <title id=\"") + Tasks::DemoCutsceneTitle +
                   "\" _name=\"Lantern Town\" type=\"1\" des=\"Chapter one: the trader\"/>\n</ConfCinemaConfig>");
    dev.Object("ConfActivitiesConfig", "ConfActivitiesConfig",
               "<ConfActivitiesConfig max_liveness_value=\"100\">\n  <huoyuedu value=\"20\"/>\n  <activity id=\"" +
                   std::to_string(Tasks::DemoActivity) +
                   "\" _name=\"Daily patrol\" join_times=\"3\" huoyuedu=\"20\"/>\n</ConfActivitiesConfig>");
    // The trader near the entry, whose one function opens the weekly shop,
    // and a herb patch to gather at (one second).
    (void)cfg::ConfNpcConfig::descriptor();
    (void)cfg::ConfCharacterSheet::descriptor();
    using Npcs = testing::NpcServerScript;
    dev.Object("ConfNpcConfig", "ConfNpcConfig",
               "<ConfNpcConfig>\n  <npc npc_id=\"" + std::to_string(Npcs::DemoTrader) +
                   "\" _npc_desc=\"Fresh goods every week.\">\n    <functions id=\"" +
                   std::to_string(Npcs::DemoTraderShopFunction) + "\" _name=\"Weekly goods\" open=\"true\" events=\"502:" + list +
                   ":" + std::to_string(Shop::DemoSecondShop) + ":0:npc\"/>\n  </npc>\n</ConfNpcConfig>");
    dev.Sheet("ConfCharacterSheet")
        .SheetFile("ConfCharacterSheet", "<rows>\n  <ConfCharacterSheet id=\"" + std::to_string(Npcs::DemoTrader) +
                                             "\" creature_type=\"1\"><clientInfo _showName=\"Trader\"/></ConfCharacterSheet>\n"
                                             "  <ConfCharacterSheet id=\"" + std::to_string(Npcs::DemoHerbs) +
                                             "\" creature_type=\"5\"><gather_data gather_time=\"1000\" _gather_desc=\"Herbs\"/>"
                                             "<clientInfo _showName=\"Herb patch\"/></ConfCharacterSheet>\n</rows>");
    // The villagers the enter-game answer brings into view beside the player.
    std::string villagers = "<rows>\n";
    for (int i = 0; i < testing::LoginGameServer::NpcCount; ++i)
        villagers += "  <ConfCharacterSheet id=\"" + std::to_string(testing::LoginGameServer::FirstNpcTemplate + i) +
                     "\" creature_type=\"1\"><clientInfo _showName=\"Villager " + std::to_string(i + 1) +
                     "\"/></ConfCharacterSheet>\n";
    dev.Sheet("ConfCharacterSheet").SheetFile("ConfCharacterSheet", villagers + "</rows>");
    // The gate beside the entry that takes the player to the harbour, the second scene.
    using Portals = testing::PortalServerScript;
    const std::string gate = std::to_string(Portals::DemoPortal);
    dev.Sheet("ConfCharacterSheet")
        .SheetFile("ConfCharacterSheet",
                   "<rows>\n  <ConfCharacterSheet id=\"" + gate + "\" creature_type=\"4\"><clientInfo _showName=\"Harbour gate\""
                   " prefabName=\"npc_" + gate + "\"><controlInfo><_center>0</_center><_center>1</_center><_center>0</_center>"
                   "<_size>2</_size><_size>2</_size><_size>2</_size></controlInfo></clientInfo><teleport_data scene_id=\"" +
                       std::to_string(Portals::DemoSecondScene) + "\"/></ConfCharacterSheet>\n</rows>");
    // The offline arena's reward tiers and rule page.
    (void)cfg::ConfOfflineArenaConfig::descriptor();
    dev.Object(OfflineArenaManager::ConfigName, "ConfOfflineArenaConfig", R"(<ConfOfflineArenaConfig activity_id="1001040004" rule_id="7">
  <rank_reward>
    <reward _desc="Top 3" min_rank="1" max_rank="3" reward="1,500"/>
    <reward _desc="Top 50" min_rank="4" max_rank="50" reward="1,200"/>
  </rank_reward>
</ConfOfflineArenaConfig>)");
    // The bag window's pictures and the potion's tips buttons: use, then sell.
    (void)cfg::ConfCommonTips::descriptor();
    (void)cfg::ConfItemClass::descriptor();
    dev.Object(ItemTipsManager::CommonTipsName, "ConfCommonTips", R"(<ConfCommonTips>
  <button_detail_list>
    <button_detail type="CommonUse" desc="Use"/>
    <button_detail type="Sell" desc="Sell"/>
  </button_detail_list>
  <button_list>
    <button_info_list key="potion">
      <button_type value="CommonUse"/>
      <button_type value="Sell"/>
    </button_info_list>
  </button_list>
</ConfCommonTips>)");
    dev.Object(PackPredefine::ItemClassName, "ConfItemClass", R"(<ConfItemClass>
  <item_icon_info un_bind_icon="unbind" green_arrow="arrow_green" yellow_arrow="arrow_yellow"/>
  <item_class_infos icon_frame="frame_white" icon_bg="bg_white" color_code="ffffff"/>
  <item_class_infos icon_frame="frame_green" icon_bg="bg_green" color_code="00ff00"/>
  <item_class_infos icon_frame="frame_blue" icon_bg="bg_blue" color_code="0000ff"/>
  <item_class_infos icon_frame="frame_purple" icon_bg="bg_purple" color_code="a020f0"/>
  <item_class_infos icon_frame="frame_orange" icon_bg="bg_orange" color_code="ff8000"/>
  <item_class_infos icon_frame="frame_red" icon_bg="bg_red" color_code="ff0000"/>
</ConfItemClass>)");
    // The scene the demo enters, and its walkable grid: rooms joined by doors,
    // with air walls along the walls, generated here like every other map.
    // The scene is a city on its own level, which the scene change loads
    // behind the loading screen; the login screens have a level of their own.
    (void)cfg::ConfScene::descriptor();
    (void)cfg::ConfLevelConfig::descriptor();
    dev.Sheet(ZtSceneManager::SceneSheetName)
        .SheetFile("ConfScene", "<rows>\n  <ConfScene id=\"" + std::to_string(DemoSceneId) + "\" obs_file=\"" +
                                    DemoBlockFile + "\"><client _name=\"" + DemoSceneName +
                                    "\" type=\"1\" resource_id=\"" + std::to_string(DemoLevelId) +
                                    "\"/></ConfScene>\n  <ConfScene id=\"" +
                                    std::to_string(testing::PortalServerScript::DemoSecondScene) +
                                    "\"><client _name=\"Lantern Harbour\" type=\"1\" resource_id=\"" +
                                    std::to_string(DemoLevelId) + "\"/></ConfScene>\n</rows>");
    // The portal graph of automatic walks: the harbour gate leads from the
    // entry scene to the harbour.
    (void)cfg::ConfScenePortal::descriptor();
    dev.Object(PortalManager::ScenePortalName, "ConfScenePortal",
               "<ConfScenePortal>\n  <scene_list scene_id=\"" + std::to_string(DemoSceneId) + "\">\n    <portal scene_id=\"" +
                   std::to_string(testing::PortalServerScript::DemoSecondScene) + "\" weight=\"1\"><_postion>" +
                   std::to_string(testing::PortalServerScript::DemoPortalX) + "</_postion><_postion>0</_postion><_postion>" +
                   std::to_string(testing::PortalServerScript::DemoPortalZ) +
                   "</_postion></portal>\n  </scene_list>\n  <scene_list scene_id=\"" +
                   std::to_string(testing::PortalServerScript::DemoSecondScene) + "\"/>\n</ConfScenePortal>");
    dev.Object(ZtSceneManager::LevelConfigName, "ConfLevelConfig",
               "<ConfLevelConfig>\n  <level id=\"" + std::to_string(LoginSceneLevel) + "\" scene_res=\"" +
                   DemoLoginLevel + "\"/>\n  <level id=\"" + std::to_string(DemoLevelId) + "\" scene_res=\"" +
                   DemoLevel + "\"/>\n</ConfLevelConfig>");
    // The game camera's one state, which start-up chooses: the rig's defaults
    // behind and above the player, with a field of view.
    testing::WriteCameraStateList(
        "demo", {testing::PrefabValue::Record({{"Name", GameInitController::FirstCameraState}, {"fov", 45.0f}})});
    auto settings = dev.WriteSettings(BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName);
    testing::DevLayoutBuilder::Compile(settings, BinaryFileConfigManager::FileName, BinarySheetConfigManager::FileName,
                                       objects, sheets);
    // The packaged bundle set: what start-up preloads, and the first panels
    // as prefabs, each carrying its panel class for the script binder to find.
    testing::BundleSetBuilder bundles;
    // The scene's block file, where the scene change asks the loader for it.
    testing::AddBlockFile(bundles.Bundle(PathManager::GetBlockPaths(DemoBlockFile)), DemoBlockFile, DemoBlockFileBytes());
    // The login panel draws its two texts with a small bitmap font kept in
    // its own bundle, so the batching pass has something to put in draw calls.
    // The login panel carries its own class; the notices and the banner beside it.
    auto loginPrefab = testing::LoginScreensBuilder::LoginPanel(GameStatePanels::Login);
    testing::PrefabBuilder& login = *loginPrefab;
    const auto font = testing::PrefabValue::Asset("", "assets/ui/demofont.asset");
    login.root().Child("Title").Add("UILabel").Set("mFont", font).Set("text", "Welcome back").Set("mWidth", 240);
    login.root().Child("EnterButton").Add("UILabel").Set("mFont", font).Set("text", "Enter").Set("mDepth", 1);
    auto& loginBundle = bundles.Bundle(1, GameStatePanels::Login);
    loginBundle.AddPrefab("assets/ui/uiloginpanel.prefab", login);
    bundles.Bundle(1, UInotice_panel::PanelName)
        .AddPrefab("assets/ui/uinotice_panel.prefab", *testing::LoginScreensBuilder::NoticePanel());
    bundles.Bundle(1, UINoticePanel::PanelName)
        .AddPrefab("assets/ui/uibroadcastpanel.prefab", *testing::LoginScreensBuilder::BroadcastPanel());
    // The role screens of the create and select states.
    bundles.Bundle(1, GameStatePanels::CreateRole)
        .AddPrefab("assets/ui/uicreaterolepanel.prefab",
                   *testing::RoleScreensBuilder::CreatePanel(GameStatePanels::CreateRole));
    bundles.Bundle(1, GameStatePanels::SelectRole)
        .AddPrefab("assets/ui/uiselectrolepanel.prefab",
                   *testing::RoleScreensBuilder::SelectPanel(GameStatePanels::SelectRole));
    engine::pb::MaterialData fontMaterial;
    fontMaterial.set_shader(UIDrawCall::DefaultShaderName);
    loginBundle.AddMaterial("assets/ui/demofont.mat", fontMaterial);
    std::vector<testing::PrefabValue> glyphs;
    for (char32_t ch = U' '; ch <= U'~'; ++ch)
        glyphs.push_back(testing::PrefabValue::Record(
            {{"index", static_cast<int>(ch)}, {"advance", 9}, {"width", 8}, {"height", 16}}));
    loginBundle.AddScriptableObject(
        "assets/ui/demofont.asset", "UIFont",
        {{"mFont", testing::PrefabValue::Record({{"charSize", 16}, {"glyphs", testing::PrefabValue::List(glyphs)}})},
         {"mLineHeight", 18},
         {"mMat", testing::PrefabValue::Asset("", "assets/ui/demofont.mat")}});
    // The HUD is bound by the script binder, which builds its skill bar from the bar's own description.
    testing::PrefabBuilder first(GameInitController::FirstPanel);
    const auto skillBar = testing::SkillBarPrefab::Build(first.root().Child(UIHudPanel::Paths::SkillBar));
    first.root()
        .Add("ReflectionScript")
        .Set("scriptName", "UIHudPanel")
        .Set("scripts", testing::PrefabValue::List(
                            {testing::PrefabValue::Record({{"name", "skillbarView"}, {"component", skillBar}})}));
    first.root().Child("Bar");
    // The player's corner with its buff icon row.
    testing::PrefabNode& playerInfo = first.root().Child(UIHudPanel::Paths::PlayerInfo);
    playerInfo.Add("DemoUIPlayerInfo");
    testing::SkillScreensPrefab::BuffIconRow(playerInfo.Child(DemoUIPlayerInfo::BuffIconsPath));
    // The HUD's horn marquee.
    testing::ChatWindowBuilder::HornMarqueePrefab(first.root().Child(UIHudPanel::Paths::Horn));
    // The minimap with its labels and the template dot its dots copy.
    testing::PrefabNode& miniMap = first.root().Child(UIHudPanel::Paths::MainMap);
    miniMap.Add("UIMainMapPanel");
    miniMap.Child(UIMainMapPanel::SceneNamePath).Add("UILabel");
    miniMap.Child(UIMainMapPanel::PositionPath).Add("UILabel");
    testing::PrefabNode& dot = miniMap.Child(UIMainMapPanel::TexturePath).Child("Dot").Active(false);
    dot.Add("UIDotItem");
    dot.Child(UIDotItem::IconPath).Add("UISprite");
    bundles.Bundle(1, GameInitController::FirstPanel).AddPrefab("assets/ui/chudmainpanel.prefab", first);
    // The dialog panel the UI manager preloads carries its own class.
    testing::PrefabBuilder dialog(ZtUIManager::PreloadPanelName);
    dialog.root().Add(ZtUIManager::PreloadPanelName);
    bundles.Bundle(1, ZtUIManager::PreloadPanelName).AddPrefab("assets/ui/uiconfirmdialogpanel.prefab", dialog);
    AddShopPanels(bundles);
    AddArenaPanels(bundles);
    // The effect start-up warms the particle cache with, and the fight's two
    // effects, so its cast and its bolt show particles.
    testing::AddEffectBundle(bundles, {.name = ZtGame::PreloadParticle, .levelMasks = {}});
    testing::AddEffectBundle(bundles, {.name = Fight::DemoCastFxName, .duration = 0.5f, .levelMasks = {}});
    testing::AddEffectBundle(bundles, {.name = Fight::DemoBoltFxName, .duration = 0.5f, .trail = true, .levelMasks = {}});
    // The bag window and the item tips, as the tests describe them.
    auto addPanel = [&](const std::string& name, const testing::PrefabBuilder& prefab) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bundles.Bundle(1, name).AddPrefab("assets/ui/" + lower + ".prefab", prefab);
    };
    addPanel(PackHandleManager::PackagePanelName, *testing::ItemWindowFixture::PackagePanel());
    addPanel(ItemTipsManager::ItemTipsPanelName, *testing::ItemWindowFixture::ItemTipsPanel());
    addPanel(ItemTipsManager::SmallTipsPanelName, *testing::ItemWindowFixture::SmallTipsPanel());
    addPanel(ItemTipsManager::ItemPathsPanelName, *testing::ItemWindowFixture::ItemPathsPanel());
    addPanel(ItemTipsManager::EquipMessagePanelName, *testing::EquipWindowFixture::EquipMessagePanel());
    addPanel(ItemTipsManager::RecommendEquipPanelName, *testing::EquipWindowFixture::RecommendEquipPanel());
    addPanel(FurnaceMgr::PanelName, *testing::FurnaceWindowPrefab());
    testing::EquipPromoteTabBuilder::AddDemoPanels(addPanel);
    addPanel("CNPCFuncPanel", *testing::NpcConfigBuilder::FuncPanelPrefab());
    addPanel("UICommonProgressPanel", *testing::UiPanelFixture::ProgressPanelPrefab());
    addPanel(UIVoiceInputPanel::PanelName, *testing::ChatWindowBuilder::VoiceInputPanelPrefab());
    addPanel(CMessagePanel::PanelName, *testing::ChatWindowBuilder::MessageWindowPrefab());
    addPanel("CHudChatPanel", *testing::ChatWindowBuilder::HudChatStripPrefab());
    // The floating battle texts, and the concise names whose head bars the log lists.
    testing::PrefabBuilder heads(CHeadNamePanel::PanelName);
    const testing::PrefabNode& dynamicRoot = heads.root().Child("Dynamic");
    const auto referenceLabel = heads.root().Child("Reference").Add("UILabel");
    const auto referenceIcon = heads.root().Child("Icon").Add("UISprite");
    heads.root().Child("ConciseNames").Add("UIHeadConciseNamePanel");
    heads.root()
        .Add(CHeadNamePanel::PanelName)
        .Set("dynamicRoot", dynamicRoot)
        .Set("referenceLabel", referenceLabel)
        .Set("referenceIcon", referenceIcon);
    addPanel(CHeadNamePanel::PanelName, heads);
    addPanel(UISkillPanel::PanelName, *testing::SkillPagePrefab::SkillPanel());
    addPanel(UISkillRuneBoardPanel::PanelName, *testing::SkillPagePrefab::BoardPanel());
    // The star-sign window on its lucky page: a comment bubble every half second.
    addPanel(UIConstellationPanel::PanelName, *testing::StarSignWindowBuilder::Window());
    addPanel(UILuckyConstellationPanel::PanelName, *testing::StarSignWindowBuilder::LuckyPage(0.5f));
    addPanel(UIrole_panel::PanelName, *testing::RoleWindowBuilder::Window());
    addPanel("UIWorldLevelTipsPanel", *testing::WorldLevelServerScript::TipsPanelPrefab());
    addPanel(LevelUpPropertyChangePanel::PanelName, *testing::GrowthServerScript::LevelUpPanelPrefab());
    addPanel(TeamManager::TeamPanelName, *testing::TeamPanelBuilder::TeamPanel());
    addPanel(GuildController::GuildPanelName, *testing::GuildPanelPrefab());
    // The task's cutscene: its title card, skip button and plot dialogue.
    addPanel(CinemaManager::TitlePanelName, *testing::TitlePanelPrefab());
    addPanel(CinemaManager::SkipPanelName, *testing::SkipPanelPrefab());
    addPanel(DialogMgr::PanelName, *testing::DialogPanelPrefab());
    // The task talk window stands for itself until it has widgets: autoplay taps its accept.
    testing::PrefabBuilder taskDialog("UItaskdialog_panel");
    taskDialog.root().Add("UIPanelBase");
    addPanel("UItaskdialog_panel", taskDialog);
    AddDemoLevels(bundles);
    AddAvatarBodies(bundles);
    // The clip-slot control's shared base controller, for the bodies' plays.
    testing::WriteActorBaseController();
    bundles.Write(testing::BundleSetBuilder::Folder::Packaged);
    // The system texts packed with the application.
    std::filesystem::create_directories(engine::Application::streamingAssetsPath());
    std::ofstream lang(std::filesystem::path(engine::Application::streamingAssetsPath()) / SystemLangMrg::ResourceFile, std::ios::trunc);
    lang << R"({"LoadingData":"Loading game data..."})";
}

}  // namespace zt::app
