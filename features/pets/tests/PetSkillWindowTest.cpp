/*
 * Opens the pet skill window on a built widget tree, drives it with icon clicks and client events,
 * and checks what it shows and raises. The fixture installs slots, books, notices and strings,
 * then logs in a pet with two learned skills, so each test starts from the same ten slots. Results
 * are read in two ways: directly from icon members, visible pages and the current slot, and from
 * two lists that the fixture's own event listeners fill. Effects of an event are checked right
 * after it is pushed, while the delayed click, closing and destruction need the frame stepper to
 * move time on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/Pet.h"
#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/PetSkillRightDescUI.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "features/pets/tests/PetSkillWindowTestSupport.h"
#include "features/pets/tests/PetTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/pet.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/PetSkillWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The pet skill window: its slot icons, the page each click or event
// chooses, the delayed click after a slot chosen elsewhere, and the learn
// effect.
namespace zt {
namespace {

using Panel = UIPetSkillPanel;
using Icon = PetSkillLeftIconUI;
using Row = PetSkillRightDescTemplate;
// The passive book teaches skill 901 and the active book skill 902, the same two skills the pet
// already has in slots 2 and 3.
constexpr int PetId = 50, PassiveBook = 9501, ActiveBook = 9502;
// Carries the text of a notice as its first parameter. The fixture collects these texts in
// prompts.
constexpr int PromptEvent = 107;

using pettest::PetSkillSlot;

// Slots: 0 empty active, 1 empty passive, 2 passive with skill 901,
// 3 active with skill 902, 4 to 9 locked (slot 4 opens at rank 3).
class PetSkillWindowTest : public testing::DataRootTest {
public:
    // Builds the whole state before any window opens. A test that needs a book in the bag adds it
    // itself, so by default no slot can learn.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CompanionConfigBuilder config;
        // Each entry is slot id, kind and the rank that opens it; kind 1 is active and 2 is
        // passive.
        std::vector<testing::PetSkillSlotSpec> slots = {{0, 1, 1}, {1, 2, 1}, {2, 2, 1}, {3, 1, 1}};
        // The kind alternates with the id: slot 4 gives 1 + 0 = 1, active, and slot 5 gives 1 + 1
        // = 2, passive. Slot 4 needs rank 3 and the others rank 5, so the tests can tell two
        // different locked texts apart.
        for (int id = 4; id < 10; ++id) slots.push_back({id, 1 + id % 2, id == 4 ? 3 : 5});
        // Ranks 3 and 5 need names here because the description rows of locked slots show the name
        // of the rank that opens them.
        config.Pet({7, {{1, "Novice", 2, "", {}}, {3, "Elder", 4, "", {}}, {5, "Sage", 5, "", {}}}})
            .PetSkillSlots(slots)
            .PetSkillBook({PassiveBook, 901, 1, 10, "Bite"})
            .PetSkillBook({ActiveBook, 902, 2, 5, "Roar"})
            .NoticeCode(Icon::LearnedCode, "learned {0}")
            .NoticeCode(PetSkillLeftUI::LockedSlotCode, "opens at {0}")
            .NoticeCode(PetSkillRightDescUI::EmptySlotClickedCode, "nothing learned")
            .Install();
        ClientEventManager* events = ClientEventManager::GetInstance();
        events->RegisterEvent(PromptEvent, EventDelegate([this](const ClientEvent& e) {
                                  std::string text;
                                  e.GetParameter(0, text);
                                  prompts.push_back(text);
                              }));
        // Both click events go into one list together with their id, so a test can check which one
        // was raised, in what order, and that the other was not.
        for (int id : {Panel::EventEmptySlotClicked, Panel::EventLearnedSlotClicked})
            events->RegisterEvent(id, EventDelegate([this, id](const ClientEvent& e) {
                                      clicks.push_back({id, e.GetParameter<int>(0)});
                                  }));
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // Five names serve ten slots: the rows start again at name 1 with slot 5, so slot 7 shows
        // "slot 3".
        for (int i = 1; i <= 5; ++i)
            strings->AddStaticString(19, "pet_skill_slot_name_" + std::to_string(i), "slot " + std::to_string(i));
        strings->AddStaticString(20, Row::EmptySlotKey, "learn one");
        strings->AddStaticString(20, Row::LockedSlotKey, "opens at {0}");
        strings->AddStaticString(0, Row::LevelKey, "Lv {0}");
        strings->AddStaticString(20, PetSkillRightDescUI::PowerKey, "power {0}");
        testing::PetSkillWindowBuilder::Install(ui);
        ui.InitManager();
        // The chosen page is static and the current slot lives in a singleton, so neither belongs
        // to the panel. Both are reset here so that a first opening starts on page 0 with slot -1.
        UIPetSkillPanel::rightUIType() = 0;
        pets()->ResetCurrentSlotId();
        SetPet();
    }

    // Logs in the pet with skill 901 at level 2 and skill 902 at level 1, which the rows later
    // show as "Lv 2" and "Lv 1".
    static void SetPet() {
        const pb::PBMsgS2CPetNotify notice = pettest::SkillWindowPet{PetId, 901, 2, 902, 1}.Notice();
        pets()->OnlineNotifyPet(&notice);
    }
    // Sets the pack's contents from a serialized message. A second call is expected to replace the
    // first one's items, not add to them. It pushes no event itself, so a test with the window
    // already open must push event 19 to get the icons redrawn.
    void Bag(const std::vector<testing::GridSpec>& grids) {
        auto init = std::make_shared<pb::PBMsgS2CItemPackInit>();
        init->ParseFromString(testing::PackInitBody({testing::MakePack(1, 40, grids)}));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(init);
    }
    Panel* Open() { return pettest::OpenSkillWindow(frames); }
    // Only asks for the panel to be hidden; a caller that needs it gone must step frames until it
    // is inactive.
    static void Close() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Panel::PanelName, false); }
    // Valid for slots 0 to 9; at() throws for any other.
    static Icon* IconAt(Panel* panel, int slot) { return panel->get_leftUI()->get_iconList().at(slot); }
    // Calls the icon's click listener directly, without pointer input or a frame step.
    static void ClickIcon(Panel* panel, int slot) { ZtUIEventListener::Get(IconAt(panel, slot)->gameObject())->OnClick(); }
    static bool Member(Panel* panel, int slot, int member) { return IconAt(panel, slot)->get_item()->MemberVisible(member); }
    static std::vector<bool> Pages(Panel* panel) { return pettest::ShownSkillPages(panel); }
    // Pages are 0 for descriptions, 1 for family, 2 for learning and 3 for a learned skill.
    // Comparing the whole vector with Pages also checks that the other pages are hidden.
    static std::vector<bool> Page(int page) { return pettest::OnlySkillPage(page); }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }
    // The slot travels as parameter 0, where the fixture's click listeners also read it. Tests
    // rely on the handlers having run when this returns.
    static void Raise(int id, int slot) { ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f, slot); }

    // The defaulted comparison lets whole lists of clicks be compared in one expectation.
    struct Click {
        int event, slot;
        bool operator==(const Click&) const = default;
    };
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    std::vector<std::string> prompts;
    std::vector<Click> clicks;
};

TEST_F(PetSkillWindowTest, IconsAreClonedOntoTheirPlacesAndShowEachSlotsState) {
    Bag({{.pos = 1, .tpl = ActiveBook}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->get_leftUI()->get_iconList().size(), 10u);
    engine::GameObject* left = ObjectCommon::GetChild(panel->gameObject(), Panel::LeftPath);
    // The prototype must stay hidden after cloning, or an extra icon would show beside the ten.
    EXPECT_FALSE(ObjectCommon::GetChild(left, PetSkillLeftUI::IconPrototypePath)->activeSelf());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(IconAt(panel, i)->GetSlotId(), i);
        // Places lie 10 units apart, so slot 3 must sit at x = 30. Icons left on the prototype's
        // place would fail from slot 1 on.
        EXPECT_EQ(IconAt(panel, i)->gameObject()->transform()->localPosition().x, 10.0f * i) << i;
    }

    struct Case {
        int slot;
        bool lock, empty, canLearn, emptyActive, emptyPassive, learnedActive, learnedPassive;
    } cases[] = {
        {0, false, true, true, true, false, false, false},   // an active book is owned
        {1, false, true, false, false, true, false, false},  // no passive book
        {2, false, false, false, false, false, false, true},
        {3, false, false, false, false, false, true, false},
        {4, true, false, false, true, false, false, false},
        {5, true, false, false, false, true, false, false},
    };
    // The six cases cover each mix of kind and state in the fixture; slots 6 to 9 only repeat the
    // locked ones. A locked slot still shows its kind's background but not the empty mark,
    // although it holds no skill.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberLock), c.lock);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberEmpty), c.empty);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberCanLearn), c.canLearn);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberEmptyActive), c.emptyActive);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberEmptyPassive), c.emptyPassive);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberLearnedActive), c.learnedActive);
        EXPECT_EQ(Member(panel, c.slot, Icon::MemberLearnedPassive), c.learnedPassive);
        EXPECT_FALSE(Member(panel, c.slot, Icon::MemberSelect));
    }
    EXPECT_TRUE(Member(panel, 2, Icon::MemberIcon));
    EXPECT_FALSE(Member(panel, 0, Icon::MemberIcon));

    // A book arriving in the bag redraws the icons without the window's help.
    Bag({{.pos = 1, .tpl = PassiveBook}});
    // The bag now holds only the passive book, so the learn mark has to move from slot 0 to slot
    // 1. Checking both catches a redraw that adds marks without clearing old ones.
    ClientEventManager::GetInstance()->PushEvent(19, true, 0.0f);
    EXPECT_TRUE(Member(panel, 1, Icon::MemberCanLearn));
    EXPECT_FALSE(Member(panel, 0, Icon::MemberCanLearn));
}

TEST_F(PetSkillWindowTest, ClicksChooseThePageAndTheSlotAndReopeningKeepsThem) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Pages(panel), Page(0)) << "first opening shows the descriptions";
    EXPECT_EQ(pets()->currentSlotId, -1);

    struct Case {
        int slot, page, selectedSlot;
        std::vector<Click> raised;
        std::vector<std::string> prompts;
    } cases[] = {
        {0, 2, 0, {{Panel::EventEmptySlotClicked, 0}}, {}},
        {3, 3, 3, {{Panel::EventLearnedSlotClicked, 3}}, {}},
        {4, 3, 3, {}, {"opens at 3"}},  // locked: the page and the slot stay
    };
    // The cases share one panel and depend on their order: the locked slot 4 expects page 3 and
    // slot 3 because the case before it left them so.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        clicks.clear();
        prompts.clear();
        ClickIcon(panel, c.slot);
        EXPECT_EQ(clicks, c.raised);
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(Pages(panel), Page(c.page));
        EXPECT_EQ(UIPetSkillPanel::rightUIType(), c.page);
        EXPECT_EQ(pets()->currentSlotId, c.selectedSlot);
        // The highlight follows the clicked icon even when the slot is locked. After the click on
        // slot 4 that icon is highlighted while currentSlotId is still 3.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Member(panel, i, Icon::MemberSelect), i == c.slot) << i;
    }

    // Brings highlight and current slot together again on slot 3, since the last case left the
    // highlight on slot 4.
    ClickIcon(panel, 3);
    Close();
    // Hiding is not immediate. Without this wait the next Open could meet a panel that is still
    // showing, and nothing would have been reopened.
    ASSERT_TRUE(frames.StepUntil([&] { return !panel->gameObject()->activeInHierarchy(); }));
    panel = Open();
    EXPECT_EQ(Pages(panel), Page(3)) << "reopening shows the page last chosen";
    EXPECT_EQ(pets()->currentSlotId, 3);
    EXPECT_TRUE(Member(panel, 3, Icon::MemberSelect));

    // Opening the family page changes the page only; the chosen slot is kept.
    ClientEventManager::GetInstance()->PushEvent(Panel::EventOpenFamily, true, 0.0f);
    EXPECT_EQ(Pages(panel), Page(1));
    EXPECT_EQ(pets()->currentSlotId, 3);

    // The pet's head leads back to the descriptions and, unlike the family page, also drops the
    // chosen slot and every highlight.
    ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), "Left/PetHead"))->OnClick();
    EXPECT_EQ(Pages(panel), Page(0));
    EXPECT_EQ(pets()->currentSlotId, -1);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Member(panel, i, Icon::MemberSelect)) << i;

    ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), Panel::HelpBtnPath))->OnClick();
    EXPECT_EQ(Singleton<CommonRuleManager>::GetInstance()->shownCommonRules(), std::vector<int>{12});
}

TEST_F(PetSkillWindowTest, SlotChosenElsewhereShowsLearningAtOnceAndClicksTheIconLater) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);

    // Slot 4 is locked, yet the learning page appears: the event sets page and slot without
    // looking at the slot's state. Only the later click does that.
    Raise(Panel::EventSlotChosen, 4);
    EXPECT_EQ(Pages(panel), Page(2));
    EXPECT_EQ(pets()->currentSlotId, 4);
    frames.Step(0.1f);
    EXPECT_TRUE(clicks.empty());
    Raise(Panel::EventSlotChosen, 3);  // within the delay: one click, for the last slot
    // This brings the time to 0.25 since the first choice but only 0.15 since the second. The
    // click comes from the first choice's delay and uses the slot current at that moment, 3
    // instead of 4.
    frames.Step(0.15f);
    // The first run cancels the second and clicks the slot chosen last.
    EXPECT_EQ(clicks, (std::vector<Click>{{Panel::EventLearnedSlotClicked, 3}}));
    EXPECT_EQ(Pages(panel), Page(3)) << "the delayed click settles the page by the slot's state";
    EXPECT_TRUE(Member(panel, 3, Icon::MemberSelect));
    // Runs well past the second choice's delay, to show that it brings no further click.
    frames.Step(0.5f);
    EXPECT_EQ(clicks.size(), 1u);

    clicks.clear();
    // Slots end at 9. For 12 the page and the current slot are still set, and only the delayed
    // click finds nothing to act on.
    Raise(Panel::EventSlotChosen, 12);
    EXPECT_EQ(Pages(panel), Page(2));
    EXPECT_EQ(pets()->currentSlotId, 12);
    frames.Step(0.3f);
    EXPECT_TRUE(clicks.empty()) << "no icon for slot 12";
}

// However many choices come within the delay, one click is pending: it
// clicks once, and a side destroyed before it is never reached.
TEST_F(PetSkillWindowTest, ChoicesWithinTheDelayLeaveOneDelayedClick) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The choices fall at 0, 0.05 and 0.10, all before the first delay ends. Three separate clicks
    // would show up as extra entries or as the wrong slot.
    for (int slot : {4, 2, 3}) {
        Raise(Panel::EventSlotChosen, slot);
        frames.Step(0.05f);
    }
    frames.Step(0.5f);
    EXPECT_EQ(clicks, (std::vector<Click>{{Panel::EventLearnedSlotClicked, 3}}));

    clicks.clear();
    Raise(Panel::EventSlotChosen, 4);
    frames.Step(0.05f);
    // Slot 2 holds a skill, so a click that still got through would be recorded. Slot 4 alone
    // would prove nothing, because a locked slot raises no click event.
    Raise(Panel::EventSlotChosen, 2);
    engine::Object::Destroy(ObjectCommon::GetChild(panel->gameObject(), Panel::LeftPath));
    // Destruction takes effect with a frame, so one passes before the delay is allowed to run out.
    frames.Step();
    // Under the sanitizers a click left pending would reach the freed side here.
    frames.Step(0.5f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PetSkillWindowTest, LearnEffectPlaysOnItsOwnIconAndNamesTheSkill) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(IconAt(panel, i)->get_learnEffect()->gameObject()->activeSelf()) << i;

    Raise(Panel::EventPlayLearnEffect, 2);
    for (int i = 0; i < 10; ++i) {
        UIParticleController* effect = IconAt(panel, i)->get_learnEffect();
        EXPECT_EQ(effect->gameObject()->activeSelf(), i == 2) << i;
        // Exactly one "Play" on icon 2 and no call on the others, so an effect started twice fails
        // as well.
        EXPECT_EQ(effect->calls, i == 2 ? std::vector<std::string>{"Play"} : std::vector<std::string>{}) << i;
    }
    auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(PetId, 901);
    ASSERT_TRUE(skill);
    // Makes sure the name really contains the book's text; otherwise the next check could match
    // two equally wrong names.
    EXPECT_NE(skill->GetClassColorSkillName().find("Bite"), std::string::npos);
    EXPECT_EQ(prompts, std::vector<std::string>{"learned " + skill->GetClassColorSkillName()});

    // Every redraw hides the effect again.
    ClientEventManager::GetInstance()->PushEvent(UserPetMgr::EventPetData, true, 0.0f);
    EXPECT_FALSE(IconAt(panel, 2)->get_learnEffect()->gameObject()->activeSelf());
}

TEST_F(PetSkillWindowTest, DestroyedSideAndIconsAreNeverCalledAgain) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Raise(Panel::EventSlotChosen, 0);  // leaves a delayed click pending
    engine::Object::Destroy(ObjectCommon::GetChild(panel->gameObject(), Panel::LeftPath));
    frames.Step();
    // Lets the pending click for slot 0 fall due after the side is gone. Slot 0 is empty and
    // unlocked, so a click would have been recorded.
    frames.Step(0.3f);
    // Under the sanitizers a handler still registered would touch freed
    // components here.
    Raise(Panel::EventSlotChosen, 1);
    // With the side alive this would raise a "learned" prompt, which is why prompts must stay
    // empty below.
    Raise(Panel::EventPlayLearnEffect, 2);
    ClientEventManager::GetInstance()->PushEvent(19, true, 0.0f);
    frames.Step(0.3f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(prompts.empty());
}

// The shown rows of the description page, slots 0 to 9 in order.
std::vector<Row*> DescRows(Panel* panel) {
    std::vector<Row*> rows;
    // The first grid must be read first, because callers use a row's index as its slot number.
    for (const char* grid : {PetSkillRightDescUI::FirstGridPath, PetSkillRightDescUI::SecondGridPath}) {
        engine::GameObject* go = ObjectCommon::GetChild(ObjectCommon::GetChild(panel->gameObject(), Panel::DescPath), grid);
        for (engine::Transform* child : go->transform()->children())
            if (child->gameObject()->activeSelf()) rows.push_back(child->gameObject()->GetComponent<Row>());
    }
    return rows;
}

// Gives "-" for a hidden label, so a hidden level differs from one that is shown but blank. The
// path must name a label inside the row.
std::string RowText(Row* row, const char* path) {
    UILabel* label = ObjectCommon::GetChildUILabel(row->gameObject(), path);
    return label->gameObject()->activeSelf() ? label->text() : "-";
}

TEST_F(PetSkillWindowTest, DescriptionRowsShowEachSlotAndOnlyAnEmptySlotAnswersAClick) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<Row*> rows = DescRows(panel);
    ASSERT_EQ(rows.size(), 10u);
    auto* skills = Singleton<SkillDataManager>::GetInstance();
    const std::string bite = skills->GetSkillDataByServerSkillID(PetId, 901)->GetClassColorSkillName();
    const std::string roar = skills->GetSkillDataByServerSkillID(PetId, 902)->GetClassColorSkillName();
    Pet* pet = pets()->get_userPet();
    // Rows show the rank's coloured name, whereas the prompt for clicking a locked icon shows the
    // bare number, as in "opens at 3".
    const std::string rank3 = "opens at " + *pet->GetColoredJieName(3), rank5 = "opens at " + *pet->GetColoredJieName(5);
    struct Case {
        int slot;
        std::string name, skill, level;
    } cases[] = {
        {0, "slot 1", "learn one", "-"}, {1, "slot 2", "learn one", "-"}, {2, "slot 3", bite, "Lv 2"},
        {3, "slot 4", roar, "Lv 1"},     {4, "slot 5", rank3, "-"},       {5, "slot 1", rank5, "-"},
        {7, "slot 3", rank5, "-"},       {9, "slot 5", rank5, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(RowText(rows[c.slot], Row::SlotNamePath), c.name);
        EXPECT_EQ(RowText(rows[c.slot], Row::SkillNamePath), c.skill);
        EXPECT_EQ(RowText(rows[c.slot], Row::LevelPath), c.level);
    }
    // Compared with the pet's own value, so the test checks the display and not how power is
    // computed.
    EXPECT_EQ(ObjectCommon::GetChildUILabel(panel->gameObject(), "Desc/Power")->text(),
              "power " + std::to_string(pet->get_skillPower()));

    // One learned slot and two locked ones, needing ranks 3 and 5. They are clicked before the
    // empty slot so that prompts is still empty when checked.
    for (int slot : {2, 4, 5}) ZtUIEventListener::Get(rows[slot]->gameObject())->OnClick();
    EXPECT_TRUE(prompts.empty()) << "a learned or locked slot answers nothing";
    ZtUIEventListener::Get(rows[0]->gameObject())->OnClick();
    EXPECT_EQ(prompts, std::vector<std::string>{"nothing learned"});

    // Each showing builds the rows again instead of adding to them.
    ClientEventManager::GetInstance()->PushEvent(UserPetMgr::EventPetData, true, 0.0f);
    // Rows added to the old ones would give 20 here.
    EXPECT_EQ(DescRows(panel).size(), 10u);
}

}  // namespace
}  // namespace zt
