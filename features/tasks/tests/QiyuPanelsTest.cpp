/*
 * Runs the encounter panels on hand-built object trees and checks what they show and what they
 * send to the server. The fixture installs config rows and strings, gives the stage tasks to
 * TaskManager, builds an inactive tree for each panel and then connects. Tests feed encounter
 * records to QiyuManager through EnterGame or UpdateQiyuData, show panels, click, and read the
 * trees back through helpers that turn labels, markers and slots into plain strings and ids.
 * Showing and closing take frames, so Settle must run before a panel's tree is checked.
 */
#include <gtest/gtest.h>

#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/UIqiyu_award_panel.h"
#include "features/tasks/UIqiyu_content_panel.h"
#include "features/tasks/UIqiyu_main_panel.h"
#include "features/tasks/UIqiyu_trigger_panel.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CodeItemSlot.h"
#include "testing/ListViewFixture.h"
#include "testing/ObjectTree.h"
#include "testing/QiyuFixture.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

// The encounter panels: the list and its rows, the details with their story
// pages and claim, the start pop-up, the share card and the reward pop-up.
namespace zt {
namespace {

using bagtest::EventLog;
using testing::EnsureChild;
using testing::MakeQiyu;

// Encounter ids, matching the config rows in SetUp. The names describe the usual role only: the
// player's state comes from the records a test supplies, and an encounter with no record shows as
// locked.
constexpr int Running = 1, Done = 2, Locked = 3;
// Task ids of the story stages. A page shows a stage by its task's name, so each needs both a
// config row and a task record.
constexpr int StageA = 501, StageB = 502, StageC = 503;
// Seven rewards; the panels show five.
constexpr const char* SevenRewards = "2001,1;2002,2;1001,3;1002,4;3001,5;4001,6;2001,7";

void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) EnsureChild(root, path)->AddComponent<UILabel>();
}
// Slot paths count from 1 up to and including SlotCount, and SlotItems walks the same range when
// it reads them back.
void AwardSlots(engine::GameObject* root) {
    for (int i = 1; i <= qiyupanel::SlotCount; ++i)
        testing::CodeItemSlot(EnsureChild(root, runtime::Format(qiyupanel::SlotPathFormat, i)));
}
// The fatal assertion leaves only this helper, not the calling test. A missing button is reported
// with its path and the test then runs on without the click.
void Click(engine::GameObject* root, const char* path) {
    engine::GameObject* button = ObjectCommon::GetChild(root, path);
    ASSERT_NE(button, nullptr) << path;
    ZtUIEventListener::Get(button)->Click();
}

