/*
 * Drives a hand-built or bundle-loaded timeline frame by frame and checks what its items do at
 * their fire times. The fixture builds the smallest playable tree, a root with a Cutscene, one
 * track group below it and one actor, and tests hang items under the group before calling Play.
 * Items report through class-wide hooks, which a test fills with its own recorders or lets
 * CinemaManager's Init connect to the real panels. The later tests also cover swapping placeholder
 * actors, names missing from the configuration, and loading a timeline from serialized data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfCharacterSheet.h"
#include "features/cutscene/CCutsceneInfoList.h"
#include "features/cutscene/CinemaEvents.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "platform/cutscene/Cutscene.h"
#include "platform/cutscene/CutsceneTracks.h"
#include "platform/cutscene/CutsceneKitScripts.h"
#include "platform/engine/Animator.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "shell/GameScripts.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/NoticeRecorder.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using namespace cutscenetest;

// SetUp gives both ids a row in the character sheet, so binding a fake actor to either one finds a
// sheet.
constexpr int kFirstNpc = 9601, kSecondNpc = 9602;

// A timeline with one actor group whose actor is `actor`; items go under the group.
class CinemaTimelineTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::CutsceneConfigBuilder cinema;
        // These are the known ids: title "authored", plot 3 and aside 7. Tests for unknown names
        // use values outside this set, such as "nobody", 404 and 405.
        cinema.Title({.id = "authored", .name = "Hero"}).Plot({.id = 3, .content = "plot"}).Aside({.id = 7, .content = "aside"});
        Install(cinema, [](testing::ObjectContainerBuilder&, testing::SheetContainerBuilder& sheets) {
            sheets.IdSheet("ConfCharacterSheet");
            for (int id : {kFirstNpc, kSecondNpc})
                sheets.Row(id, "ConfCharacterSheet", testing::NpcConfigBuilder::SheetRow({.id = id}).bytes());
        });
        timeline = root->AddComponent<Cutscene>();
        // Items must fire before 3 s to be reached, and a test that waits for the finish has to
        // run longer than that.
        timeline->duration = 3.0f;
        engine::GameObject* groupObject = engine::GameObject::Create("Group");
        groupObject->transform()->SetParent(root->transform(), false);
        group = groupObject->AddComponent<ActorTrackGroup>();
        actor = engine::GameObject::Create("Fake");
        actor->transform()->SetParent(root->transform(), false);
        group->actor = actor->transform();
        // Tests add receivers with +=, which keeps whatever is already attached, so each test has
        // to start from empty hooks.
        PlayTitleEvent::handle = nullptr;
        PlaySubtitleEvent::handle = nullptr;
        PlaySubtitleEvent::iconHandle = nullptr;
        PlayMusicEvent::handle = nullptr;
        PlayPlotEvent::handle = nullptr;
        PlayAsideEvent::handle = nullptr;
        PlayBubbleTalkEvent::handle = nullptr;
    }
    void TearDown() override {
        // The hooks are class-wide: none may keep a test's captures.
        PlayPlotEvent::handle = nullptr;
        PlayMusicEvent::handle = nullptr;
        PlayBubbleTalkEvent::handle = nullptr;
    }
    // Puts the item on its own child object of the group and sets just the fire time; the caller
    // fills in the rest before Play. Destroying that child object takes the item out of later
    // plays.
    template <class T>
    T* Item(float firetime) {
        engine::GameObject* object = engine::GameObject::Create(engine::TypeName<T>());
        object->transform()->SetParent(group->transform(), false);
        T* item = object->AddComponent<T>();
        item->firetime = firetime;
        return item;
    }
    void Run(float seconds) {
        // Steps in tenths of a second, so Run(1.2f) makes 12 steps. The small margin keeps float
        // rounding from adding a step when the sum ends just below the target.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) frames.Step(0.1f);
    }
    // Adds the info to the root but not to any CCutsceneInfoList; a test has to put it into infos
    // itself.
    template <class T>
    T* CodeInfo(int fakeId, int actorType) {
        T* info = root->AddComponent<T>();
        info->fakeActorId = fakeId;
        info->actorType = actorType;
        info->trackGroup = group;
        return info;
    }

    engine::GameObject* root = engine::GameObject::Create("Timeline");
    Cutscene* timeline = nullptr;
    ActorTrackGroup* group = nullptr;
    engine::GameObject* actor = nullptr;
    testing::FrameStepper frames;
};

// Checks both the order of the hook calls and which hook a subtitle picks: alignments 2 and 3 send
// a text, 0 and 1 send an icon.
TEST_F(CinemaTimelineTest, EventsFireTheirHooksWhenTheTimelinePassesThemAndFinishOnce) {
    std::vector<std::string> fired;
    PlaySubtitleEvent::handle += PlaySubtitleEvent::Handle([&](std::int32_t a, std::int32_t text, const engine::Vector3&) {
        fired.push_back("text " + std::to_string(a) + ":" + std::to_string(text));
    });
    PlaySubtitleEvent::iconHandle += PlaySubtitleEvent::IconHandle([&](std::int32_t a, const std::string& icon, const engine::Vector3&) {
        fired.push_back("icon " + std::to_string(a) + ":" + icon);
    });
    PlayMusicEvent::handle += PlayMusicEvent::Handle([&](const std::string& name) { fired.push_back("music " + name); });
    // The text id and icon name are derived from the alignment, so each record shows which item
    // fired: alignment 2 gives "text 2:42", alignment 0 gives "icon 0:i0".
    const struct {
        int alignment;
        float at;
    } subtitles[] = {{2, 0.5f}, {3, 1.0f}, {0, 1.5f}, {1, 2.0f}};
    for (const auto& s : subtitles) {
        auto* item = Item<PlaySubtitleEvent>(s.at);
        item->alignment = s.alignment;
        item->textId = 40 + s.alignment;
        item->iconName = "i" + std::to_string(s.alignment);
    }
    Item<PlayMusicEvent>(2.5f);  // no name: nothing
    Item<PlayMusicEvent>(2.6f)->musicName = "theme";
    int finished = 0;
    timeline->CutsceneFinished += runtime::Delegate<void()>([&] { ++finished; });
    timeline->Play();
    // At 1.2 s the items at 0.5 and 1.0 have been passed and the one at 1.5 has not.
    Run(1.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"text 2:42", "text 3:43"}));
    // Brings the total to 3.7 s, beyond the 3 s duration, so the finish is reported and the extra
    // frames would expose a second report.
    Run(2.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"text 2:42", "text 3:43", "icon 0:i0", "icon 1:i1", "music theme"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timeline->isPlaying());

    // Without an actor nothing fires.
    fired.clear();
    // The same items are still under the group, so the second play differs from the first in the
    // missing actor alone.
    group->actor = nullptr;
    timeline->Play();
    Run(3.2f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(CinemaTimelineTest, ATitleEventOpensTheTitlePanelThroughTheManagersHooks) {
    // Has to follow SetUp, which empties the hooks; no receiver is attached by the test itself, so
    // the panel can open only through what Init connects.
    SingleBase<CinemaManager>::GetInstance()->Init();
    auto* title = Item<PlayTitleEvent>(1.0f);
    title->titleId = "authored";
    title->SetTitleId("");
    EXPECT_EQ(title->titleId, "authored") << "an empty id keeps the authored one";
    timeline->Play();
    // The event is due at 1.0 s, so the two runs look at 0.8 s, before it, and at 1.2 s, after it.
    Run(0.8f);
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(CinemaManager::TitlePanelName));
    Run(0.4f);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(CinemaManager::TitlePanelName));
}

// A shake item remembers the actor's pose when it starts and puts it back when it ends. In
// between, the shake type decides whether the rotation is held against changes from outside.
TEST_F(CinemaTimelineTest, TimedActionsDriveTheAnimatorAndHoldThenRestoreTheActor) {
    auto* animation = Item<PlayRvAnimator>(0.5f);
    animation->length = 1.5f;
    animation->duration = 0.2f;
    // Update overwrites the stretched 0.2 with the length of 1.5.
    animation->Update();
    EXPECT_FLOAT_EQ(animation->duration, 1.5f) << "the length, however the item is stretched";
    animation->Trigger(actor);  // no animator: nothing
    // Stays in the timeline for all three cases below, so playing an item without an animator is
    // covered as well.
    auto* noAnimator = Item<PlayRvAnimator>(0.0f);
    noAnimator->duration = 1.0f;

    struct Case {
        int shakeType;
        // True when a rotation set from outside during the shake is undone by the next frames.
        bool held;
    } cases[] = {{3, true}, {2, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shakeType);
        engine::Transform* t = actor->transform();
        // The pose must be set before Play, because this is what the item is expected to restore.
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerAngles({0, 30, 0});
        auto* shake = Item<ShakeCameraEvent>(0.0f);
        shake->shakeType = c.shakeType;
        shake->duration = 2.0f;
        timeline->Play();
        Run(0.3f);
        // Moves and turns the actor 0.3 s into the 2 s shake, as another script might.
        t->SetLocalPosition({9, 9, 9});
        t->SetLocalEulerAngles({0, 90, 0});
        // Now at 0.5 s, still inside the shake. Types 3 and 2 are back at 30 degrees, while type 1
        // keeps the 90 set above.
        Run(0.2f);
        EXPECT_EQ(engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::Euler({0, 30, 0})) < 0.01f, c.held);
        // Reaches 2.5 s: past the end of the item at 2.0 but before the timeline's end at 3.0, so
        // it is the item's own end that restores the pose.
        Run(2.0f);
        EXPECT_EQ(t->localPosition(), engine::Vector3(1, 2, 3)) << "back where it stood";
        EXPECT_LT(engine::Quaternion::Angle(t->localRotation(), engine::Quaternion::Euler({0, 30, 0})), 0.01f);
        // Otherwise the next case would play this shake together with its own, and the held
        // rotation could come from either.
        engine::Object::DestroyImmediate(shake->gameObject());
    }
}

// Covers binding fake ids and titles, where the last call for an id wins, and the completion count
// of ReplaceActor, which must come out right even when infos report within the call.
TEST_F(CinemaTimelineTest, ReplacementReportsOnceAfterEveryNonEmptyInfoAndTheLaterFakeBindingWins) {
    auto* list = root->AddComponent<CCutsceneInfoList>();
    auto* npc = CodeInfo<CCutSceneNPC>(1, 1);
    auto* user = CodeInfo<CCutSceneUser>(2, 0);
    // The empty reference in the middle must be passed over; if it were counted, its report would
    // never come and the callback would not run.
    list->infos = {npc, engine::Ref<CCutSceneInfo>(), user};
    auto* title = Item<PlayTitleEvent>(0.0f);
    title->fakeActorId = 1;
    list->titleEvents = {title};

    list->SetFakeId(1, kFirstNpc);
    list->SetFakeId(1, kSecondNpc);
    list->SetFakeId(2, kFirstNpc);
    list->SetFakeTitle(1, "first");
    list->SetFakeTitle(1, "second");
    // No title event has fake id 3, so this call must leave the "second" set above untouched.
    list->SetFakeTitle(3, "nobody");
    ASSERT_NE(npc->characterSheet, nullptr);
    EXPECT_EQ(npc->characterSheet->id(), kSecondNpc) << "applied in order";
    EXPECT_EQ(title->titleId, "second");

    // Unbound, the NPC reports at once; without a player to copy, so does the user.
    npc->characterSheet = nullptr;
    int done = 0;
    // Both reports arrive before ReplaceActor returns. Counting infos one at a time as they start
    // would bring the count to zero after the first and call back twice.
    list->ReplaceActor([&] { ++done; });
    EXPECT_EQ(done, 1) << "once, after the second report";
    EXPECT_EQ(list->pending, 0);

    // With no infos there is nobody to report, so the list has to call back by itself or the
    // caller would wait forever.
    auto* empty = root->AddComponent<CCutsceneInfoList>();
    int emptyDone = 0;
    empty->ReplaceActor([&] { ++emptyDone; });
    EXPECT_EQ(emptyDone, 1);
}

// The replacement inherits parent, local pose, scale and layer from the old actor, which is then
// destroyed.
TEST_F(CinemaTimelineTest, TheNewActorTakesTheOldActorsPlaceAndTheOldOneIsGone) {
    engine::Transform* old = actor->transform();
    old->SetLocalPosition({1, 0, 2});
    old->SetLocalEulerAngles({0, 45, 0});
    old->SetLocalScale({2, 2, 2});
    actor->SetLayer(9);
    engine::GameObject* model = engine::GameObject::Create("Model");
    // A child is needed to show that the layer is applied to the whole hierarchy and not just to
    // the model's root.
    engine::GameObject::Create("Hand")->transform()->SetParent(model->transform(), false);
    // The reference turns false once its object is destroyed, whereas the raw pointers actor and
    // old would dangle and must not be used after the call.
    engine::Ref<engine::GameObject> oldRef(actor);
    EXPECT_TRUE(CCutSceneInfo::ReplaceActor(group, model->transform()));
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(group->actor.get(), model->transform());
    EXPECT_EQ(model->transform()->parent(), root->transform());
    EXPECT_EQ(model->transform()->localPosition(), engine::Vector3(1, 0, 2));
    EXPECT_EQ(model->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(model->layer(), 9);
    EXPECT_EQ(model->transform()->GetChild(0)->gameObject()->layer(), 9);
    EXPECT_FALSE(CCutSceneInfo::ReplaceActor(nullptr, model->transform()));
}

// Every case plays one item at 0.2 s. A known name must play without any warning; an unknown one
// must give exactly one warning containing the name and leave the panels and the animator as they
// were.
TEST_F(CinemaTimelineTest, ItemsNamingWhatTheGameLacksAreWarnedAboutAndSkipped) {
    SingleBase<CinemaManager>::GetInstance()->Init();
    auto* animator = actor->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::RuntimeAnimatorController>("fake");
    controller->AddState("idle", std::make_shared<engine::AnimationClip>("idle", 1.0f, true));
    controller->AddState("wave", std::make_shared<engine::AnimationClip>("wave", 1.0f, true));
    animator->SetRuntimeAnimatorController(controller);
    npctest::EventRecorder asides({CinemaManager::AsideShownEvent});
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    struct Case {
        const char* name;
        std::function<TimelineItem*()> add;
        const char* warned;  // null: a known name, which plays
        // Tells whether the item had a visible effect. It is asked after the run, and for unknown
        // names it must be false.
        std::function<bool()> played;
    };
    // Builds the add function for an animator item. The state is the only thing that differs, so
    // "wave" and "fly" go through the same path.
    auto rv = [&](const char* state) {
        return [this, animator, state]() -> TimelineItem* {
            auto* item = Item<PlayRvAnimator>(0.2f);
            item->animator = animator;
            item->stateName = state;
            item->layer = -1;
            return item;
        };
    };
    const Case cases[] = {
        {"KnownState", rv("wave"), nullptr, [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("wave"); }},
        {"UnknownState", rv("fly"), "fly", [&] { return !animator->GetCurrentAnimatorStateInfo(0).IsName("idle"); }},
        {"UnknownTitle", [&]() -> TimelineItem* {
             auto* item = Item<PlayTitleEvent>(0.2f);
             item->titleId = "nobody";
             return item;
         }, "nobody", [&] { return ui->IsPanelShown(CinemaManager::TitlePanelName); }},
        {"KnownPlot", [&]() -> TimelineItem* { auto* item = Item<PlayPlotEvent>(0.2f); item->plotId = 3; return item; }, nullptr,
         [&] { return ui->IsPanelShown(CinemaManager::PlotPanelName); }},
        {"UnknownPlot", [&]() -> TimelineItem* { auto* item = Item<PlayPlotEvent>(0.2f); item->plotId = 404; return item; }, "404",
         [&] { return ui->IsPanelShown(CinemaManager::PlotPanelName); }},
        {"UnknownAside", [&]() -> TimelineItem* { auto* item = Item<PlayAsideEvent>(0.2f); item->asideId = 405; return item; }, "405",
         [&] { return ui->IsPanelShown(CinemaManager::AsidePanelName) || asides.Count(CinemaManager::AsideShownEvent) > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets what the previous case may have changed: the animator state, the open panels and
        // the recorded events. A leftover would make played() true for an item that did nothing.
        animator->Play("idle");
        for (const char* panel : {CinemaManager::TitlePanelName, CinemaManager::PlotPanelName, CinemaManager::AsidePanelName})
            ui->ShowPanel(panel, false);
        asides.clear();
        // Created anew for each case, so the counts below cover this item's warnings alone.
        testing::LogRecorder log;
        TimelineItem* item = c.add();
        timeline->Play();
        Run(0.6f);
        if (c.warned) {
            EXPECT_EQ(log.Warnings(c.warned), 1) << "one warning, naming it";
            EXPECT_FALSE(c.played());
        } else {
            EXPECT_EQ(log.Warnings(), 0);
            EXPECT_TRUE(c.played());
        }
        // Leaves the group empty again, so the next Play runs just its own item.
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

// Unknown content in the data costs a warning each, and everything around it still loads and
// plays.
TEST_F(CinemaTimelineTest, ATimelineAssetLoadsFromItsBundleLeavingOutClassesAndFieldsNothingKnows) {
    // Components are stored by class name, so the scripts must be registered before the prefab is
    // instantiated.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterCutsceneKitScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    testing::PrefabBuilder prefab("story_a");
    prefab.root().Add("Cutscene").Set("duration", 2.0f);
    testing::PrefabComponentHandle fake = prefab.root().Child("Fake").Add("Transform");
    testing::PrefabNode& groupNode = prefab.root().Child("Group");
    groupNode.Add("ActorTrackGroup").Set("actor", fake);
    // The unknown field sits on an otherwise valid event, which must keep its fire time and plot
    // id.
    groupNode.Child("Plot").Add("PlayPlotEvent").Set("firetime", 0.5f).Set("plotId", 3).Set("bogus", 1);
    groupNode.Child("Odd").Add("NoSuchEvent").Set("firetime", 0.2f);
    groupNode.Child("Music").Add("PlayMusicEvent").Set("firetime", 1.0f).Set("musicName", "theme");
    testing::AssetBundleBuilder bundle("cinema/story_a");
    bundle.Add("assets/cinema/story_a.prefab", "CutsceneTimeline", prefab.Build());
    std::shared_ptr<engine::AssetBundle> loaded = engine::AssetBundle::LoadFromMemory(bundle.Bytes());
    ASSERT_NE(loaded, nullptr);
    // The asset is asked for by its bare name, without the folder and extension it was added
    // under.
    auto asset = loaded->LoadAsset<engine::Prefab>("story_a");
    ASSERT_NE(asset, nullptr) << "the timeline kind gives a prefab";

    // Must exist before Instantiate, since that is where the unknown class and field are reported.
    testing::LogRecorder log;
    engine::GameObject* instance = engine::Instantiate(asset);
    EXPECT_EQ(log.Warnings("NoSuchEvent"), 1);
    EXPECT_EQ(log.Warnings("bogus"), 1);
    Cutscene* played = instance->GetComponent<Cutscene>();
    ASSERT_NE(played, nullptr);
    std::vector<std::string> fired;
    PlayPlotEvent::handle += PlayPlotEvent::Handle([&](std::int32_t id) { fired.push_back("plot " + std::to_string(id)); });
    PlayMusicEvent::handle += PlayMusicEvent::Handle([&](const std::string& name) { fired.push_back("music " + name); });
    int finished = 0;
    played->CutsceneFinished += runtime::Delegate<void()>([&] { ++finished; });
    instance->SetActive(true);
    played->Play();
    // Runs past the 2 s duration stored in the prefab, so both events and the finish have
    // happened.
    Run(2.3f);
    EXPECT_EQ(fired, (std::vector<std::string>{"plot 3", "music theme"})) << "the rest of the timeline plays";
    EXPECT_EQ(finished, 1);
    loaded->Unload(true);
}

// The talkObject field accepts either a game object or a component, and the hook must receive
// exactly the kind that was stored.
TEST_F(CinemaTimelineTest, ABubbleTalkEventReadsItsSpeakerFromTheTimelineDataAsAnObjectOrAComponent) {
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterCutsceneKitScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    testing::PrefabBuilder prefab("talk_a");
    prefab.root().Add("Cutscene").Set("duration", 1.0f);
    testing::PrefabComponentHandle fake = prefab.root().Child("Fake").Add("Transform");
    testing::PrefabNode& speaker = prefab.root().Child("Speaker");
    testing::PrefabComponentHandle speakerTransform = speaker.Add("Transform");
    testing::PrefabNode& groupNode = prefab.root().Child("Group");
    groupNode.Add("ActorTrackGroup").Set("actor", fake);
    // Passing the node stores a reference to the game object; the ByComponent event below passes
    // the handle of its Transform instead.
    groupNode.Child("ByObject").Add("PlayBubbleTalkEvent").Set("firetime", 0.2f).Set("talkId", 12).Set("talkObject", speaker);
    groupNode.Child("ByComponent")
        .Add("PlayBubbleTalkEvent")
        .Set("firetime", 0.4f)
        .Set("talkId", 13)
        .Set("talkObject", speakerTransform);
    // No talkObject is set, so the event still fires but with a null speaker.
    groupNode.Child("Nobody").Add("PlayBubbleTalkEvent").Set("firetime", 0.6f).Set("talkId", 14);

    testing::LogRecorder log;
    engine::GameObject* instance = engine::Instantiate(prefab.Make());
    EXPECT_EQ(log.Warnings(), 0);
    // Looked up in the instance, because the references must point at the instantiated speaker and
    // not at the prefab's.
    engine::GameObject* speakerObject = instance->transform()->Find("Speaker")->gameObject();
    std::vector<std::pair<int, engine::Object*>> talks;
    PlayBubbleTalkEvent::handle +=
        PlayBubbleTalkEvent::Handle([&](std::int32_t id, engine::Object* who) { talks.emplace_back(id, who); });
    instance->SetActive(true);
    instance->GetComponent<Cutscene>()->Play();
    Run(1.2f);
    EXPECT_EQ(talks, (std::vector<std::pair<int, engine::Object*>>{
                         {12, speakerObject}, {13, speakerObject->transform()}, {14, nullptr}}));
}

}  // namespace
}  // namespace zt
