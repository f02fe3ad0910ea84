/*
 * Tests the area map panel in small scenes with a handful of NPC marks: which dots and list rows
 * appear, how tasks and walks change them, and where a touch leads. SetUp registers the scripts,
 * writes the map data and adds the user. Show then loads a scene and builds the panel's hierarchy
 * in code, after which a test acts through task changes, ticks or taps. Expected positions come
 * from MapUtilTool, so they check that the panel applies the conversion, not the conversion's own
 * numbers.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/pvp/WildBossManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/BlockMapGenerator.h"
#include "testing/PrefabBuilder.h"
#include "testing/UiInput.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UITextureController.h"
#include "world/ai/AIController.h"
#include "world/map/UINPCItem.h"
#include "world/map/UIminimap_area_panel.h"
#include "world/map/tests/MapFixtures.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {
namespace {

using namespace maptest;
using engine::Vector3;

// Where the map's frame starts on the pixel screen.
constexpr float kMapLeft = 10, kMapBottom = 10;

// Holds the user and the panel of one test. Show must run before a test reads root, map or panel,
// which are null until then.
class AreaMapTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Registered before any hierarchy is built, because NpcList adds its components by script
        // name.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        WriteMapData();
        // Static because the manager is given only the address: a local would be gone by the time
        // the panel asks about wild bosses. Resizing to 1 keeps a single entry however many tests
        // have run.
        static ConfWildBossConfig wild;
        wild.mutable_wild_boss()->resize(1);
        wild.mutable_wild_boss()->back().set_boss_id(kBoss);
        SingleBase<WildBossManager>::GetInstance()->wilBossConfig = &wild;
        user = AddUser(100, 0);
        testing::UiInput::PixelEventCamera(700, 700);
    }
    void Show(int sceneId = kScene) {
        ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(sceneId));
        root = engine::GameObject::Create(UIminimap_area_panel::PanelName);
        // Kept inactive while the children are added, so that the panel finds them when the root
        // is switched on.
        root->SetActive(false);
        Child(root, UIminimap_area_panel::ExitButtonPath)->AddComponent<UIButton>();
        Child(root, UIminimap_area_panel::WorldButtonPath)->AddComponent<UIButton>();
        Child(root, UIminimap_area_panel::SceneNamePath)->AddComponent<UILabel>();
        map = Child(root, UIminimap_area_panel::MapButtonPath);
        map->AddComponent<UIButton>();
        map->transform()->SetPosition({kMapLeft, kMapBottom, 0});
        auto* collider = map->AddComponent<engine::BoxCollider>();
        // A centre of 309 and a size of 618 make the box run from 0 to 618 on both axes, so the
        // map's origin is its lower left corner, at screen point (10, 10).
        collider->center = {309, 309, 0};
        collider->size = {618, 618, 1};
        MakeDotTemplate(map->transform());
        NpcList()->transform()->SetParent(root->transform(), false);
        panel = root->AddComponent<UIminimap_area_panel>();
        root->SetActive(true);
        frames.Tick();
        // Reset after the first tick, so each test counts the refresh interval from zero.
        panel->updateTimer = 0;
    }
    // The NPC list: rows with an icon and a name under a clipped scroll view.
    static engine::GameObject* NpcList() {
        testing::PrefabBuilder prefab(UIminimap_area_panel::NpcListPath);
        testing::PrefabNode& row = prefab.root().Child("Content").Child("Row").Active(false);
        row.Child(UINPCItem::IconPath).Add("UISprite");
        row.Child(UINPCItem::NamePath).Add("UILabel");
        // The clip range is a centre and a size: it covers x from -200 to 200 and y from 0 down to
        // -900.
        prefab.root()
            .Add("UIPanel")
            .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
            .Set("mClipRange", engine::Vector4(0, -450, 400, 900));
        prefab.root().Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
        prefab.root().Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
        engine::GameObject* go = engine::Instantiate(prefab.Make());
        // The panel finds its list by path, so the copy must bear exactly this name.
        go->SetName(UIminimap_area_panel::NpcListPath);
        // Looked up in the copy, since rows must go into the instantiated hierarchy and not into
        // the prefab.
        go->GetComponent<UIListView>()->itemParent = go->transform()->Find("Content");
        return go;
    }
    UIDotItem* NpcDot(int npcId) {
        DotRef* dot = panel->npcDots.Find(npcId);
        return dot ? dot->get() : nullptr;
    }
    static std::vector<int> Keys(const DotMap& dots) {
        std::vector<int> keys;
        for (const auto& [id, dot] : dots) keys.push_back(id);
        return keys;
    }
    // Taps the map where the world point is drawn.
    void TapWorld(const Vector3& world) {
        // The map point is relative to the map's corner; adding the offset of 10 on each axis
        // gives the screen pixel.
        const Vector3 m = MapUtilTool::SpaceToMapPoint(world);
        finger.Tap({kMapLeft + m.x, kMapBottom + m.y});
    }
    AIController* Ai() { return user->get_AIController().get(); }

    UserEntity* user = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* map = nullptr;
    UIminimap_area_panel* panel = nullptr;
    MapFrames frames;
    testing::UiInput finger;
};

TEST_F(AreaMapTest, SceneMarksBecomeNpcDotsByWhatTheirNpcDoes) {
    SetTasks({{kErrand, 3}}, true);
    Show();
    EXPECT_EQ(panel->sceneNameLabel->text(), "Meadow");
    EXPECT_EQ(panel->mapTexture->textureName, "meadow");
    EXPECT_EQ(Keys(panel->npcDots), (std::vector<int>{kElder, kPorter, kGate, kBoss}))
        << "the stranger and the hermit are none of these";
    EXPECT_EQ(LookOf(NpcDot(kElder)), AreaLook(20)) << "a function NPC: the mark's icon";
    EXPECT_EQ(LookOf(NpcDot(kPorter)), AreaLook(2));
    EXPECT_EQ(NpcDot(kPorter)->taskId, kErrand);
    EXPECT_EQ(NpcDot(kPorter)->nameLabel->text(), "Porter");
    EXPECT_TRUE(NpcDot(kPorter)->nameLabel->gameObject()->activeSelf());
    // Only the hand-in branch passes the mark's name; the elder's dot gets an empty one, and its
    // label stays off.
    EXPECT_FALSE(NpcDot(kElder)->nameLabel->gameObject()->activeSelf());
    EXPECT_EQ(LookOf(NpcDot(kGate)), AreaLook(7));
    EXPECT_EQ(LookOf(NpcDot(kBoss)), AreaLook(23));
    EXPECT_EQ(NpcDot(kGate)->transform()->localPosition(), MapUtilTool::SpaceToMapPoint({10, 0, 190}));
}

// Entities 10 and 11 are expected to get no dot, while 12, 13 and the user's own entity 1 do. The
// comparison ignores order, since making the user's dot again can move it among the keys.
TEST_F(AreaMapTest, OnlyPlayersBossesTeleportsAndBuildingsGetEntityDots) {
    AddNpc(10, kStranger, 41);
    AddNpc(11, kPorter, 34);
    AddNpc(12, kStranger, 52);
    AddPlayer(13, 12, 41);
    Show();
    // The user's dot is made again when its build announces its fight mode (7002).
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 12, 13));
    EXPECT_EQ(LookOf(panel->entityDots.Find(1)->get()), AreaLook(99));
}

// ShowNPCs filters by the visible flag and the behaviour, CreateNpcDot by neither, so the gate can
// have a dot without a row.
TEST_F(AreaMapTest, TheListShowsVisibleMarksWhoseBehaviourAllowsIt) {
    Show();
    std::vector<int> listed;
    for (const runtime::Box& data : panel->npcList->datas()) listed.push_back((*data.Get<const ConfMarkInfo*>())->npc_id());
    EXPECT_EQ(listed, (std::vector<int>{kElder, kPorter, kBoss, kStranger, kHermit}));

    SetTasks({{kGuarded, 2}});
    // Refresh does not rebuild the list, so the test fills it again by hand after the task change.
    panel->ShowNPCs();
    listed.clear();
    for (const runtime::Box& data : panel->npcList->datas()) listed.push_back((*data.Get<const ConfMarkInfo*>())->npc_id());
    EXPECT_EQ(listed, (std::vector<int>{kElder, kPorter, kBoss, kStranger})) << "its last type-1 action hides the hermit";
    EXPECT_TRUE(UIminimap_area_panel::CheckNPCBehaviourState(kElder)) << "no behaviour: listed";

    // Instance 0 is the row of the first listed mark, the elder, whose style puts the name in
    // brackets.
    UINPCItem* row = panel->npcList->GetInstance<UINPCItem>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->npcId, kElder);
    EXPECT_EQ(row->iconSprite->spriteName(), "icon20");
    EXPECT_EQ(row->nameLabel->text(), "[Elder]");
}

TEST_F(AreaMapTest, TheHandInTurnsAFunctionNpcIntoIconThreeAtTheAreaSizeAndDropsAPlainOne) {
    SetTasks({{kErrand, 3}, {kElderErrand, 3}}, true);
    Show();
    ASSERT_EQ(LookOf(NpcDot(kElder)), AreaLook(2));
    // Going from 3 to 4 ends the hand-in. The elder is still a function NPC, so it keeps a dot,
    // with another icon and no task id.
    SetTasks({{kElderErrand, 4}});
    EXPECT_EQ(LookOf(NpcDot(kElder)), (DotLook{2, "icon3", 13, 23})) << "icon 3 at the area map's own size";
    EXPECT_FALSE(NpcDot(kElder)->hpBar->gameObject()->activeSelf());
    EXPECT_EQ(NpcDot(kElder)->taskId, 0);
    // The porter has no other role: its dot leaves npcDots and is the one found in the pool.
    SetTasks({{kErrand, 4}});
    EXPECT_EQ(NpcDot(kPorter), nullptr);
    EXPECT_EQ(panel->dotPool.size(), 1u);
}

TEST_F(AreaMapTest, PathDotsAreRebuiltFromThePathEveryHalfSecondAndDroppedWhenTheTargetChanges) {
    Show();
    // A walk under way on an open grid: its smoothed path, a point every 5 units back from its end.
    ASSERT_TRUE(SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(200, 200).File()));
    // One DoUpdate after DoMove brings the controller into path finding, which is asserted before
    // the test uses the path.
    auto walkTo = [&](const Vector3& goal) {
        ASSERT_TRUE(Ai()->DoMove(kScene, goal, false, 0));
        Ai()->DoUpdate(0.05f);
        ASSERT_TRUE(Ai()->IsPathFinding());
    };
    walkTo({100, 0, 17});
    // Copied, because GetPath returns a pointer to a path that may change while frames run.
    const std::vector<Vector3> path = *Ai()->GetPath();
    ASSERT_EQ(path.size(), 3u);
    // A tick of 0.6 s passes the half-second interval, so Refresh runs and reads the path.
    frames.Tick(0.6f);
    ASSERT_EQ(panel->pathDots.size(), 3u);
    std::vector<int> icons;
    for (const DotRef& dot : panel->pathDots) icons.push_back(dot->iconId);
    EXPECT_EQ(icons, (std::vector<int>{12, 13, 13}));
    EXPECT_EQ(panel->pathDots[2]->transform()->localPosition(), MapUtilTool::SpaceToMapPoint(path[2]));

    // The nearer goal gives a path of one point, so a count of 1 shows that the three old dots
    // were replaced, not added to.
    walkTo({100, 0, 7});
    frames.Tick(0.6f);
    EXPECT_EQ(panel->pathDots.size(), 1u);

    // A row's touch drops the old path before the walk to the NPC.
    panel->npcList->GetInstance<UINPCItem>(0)->OnNPCItemClick();
    EXPECT_TRUE(panel->pathDots.empty());
    ASSERT_FALSE(Ai()->walks.empty());
    EXPECT_EQ(Ai()->walks.back().name, "DoTalk");
    EXPECT_EQ(Ai()->walks.back().args, (std::vector<int>{kScene, kElder, 0}));

    // Once stopped, the controller has no path to offer, so the next refresh must draw nothing.
    Ai()->Stop();
    frames.Tick(0.6f);
    EXPECT_TRUE(panel->pathDots.empty());
    root->SetActive(false);
    EXPECT_TRUE(panel->npcDots.empty() && panel->entityDots.empty()) << "closing returns every dot";
    // Three NPC dots (elder, gate, boss), the user's own dot and the three dots of the longer path
    // make 7; the shorter path reused pooled dots.
    EXPECT_EQ(panel->dotPool.size(), 7u);
}

TEST_F(AreaMapTest, ATouchOnTheMapWalksToThatPointOfTheScene) {
    Show();
    TapWorld({150, 0, 50});
    ASSERT_TRUE(Ai()->lastMove.has_value());
    EXPECT_EQ(Ai()->lastMove->mapId, kScene);
    EXPECT_EQ(Ai()->lastMove->targetId, 0);
    EXPECT_EQ(Ai()->lastMove->moveType, 0);
    // The point has gone from scene to map to screen and back through the ray cast, so x and z are
    // compared with a tolerance.
    EXPECT_NEAR(Ai()->lastMove->position.x, 150, 0.05f);
    EXPECT_EQ(Ai()->lastMove->position.y, 0);
    EXPECT_NEAR(Ai()->lastMove->position.z, 50, 0.05f);
}

TEST_F(AreaMapTest, ATouchWhoseRayHitsNothingDoesNotWalk) {
    Show();
    // The event camera still delivers the click; the scene's ray cast leaves this layer out.
    map->SetLayer(2);
    TapWorld({150, 0, 50});
    EXPECT_FALSE(Ai()->lastMove.has_value()) << "not a walk to the map point of the origin";
}

TEST_F(AreaMapTest, ATouchBeforeAnyMapSizeDoesNotWalk) {
    Show(kSizelessScene);
    // The tap lies 300 units inside a box of 618, so the ray hits and it is the HasMapSize check
    // that stops the walk.
    finger.Tap({kMapLeft + 300, kMapBottom + 300});
    EXPECT_FALSE(Ai()->lastMove.has_value());
}

}  // namespace
}  // namespace zt