// Shared setup for the encounter panels. The roots it keeps are the very objects given to the
// panel manager, so a test can ask a root whether its panel is on screen.
class QiyuPanelsTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        // Each text carries its own number, so a notice that reads "code 51908" proves which code
        // was raised.
        for (int code : {UIqiyu_content_panel::IncompleteCode, UIqiyu_content_panel::ClaimedCode, UIQiyuItem::LockedCode})
            items.MsgCode(code, "code " + std::to_string(code));
        // Done is the full row: both descriptions, both images and more rewards than there are
        // slots. Running and Locked leave fields out, so the panels also meet rows without images
        // or descriptions.
        items.Object(QiyuManager::ConfigName, "ConfQiyuConfig",
                     testing::QiyuConfigBytes({{.id = Running, .title = "running", .award = "2001,1"},
                                               {.id = Done, .title = "done", .desc = "d", .desc2 = "d2",
                                                .award = SevenRewards, .tagImage = "tag_done", .shareImage = "share_done"},
                                               {.id = Locked, .title = "locked"}}));
        testing::AddTaskRows(items, {{.id = StageA, .type = 3, .name = "meet"},
                                     {.id = StageB, .type = 3, .name = "follow"},
                                     {.id = StageC, .type = 3, .name = "return"}});
        items.Install();
        auto* strings = StaticStringMgr::GetInstance();
        strings->AddStaticString(UIqiyu_content_panel::StateGroup, UIqiyu_content_panel::ClaimedKey, "claimed");
        strings->AddStaticString(UIqiyu_content_panel::StateGroup, UIqiyu_content_panel::ClaimKey, "claim");
        strings->AddStaticString(UIqiyu_content_panel::StateGroup, UIqiyu_content_panel::UnfinishedKey, "unfinished");
        // Only the first entry spells out std::pair. The element type is deduced from it, and the
        // other braced entries are converted to that type.
        for (const auto& [key, text] : {std::pair{"qiyu_stage_1", "First"}, {"qiyu_stage_2", "Second"}, {"qiyu_stage_3", "Third"}})
            strings->AddStaticString(UIQiyiStageItem::OrdinalGroup, key, text);
        // The ordinal fills {0} and the task name {1}, so the first stage with the task "meet"
        // reads "First: meet".
        strings->AddStaticString(UIQiyiStageItem::TitleGroup, UIQiyiStageItem::TitleKey, "{0}: {1}");
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
        // The stage tasks all enter with status 3. The encounter records name them by id, as in
        // {StageA, 0}.
        for (int id : {StageA, StageB, StageC}) *tasks.Add() = testing::MakeTask(id, 3);
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);
        manager = Singleton<QiyuManager>::GetInstance();

        // The list fixture's own root is renamed to the path the panel searches and hung below it,
        // so the panel works on the same list that Rows reads.
        list = Register(UIqiyu_main_panel::PanelName, [&](engine::GameObject* root) {
            rows.root->SetName(UIqiyu_main_panel::ListPath);
            rows.root->transform()->SetParent(root->transform(), false);
            // Markers and title go on the item template, because the rows are made from it and
            // need these children themselves.
            engine::GameObject* row = rows.list->itemTemplate.get();
            for (const char* marker : {"Locked", "Unlocked", "New", "Complete", "Reward"}) EnsureChild(row, marker);
            Labels(row, {"Title"});
            EnsureChild(root, UIqiyu_main_panel::ExitPath);
            // The component is added after the children, here and in the other builders, so that
            // the tree is complete whenever the panel looks up its parts.
            root->AddComponent<UIqiyu_main_panel>();
        });
        content = Register(UIqiyu_content_panel::PanelName, [](engine::GameObject* root) {
            Labels(root, {"Title", "Desc", "Desc2", "ClaimState"});
            EnsureChild(root, "Claim")->AddComponent<UIButton>();
            EnsureChild(root, "Exit");
            AwardSlots(root);
            EnsureChild(root, "Pages")->AddComponent<UIGrid>();
            engine::GameObject* page = EnsureChild(root, "PageTemplate");
            // Both halves of a page have the same three labels. The stage side and the tag side
            // live in one template, and a page shows one or the other.
            for (const char* side : {"Stage/Left", "Stage/Right"}) Labels(EnsureChild(page, side), {"Title", "Time", "Desc"});
            EnsureChild(page, "Tag/Texture")->AddComponent<UITextureController>();
            EnsureChild(page, "Tag/Share");
            root->AddComponent<UIqiyu_content_panel>();
        });
        trigger = Register(UIqiyu_trigger_panel::PanelName, [](engine::GameObject* root) {
            Labels(root, {"Title", "Desc", "Desc2"});
            EnsureChild(root, "Detail");
            EnsureChild(root, "Exit");
            root->AddComponent<UIqiyu_trigger_panel>();
        });
        share = Register(UIqiyu_share_panel::PanelName, [](engine::GameObject* root) {
            Labels(root, {"PlayerName", "ServerName", "Title", "Desc", "Desc2"});
            EnsureChild(root, "Image")->AddComponent<UITextureController>();
            for (const char* button : {"Exit", "SaveImage", "ShareWechat", "ShareFriends"}) EnsureChild(root, button);
            root->AddComponent<UIqiyu_share_panel>();
        });
        award = Register(UIqiyu_award_panel::PanelName, [](engine::GameObject* root) {
            Labels(root, {"Title"});
            AwardSlots(root);
            for (const char* button : {"Claim", "Exit"}) EnsureChild(root, button);
            root->AddComponent<UIqiyu_award_panel>();
        });
        // The manager starts after all five panels are registered, and the connection opens last,
        // when the handlers and panels are ready for messages.
        panels.InitManager();
        Connect();
    }
    // Builds a panel's tree and registers it under the panel's name. The root starts inactive, so
    // activeSelf turning true in a test means that the manager has shown it. All panels share one
    // layer setting, and the tests rely on several being open together, such as the share card
    // below the reward pop-up.
    engine::GameObject* Register(const char* name, const std::function<void(engine::GameObject*)>& build) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetActive(false);
        build(root);
        panels.Panel(name, ZtUIManager::IndependentLayer);
        panels.Object(name, root);
        return root;
    }
    // Supplies the whole list of records, as at login. Unlike UpdateQiyuData, this leaves the
    // encounters without a new mark: in the list test only the updated one reads "new".
    static void EnterGame(std::vector<pb::PBQiyu> records) {
        google::protobuf::RepeatedPtrField<pb::PBQiyu> records_;
        for (auto& r : records) *records_.Add() = std::move(r);
        Singleton<QiyuManager>::GetInstance()->InitQiquDataList(records_);
    }
    static ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // A load arrives in the next frame and the panel starts in the one after.
    void Settle() {
        frames.Step();
        frames.Step();
    }
    // The id travels as the panel's single boxed argument. The main list is opened with 0, as it
    // shows all encounters.
    void Open(const char* name, int id) {
        Ui()->ShowPanel(name, true, {}, runtime::MakeBoxArray(id));
        Settle();
    }
    void Close(const char* name) {
        Ui()->ShowPanel(name, false);
        Settle();
    }
    // Takes the first argument of each notice, which is its text. The log grows through a test, so
    // one that compares several clicks clears it in between.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const auto& r : events.Of(MsgCodeManager::NoticeEvent)) texts.push_back(r.args.at(0));
        return texts;
    }
    static std::string Text(engine::GameObject* root, const char* path) {
        const UILabel* label = ObjectCommon::GetChildComponent<UILabel>(root, path);
        return label ? label->text() : "<none>";
    }
    UIqiyu_content_panel* Content() const { return content->GetComponent<UIqiyu_content_panel>(); }
    // Each shown page: "L|R" for stages (the tasks' names, "-" for a hidden side) or "tag:<id>".
    std::vector<std::string> Pages() const {
        // Hidden children are passed over, because pages from an earlier encounter stay under the
        // grid for reuse. The tag side is tested first, since a tag page has no stages to print. A
        // lone third stage gives "Third: return|-".
        std::vector<std::string> pages;
        for (engine::Transform* child : Content()->grid->transform()->children()) {
            auto* page = child->gameObject()->GetComponent<UIQiyuContentItem>();
            if (!page || !child->gameObject()->activeSelf()) continue;
            if (page->tagPage->activeSelf()) {
                pages.push_back("tag:" + std::to_string(page->qiyuId));
                continue;
            }
            std::string shown;
            for (UIQiyiStageItem* side : {page->leftStage.get(), page->rightStage.get()})
                shown += (shown.empty() ? "" : "|") + (side->gameObject()->activeSelf() ? side->titleLabel->text() : "-");
            pages.push_back(shown);
        }
        return pages;
    }
    // Refreshes every row before returning it, so that the labels and markers read afterwards
    // match the current data.
    std::vector<UIQiyuItem*> Rows() {
        std::vector<UIQiyuItem*> shown = rows.list->GetInstanceList<UIQiyuItem>();
        for (UIQiyuItem* row : shown) row->Refresh();
        return shown;
    }
    // Writes a row as its title followed by the markers that are on, in a fixed order: a finished
    // encounter with a waiting reward becomes "done complete reward".
    static std::vector<std::string> Summary(const std::vector<UIQiyuItem*>& shown) {
        std::vector<std::string> summary;
        for (UIQiyuItem* row : shown)
            summary.push_back(row->titleLabel->text() + (row->lockedObject->activeSelf() ? " locked" : "") +
                              (row->newMarker->activeSelf() ? " new" : "") +
                              (row->completeMarker->activeSelf() ? " complete" : "") +
                              (row->awardMarker->activeSelf() ? " reward" : ""));
        return summary;
    }
    // Lists the item ids of the visible slots from left to right, leaving out hidden ones. The
    // root must have been built with AwardSlots, as the slot is used without a null check.
    std::vector<int> SlotItems(engine::GameObject* root) const {
        std::vector<int> ids;
        for (int i = 1; i <= qiyupanel::SlotCount; ++i) {
            auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(qiyupanel::SlotPathFormat, i));
            if (slot->gameObject()->activeSelf()) ids.push_back(slot->TplID());
        }
        return ids;
    }

    testing::UiPanelFixture panels;
    testing::ListViewFixture rows;
    QiyuManager* manager = nullptr;
    engine::GameObject *list = nullptr, *content = nullptr, *trigger = nullptr, *share = nullptr, *award = nullptr;
    EventLog events{{MsgCodeManager::NoticeEvent}};
};

