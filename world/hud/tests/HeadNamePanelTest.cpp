/*
 * Drives the floating texts above a character's head frame by frame. A text is posted by entity id
 * through HeadInfoMgr, appears in the panel's showList after a frame step, and moves to freeList
 * once its clip is over, from where a later post takes it again. Shared setup writes the look
 * config and clip to a temporary data root, adds the player, wires up the panel by hand and steps
 * once so that it starts. The remaining tests cover the roaming head panels, which keep a list of
 * the entities in view, and how those panel types are registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/engine/bundle/engine_assets.pb.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "shell/GameScripts.h"
#include "testing/FontBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiInput.h"
#include "platform/widgets/WidgetScripts.h"
#include "ui/gm/UITestCommond.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/CHeadNamePanel.h"
#include "world/hud/FloatTextAnimController.h"
#include "world/hud/UIBloodHeadInfoPanel.h"
#include "world/hud/UIHeadConciseNamePanel.h"
#include "world/hud/UIHeadDynamicInfo.h"

namespace zt {
namespace {

using testing::RowMessage;

// Written into the clip asset as its length. The waits for finished texts are bounded at 200
// frames, so a longer clip would need larger bounds there.
constexpr float ClipSeconds = 1.0f;
constexpr int Player = 1;

// Kinds with a one-second float clip, one without, one in the world, one
// that stays where it started; the crit has an icon.
void WriteLooks() {
    RowMessage config;
    config.String(1, HeadInfoMgr::HeadInfoConfigName);
    // Each call appends another entry under field 11 of the same config row. The kind is stored by
    // its name from FloatTypeNameOf, and the field numbers have to match the config message that
    // is parsed from these bytes.
    auto look = [&](EFloatType type, const char* anim, bool follow, bool twoD, const char* icon) {
        config.Message(11, RowMessage()
                               .String(1, FloatTypeNameOf(type))
                               .String(4, anim)
                               .Bool(3, follow)
                               .Bool(6, twoD)
                               .String(5, icon));
    };
    // The last two numbers, 4 and 2, come back in the icon test as the x and y offset of the icon.
    // The second part is the sprite name looked up in the reference icon's atlas.
    look(EFloatType::DealCrit, "rise", true, true, "crit:icon_crit:0:0:4:2");
    look(EFloatType::Damage, "", true, true, "");
    look(EFloatType::TakeDamage, "rise", true, false, "");
    look(EFloatType::Heal, "rise", false, true, "");
    // The container goes to the path that HotfixManager gives for the config file, and it has to
    // be there before Init is called below.
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(HeadInfoMgr::HeadInfoConfigName, "ConfHeadInfoConfig", config.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();

    // The clip is wrapped twice: its own message is serialized into the data bytes of an Asset
    // that carries the kind and name. The name matches both the file name and the "rise" used in
    // the looks above.
    engine::pb::Asset asset;
    asset.set_kind("AnimationClip");
    asset.set_name("rise");
    engine::pb::AnimationClipData clip;
    clip.set_length(ClipSeconds);
    asset.set_data(clip.SerializeAsString());
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(HeadInfoMgr::FloatTextAnimFolder) + "rise.asset");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // asset is complete on disk when the function returns.
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
}

class HeadNamePanelTest : public testing::DataRootTest {
protected:
    // Config and clip are written first, then the player is added, and only then is the panel
    // built. A test therefore begins with a started panel and one entity in view.
    void SetUp() override {
        testing::WriteEntitySheets();
        WriteLooks();
        // The 3 and 4 become the player's x and z: the placement tests expect the head point at
        // (3, 0, 4).
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, testing::UserRecord(Player, 7, 3, 4));

        engine::GameObject* root = engine::GameObject::Create(CHeadNamePanel::PanelName);
        // The component is added while its references are still unset. They must all be assigned
        // before the frame step at the end of SetUp, because that step starts the panel and it
        // takes its font and colour from them.
        panel = root->AddComponent<CHeadNamePanel>();
        engine::GameObject* dynamic = engine::GameObject::Create("Dynamic");
        dynamic->transform()->SetParent(root->transform(), false);
        panel->dynamicRoot = dynamic;
        auto* reference = engine::GameObject::Create("Reference")->AddComponent<UILabel>();
        reference->set_bitmapFont(testing::FontBuilder::Monospace(20, 10, 20));
        reference->set_color(engine::Color(0.5f, 0.25f, 1, 1));
        panel->referenceLabel = reference;
        auto atlas = std::make_shared<UIAtlas>();
        UISpriteData ref;
        ref.name = "ref";
        ref.width = 20;
        ref.height = 10;
        // The crit sprite differs from the reference only in name and width, 64 against 20. That
        // lets the icon test tell whose size was used: a width of 20 can only come from the
        // reference sprite.
        UISpriteData crit = ref;
        crit.name = "icon_crit";
        crit.width = 64;
        atlas->spriteList = {ref, crit};
        auto* icon = engine::GameObject::Create("ReferenceIcon")->AddComponent<UISprite>();
        icon->set_atlas(atlas);
        icon->set_spriteName("ref");
        panel->referenceIcon = icon;
        frames.Step();  // the panel starts: font, colour, events
    }

    // Goes through the manager's static entry rather than the panel, as battle code would. The
    // tests step a frame before they look at the lists.
    void Post(EFloatType type, const std::string& text) { HeadInfoMgr::ShowBattleTextInfo(Player, type, text, 0); }
    int Shown() const { return static_cast<int>(panel->showList.size()); }
    int Pooled() const { return static_cast<int>(panel->freeList.size()); }
    // Counts children of the dynamic root, so shown and pooled interface texts are included
    // together with the template they are made from. A text shown in the world hangs under another
    // parent and is not counted.
    int Made() const { return panel->dynamicRoot->transform()->childCount(); }

    testing::FrameStepper frames;
    CHeadNamePanel* panel = nullptr;
};

// With 21 posts against a cap of 20, the root ends up with 20 texts plus the template, which makes
// 21 children. That number must not change when a text is posted later, since it has to come from
// the pool.
TEST_F(HeadNamePanelTest, AtMostTwentyTextsExistAndFinishedOnesAreReusedBeforeAnyIsMade) {
    for (int i = 0; i < 21; ++i) Post(EFloatType::DealCrit, std::to_string(i));
    frames.Step();
    EXPECT_EQ(Shown(), 20);  // the 21st is dropped
    EXPECT_EQ(Pooled(), 0);
    EXPECT_EQ(Made(), 21);  // the texts and their template
    // New texts are appended, so the front is the first one posted. Object names are numbered from
    // 1 while the posted strings start at "0".
    UIHeadDynamicInfo* first = panel->showList.front().get();
    EXPECT_EQ(first->get_text(), "0");
    EXPECT_EQ(first->gameObject()->name(), "HeadDynamicInfo_1");
    EXPECT_EQ(panel->GetDynamicInfoAtSlot(Player).size(), 20u);
    EXPECT_TRUE(panel->GetDynamicInfoAtSlot(2).empty());

    ASSERT_TRUE(frames.StepUntil([&] { return Shown() == 0; }, 200));
    EXPECT_EQ(Pooled(), 20);
    // Going back to the pool wipes a text completely: entity id, string, look data and label are
    // reset and the object is parked at hidePosition. Anything left over would show up on the next
    // character that gets this text.
    for (const auto& pooled : panel->freeList) {
        EXPECT_EQ(pooled->get_entityId(), UIHeadDynamicInfo::UnusedEntityId);
        EXPECT_EQ(pooled->get_text(), "");
        EXPECT_EQ(pooled->get_infoData(), nullptr);
        EXPECT_EQ(pooled->label->text(), "");
        EXPECT_EQ(pooled->transform()->localPosition(), UIHeadDynamicInfo::hidePosition);
    }

    // The pool is used from the front, so the text that has waited longest is taken first. The
    // pointer is noted before posting; finding the same object in showList, with 19 left in the
    // pool, proves the reuse.
    UIHeadDynamicInfo* oldest = panel->freeList.front().get();
    Post(EFloatType::DealCrit, "77");
    frames.Step();
    ASSERT_EQ(Shown(), 1);
    EXPECT_EQ(panel->showList.front().get(), oldest);
    EXPECT_EQ(oldest->get_text(), "77");
    EXPECT_EQ(oldest->label->text(), "77");
    EXPECT_EQ(oldest->get_entityId(), Player);
    EXPECT_EQ(Pooled(), 19);
    EXPECT_EQ(Made(), 21);
}

TEST_F(HeadNamePanelTest, AKindWithoutAClipGoesBackAtItsFirstUpdateNeverDrawn) {
    // Damage has an empty clip name in WriteLooks, so there is nothing to play and the text is
    // pooled within a few frames. The label's scale still being zero shows that it was not made
    // visible in between, and no animation controller was attached.
    Post(EFloatType::Damage, "12");
    frames.Step();
    ASSERT_TRUE(frames.StepUntil([&] { return Pooled() == 1; }, 3));
    EXPECT_EQ(Shown(), 0);
    UIHeadDynamicInfo* text = panel->freeList.front().get();
    EXPECT_EQ(text->labelObj->transform()->localScale(), engine::Vector3::zero());
    EXPECT_EQ(text->animController, nullptr);
}

// With the cap of twenty the pool never fills; raised, the pool's own limit shows.
TEST_F(HeadNamePanelTest, BeyondSixtyPooledTextsFinishedOnesAreDestroyed) {
    // A cap of 70 lets all 65 posts through. They finish together, 60 fit into the pool and the
    // other 5 are destroyed.
    panel->maxCount = 70;
    for (int i = 0; i < 65; ++i) Post(EFloatType::Damage, std::to_string(i));
    frames.Step();
    ASSERT_TRUE(frames.StepUntil([&] { return Shown() == 0; }, 3));
    EXPECT_EQ(Pooled(), 60);
    frames.Step();  // destruction takes effect at the end of a frame
    EXPECT_EQ(Made(), 61);  // the pool and the template
}

TEST_F(HeadNamePanelTest, TheClearEventDestroysOnlyPooledTexts) {
    // The two Damage texts finish at once and fill the pool. The crit posted next takes one of
    // them, so one text is shown and one is pooled when the event is sent.
    Post(EFloatType::Damage, "1");
    Post(EFloatType::Damage, "2");
    frames.StepFrames(3);
    ASSERT_EQ(Pooled(), 2);
    Post(EFloatType::DealCrit, "3");
    frames.Step();
    ASSERT_EQ(Shown(), 1);
    // Held as a Ref because the test goes on using it after the object is destroyed, when the Ref
    // compares equal to null. The pool list is empty as soon as PushEvent returns, but the object
    // itself is gone only after the next frame.
    engine::Ref<UIHeadDynamicInfo> pooled = panel->freeList.front();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CHeadNamePanel::ClearPoolEvent, true, 0.0f);
    EXPECT_EQ(Pooled(), 0);
    frames.Step();
    EXPECT_EQ(pooled, nullptr);
    ASSERT_EQ(Shown(), 1);
    EXPECT_FALSE(panel->showList.front()->animController->IsAnimEnd());
}

TEST_F(HeadNamePanelTest, TheIconSitsLeftOfTheTextAndMovesWhenTheTextWidens) {
    Post(EFloatType::DealCrit, "250");
    frames.StepFrames(2);
    ASSERT_EQ(Shown(), 1);
    UIHeadDynamicInfo* text = panel->showList.front().get();
    UISprite* icon = text->iconWidget.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "icon_crit");
    // The size is the reference icon's own sprite's.
    EXPECT_EQ(icon->width(), 20);
    EXPECT_EQ(icon->height(), 10);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    // Left of the text by its own width, centred on it vertically.
    const int narrow = text->label->width();
    ASSERT_GT(narrow, 0);
    // The 10 is the icon's height and the 2 its configured y offset. A label 20 high gives 2 + (20
    // - 10) / 2 = 7. The division is done on integers before the cast, so odd differences are
    // truncated, and the x below follows the same rule: for a label 30 wide, 4 - (30 + 20) / 2 =
    // -21.
    const float y = static_cast<float>(2 + (text->label->height() - 10) / 2);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(static_cast<float>(4 - (narrow + 20) / 2), y, 0));

    // The label is changed directly, behind the back of the text that owns it. The icon can only
    // follow if the label's width is read again on later frames instead of once when the text is
    // shown.
    text->label->set_text("12345");
    frames.Step();
    const int wide = text->label->width();
    ASSERT_GT(wide, narrow);
    EXPECT_EQ(icon->transform()->localPosition(), engine::Vector3(static_cast<float>(4 - (wide + 20) / 2), y, 0));

    // A kind without an icon reusing this text clears the icon's sprite.
    ASSERT_TRUE(frames.StepUntil([&] { return Pooled() == 1; }, 200));
    // The pool holds just this text, so the Heal post is bound to reuse it and the pointers taken
    // above still refer to the right objects.
    Post(EFloatType::Heal, "+5");
    frames.Step();
    EXPECT_EQ(text->iconWidth, 0);
    EXPECT_EQ(icon->spriteName(), "");
}

TEST_F(HeadNamePanelTest, TextsTakeTheirPlaceAndParentByKind) {
    Post(EFloatType::TakeDamage, "9");
    Post(EFloatType::Heal, "+9");
    frames.Step();
    ASSERT_EQ(Shown(), 2);
    // showList keeps the order of posting, so index 0 is the TakeDamage text and index 1 the Heal
    // text.
    UIHeadDynamicInfo* world = panel->showList[0].get();
    UIHeadDynamicInfo* still = panel->showList[1].get();
    // In the world: under the shared 3D parent, at the head point itself.
    EXPECT_EQ(world->transform()->parent(), UIHeadDynamicInfo::Get3DCameraParent()->transform());
    EXPECT_EQ(world->position, engine::Vector3(3, 0, 4));
    EXPECT_EQ(world->transform()->localScale().z, 1.0f);
    // Not following: it keeps the place it started at while its entity moves.
    EXPECT_EQ(still->transform()->parent(), panel->dynamicRoot->transform());
    // TakeDamage is configured to follow and Heal is not, so moving the entity separates them. No
    // cameras are set up in this test, and the interface text sits exactly on the head point,
    // without the jitter that the camera test further down allows for.
    Singleton<EntityManager>::GetInstance()->GetEntity(Player)->SetPosition(engine::Vector3(8, 0, 8));
    frames.Step();
    EXPECT_EQ(still->position, engine::Vector3(3, 0, 4));
    EXPECT_EQ(world->position, engine::Vector3(8, 0, 8));
}

TEST_F(HeadNamePanelTest, NothingIsAddedWhileTheTestSwitchHidesTextsOrTheRootIsInactive) {
    // The switch is static and would outlast this test, so it is set back before the checks.
    UITestCommond::hideHeadDynamicInfo = true;
    Post(EFloatType::DealCrit, "1");
    frames.Step();
    UITestCommond::hideHeadDynamicInfo = false;
    EXPECT_EQ(Shown(), 0);
    panel->dynamicRoot->SetActive(false);
    Post(EFloatType::DealCrit, "1");
    frames.Step();
    EXPECT_EQ(Shown(), 0);
    // Not even the template was created: it is made when the first text is accepted, not when the
    // panel starts.
    EXPECT_EQ(Made(), 0);
}

TEST_F(HeadNamePanelTest, ARoamingHeadPanelKeepsAndLogsTheBarsCharactersAskFor) {
    testing::LogRecorder log;
    // The player was added in SetUp, before this panel existed, so the panel has to pick up
    // entities already in view as well as those added later.
    auto* names = engine::GameObject::Create("HeadConciseNamePanel")->AddComponent<UIHeadConciseNamePanel>();
    frames.Step();
    EXPECT_EQ(log.Count(engine::LogType::Log, "head info: own player 1 "), 1);  // in view before the panel
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    entities->AddEntity(0, 1, testing::EntityRecord(2002, 1, 5, 5))->entityName = "Rowan";
    entities->AddEntity(0, 2, testing::EntityRecord(3003, 2, 6, 6, 501));
    frames.Step();
    // The ids stand in the order the entities appeared. Removing 2002 below takes out that id
    // alone and leaves the order of the others.
    EXPECT_EQ(names->headInfoIds, (std::vector<int>{Player, 2002, 3003}));
    EXPECT_EQ(log.Count(engine::LogType::Log, "head info: player 2002 \"Rowan\", bar slot "), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "head info: npc 3003 "), 1);
    entities->RemoveEntity(2002);
    frames.Step();
    EXPECT_EQ(names->headInfoIds, (std::vector<int>{Player, 3003}));
}

// In the interface, a text is the head point jittered by up to half a unit
// on each axis, seen by the world camera and placed by the interface camera
// on its plane: two texts over one head start apart, each inside the image
// of the jitter box.
TEST_F(HeadNamePanelTest, TextsOverOneHeadStartApartWithinHalfAUnitOfItInTheInterface) {
    engine::Camera* uiCamera = testing::UiInput::PixelEventCamera(200, 100)->GetComponent<engine::Camera>();
    // The surface is there only to be hit. Centred at (100, 50) and 200 by 100 in size, it covers
    // the event camera's area, and the raycast that hits it makes that camera the current one.
    engine::GameObject* surface = engine::GameObject::Create("Surface");
    surface->transform()->SetPosition(engine::Vector3(100, 50, 0));
    surface->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200, 100, 1);
    ASSERT_TRUE(UICamera::Raycast(engine::Vector3(100, 50, 0)));  // the interface camera is the current one
    ASSERT_EQ(UICamera::currentCamera(), uiCamera);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag is what lets Camera::main() find this camera. It stands ten units from the head
    // along z, from -6 to 4, at the same x.
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(engine::Vector3(3, 1.5f, -6));
    engine::Camera* mainCamera = eye->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), mainCamera);

    Post(EFloatType::Heal, "+1");
    Post(EFloatType::Heal, "+2");
    frames.Step();
    ASSERT_EQ(Shown(), 2);
    const engine::Vector3 head(3, 0, 4);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Takes the eight corners of the jitter box through the same two cameras. The image of a box
    // in front of a camera lies within the bounds of its projected corners, so these limits hold
    // for any jittered point. Depth is varied too because it changes the scale under a perspective
    // camera.
    for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                const engine::Vector3 corner = uiCamera->ScreenToWorldPoint(
                    mainCamera->WorldToScreenPoint(head + engine::Vector3(dx, dy, dz)));
                minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
                minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
            }
    for (const auto& text : panel->showList) {
        SCOPED_TRACE(text->get_text());
        EXPECT_EQ(text->position.z, 0.0f) << "on the interface plane";
        EXPECT_EQ(text->transform()->position(), text->position);
        EXPECT_GE(text->position.x, minX);
        EXPECT_LE(text->position.x, maxX);
        EXPECT_GE(text->position.y, minY);
        EXPECT_LE(text->position.y, maxY);
    }
    // Both texts are Heal over the same player, so only the jitter can set them apart.
    EXPECT_NE(panel->showList[0]->position, panel->showList[1]->position);
}

TEST(HeadPanelScriptsTest, TheRoamingHeadPanelsAreTheirOwnTypesOverTheBase) {
    // This test has no fixture, so it registers both script sets itself before looking up types by
    // name.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    for (const char* name : {"UIHeadConciseNamePanel", "UIBloodHeadInfoPanel", "UIRoamHeadInfoBase", "CHeadNamePanel"})
        EXPECT_NE(engine::ScriptRegistry::FindType(name), nullptr) << name;
    for (const char* name : {"UIHeadConciseNamePanel", "UIBloodHeadInfoPanel"}) {
        const engine::ScriptType* type = engine::ScriptRegistry::FindType(name);
        ASSERT_NE(type, nullptr) << name;
        // Compares the type record itself, so each panel must derive directly from the roaming
        // base and not from its sibling.
        EXPECT_EQ(type->base, engine::ScriptRegistry::FindType("UIRoamHeadInfoBase")) << name;
    }
    engine::GameObject* go = engine::GameObject::Create("Concise");
    // Held through the base pointer so that the cast to the sibling type is decided by the
    // object's real type at run time.
    UIRoamHeadInfoBase* concise = go->AddComponent<UIHeadConciseNamePanel>();
    EXPECT_EQ(dynamic_cast<UIBloodHeadInfoPanel*>(concise), nullptr);
}

}  // namespace
}  // namespace zt
