/*
 * Runs a LoadUIEntity, which shows one NPC, player or pet model inside a window, against a small
 * character sheet written to a temporary data root. The fixture builds the window and a model root
 * beneath it, and the tests then request models through the CreateUI methods. A requested model
 * exists at once but loads later, so HandOver steps frames, the component pool and the assembler
 * until the assembler's queue is empty. The pool's pending count serves as the measure of models
 * given back, and because pool updates take those arrivals in, the tests compare it only across
 * stretches without a HandOver.
 */
#include <gtest/gtest.h>

#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "resources/update/HotfixManager.h"
#include "shell/ZtGame.h"
#include "testing/ClipFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UICustomMaterial.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/LoadUIEntity.h"
#include "world/entities/NPCEntity.h"

namespace zt {
namespace {

using engine::GameObject;
using engine::Vector3;

// Guide and Smith get rows in SetUp; NoRow is left out of the sheet on purpose, so a request for
// it exercises the failed lookup.
constexpr int Guide = 3001, Smith = 3002, NoRow = 3999;
constexpr int NoTemplate = 99;

// Both the sheet manager and the pools are singletons that outlive the fixture object, so tests
// compare counts with an earlier reading instead of expecting absolute numbers.
class LoadUIEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::WriteActorBaseController();
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        // Spelling out std::pair on the first element lets the list's type be deduced; the second
        // element is then converted to that type.
        for (auto [id, prefab] : {std::pair{Guide, "npc_guide"}, {Smith, "npc_smith"}})
            sheets.Row(id, "ConfCharacterSheet",
                       testing::RowMessage().Int32(1, id).Message(102, testing::RowMessage().String(23, prefab)).bytes());
        // The container has to be on disk before Init, so that the lookups by sheet id can find
        // the two rows.
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlSheetConfigManager::GetInstance()->Init();

        window = GameObject::Create("model view");
        root = GameObject::Create("model root");
        root->transform()->SetParent(window->transform(), false);
        // The offset makes the later check meaningful: a model with a local position of zero sits
        // at the root, not at the window's origin.
        root->transform()->SetLocalPosition(Vector3(0, -100, 0));
        view = window->AddComponent<LoadUIEntity>();
        view->modelRoot = root;
    }
    // The running flag is static and one test switches it off, so it is set back here for whatever
    // test runs next.
    void TearDown() override { ZtGame::set_running(true); }

    // Each pass steps a frame, then updates the pool, then the assembler. With an empty queue
    // nothing runs at all, not even the pool update. The cap of 100 passes turns a load that never
    // finishes into a failed Loaded check instead of a hang.
    void HandOver() {
        for (int i = 0; i < 100 && SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount() > 0; ++i) {
            frames.Step();
            SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
            SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(engine::Time::deltaTime());
        }
    }
    // Models handed back to the pool since the pool last took its arrivals in.
    static std::size_t Returned() { return SingleBase<ComponentPool>::GetInstance()->PendingCount(); }
    // A null instance counts as not loaded, so callers can pass get_actorInstance() straight in.
    static bool Loaded(const ActorInstance* instance) { return instance && instance->get_loadSuccessed(); }

    GameObject* window = nullptr;
    GameObject* root = nullptr;
    LoadUIEntity* view = nullptr;
    testing::FrameStepper frames;
};

TEST_F(LoadUIEntityTest, AModelIsPlacedUnderItsRootAndDrawnByTheWidgetOnceLoaded) {
    UICustomMaterial* widget = window->GetComponent<UICustomMaterial>();
    ASSERT_NE(widget, nullptr) << "made on waking";
    EXPECT_EQ(view->get_customMaterial(), widget);
    view->set_depth(6);
    EXPECT_EQ(widget->depth(), 6);
    // The widget is moved behind the view's back. The view still remembers 6, so setting 6 again
    // is no change and the widget stays at 2 until the loaded model brings the view's depth back
    // to 6.
    widget->set_depth(2);
    view->set_depth(6);
    EXPECT_EQ(widget->depth(), 2) << "an unchanged depth leaves the widget alone";

    view->CreateUINpcEntity(Guide);
    ActorInstance* guide = view->get_actorInstance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->transform()->parent(), root->transform());
    EXPECT_EQ(guide->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(guide->transform()->localScale(), Vector3::one());
    EXPECT_NE(widget->mObj.get(), guide->gameObject()) << "not before it has loaded";

    HandOver();
    ASSERT_TRUE(Loaded(guide));
    EXPECT_EQ(widget->mObj.get(), guide->gameObject());
    EXPECT_EQ(widget->depth(), 6) << "the model's depth is applied on loading";

    // Read after HandOver, whose pool updates can take pending models in and so lower the count.
    const std::size_t before = Returned();
    // The row is looked up before the current model is given up, so a failed request changes
    // nothing.
    view->CreateUINpcEntity(NoRow);
    EXPECT_EQ(view->get_actorInstance(), guide) << "a sheet id without a row keeps the model";
    EXPECT_EQ(Returned(), before);
    view->CreateUINpcEntity(Smith);
    EXPECT_EQ(Returned(), before + 1) << "the old model goes back to the pool first";
    EXPECT_NE(view->get_actorInstance(), nullptr);
}

