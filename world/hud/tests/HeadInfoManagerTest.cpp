/*
 * Tests that head-info widgets come out of pools kept per kind, bind to entities by id and are
 * given out by a panel in answer to an event. One fixture registers four inactive templates with
 * the manager; the first request for a kind fills its pool through the spawn pool, and later
 * requests draw on it. The panel fixture builds on that one, so that an event leads from an entity
 * id to its logic type, to a layout index, to a pooled widget bound to the entity. The managers
 * are singletons shared with the tests, so set-up order matters: spawn pool before prefabs, and
 * the panel started before events are posted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/effects/AttachedFxManager.h"
#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/runtime/SpawnPool.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/DataTemplate.h"
#include "world/hud/UIHeadInfoManager.h"
#include "world/hud/UIHeadInfoPanelEx.h"

namespace zt {
namespace {

using testing::RowMessage;

UIHeadInfoManager* Heads() { return UIHeadInfoManager::GetInstance(); }

// An inactive template of one widget kind, as a loaded prefab is.
template <class T>
engine::GameObject* Template(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<T>();
    // Widgets handed out are expected to be active, so the switch has to come from spawning and
    // not from the template.
    go->SetActive(false);
    return go;
}

// The four kinds registered on a spawn pool; the role widget has a name part.
class HeadInfoManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Spawned copies take the role widget's parts through the registered fields.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Has to be set before the PreLoadPrefab calls below, since a prefab is not registered
        // while there is no spawn pool.
        Heads()->spawnPool = engine::GameObject::Create("SpawnPool")->AddComponent<SpawnPool>();
        npc = Template<UINpcHeadInfo>("npc");
        monster = Template<UIMonsterHeadInfo>("monster");
        rare = Template<UIRareEnemieHeadInfo>("rare");
        role = Template<UIRoleHeadInfo>("role");
        engine::GameObject* part = engine::GameObject::Create("name");
        part->transform()->SetParent(role->transform(), false);
        // Set on the template alone; the panel tests later find part2 filled on a spawned copy and
        // bound to that copy's entity.
        role->GetComponent<UIRoleHeadInfo>()->part2 = part->AddComponent<UINameHeadInfoPanel>();
        Heads()->PreLoadPrefab(UIHeadInfoManager::NpcHeadInfoPrefab, npc);
        Heads()->PreLoadPrefab(UIHeadInfoManager::MonsterHeadInfoPrefab, monster);
        Heads()->PreLoadPrefab(UIHeadInfoManager::RareEnemieHeadInfoPrefab, rare);
        Heads()->PreLoadPrefab(UIHeadInfoManager::RoleHeadInfoPrefab, role);
    }

    // Copies in existence, whether out or waiting. Adding both counts tells reuse from new copies:
    // after a release it is 0 + 60 and after a refill 60 + 0, while a refill with fresh copies
    // would give 120.
    int Made(const engine::GameObject* prefab) const {
        return Heads()->spawnPool->SpawnedCount(prefab->transform()) +
               Heads()->spawnPool->DespawnedCount(prefab->transform());
    }

    // The templates themselves, not copies; their transforms are the keys under which the spawn
    // pool counts copies.
    engine::GameObject* npc = nullptr;
    engine::GameObject* monster = nullptr;
    engine::GameObject* rare = nullptr;
    engine::GameObject* role = nullptr;
};

TEST_F(HeadInfoManagerTest, EachKindTakesItsWidgetsFromItsOwnPoolOfSixtyMadeOnTheFirstRequest) {
    struct Case {
        int kind;
        const char* widget;  // the script on the widget handed out; empty: none
    };
    const Case cases[] = {{0, "UIRareEnemieHeadInfo"}, {1, "UIRareEnemieHeadInfo"}, {2, "UIMonsterHeadInfo"},
                          {3, "UIRoleHeadInfo"},       {4, "UIRoleHeadInfo"},       {5, "UIRoleHeadInfo"},
                          {6, "UIRoleHeadInfo"},       {7, ""},                     {-1, ""}};
    // Kept across all the cases, because kinds that share a pool, such as 3 to 6, could otherwise
    // be given the same widget unnoticed.
    std::set<const UIRoamHeadInfoBase*> handedOut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        UIRoamHeadInfoBase* widget = Heads()->GetHeadInfoAsset(c.kind);
        // Kinds 7 and -1 lie outside the known range and must yield null; the checks further down
        // would dereference it.
        if (*c.widget == '\0') {
            EXPECT_EQ(widget, nullptr);
            continue;
        }
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->type()->Name(), c.widget);
        EXPECT_TRUE(widget->gameObject()->activeSelf());
        EXPECT_TRUE(handedOut.insert(widget).second) << "a widget handed out twice";
    }
    // Kinds 0 and 1 share one pool; NPC widgets were never asked for.
    ASSERT_NE(Heads()->rareEnemyRoam, nullptr);
    // use_size counts widgets handed out, not widgets made: kinds 0 and 1 took one each, so 2 of
    // the 60 are in use.
    EXPECT_EQ(Heads()->rareEnemyRoam->pool->use_size(), 2);
    EXPECT_EQ(Heads()->roleRoam->pool->use_size(), 4);
    EXPECT_EQ(Heads()->monsterRoam->pool->use_size(), 1);
    // A kind's wrapper is made by its first request, so it stays null until then.
    EXPECT_EQ(Heads()->npcRoam, nullptr);
    for (const engine::GameObject* prefab : {rare, monster, role}) {
        EXPECT_EQ(Made(prefab), 60) << prefab->name();
        // All 60 count as spawned although at most 4 are in use: idle widgets stay with their
        // kind's pool and are not returned to the spawn pool.
        EXPECT_EQ(Heads()->spawnPool->SpawnedCount(prefab->transform()), 60) << prefab->name();
    }
    EXPECT_EQ(Made(npc), 0);
    EXPECT_EQ(Heads()->roleRoam->size(), 60);
    EXPECT_NE(Heads()->GetNpcHeadInfoItem(), nullptr);
    // A single request makes the whole batch of 60.
    EXPECT_EQ(Made(npc), 60);
}

TEST_F(HeadInfoManagerTest, ARemovedWidgetGoesBackToItsKindsPoolAndIsHandedOutAgain) {
    UIMonsterHeadInfo* first = Heads()->GetMonsterHeadInfoItem();
    ASSERT_NE(first, nullptr);
    UIRoamHeadInfo<UIMonsterHeadInfo>* wrapper = Heads()->monsterRoam.get();
    UIMonsterHeadInfo* second = Heads()->GetMonsterHeadInfoItem();
    EXPECT_NE(second, first);
    EXPECT_EQ(Heads()->monsterRoam.get(), wrapper);  // the same wrapper for both requests

    // Another kind's widget, or one this pool never had, is not taken back.
    UIRoleHeadInfo* other = Heads()->GetRoleHeadInfoItem();
    wrapper->Despawn(other);
    Heads()->RemoveRoleHeadInfoItem(nullptr);
    Heads()->RemoveNpcHeadInfoItem(nullptr);  // no NPC pool yet
    // Unchanged by the three calls above: the role widget neither enters the monster pool nor
    // leaves its own.
    EXPECT_EQ(wrapper->pool->use_size(), 2);
    EXPECT_EQ(Heads()->roleRoam->pool->use_size(), 1);

    // Called with a widget this gives it back; called without one it takes one out.
    Heads()->GetMonsterHeadInfoItem(first);  // the monsters' remove
    EXPECT_EQ(wrapper->pool->use_size(), 1);
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3::zero());  // hidden, still in the pool
    UIMonsterHeadInfo* again = Heads()->GetMonsterHeadInfoItem();
    // The widget just returned comes out ahead of the 58 that were never handed out.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(Made(monster), 60);

    // Released, the widgets wait in the spawn pool; a new pool takes those back.
    wrapper->Release();
    EXPECT_EQ(wrapper->size(), 0);
    // A released wrapper does not refill itself on demand; Create has to be called first.
    EXPECT_EQ(wrapper->Spawn(), nullptr);
    // Includes the two widgets still handed out, so pointers to them now lead to inactive objects.
    EXPECT_EQ(Heads()->spawnPool->DespawnedCount(monster->transform()), 60);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    wrapper->Create();
    EXPECT_NE(wrapper->Spawn(), nullptr);
    // Still 60, not 120: Create took back the waiting copies.
    EXPECT_EQ(Made(monster), 60);
    EXPECT_EQ(Heads()->spawnPool->SpawnedCount(monster->transform()), 60);
}

TEST_F(HeadInfoManagerTest, PrefabsAreRegisteredOnceAndOnlyWithASpawnPool) {
    // Has to exist before the duplicate registration, whose error it counts.
    testing::LogRecorder log;
    engine::GameObject* late = Template<UINpcHeadInfo>("late");
    Heads()->PreLoadPrefab(UIHeadInfoManager::NpcHeadInfoPrefab, late);
    EXPECT_EQ(log.Count(engine::LogType::Error, UIHeadInfoManager::NpcHeadInfoPrefab), 1);
    // The first registration wins; the later template does not replace it.
    EXPECT_EQ(Heads()->prefabs.at(UIHeadInfoManager::NpcHeadInfoPrefab).get(), npc->transform());
    Heads()->PreLoadPrefab("", late);
    Heads()->PreLoadPrefab("other", nullptr);
    // Still the four from SetUp: the duplicate, the empty name and the null prefab each add
    // nothing.
    EXPECT_EQ(Heads()->prefabs.size(), 4u);
    EXPECT_EQ(Heads()->Spawn("unknown"), nullptr);

    // A prefab without its kind's script gives no widgets and leaves nothing spawned.
    Heads()->PreLoadPrefab("bare", engine::GameObject::Create("bare"));
    // The name is registered, so the empty result below comes from the missing script and not from
    // an unknown prefab.
    UIRoamHeadInfo<UINpcHeadInfo> bare("bare");
    bare.Create();
    EXPECT_EQ(bare.Spawn(), nullptr);
    EXPECT_EQ(Heads()->spawnPool->SpawnedCount(Heads()->prefabs.at("bare").get()), 0);

    Heads()->spawnPool = nullptr;
    Heads()->PreLoadPrefab("more", late);
    EXPECT_FALSE(Heads()->prefabs.contains("more"));
    // The NPC prefab is still registered, but its pool was never filled and cannot be without a
    // spawn pool.
    EXPECT_EQ(Heads()->GetNpcHeadInfoItem(), nullptr);
}

class RoamHeadInfoTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteEntitySheets();
        // The two records differ in id alone, so the id is what shows which entity a widget is
        // bound to.
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 2, testing::EntityRecord(3001, 2, 0, 0, 501));
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 2, testing::EntityRecord(3002, 2, 0, 0, 501));
    }
};

TEST_F(RoamHeadInfoTest, AWidgetBindsItsEntityAndARoleWidgetItsPartsWithIt) {
    engine::GameObject* go = engine::GameObject::Create("role");
    auto* widget = go->AddComponent<UIRoleHeadInfo>();
    engine::GameObject* name = engine::GameObject::Create("name");
    widget->part1 = name->AddComponent<UINameHeadInfoPanel>();
    engine::GameObject* title = engine::GameObject::Create("title");
    // part2 is left unset, so Init has to cope with a role widget that lacks some of its parts.
    widget->part4 = title->AddComponent<UINameHeadInfoPanel>();

    widget->Init(3001);
    ASSERT_NE(widget->get_entity(), nullptr);
    EXPECT_EQ(widget->get_entity()->entityId, 3001);
    EXPECT_EQ(widget->part1->get_entity(), widget->get_entity());
    EXPECT_EQ(widget->part4->get_entity(), widget->get_entity());
    // Binding again needs no clearing first, and the parts move along with the widget.
    widget->Init(3002);
    EXPECT_EQ(widget->part1->get_entity()->entityId, 3002);
    // An unknown id drops the earlier binding to 3002 instead of keeping it.
    widget->Init(4242);  // not in view
    EXPECT_EQ(widget->get_entity(), nullptr);
    widget->Init(3001);
    Singleton<EntityManager>::GetInstance()->RemoveEntity(3001);
    EXPECT_EQ(widget->get_entity(), nullptr);  // a widget never holds a gone entity

    // Shown and hidden by scale through its attachment; nothing without one.
    go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    widget->SetActive(false);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
    widget->attach = go->AddComponent<AttachBase>();
    widget->SetActive(false);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::zero());
    widget->SetActive(true);
    // Back to 2, the scale from before hiding.
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
    widget->set_locolPosition(engine::Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(widget->get_locolPosition(), engine::Vector3(1, 2, 3));
}

TEST(DataTemplateTest, HoldsOneValue) {
    // Without an argument the value starts at 0, not indeterminate.
    DataTemplate<int> id;
    EXPECT_EQ(id.get_value(), 0);
    id.set_value(7);
    EXPECT_EQ(id.get_value(), 7);
    DataTemplate<std::string> text("a");
    text.set_value("b");
    EXPECT_EQ(text.get_value(), "b");
}

// Entities by head-info layout: 3001 monster widget (2), 3002 role (4), 3003
// a layout no widget has (7), 3004 a rare enemy (0).
class HeadInfoPanelExTest : public HeadInfoManagerTest {
protected:
    void SetUp() override {
        // Comes first because the panel's widgets are drawn from the templates and spawn pool made
        // there.
        HeadInfoManagerTest::SetUp();
        testing::WriteEntitySheets();
        // Field 1 holds the logic type and field 5 the layout index. Entity 3001 has logic type
        // 12, which matches info(12, 2), so index 2 gives it a monster widget; 3004 goes from 51
        // to index 0, a rare enemy widget.
        auto info = [](int logic, int index) { return RowMessage().Int32(1, logic).Int32(5, index); };
        RowMessage list;
        list.String(1, HeadInfoMgr::EntityHeadInfoListName)
            .Message(12, RowMessage().Int32(5, -1))
            .Message(13, info(12, 2))
            .Message(13, info(1, 4))
            .Message(13, info(30, 7))
            .Message(13, info(51, 0));
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(HeadInfoMgr::EntityHeadInfoListName, "ConfEntityHeadInfoList", list.bytes());
        // Written before Init, so that the list is in place when the configuration is loaded.
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        // Pairs of entity id and logic type. The type is set by hand because the records are alike
        // but for the id, and the unchecked cast relies on AddEntity returning an NPCEntity for
        // them.
        const std::pair<int, int> npcs[] = {{3001, 12}, {3002, 1}, {3003, 30}, {3004, 51}};
        for (auto [id, logic] : npcs)
            static_cast<NPCEntity*>(
                Singleton<EntityManager>::GetInstance()->AddEntity(0, 2, testing::EntityRecord(id, 2, 0, 0, 501)))
                ->logicType = logic;

        panel = engine::GameObject::Create(UIHeadInfoPanelEx::PanelName)->AddComponent<UIHeadInfoPanelEx>();
        frames.Step();  // the panel starts and registers
    }

    // Forwards its arguments as the event's own, possibly none. The panel handles the event within
    // the call, so tests read the result without stepping a frame.
    template <class... Args>
    void Post(Args&&... args) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UIHeadInfoPanelEx::AddHeadInfoExEvent, true,
                                                                          0, std::forward<Args>(args)...);
    }
    // Expects an entry for the id; null means the entry is there but holds no widget.
    UIRoamHeadInfoBase* WidgetOf(int id) const { return panel->headInfoExs.at(id).get(); }

    testing::FrameStepper frames;
    UIHeadInfoPanelEx* panel = nullptr;
};

TEST_F(HeadInfoPanelExTest, AnEntityIdInTheEventGetsTheWidgetOfItsLayoutOnce) {
    for (int id : {3001, 3002, 3003, 3004}) Post(DataTemplate<int>(id));
    ASSERT_EQ(panel->headInfoExs.size(), 4u);
    EXPECT_NE(dynamic_cast<UIMonsterHeadInfo*>(WidgetOf(3001)), nullptr);
    EXPECT_NE(dynamic_cast<UIRoleHeadInfo*>(WidgetOf(3002)), nullptr);
    EXPECT_EQ(WidgetOf(3003), nullptr);  // kept empty, not asked for again
    EXPECT_NE(dynamic_cast<UIRareEnemieHeadInfo*>(WidgetOf(3004)), nullptr);
    for (int id : {3001, 3002, 3004}) EXPECT_EQ(WidgetOf(id)->get_entity()->entityId, id) << id;
    // The role widget's part is bound with it.
    auto* role = static_cast<UIRoleHeadInfo*>(WidgetOf(3002));
    ASSERT_NE(role->part2, nullptr);
    EXPECT_EQ(role->part2->get_entity()->entityId, 3002);

    // A second request binds the widget it has again instead of taking another.
    UIRoamHeadInfoBase* monsterWidget = WidgetOf(3001);
    // Drops the binding by hand, so the check on the entity passes only if the event binds it
    // again.
    monsterWidget->entity.reset();
    Post(DataTemplate<int>(3001));
    EXPECT_EQ(WidgetOf(3001), monsterWidget);
    EXPECT_EQ(monsterWidget->get_entity()->entityId, 3001);
    EXPECT_EQ(Heads()->monsterRoam->pool->use_size(), 1);

    // Only a DataTemplate<int> argument names an entity; an entity out of view or
    // without a layout gets nothing.
    Post(3004);
    Post(nullptr);
    Post();
    Post(DataTemplate<int>(4242));
    EXPECT_EQ(panel->headInfoExs.size(), 4u);
    // The plain 3004 took no second rare enemy widget.
    EXPECT_EQ(Heads()->rareEnemyRoam->pool->use_size(), 1);
    EXPECT_EQ(panel->GetHeadInfoAsset(7), nullptr);
    EXPECT_EQ(panel->GetHeadInfoAsset(-1), nullptr);
}

TEST_F(HeadInfoPanelExTest, TheEventReachesThePanelOnlyWhileItIsEnabled) {
    panel->SetEnabled(false);
    // The same id is posted again after enabling, so the panel's state alone accounts for the
    // different outcome.
    Post(DataTemplate<int>(3001));
    EXPECT_TRUE(panel->headInfoExs.empty());
    panel->SetEnabled(true);
    Post(DataTemplate<int>(3001));
    EXPECT_EQ(panel->headInfoExs.size(), 1u);
    engine::Object::Destroy(panel->gameObject());
    // The destruction is carried through by this step; the panel pointer must not be used after
    // it.
    frames.Step();
    Post(DataTemplate<int>(3002));  // nothing hears it now
    // Entity 3002 has layout 4, so a panel still listening would have made the role pool. The
    // manager is checked because the panel is gone.
    EXPECT_EQ(Heads()->roleRoam, nullptr);
}

}  // namespace
}  // namespace zt
