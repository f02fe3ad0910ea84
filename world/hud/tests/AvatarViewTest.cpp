/*
 * Checks both model views against small sheets that the fixture writes to a temporary data root. A
 * test makes a view with MakeView, calls a show method, looks at what is set up at once, then runs
 * HandOver so that queued models arrive and the load step can be checked. LateInstance and
 * LateView replace that queue where a test must choose the moment of loading. The cases cover
 * waiting animations, kept and reset turns, camera framing, the two drawing modes, missing rows,
 * and closing while the game runs or has quit.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ComponentPool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "resources/update/HotfixManager.h"
#include "shell/ZtGame.h"
#include "testing/ClipFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UICustomMaterial.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/Avatar.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/ZtGuideAvatar.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt::testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The 1.5 here and the 2 of the mounts differ from 1, so a test can tell whether a view applied
// the sheet's scale.
constexpr int Guide = 3001;       // character row, scale 1.5
constexpr int Horse = 101;        // mount rows, scale 2
constexpr int Pony = 102;
constexpr int Framing = 7;        // camera row of all of them
constexpr int Sword = 50001;      // item with a mesh
constexpr float OffsetX = 12.0f;  // the framing's sprite shift
constexpr int Warrior = 2;        // a player template, its gender 1 framed by Framing

// An instance whose model arrives only when the test says so, and which
// cannot play before: the road of a model whose clips are not there yet.
class LateInstance : public ActorInstance {
public:
    // Refuses while there is no model object, which sends the view down its waiting path;
    // afterwards it records names in the order they were played.
    bool PlayAnim(const std::string& name, bool, float, float) override {
        if (!GetActorObj()) return false;
        played.push_back(name);
        return true;
    }
    // Stands in for the end of loading: giving the instance an object lets the view's loaded
    // callback run within this call.
    void Load() { OnGenerated(GameObject::Create("late model")); }
    std::vector<std::string> played;
};

// Makes the protected ShowInstance callable, so a test can hand in an instance of its own.
class LateView : public ZtUIAvatar {
public:
    using ZtAvatarView::ShowInstance;
};

class AvatarViewTest : public DataRootTest {
protected:
    void SetUp() override {
        WriteActorBaseController();
        // The sheets are written as raw numbered fields, so the numbers must match those the
        // config classes read; a wrong one would make a value look absent.
        SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        // The nested message carries the scale 1.5 and the camera row id, the two values the NPC
        // tests read back.
        sheets.Row(Guide, "ConfCharacterSheet",
                   RowMessage()
                       .Int32(1, Guide)
                       .Message(102, RowMessage().String(23, "npc_guide").Float(10, 1.5f).Int32(14, Framing))
                       .bytes());
        sheets.IdSheet("ConfMountSheet");
        // Two mounts that differ in id and mesh name alone, so a change between them tests the id
        // comparison and nothing else.
        for (int mount : {Horse, Pony})
            sheets.Row(mount, "ConfMountSheet",
                       RowMessage()
                           .Int32(1, mount)
                           .Int32(12, 1)
                           .Message(102, RowMessage()
                                             .String(2, "mount_" + std::to_string(mount))
                                             .Float(12, 2.0f)
                                             .Int32(13, Framing))
                           .bytes());
        sheets.IdSheet("ConfCameraRenderProperty");
        // The tests read these values back: a sprite shift of 12, a camera offset of (0, 1, 3)
        // from the model's position and an orthographic size of 1.2.
        sheets.Row(Framing, "ConfCameraRenderProperty",
                   RowMessage().Int32(1, Framing).Float(28, OffsetX).PackedFloats(29, {0, 1, 3}).Float(32, 1.2f).bytes());
        sheets.IdSheet("ConfItemBase");
        // An item row with just a mesh name, enough for ShowItem to get past its check for client
        // data.
        sheets.Row(Sword, "ConfItemBase",
                   RowMessage().Int32(1, Sword).Message(12, RowMessage().String(6, "item_sword")).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        // Gender 1 is the single one in the template, which lets a test ask for gender 2 as a
        // missing one.
        RowMessage gender = RowMessage().Varint(1, 1).Int32(3, Framing).String(11, "skel_warrior");
        RowMessage templates = RowMessage().String(1, PlayerInfoManager::TempleteListName);
        templates.Message(11, RowMessage().Varint(1, Warrior).Message(11, gender));
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", templates.bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // Both managers are initialised after the files are in place, since the data they serve
        // comes from there.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }
    // Restores the running flag in case a test stopped while it was false; the flag is global and
    // would reach the next test.
    void TearDown() override { ZtGame::set_running(true); }

    // A view on a window element with its sprite child, set up as its prefab says.
    template <class View>
    View* MakeView(bool renderToTexture = true, bool canRotate = true, GameObject* parent = nullptr) {
        GameObject* element = GameObject::Create("Avatar");
        // Kept inactive while the component is added, so that Awake runs on activation, when the
        // mode, the rotate flag and the parent are already set. Awake reads the mode and the flag
        // once, so setting them later would be too late.
        element->SetActive(false);
        GameObject* child = GameObject::Create(renderToTexture ? ZtAvatarView::SpriteChildName
                                                               : ZtAvatarView::CustomChildName);
        child->transform()->SetParent(element->transform(), false);
        // A home position other than zero shows that the camera row's shift is added to it and
        // does not replace it.
        child->transform()->SetLocalPosition(Vector3(5, 0, 0));
        UIWidget* widget = renderToTexture ? static_cast<UIWidget*>(child->AddComponent<UISprite>())
                                           : child->AddComponent<UICustomMaterial>();
        // These numbers come back in the tests: the size as that of the drag collider, the depth
        // as the view's own.
        widget->SetDimensions(200, 300);
        widget->set_depth(4);
        View* view = element->AddComponent<View>();
        view->renderToTexture = renderToTexture;
        view->canRotate = canRotate;
        view->parentObject = parent;
        element->SetActive(true);
        return view;
    }
    // One frame: the clock moves first, then the component pool and the model assembly are updated
    // with the new delta time.
    void Frame() {
        frames.Step();
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    }
    void HandOver() {
        // Steps until no model is queued, with a limit of 100 frames, so a model that does not
        // arrive makes the following check fail instead of hanging the run.
        for (int i = 0; i < 100 && SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount() > 0; ++i) Frame();
    }
    // Also false for a view without a model, so it can be asked after any show call.
    static bool Loaded(ZtAvatarView* view) {
        return view->get_ActorInstance() && view->get_ActorInstance()->get_loadSuccessed();
    }

    FrameStepper frames;
};

TEST_F(AvatarViewTest, AnAnimationAskedForBeforeTheModelLoadedPlaysWhenItLoads) {
    LateView* view = MakeView<LateView>();
    // Refused without being stored: "wave" is missing from the played list below.
    EXPECT_FALSE(view->PlayAnim("wave")) << "no model";
    auto* late = GameObject::Create("late")->AddComponent<LateInstance>();
    int loads = 0;
    // Set directly because this test calls ShowInstance without BeginShow, which would otherwise
    // store the callback.
    view->SetLoadedCallBack([&] { ++loads; });
    view->ShowInstance(late, Framing);

    // The instance is known but has no object yet, so the call returns false and the name waits.
    EXPECT_FALSE(view->PlayAnim("talk"));
    EXPECT_EQ(view->get_pendingAnim(), "talk");
    EXPECT_TRUE(late->played.empty());
    // Within this call the view plays the waiting "talk", clears it and then runs the callback,
    // hence one entry and one load.
    late->Load();
    EXPECT_EQ(late->played, (std::vector<std::string>{"talk"}));
    EXPECT_EQ(view->get_pendingAnim(), "");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(view->PlayAnim("bow")) << "a loaded model plays at once";

    // After this the view has no instance, so the next "wave" must not reach the pooled one; its
    // list stays at "talk" and "bow".
    view->RemoveEntity();
    EXPECT_EQ(view->get_ActorInstance(), nullptr) << "the pooled model is forgotten";
    EXPECT_FALSE(view->PlayAnim("wave"));
    EXPECT_EQ(late->played, (std::vector<std::string>{"talk", "bow"}));
}

TEST_F(AvatarViewTest, TheSameMountTwiceKeepsItsModelTurnAndCallbackAndAnotherMountResetsTheTurn) {
    ZtUIAvatar* view = MakeView<ZtUIAvatar>();
    int first = 0, second = 0;
    view->ShowAvatarByMountId(Horse, [&] { ++first; });
    HandOver();
    ActorInstance* horse = view->get_ActorInstance();
    ASSERT_TRUE(Loaded(view));
    // The view writes the mount id on the instance; the second call for the same mount relies on
    // it.
    EXPECT_EQ(horse->get_entityId(), Horse);
    EXPECT_FLOAT_EQ(horse->get_scale(), 1.0f) << "a window's view keeps the model's own size";
    // A drag of 30 turns by -30 degrees, which reads as 330. The local rotation is kept to compare
    // after the repeated call.
    view->OnDragAvatar(Vector2(30, 0));
    const Quaternion turned = horse->transform()->localRotation();
    EXPECT_NEAR(horse->transform()->localEulerAngles().y, 330.0f, 1e-3f);

    // A second callback is passed to show that it is dropped: the counts stay at 1 and 0 even
    // after the queue has been run.
    view->ShowAvatarByMountId(Horse, [&] { ++second; });
    HandOver();
    EXPECT_EQ(view->get_ActorInstance(), horse);
    EXPECT_TRUE(horse->get_loadSuccessed()) << "not rebuilt";
    EXPECT_EQ(horse->transform()->localRotation(), turned);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the callback of the kept mount stays the first";

    // Another id goes the full way: new model, turn set back to identity, and that identity
    // applied on load.
    view->ShowAvatarByMountId(Pony);
    HandOver();
    ASSERT_TRUE(Loaded(view));
    EXPECT_EQ(view->get_ActorInstance()->get_entityId(), Pony);
    EXPECT_EQ(view->get_savedRotation(), Quaternion::identity());
    EXPECT_EQ(view->get_ActorInstance()->transform()->localRotation(), Quaternion::identity());

    // From identity a drag of -45 gives +45 degrees. The NPC shown next is a new instance, so
    // finding 45 on it proves that the view put the stored turn back after loading.
    view->OnDragAvatar(Vector2(-45, 0));
    view->ShowAvatarByNpcId(Guide);
    HandOver();
    ASSERT_TRUE(Loaded(view));
    EXPECT_NEAR(view->get_ActorInstance()->transform()->localEulerAngles().y, 45.0f, 1e-3f)
        << "a turn outlives a change to a model other than a mount";
    // The NPC's row says 1.5, yet this kind of view leaves the scale at 1.
    EXPECT_FLOAT_EQ(view->get_ActorInstance()->get_scale(), 1.0f);
}

TEST_F(AvatarViewTest, DraggingTheElementTurnsTheModelOnlyWhenTheViewMayRotate) {
    for (bool canRotate : {true, false}) {
        SCOPED_TRACE(canRotate);
        ZtUIAvatar* view = MakeView<ZtUIAvatar>(true, canRotate);
        // The collider and the listener are on the sprite's object, not on the element that holds
        // the view.
        GameObject* element = view->get_sprite()->gameObject();
        engine::BoxCollider* box = element->GetComponent<engine::BoxCollider>();
        // The collider is made by EnableRotate, so its absence shows that the view stayed out of
        // drag input.
        ASSERT_EQ(box != nullptr, canRotate);
        view->ShowAvatarByNpcId(Guide);
        HandOver();
        // Sent through the listener and not to OnDragAvatar, to cover the wiring made in Awake as
        // well.
        ZtUIEventListener::Get(element)->OnDrag(Vector2(90, 0));
        const float turned = view->get_ActorInstance()->transform()->localEulerAngles().y;
        if (!canRotate) {
            EXPECT_NEAR(turned, 0.0f, 1e-3f);
            continue;
        }
        EXPECT_EQ(box->size, Vector3(200, 300, 0)) << "sized as the widget";
        // A drag of 90 turns by -90 degrees, read as 270, and the same local rotation must have
        // been stored.
        EXPECT_NEAR(turned, 270.0f, 1e-3f);
        EXPECT_EQ(view->get_savedRotation(), view->get_ActorInstance()->transform()->localRotation());
    }
}

TEST_F(AvatarViewTest, TheGuideRebuildsTheSameMountAndScalesNpcsAndMountsByTheirSheet) {
    ZtGuideAvatar* view = MakeView<ZtGuideAvatar>();
    int loads = 0;
    view->ShowAvatarByMountId(Horse, [&] { ++loads; });
    HandOver();
    ASSERT_TRUE(Loaded(view));
    // The sheet's scale of 2 is applied here, whereas the window view leaves a mount at 1.
    EXPECT_FLOAT_EQ(view->get_ActorInstance()->get_scale(), 2.0f);
    EXPECT_EQ(view->get_ActorInstance()->get_entityId(), 0) << "the guide marks no mount";
    // Turns the model so that the check for identity further down means something: without a turn
    // it would pass in either case.
    view->OnDragAvatar(Vector2(30, 0));

    view->ShowAvatarByMountId(Horse, [&] { ++loads; });
    // Checked before the queue runs. A kept model would still count as loaded, so false shows that
    // the mount was built again.
    EXPECT_FALSE(Loaded(view)) << "a new model is on its way";
    HandOver();
    ASSERT_TRUE(Loaded(view));
    // The second callback ran too, as the guide has no early return for a mount already shown.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(view->get_ActorInstance()->transform()->localRotation(), Quaternion::identity())
        << "the guide keeps no turn";

    view->ShowAvatarByNpcId(Guide);
    HandOver();
    ASSERT_TRUE(Loaded(view));
    EXPECT_FLOAT_EQ(view->get_ActorInstance()->get_scale(), 1.5f);
}

TEST_F(AvatarViewTest, EachKindFilmsItsModelsAtItsOwnPlaceWithItsOwnRenderer) {
    struct Case {
        const char* kind;
        ZtAvatarView* view;
        Avatar* renderer;
        const char* atlas;
        float height;
    };
    // Both views are alive together, so a shared renderer, atlas or film position would show up as
    // one kind overwriting the other.
    ZtUIAvatar* window = MakeView<ZtUIAvatar>();
    ZtGuideAvatar* guide = MakeView<ZtGuideAvatar>();
    window->ShowAvatarByNpcId(Guide);
    guide->ShowAvatarByNpcId(Guide);
    ASSERT_NE(ZtUIAvatar::get_Avatar(), ZtGuideAvatar::get_Avatar());
    const Case cases[] = {
        {"window", window, ZtUIAvatar::get_Avatar(), ZtUIAvatar::AtlasObjectName, -2000.0f},
        {"guide", guide, ZtGuideAvatar::get_Avatar(), ZtGuideAvatar::AtlasObjectName, -4000.0f},
    };
    // This loop runs before the models arrive: position, camera, atlas and sprite are set up by
    // the show call itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ActorInstance* model = c.view->get_ActorInstance();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform()->position(), Vector3(0, c.height, 0));
        engine::Camera* camera = c.renderer->get_AvatarCamera();
        ASSERT_NE(camera, nullptr);
        // The camera stands at the model's position plus the row's (0, 1, 3), so at -1999 for the
        // window and -3999 for the guide.
        EXPECT_EQ(camera->transform()->position(), Vector3(0, c.height + 1, 3));
        EXPECT_TRUE(camera->enabled());
        UISprite* sprite = c.view->get_sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->spriteName(), c.atlas);
        ASSERT_NE(sprite->atlas(), nullptr);
        EXPECT_EQ(sprite->atlas()->spriteList.size(), 1u);
        EXPECT_EQ(sprite->atlas()->spriteList[0].width, 600) << "the render texture's size without a setting";
        EXPECT_EQ(sprite->atlas()->spriteMaterial->GetTexture(Avatar::TextureProperty), c.renderer->get_renderTexture());
        // Home position 5 plus the shift of 12 gives 17.
        EXPECT_EQ(sprite->transform()->localPosition(), Vector3(5 + OffsetX, 0, 0));
        EXPECT_EQ(c.view->get_Depth(), 4);
    }
    // Layers are checked after this step, since the view sets them when the model has loaded.
    HandOver();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(Loaded(c.view));
        for (engine::Transform* part : c.view->get_ActorInstance()->gameObject()->GetComponentsInChildren<engine::Transform>(true))
            EXPECT_EQ(part->gameObject()->layer(), engine::LayerMask::NameToLayer(ZtAvatarView::DefaultLayer));
    }
}

TEST_F(AvatarViewTest, PlayerModelsAreFramedByTheirTemplatesCameraRow) {
    ZtUIAvatar* view = MakeView<ZtUIAvatar>();
    // The explicit empty callback selects the overload that copies the user's model; the others
    // take a fashion or an effect id first.
    view->ShowAvatarByUser(OnLoadUIEntity());
    EXPECT_EQ(view->get_ActorInstance(), nullptr) << "no player's own entity yet";
    EXPECT_TRUE(view->shownUser);

    // Creates the camera that the following checks reuse; the pointer is taken once and read after
    // each later show call.
    view->ShowModelAvatarByInfo(Warrior, 1);
    ASSERT_NE(view->get_ActorInstance(), nullptr);
    engine::Camera* camera = ZtUIAvatar::get_Avatar()->get_AvatarCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, Avatar::DefaultOrthographicSize) << "camera row 0: the default camera";
    view->ShowAvatarByInfo(Warrior, 1);
    ASSERT_NE(view->get_ActorInstance(), nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.2f) << "the gender's avatar id frames it";
    // The template has no gender 2, so no instance is created and the earlier model is gone as
    // well.
    view->ShowAvatarByInfo(Warrior, 2);
    EXPECT_EQ(view->get_ActorInstance(), nullptr) << "no such gender";

    pb::PBEntity record = UserRecord(1, 500);
    record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(Warrior));
    record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(1));
    // From here on there is a user entity, with the occupation and gender of the template, so its
    // avatar id leads to the same camera row.
    Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    struct Case {
        const char* call;
        std::function<void()> show;
    };
    const pb::PBRoleFashionView fashion;
    const Case cases[] = {
        {"as it is", [&] { view->ShowAvatarByUser(OnLoadUIEntity()); }},
        {"in a fashion", [&] { view->ShowAvatarByUser(fashion); }},
        {"with an effect", [&] { view->ShowAvatarByUser(0); }},
        {"by entity id", [&] { view->ShowAvatarByEntityId(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Puts another model and the default framing in place before each case, and the size is
        // then set to 0. A result of 1.2 can thus come from the tested call alone, not from the
        // case before.
        view->ShowModelAvatarByInfo(Warrior, 1);
        camera->orthographicSize = 0.0f;
        c.show();
        ASSERT_NE(view->get_ActorInstance(), nullptr);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 1.2f);
    }

    ZtGuideAvatar* guide = MakeView<ZtGuideAvatar>();
    // ShowAvatarByInfo passes no camera id in the guide, so a model appears while its renderer
    // still has no camera.
    guide->ShowAvatarByInfo(Warrior, 1);
    ASSERT_NE(guide->get_ActorInstance(), nullptr);
    EXPECT_EQ(ZtGuideAvatar::get_Avatar()->get_AvatarCamera(), nullptr) << "the guide frames no template";
    // The copy of the user's model does carry an avatar id, so this call runs the framing step and
    // the camera appears.
    guide->ShowAvatarByUser();
    EXPECT_NE(ZtGuideAvatar::get_Avatar()->get_AvatarCamera(), nullptr);
}

TEST_F(AvatarViewTest, AnItemIsShownWithoutFramingAndAMissingRowLeavesTheViewEmpty) {
    ZtUIAvatar* view = MakeView<ZtUIAvatar>();
    view->ShowAvatarByElementId(Sword);
    ASSERT_NE(view->get_ActorInstance(), nullptr);
    EXPECT_EQ(ZtUIAvatar::get_Avatar()->get_AvatarCamera(), nullptr) << "no camera step";
    // The sprite receives its atlas in the framing step, which an item skips.
    EXPECT_EQ(view->get_sprite()->atlas(), nullptr);

    view->ShowAvatarByNpcId(Guide);
    ActorInstance* npc = view->get_ActorInstance();
    ASSERT_NE(npc, nullptr);
    // Shown over a visible NPC on purpose: the old model is removed before the row is looked up,
    // and the id is recorded although nothing is shown.
    view->ShowAvatarByNpcId(999);
    EXPECT_EQ(view->get_ActorInstance(), nullptr);
    EXPECT_EQ(view->shownNpcId, 999);
    // Id 0 has no row in the sheet, and the view is already empty at this point.
    view->ShowAvatarByMountId(0);
    EXPECT_EQ(view->get_ActorInstance(), nullptr) << "no mount row, no model";
}

TEST_F(AvatarViewTest, CustomMaterialModelsHangUnderTheParentAndReachTheWidgetOnLoad) {
    struct Case {
        const char* kind;
        bool guide;
    };
    // Both kinds go through the same base code in this mode; the differing film positions play no
    // part.
    for (const Case c : {Case{"window", false}, Case{"guide", true}}) {
        SCOPED_TRACE(c.kind);
        // The parent is passed to MakeView, since a view without one leaves the model where it was
        // created.
        GameObject* parent = GameObject::Create("ModelParent");
        ZtAvatarView* view = nullptr;
        if (c.guide) {
            auto* guide = MakeView<ZtGuideAvatar>(false, true, parent);
            guide->ShowAvatarByNpcId(Guide);
            view = guide;
        } else {
            auto* window = MakeView<ZtUIAvatar>(false, true, parent);
            window->ShowAvatarByNpcId(Guide);
            view = window;
        }
        ActorInstance* model = view->get_ActorInstance();
        ASSERT_NE(model, nullptr);
        // Parenting, position and the parent's scale and half turn are set in the show call, so
        // they are checked before the model has loaded.
        EXPECT_EQ(model->transform()->parent(), parent->transform());
        EXPECT_EQ(model->transform()->localPosition(), Vector3::zero());
        EXPECT_EQ(parent->transform()->localScale(), Vector3(180, 180, 180));
        EXPECT_NEAR(parent->transform()->localEulerAngles().y, 180.0f, 1e-3f);
        EXPECT_EQ(ZtUIAvatar::get_Avatar()->get_AvatarCamera(), nullptr) << "no render texture in this mode";
        HandOver();
        ASSERT_TRUE(Loaded(view));
        // The widget gets the model object in the load step, hence the check after HandOver.
        EXPECT_EQ(view->get_customMaterial()->mObj.get(), model->gameObject());
        EXPECT_EQ(view->get_Widget(), view->get_customMaterial());
        // The new name differs from the default layer; an equal one would return early and prove
        // nothing.
        view->set_Layer("UI");
        EXPECT_EQ(model->gameObject()->layer(), engine::LayerMask::NameToLayer("UI")) << "a new layer reaches the model";
    }
}

TEST_F(AvatarViewTest, ClosingReturnsTheModelWhileTheGameRunsAndDoesNothingAfterQuit) {
    struct Case {
        const char* when;
        bool running;
    };
    for (const Case c : {Case{"running", true}, Case{"after quit", false}}) {
        SCOPED_TRACE(c.when);
        ZtUIAvatar* view = MakeView<ZtUIAvatar>();
        view->ShowAvatarByNpcId(Guide);
        HandOver();
        ActorInstance* model = view->get_ActorInstance();
        ASSERT_TRUE(Loaded(view));
        // Switched after the model has loaded, so the two cases differ in the closing alone.
        ZtGame::set_running(c.running);
        // Deactivating triggers OnDisable. While the game runs, the view gives the model up and
        // the renderer's camera is switched off; after quitting it returns at once and both stay
        // as they were.
        view->gameObject()->SetActive(false);
        EXPECT_EQ(view->get_ActorInstance() != nullptr, !c.running);
        // Read through the pointer taken before closing, because the view has already forgotten
        // the instance in the running case.
        EXPECT_EQ(model->GetActorObj() != nullptr, !c.running) << "a returned model is cleared for the pool";
        EXPECT_EQ(ZtUIAvatar::get_Avatar()->get_AvatarCamera()->enabled(), !c.running);
        // Destroyed before the flag is set back, so in the second case OnDestroy also runs with
        // the game stopped.
        engine::Object::DestroyImmediate(view->gameObject());
        ZtGame::set_running(true);
    }
}

}  // namespace
}  // namespace zt::testing
