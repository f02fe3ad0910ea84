#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ztdemo/DemoData.h"
#include "combat/skills/SkillData.h"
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
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/pathfinding/PathManager.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

class DemoDataTest : public testing::DataRootTest {};

// The scene change reads the demo's scene row from the compiled containers
// and loads its block file as a resource, as a server-sent change would.
TEST_F(DemoDataTest, TheDemoSceneLoadsItsGeneratedGrid) {
    app::PrepareDemoData(dataRoot.path());
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    std::ifstream in(app::DemoBlockFilePath(), std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(file.size(), 4u + app::DemoGridSide * app::DemoGridSide);

    int blocksReset = 0;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventBlocksReset, EventDelegate([&](const ClientEvent&) { ++blocksReset; }));
    testing::LogRecorder log;
    ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(app::DemoSceneId));
    EXPECT_EQ(Singleton<PathManager>::GetInstance()->gridFile(), app::DemoBlockFile);
    SimpleWorld* world = SimpleWorld::GetInstance();
    ASSERT_TRUE(testing::FrameStepper().StepUntil([&] { return blocksReset > 0; }, 30));

    EXPECT_EQ(world->GetNumberOfSide_wide(), app::DemoGridSide);
    EXPECT_EQ(world->GetNumberOfSide_hight(), app::DemoGridSide);
    EXPECT_TRUE(std::equal(file.begin() + 4, file.end(), world->GetSolidList().begin(), world->GetSolidList().end()));
    int walls = 0, airWalls = 0;
    for (int index = 0; index < world->GetCellCount(); ++index) {
        walls += world->IsBlocked(index, 0);
        airWalls += world->IsAirWall(index, 0);
    }
    EXPECT_GT(walls, 0) << "the rooms have walls";
    EXPECT_GT(airWalls, 0) << "and air walls along them";
    EXPECT_LT(walls, world->GetCellCount() / 2) << "most of the scene is walkable";
    EXPECT_EQ(blocksReset, 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "walkable grid " + std::string(app::DemoBlockFile) + " loaded, " +
                                                  std::to_string(app::DemoGridSide) + " x " +
                                                  std::to_string(app::DemoGridSide) + " cells"),
              1);
}

// Every grid of the bag the demo server sends has its item row, and the
// potion the demo uses has a cooldown, so its use shows one starting.
TEST_F(DemoDataTest, TheDemoBagsTemplatesHaveTheirItemRows) {
    app::PrepareDemoData(dataRoot.path());
    XmlSheetConfigManager::GetInstance()->Init();
    const pb::PBItemPack bag = testing::BagServerScript::DemoMainPack();
    for (const auto& grid : bag.grid_list()) {
        const int tpl = static_cast<int>(grid.props().item_base().tpl_id());
        const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tpl, true);
        ASSERT_NE(row, nullptr) << tpl;
        ASSERT_NE(row->item_basiscs(), nullptr) << tpl;
        EXPECT_GT(row->item_basiscs()->family(), 0) << tpl;
        if (tpl == testing::BagServerScript::DemoPotion) EXPECT_GT(row->item_basiscs()->cd_value(), 0);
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
    skill.Init(Fight::DemoSkill, 1, 1, 0);
    EXPECT_EQ(skill.GetServerSkillID(), Fight::DemoServerSkill);
    const ConfSkillLogic* stage = skill.GetConfSkillLogic(0);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->id(), Fight::DemoLogic);
    EXPECT_TRUE(stage->is_need_target());
    auto* sheets = XmlSheetConfigManager::GetInstance();
    const auto* express = sheets->GetEntitySheetById<ConfSkillExpress>(Fight::DemoExpress, "ConfSkillExpress");
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(express->fly_animationfx(), Fight::DemoFlySet);
    const auto* fly = sheets->GetEntitySheetById<ConfFlyAnimationFxSet>(Fight::DemoFlySet, "ConfFlyAnimationFxSet");
    ASSERT_NE(fly, nullptr);
    // Each set down to its effect's name: the cast's on the caster, the bolt's on the projectile.
    const std::pair<int, const char*> effects[] = {{express->cast_animationfx(), Fight::DemoCastFxName},
                                                   {fly->animationfxsetid(), Fight::DemoBoltFxName}};
    for (const auto& [setId, name] : effects) {
        const auto* set = sheets->GetEntitySheetById<ConfAnimationFxSet>(setId, "ConfAnimationFxSet");
        ASSERT_NE(set, nullptr) << name;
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

}  // namespace
}  // namespace zt