// The update with a stage is what makes Running new, and it also brings up the start pop-up, which
// is closed before the list opens. Done comes first although its id is higher, so finished
// encounters sort ahead of running ones, and Locked, which has no record, comes last.
TEST_F(QiyuPanelsTest, TheListShowsCompleteRunningAndLockedRowsAndARowOpensItsDetails) {
    EnterGame({MakeQiyu(Running, false), MakeQiyu(Done, true)});
    manager->UpdateQiyuData(MakeQiyu(Running, false, {{StageA, 0}}));
    Close(UIqiyu_trigger_panel::PanelName);
    Open(UIqiyu_main_panel::PanelName, 0);
    ASSERT_TRUE(list->activeSelf());
    std::vector<UIQiyuItem*> shown = Rows();
    EXPECT_EQ(Summary(shown), (std::vector<std::string>{"done complete reward", "running new", "locked locked"}));

    shown[2]->OnClickItem();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"code 51908"}));
    EXPECT_FALSE(Ui()->IsPanelShown(UIqiyu_content_panel::PanelName));

    ZtUIEventListener::Get(shown[1]->gameObject())->Click();
    // The mark is cleared by the click itself, before any frame has passed and before the details
    // panel is up.
    EXPECT_FALSE(manager->GetQiyuById(Running)->newQiyu);
    Settle();
    ASSERT_TRUE(content->activeSelf());
    EXPECT_EQ(Ui()->GetPanelInfo(UIqiyu_content_panel::PanelName)->fromPanel, UIqiyu_main_panel::PanelName);
    EXPECT_EQ(Text(content, "Title"), "running");

    Close(UIqiyu_main_panel::PanelName);
    Open(UIqiyu_main_panel::PanelName, 0);
    EXPECT_EQ(Summary(Rows()), (std::vector<std::string>{"done complete reward", "running", "locked locked"}))
        << "the opened encounter's new mark is gone once the list is built again";
}