TEST_F(LoadUIEntityTest, TheCallbackRunsOnLoadingAndTheLastPlayerRequestSetsIt) {
    int first = 0, second = 0;
    view->CreateUINpcEntity(Guide);
    std::size_t before = Returned();
    // No player template here: each request hands the shown model back and keeps only its callback.
    view->CreateUIPlayerEntity(NoTemplate, 1, nullptr, [&] { ++first; });
    EXPECT_EQ(Returned(), before + 1);
    EXPECT_EQ(view->get_actorInstance(), nullptr);
    // No model is on show by now, so this request has nothing to hand back and only replaces the
    // stored callback. The Smith model requested next is the one whose loading runs it: first
    // stays 0 and second becomes 1.
    view->CreateUIPlayerEntity(NoTemplate, 1, nullptr, [&] { ++second; });
    view->CreateUINpcEntity(Smith);
    EXPECT_EQ(second, 0) << "not at creation";
    HandOver();
    ASSERT_TRUE(Loaded(view->get_actorInstance()));
    EXPECT_EQ(first, 0) << "replaced before the load";
    EXPECT_EQ(second, 1) << "an NPC model keeps the stored callback";

    // The pet request builds nothing: the model goes back once, and is not handed back again later.
    before = Returned();
    view->CreateUIPetEntity(nullptr, {});
    EXPECT_EQ(view->get_actorInstance(), nullptr);
    EXPECT_EQ(Returned(), before + 1);
    // The view holds no model any more, so its destruction must leave the count as it is.
    engine::Object::DestroyImmediate(window);
    EXPECT_EQ(Returned(), before + 1);
}

TEST_F(LoadUIEntityTest, GoingAwayReleasesTheModelExceptWhileTheGameQuits) {
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        GameObject* holder = GameObject::Create("view");
        auto* shown = holder->AddComponent<LoadUIEntity>();
        // The root belongs to the fixture's window, not to the holder, so destroying the holder
        // does not destroy the model along with its parent.
        shown->modelRoot = root;
        shown->CreateUINpcEntity(Guide);
        ASSERT_NE(shown->get_actorInstance(), nullptr);
        // Switched only after the model exists, so the flag affects the destruction alone: one
        // model goes back while running, none while quitting.
        ZtGame::set_running(running);
        const std::size_t before = Returned();
        engine::Object::DestroyImmediate(holder);
        EXPECT_EQ(Returned(), before + (running ? 1 : 0));
        ZtGame::set_running(true);
    }
}


TEST_F(LoadUIEntityTest, AModelHandedBackBeforeItLoadedNeverCallsTheGoneView) {
    GameObject* holder = GameObject::Create("view");
    auto* shown = holder->AddComponent<LoadUIEntity>();
    shown->modelRoot = root;
    shown->CreateUINpcEntity(Guide);
    ActorInstance* model = shown->get_actorInstance();
    ASSERT_NE(model, nullptr);
    ASSERT_FALSE(Loaded(model));
    // The model is still waiting to load here, so the callback that the view registered on it has
    // not yet run.
    engine::Object::DestroyImmediate(holder);
    HandOver();
    // HandOver updates the pool ahead of the assembler in each pass, so one more pool update takes
    // in anything the last pass left pending and makes it available for reuse.
    frames.Step();
    SingleBase<ComponentPool>::GetInstance()->DoUpdate(engine::Time::deltaTime());
    // A next owner that registers no callback of its own takes the pooled model.
    const auto* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(Smith, "ConfCharacterSheet");
    ASSERT_NE(row, nullptr);
    // The row is Smith's although the model was first requested for Guide: the pool reuses the
    // instance whatever the prefab. Getting the same pointer is what makes the final check count,
    // since a callback left on it would now run into the destroyed view.
    ActorInstance* reused = NPCEntity::CreateInstance(row, false);
    ASSERT_EQ(reused, model) << "the pool hands the same model out";
    HandOver();
    EXPECT_TRUE(Loaded(reused)) << "the gone view's callback did not run (ASan would stop here)";
}

}  // namespace
}  // namespace zt
