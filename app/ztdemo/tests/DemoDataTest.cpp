/*
 * Prepares the generated demo data in a data root and checks that client code can resolve it: the
 * scene grid, portal path, panel rows, item, fight, growth and story rows, and the packaged HUD
 * prefab. Each test calls PrepareDemoData first and then the Init of the config managers it reads,
 * because the lookups depend on what was written under the root. Expected ids mostly come from the
 * scripted servers' constants, so an id changed on only one side shows up as a failed lookup.
 * ASSERT guards what later lines dereference or index, while EXPECT lets a test go on and report
 * more than one mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ztdemo/DemoData.h"
#include "combat/skills/SkillData.h"
#include "combat/ui/SkillBarItem.h"
#include "combat/ui/UISkillbarView.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "resources/loading/ResourceConst.h"
#include "shell/GameInitController.h"
#include "shell/GameScripts.h"
#include "testing/BundleSetBuilder.h"
#include "testing/SkillBarPrefab.h"
#include "ui/framework/CodeReflection.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/UIHudPanel.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIWidget.h"
#include "config/ConfAnimationFxSet.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "config/ConfItemBase.h"
#include "config/ConfSkill.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "testing/BagServerScript.h"
#include "testing/FightServerScript.h"
#include "testing/GrowthServerScript.h"
#include "config/ConfTreasure.h"
#include "config/ConfCutscene.h"
#include "config/ConfStoryConfig.h"
#include "config/ConfTaskInfo.h"
#include "features/cutscene/CinemaManager.h"
#include "testing/TaskServerScript.h"
#include "features/growth/tianming/ConfTianMingEx.h"
#include "features/growth/treasure/TreasureController.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "config/ConfScene.h"
#include "testing/PortalServerScript.h"
#include "world/pathfinding/PathManager.h"
#include "world/pathfinding/PortalManager.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"
#include "features/guild/GuildHotpotController.h"
#include "login/flow/LoginManager.h"
#include "login/role/UISelectPlayer.h"
#include "shell/GameStates.h"
#include "ui/framework/UIConfigManager.h"

namespace zt {
namespace {

// Adds nothing to the base fixture but the suite's name; dataRoot, which the tests hand to
// PrepareDemoData, is inherited.
class DemoDataTest : public testing::DataRootTest {};

// How many of the references the binder left empty.
template <class... Refs>
int Unbound(const Refs&... refs) {
    // The fold adds 1 for a null reference and 0 for a bound one, so three references with one
    // null give 0 + 1 + 0 = 1. A fold over + has no value for an empty pack, so a call needs at
    // least one argument.
    return ((refs.get() == nullptr ? 1 : 0) + ...);
}

// The scene change reads the demo's scene row from the compiled containers
// and loads its block file from the packaged bundles, as a server-sent change would.
TEST_F(DemoDataTest, TheDemoSceneLoadsItsGeneratedGrid) {
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    const std::vector<std::uint8_t> file = app::DemoBlockFileBytes();
    // The file is a 4-byte head followed by one byte per cell. This is an ASSERT because the
    // comparison below starts at begin() + 4 and relies on that layout.
    ASSERT_EQ(file.size(), 4u + app::DemoGridSide * app::DemoGridSide);

    int blocksReset = 0;
    // Registered before LoadScene so that a reset raised at any point of the load is counted.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventBlocksReset, EventDelegate([&](const ClientEvent&) { ++blocksReset; }));
    // The recorder has to exist before the load starts, or the line counted at the end of the test
    // could be missed.
    testing::LogRecorder log;
    ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(app::DemoSceneId));
    // The path manager must already know the file when LoadScene returns, although the cells may
    // arrive only in later frames; that is why the test then steps until the reset event has been
    // seen.
    EXPECT_EQ(Singleton<PathManager>::GetInstance()->gridFile(), app::DemoBlockFile);
    SimpleWorld* world = SimpleWorld::GetInstance();
    ASSERT_TRUE(testing::FrameStepper().StepUntil([&] { return blocksReset > 0; }, 30));

    EXPECT_EQ(world->GetNumberOfSide_wide(), app::DemoGridSide);
    EXPECT_EQ(world->GetNumberOfSide_hight(), app::DemoGridSide);
    // With four iterators std::equal compares the lengths too, so a cell list one entry short or
    // long fails instead of being read past its end. The file's 4-byte head is skipped.
    EXPECT_TRUE(std::equal(file.begin() + 4, file.end(), world->GetSolidList().begin(), world->GetSolidList().end()));
    int walls = 0, airWalls = 0;
    for (int index = 0; index < world->GetCellCount(); ++index) {
        // Adding up the answers counts the cells. The equality above only shows that the world
        // holds what the file holds, and an empty or wholly solid grid would pass it; the counts
        // also demand some walls, some air walls and fewer than half the cells blocked.
        walls += world->IsBlocked(index, 0);
        airWalls += world->IsAirWall(index, 0);
    }
    EXPECT_GT(walls, 0) << "the rooms have walls";
    EXPECT_GT(airWalls, 0) << "and air walls along them";
    EXPECT_LT(walls, world->GetCellCount() / 2) << "most of the scene is walkable";
    // The stepping stops once the count is above zero, so this catches a load that raises the
    // reset twice by then.
    EXPECT_EQ(blocksReset, 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "walkable grid " + std::string(app::DemoBlockFile) + " loaded, " +
                                                  std::to_string(app::DemoGridSide) + " x " +
                                                  std::to_string(app::DemoGridSide) + " cells"),
              1);
}

// An automatic walk from the entry scene to the harbour goes through the gate.
TEST_F(DemoDataTest, TheDemoPortalGraphLeadsThroughTheHarbourGate) {
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    PortalManager* portals = SingleBase<PortalManager>::GetInstance();
    // The portal manager is initialised after the XML configuration, from which the demo's portals
    // have to come.
    portals->Init();
    PortalPath* path = portals->GetProtalPath(app::DemoSceneId, testing::PortalServerScript::DemoSecondScene);
    ASSERT_NE(path, nullptr);
    // A single entry means the two scenes are linked directly; a detour through a third scene
    // would give a longer path. The check also guards the index 0 used below.
    ASSERT_EQ(path->portals.size(), 1u);
    // The portal's scene_id is compared with the scene the walk leads to, not with the one it
    // starts from.
    EXPECT_EQ(path->portals[0]->scene_id(), testing::PortalServerScript::DemoSecondScene);
    EXPECT_EQ(path->portals[0]->postion(), engine::Vector3(testing::PortalServerScript::DemoPortalX, 0.0f,
                                                           testing::PortalServerScript::DemoPortalZ));
}

// A panel asked for without a row is refused with an error: the panels the
// game's states, the role choice, the sign-in's wait and the hot-pot party ask
// for have theirs.
TEST_F(DemoDataTest, ThePanelsTheClientAsksForHaveTheirUiRows) {
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    using S = GameStatePanels;
    // The names are the client's own constants, so a panel renamed in the code is looked up here
    // under its new name and fails until its row follows.
    std::vector<std::string> panels = {S::Login, S::AfterLogin, S::CreateRole, S::CreateRoleSecond, S::SelectRole,
                                       UISelectPlayer::CompanionPanelName, LoginManager::WaitingPanel,
                                       GuildHotpotController::PartyPanelName};
    // Play is an array of names, so it is appended as a range and a panel added to it is covered
    // without a change here.
    panels.insert(panels.end(), std::begin(S::Play), std::end(S::Play));
    // EXPECT keeps the loop running past a missing row, and the streamed name tells which panel
    // lacks one.
    for (const std::string& name : panels)
        EXPECT_NE(UIConfigManager::GetInstance()->GetPanelInfo(name), nullptr) << name;
}

// Every grid of the bag the demo server sends has its item row, and the
// potion the demo uses has a cooldown, so its use shows one starting.
TEST_F(DemoDataTest, TheDemoBagsTemplatesHaveTheirItemRows) {
    app::PrepareDemoData(dataRoot.path());
    XmlSheetConfigManager::GetInstance()->Init();
    // The pack comes from the same script the demo server uses, so a grid added there is checked
    // here too.
    const pb::PBItemPack bag = testing::BagServerScript::DemoMainPack();
    for (const auto& grid : bag.grid_list()) {
        const int tpl = static_cast<int>(grid.props().item_base().tpl_id());
        const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tpl, true);
        // Both pointers are dereferenced further down, so a missing row or basics part ends the
        // test at that grid; the template id in the message says which one.
        ASSERT_NE(row, nullptr) << tpl;
        ASSERT_NE(row->item_basiscs(), nullptr) << tpl;
        EXPECT_GT(row->item_basiscs()->family(), 0) << tpl;
        // Only the potion is held to a cooldown; other items may have none.
        if (tpl == testing::BagServerScript::DemoPotion) { EXPECT_GT(row->item_basiscs()->cd_value(), 0); }
    }
}

// The demo skill resolves to its row, stage and expression, and the buff
// and the monster its fight report names have theirs.
TEST_F(DemoDataTest, TheDemoFightsRowsResolve) {
    using Fight = testing::FightServerScript;
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SkillData skill;
    // The script holds two ids for one skill: the client's goes into Init, and the server's has to
    // come out of GetServerSkillID.
    skill.Init(Fight::DemoSkill, 1, 1, 0);
    EXPECT_EQ(skill.GetServerSkillID(), Fight::DemoServerSkill);
    // Stages are counted from 0, so this is the first one.
    const ConfSkillLogic* stage = skill.GetConfSkillLogic(0);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->id(), Fight::DemoLogic);
    EXPECT_TRUE(stage->is_need_target());
    auto* sheets = XmlSheetConfigManager::GetInstance();
    // These lookups pass the sheet's name along with the row type. From here the test follows ids
    // from row to row: the expression names the flying set, and both of those name an animation
    // set.
    const auto* express = sheets->GetEntitySheetById<ConfSkillExpress>(Fight::DemoExpress, "ConfSkillExpress");
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(express->fly_animationfx(), Fight::DemoFlySet);
    const auto* fly = sheets->GetEntitySheetById<ConfFlyAnimationFxSet>(Fight::DemoFlySet, "ConfFlyAnimationFxSet");
    // The table below dereferences express and fly while it is being built, so both must be known
    // to exist by now.
    ASSERT_NE(fly, nullptr);
    // Each set down to its effect's name: the cast's on the caster, the bolt's on the projectile.
    const std::pair<int, const char*> effects[] = {{express->cast_animationfx(), Fight::DemoCastFxName},
                                                   {fly->animationfxsetid(), Fight::DemoBoltFxName}};
    // Both effects take the same path: a set id finds the set, its one effect id finds the effect
    // row, and that row must carry the name the fight script expects.
    for (const auto& [setId, name] : effects) {
        const auto* set = sheets->GetEntitySheetById<ConfAnimationFxSet>(setId, "ConfAnimationFxSet");
        ASSERT_NE(set, nullptr) << name;
        // The size is asserted before entry 0 is read; a second effect in the set would fail as
        // well, since only the first is followed.
        ASSERT_EQ(set->effectid_list().size(), 1u) << name;
        const auto* effect = sheets->GetEntitySheetById<ConfEffect>(set->effectid_list()[0], "ConfEffect");
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->fx_name(), name);
    }
    EXPECT_NE(sheets->GetEntitySheetById<ConfBuff>(Fight::DemoBuff, "ConfBuff"), nullptr);
    const auto* monster = sheets->GetEntitySheetById<ConfCharacterSheet>(Fight::DemoMonsterTemplate, "ConfCharacterSheet");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->creature_type(), 1);
}

// The treasure the server sends after entering has its row, level and group
// entry, its skill a stage with the energy cost the slot fills towards, and
// every tianming star the 5121 names is configured in its branch.
TEST_F(DemoDataTest, TheDemoGrowthRowsResolve) {
    using Growth = testing::GrowthServerScript;
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    const auto* treasure = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(Growth::DemoTreasure, true);
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->skill_id(), Growth::DemoTreasureServerSkill);
    EXPECT_NE(TreasureController::GetConfTreasureLevel(treasure, 1), nullptr);
    const auto* group =
        XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfTreasureGroup>(TreasureController::TreasureGroupName);
    ASSERT_NE(group, nullptr);
    // The group's ids and the expected one are brought to the same vector type to be compared
    // whole: the group must hold the demo treasure and nothing else, so an extra id fails just as
    // a missing one does.
    EXPECT_EQ(std::vector<std::int32_t>(group->treasure_id().begin(), group->treasure_id().end()),
              std::vector<std::int32_t>{Growth::DemoTreasure});
    SkillData skill;
    skill.Init(Growth::DemoTreasureSkill, 1, -1, 0);
    // As in the fight test, the client's id goes in and the server's comes out; it is the same
    // server id the treasure's own row has to name above, which ties the two rows together.
    EXPECT_EQ(skill.GetServerSkillID(), Growth::DemoTreasureServerSkill);
    EXPECT_EQ(skill.GetCostAp(), Growth::DemoTreasureCost);
    // The stars are grouped by type, and a star is looked up by its type and id together, so a
    // star configured under another type counts as missing. A failure for type 2 and star 5 would
    // print "2/5".
    for (const auto& [type, stars] : Growth::DemoTianMingStars())
        for (const auto& star : stars)
            EXPECT_NE(ConfTianMingEx::GetConfTianMingStar(type, star.id), nullptr) << type << "/" << star.id;
}

// The demo task's story is its cutscene: a title card the cinema
// configuration has, then a dialogue of three lines; its end is tracked.
TEST_F(DemoDataTest, TheDemoTasksCutsceneRowsResolve) {
    using Tasks = testing::TaskServerScript;
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    const auto* task = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskInfo>(Tasks::DemoTask, true);
    ASSERT_NE(task, nullptr);
    // The && stops at a task without a story, so the inner part is asked for only when the outer
    // one exists; the next lines use both.
    ASSERT_TRUE(task->story() && task->story()->preaccept_story());
    EXPECT_EQ(task->story()->preaccept_story()->type(), 2) << "a cutscene";
    EXPECT_EQ(task->story()->preaccept_story()->story_id(), Tasks::DemoCutscene);
    const auto* cutscene = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCutscene>(Tasks::DemoCutscene, true);
    ASSERT_NE(cutscene, nullptr);
    EXPECT_TRUE(cutscene->trigger_event());
    // Exactly two actions are expected, and their order matters: entry 0 must carry a title and
    // entry 1 a dialogue.
    ASSERT_EQ(cutscene->actions().size(), 2u);
    ASSERT_NE(cutscene->actions()[0].title(), nullptr);
    // The title id is resolved through the cinema manager rather than the sheets that hold the
    // cutscene and the story.
    EXPECT_NE(SingleBase<CinemaManager>::GetInstance()->GetCinemaTitle(cutscene->actions()[0].title()->title_id()), nullptr);
    ASSERT_NE(cutscene->actions()[1].dialog(), nullptr);
    EXPECT_EQ(cutscene->actions()[1].dialog()->id(), Tasks::DemoStory);
    const auto* story = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfStoryConfig>(Tasks::DemoStory, true);
    ASSERT_NE(story, nullptr);
    // The constant is cast so that both sides of the comparison are unsigned.
    EXPECT_EQ(story->items().size(), static_cast<std::size_t>(Tasks::DemoStoryLines));
}

// The packaged HUD binds its skill bar through the script binder: every part
// the bar and its buttons draw with, each button's click on its own tap
// handler, and the HUD's panel list keeping the bar shown.
TEST_F(DemoDataTest, TheHudPrefabBindsItsSkillBar) {
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    // The script types have to be registered before AddScript below can attach the panel's script
    // to the instantiated object.
    InstallGameScripts();
    const auto bundle = engine::AssetBundle::LoadFromFile(
        (testing::BundleSetBuilder::FolderPath(testing::BundleSetBuilder::Folder::Packaged) /
         ResourceConst::BundlePathOf(1, GameInitController::FirstPanel))
            .string());
    ASSERT_TRUE(bundle);
    // Started after the bundle is open, so the error and warning counts cover only the
    // instantiation and the binding.
    testing::LogRecorder log;
    engine::GameObject* hud = engine::Instantiate(bundle->LoadAsset<engine::Prefab>("assets/ui/chudmainpanel.prefab"));
    ASSERT_NE(hud, nullptr);
    // The cast gives null both when no script was added and when the prefab names a script of
    // another type, so one check covers the two cases.
    auto* panel = dynamic_cast<UIHudPanel*>(CodeReflection::GetInstance()->AddScript(hud));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(log.Warnings(), 0);
    UISkillbarView* bar = panel->skillbarView.get();
    ASSERT_NE(bar, nullptr);
    // The same constant names the bar's object here and its row in the HUD's panel list at the end
    // of the test, so the two cannot drift apart unnoticed.
    EXPECT_EQ(bar->gameObject()->name(), UIHudPanel::Paths::SkillBar);
    // The result is a count, so a failure tells how many references are empty but not which.
    EXPECT_EQ(Unbound(bar->normalAttackButton, bar->normalAttackEffect, bar->normalAttackIcon, bar->normalAttackIconButton,
                      bar->medicineButton, bar->medicineIcon, bar->medicineCountLabel, bar->medicineCdMask,
                      bar->medicineCdLabel, bar->autoFightButton, bar->autoFightOnMark, bar->autoFightOffMark,
                      bar->playerFirstMarkA, bar->monsterFirstMark, bar->extraSkillItem),
              0);

    // Every click list entry names a handler the bar has, and each slot its own.
    auto handlerOf = [bar](engine::GameObject* go) -> std::string {
        // Gives back a name instead of asserting, so that the caller's comparison prints what was
        // found. A click list stores its handler by name, which the compiler cannot check; the
        // name is therefore looked up among the methods registered for the bar's type.
        auto* button = go->GetComponent<UIButton>();
        // Anything but exactly one click entry aimed at this bar counts as "(none)": a missing
        // button, an empty list, a doubled entry or another target.
        if (!button || button->onClick.size() != 1 || button->onClick[0].target() != bar) return "(none)";
        const std::string& name = button->onClick[0].methodName();
        return engine::ScriptRegistry::FindMethod(*engine::ScriptRegistry::TypeOf(*bar), name) ? name : "(unknown)";
    };
    ASSERT_EQ(bar->skillItems.size(), static_cast<std::size_t>(testing::SkillBarPrefab::Slots));
    std::vector<SkillBarItem*> items;
    for (const auto& item : bar->skillItems) items.push_back(item.get());
    // The extra item goes in last, at index skillItems.size(); the handler check below tells it
    // from the numbered slots by that position.
    items.push_back(bar->extraSkillItem.get());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SkillBarItem* item = items[i];
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(Unbound(item->buttonObject, item->cdMask, item->cdLabel, item->icon, item->lockMark, item->lockLabel,
                          item->clickEffect, item->cdEndEffect, item->monsterFirstWidget, item->playerFirstWidget),
                  0)
            << item->gameObject()->name();
        // Indexes start at 0 and handler names at 1, so slot 0 must call "OnSkillAttack_1"; the
        // item after the last slot must call "OnExSkillAttack". Two slots sharing a handler would
        // fail here.
        EXPECT_EQ(handlerOf(item->gameObject()),
                  i < bar->skillItems.size() ? "OnSkillAttack_" + std::to_string(i + 1) : std::string("OnExSkillAttack"));
        // The collider has to sit on the same object as the button whose click list was just read.
        EXPECT_NE(item->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    }
    // These two belong to the bar itself rather than to a slot, and have handlers of their own.
    const std::pair<engine::GameObject*, const char*> buttons[] = {{bar->autoFightButton.get(), "OnAutoBattleBtnClick"},
                                                                  {bar->medicineButton.get(), "OnUseMedicine"}};
    for (const auto& [go, handler] : buttons) EXPECT_EQ(handlerOf(go), handler);

    const auto* shown = ConfPanelHudDataEx::GetNormalPanelList();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(std::any_of(shown->begin(), shown->end(),
                            [](const ConfPanelHudName& row) { return row.panel_name() == UIHudPanel::Paths::SkillBar; }));
}

}  // namespace
}  // namespace zt