// Three stages at two a page need two pages. Done has the same stages but is complete, so a tag
// page follows and makes three.
TEST_F(QiyuPanelsTest, StoriesTakeTwoStagesAPageAndReuseTheirPagesForTheNextEncounter) {
    const std::vector<std::pair<int, int>> three = {{StageA, 0}, {StageB, 0}, {StageC, 0}};
    EnterGame({MakeQiyu(Running, false, three), MakeQiyu(Done, true, three)});
    Open(UIqiyu_content_panel::PanelName, Running);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"First: meet|Second: follow", "Third: return|-"}))
        << "the odd stage leaves the right side hidden";
    EXPECT_EQ(Text(content, "ClaimState"), "unfinished");
    EXPECT_TRUE(Content()->claimButton->gray());

    Close(UIqiyu_content_panel::PanelName);
    // Counted after closing, which shows that the pages outlive the panel's closing. The second
    // encounter then adds just its tag page.
    const std::size_t made = Content()->grid->transform()->children().size();
    Open(UIqiyu_content_panel::PanelName, Done);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"First: meet|Second: follow", "Third: return|-",
                                                 "tag:" + std::to_string(Done)}));
    EXPECT_EQ(Content()->grid->transform()->children().size(), made + 1) << "the first encounter's two pages are reused";
    EXPECT_EQ(Content()->createdPages.back()->texture->textureName, "tag_done");
    // The config lists seven rewards, so the last two, 4001 and the second 2001, are cut off.
    EXPECT_EQ(SlotItems(content), (std::vector<int>{2001, 2002, 1001, 1002, 3001})) << "five of seven rewards";
    EXPECT_EQ(Text(content, "ClaimState"), "claim");
    EXPECT_FALSE(Content()->claimButton->gray());
}

TEST_F(QiyuPanelsTest, TheClaimAnswersLockedIncompleteAndClaimedWithTheirCodesAndSendsOnlyForAWaitingReward) {
    // Locked is given a complete and already claimed record here. Despite its name it stands for
    // the claimed case, which answers 51907.
    EnterGame({MakeQiyu(Running, false), MakeQiyu(Done, true), MakeQiyu(Locked, true, {}, true)});
    struct Case {
        int id;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {Running, {"code 51906"}},
        {Locked, {"code 51907"}},
        {Done, {}},
    };
    // Every case opens the panel afresh and starts with an empty log, so a notice can only come
    // from its own click.
    for (const Case& c : cases) {
        events.log.clear();
        Open(UIqiyu_content_panel::PanelName, c.id);
        Click(content, "Claim");
        EXPECT_EQ(Notices(), c.notices) << c.id;
        Close(UIqiyu_content_panel::PanelName);
    }
    // The only request is the last case's: the refused ones, clicked first, sent nothing ahead of it.
    const auto sent = Sent(pb::ID_C2S_QIYU_AWARD_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SQiyuAwardRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.qiyu_id(), Done);

    // The loop closed the panel, so it is opened again to be on screen when the answer arrives.
    // Its label must then change without another opening.
    Open(UIqiyu_content_panel::PanelName, Done);
    pb::PBMsgS2CQiyuAwardResponse answer;
    answer.set_qiyu_id(Done);
    ASSERT_TRUE(Deliver(pb::ID_S2C_QIYU_AWARD_RESPONSE, answer.SerializeAsString(),
                        [&] { return Text(content, "ClaimState") == "claimed"; }));
    EXPECT_TRUE(Content()->claimButton->gray());
}

// No list of records is sent first: a single complete record is enough to bring up both the start
// pop-up and the share card.
TEST_F(QiyuPanelsTest, TheStartPopUpOpensTheDetailsAndTheShareCardLeadsToTheRewardUntilClaimed) {
    manager->UpdateQiyuData(MakeQiyu(Done, true));
    Settle();
    ASSERT_TRUE(trigger->activeSelf());
    ASSERT_TRUE(share->activeSelf());
    EXPECT_EQ(Text(trigger, "Title"), "done");
    EXPECT_EQ(Text(share, "Desc2"), "d2");
    EXPECT_EQ(share->GetComponent<UIqiyu_share_panel>()->image->textureName, "share_done");
    Click(trigger, "Detail");
    Settle();
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(Text(content, "Title"), "done");
    Click(trigger, "Exit");
    Settle();
    // Closing resets the pop-up's id to 0, so it keeps no encounter from the last showing.
    EXPECT_EQ(trigger->GetComponent<UIqiyu_trigger_panel>()->qiyuId, 0);

    // The save and share buttons do nothing.
    for (const char* button : {"SaveImage", "ShareWechat", "ShareFriends"}) Click(share, button);
    Settle();
    EXPECT_TRUE(share->activeSelf());
    EXPECT_FALSE(Ui()->IsPanelShown(UIqiyu_award_panel::PanelName));

    // With the reward unclaimed, Exit does not close the card but puts the reward pop-up over it.
    // After the claim the same button closes the card.
    Click(share, "Exit");
    Settle();
    EXPECT_TRUE(share->activeSelf()) << "the card stays under the reward pop-up";
    ASSERT_TRUE(award->activeSelf());
    EXPECT_EQ(Text(award, "Title"), "done");
    EXPECT_EQ(SlotItems(award), (std::vector<int>{2001, 2002, 1001, 1002, 3001}));
    Click(award, "Claim");
    ASSERT_EQ(Sent(pb::ID_C2S_QIYU_AWARD_REQUEST, 1).size(), 1u);
    pb::PBMsgS2CQiyuAwardResponse answer;
    answer.set_qiyu_id(Done);
    ASSERT_TRUE(Deliver(pb::ID_S2C_QIYU_AWARD_RESPONSE, answer.SerializeAsString(),
                        [&] { return manager->GetQiyuById(Done)->awardState(); }));
    // The record is already claimed at this point, but the closing of the pop-up still needs its
    // frames.
    Settle();
    EXPECT_FALSE(award->activeSelf()) << "the success closes the reward pop-up";

    Click(share, "Exit");
    Settle();
    EXPECT_FALSE(share->activeSelf()) << "claimed: leaving just closes the card";
    EXPECT_FALSE(award->activeSelf());
}

}  // namespace
}  // namespace zt
