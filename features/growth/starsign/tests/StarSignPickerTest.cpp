/*
 * Drives the picker on a hand-built panel and compares three things after each step: which toggles
 * are on, which texts and sprite are shown, and which sign the LoginManager holds. SetUp refills
 * the shared sign table and counts the closing events; Open builds the children, adds the picker
 * and runs one frame so it can start. A test therefore sets the stored sign or shortens the table
 * before it calls Open. Toggles count from 0 and signs from 1, so toggle i stands for sign i + 1
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/starsign/UIxingzuo.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "login/flow/LoginManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The role creation's star-sign picker: the stored or a drawn sign selected
// at start, a click choosing the role's sign, and back and enter handing the
// screen back.
namespace zt {
namespace {

using Picker = UIxingzuo;

class StarSignPickerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // get_listShuxing hands out the table itself by reference, so clearing it first keeps the
        // twelve entries from being added to whatever it already held.
        auto& signs = XingzuoModel::get_listShuxing();
        signs.clear();
        // An entry is ordered name, date text, attribute sprite, the same order in which Shown()
        // returns them.
        for (int i = 1; i <= 12; ++i)
            signs.push_back({"Sign " + std::to_string(i), "Period " + std::to_string(i), "attr_" + std::to_string(i)});
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            Picker::ClosedEvent, EventDelegate([this](const ClientEvent&) { ++closed; }));
    }
    Picker* Open() {
        // The children are all in place before the picker component is added, so its look-ups by
        // path find them when it starts.
        root = engine::GameObject::Create("UIXingzuoPanel");
        testing::EnsureChild(root, Picker::AttributePath)->AddComponent<UISprite>();
        testing::EnsureChild(root, Picker::NamePath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Picker::DatePath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Picker::BackPath)->AddComponent<UIButton>();
        testing::EnsureChild(root, Picker::EnterPath)->AddComponent<UIButton>();
        for (int i = 0; i < Picker::SignCount; ++i)
            testing::EnsureChild(root, "Signs/Sign" + std::to_string(i))->AddComponent<UIToggle>();
        auto* picker = root->AddComponent<Picker>();
        frames.Step();
        return picker;
    }
    engine::GameObject* Toggle(int i) const { return ObjectCommon::GetChild(root, "Signs/Sign" + std::to_string(i)); }
    void Click(engine::GameObject* object) const { ZtUIEventListener::Get(object)->onClick(object); }
    // Returns the indices of all toggles that are on rather than the first, so a test also notices
    // two selected at once or none.
    std::vector<int> OnToggles(const Picker* picker) const {
        std::vector<int> on;
        for (std::size_t i = 0; i < picker->toggles().size(); ++i)
            if (picker->toggles()[i]->value()) on.push_back(static_cast<int>(i));
        return on;
    }
    std::vector<std::string> Shown() const {
        return {ObjectCommon::GetChildUILabel(root, Picker::NamePath)->text(),
                ObjectCommon::GetChildUILabel(root, Picker::DatePath)->text(),
                ObjectCommon::GetChildComponent<UISprite>(root, Picker::AttributePath)->spriteName()};
    }
    static LoginManager* Login() { return LoginManager::GetInstance(); }

    testing::FrameStepper frames;
    engine::GameObject* root = nullptr;
    int closed = 0;
};

TEST_F(StarSignPickerTest, AFreshStartShowsADrawnSignThatTheLoginManagerKeeps) {
    // A fixed seed makes the drawn sign the same on each run; the test itself does not rely on
    // which one it is.
    engine::Random::InitState(11);
    Picker* picker = Open();
    ASSERT_EQ(picker->toggles().size(), 12u);
    const std::vector<int> on = OnToggles(picker);
    // Exactly one toggle must be on before on[0] is read.
    ASSERT_EQ(on.size(), 1u);
    // Toggle 3, for example, would mean sign 4 and the texts "Sign 4" and "Period 4".
    const int sign = on[0] + 1;
    EXPECT_EQ(Login()->xingzuo(), sign);
    EXPECT_EQ(Login()->xingzuo(), sign) << "drawn once and kept";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sign " + std::to_string(sign), "Period " + std::to_string(sign),
                                                 "attr_" + std::to_string(sign)}));
}

TEST_F(StarSignPickerTest, ClicksChooseTheRoleSignAndBackOrEnterHandTheScreenBack) {
    // The sign is stored before the picker starts, so no draw happens: sign 7 selects toggle 6.
    Login()->set_xingzuo(7);
    Picker* picker = Open();
    EXPECT_EQ(OnToggles(picker), (std::vector<int>{6}));
    EXPECT_EQ(Shown()[0], "Sign 7");

    // The last toggle, index 11, gives sign 12 and reads the last table entry, which checks the
    // upper end of the range.
    Click(Toggle(11));
    EXPECT_EQ(OnToggles(picker), (std::vector<int>{11}));
    EXPECT_EQ(Login()->xingzuo(), 12);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sign 12", "Period 12", "attr_12"}));

    // An object that is no toggle of the list: none selected, texts kept.
    picker->OnXingzuoBtnClick(root);
    // The panel root matches none of the toggles, so the selection is emptied while the texts of
    // sign 12 stay.
    EXPECT_TRUE(OnToggles(picker).empty());
    EXPECT_EQ(Shown()[0], "Sign 12");

    EXPECT_EQ(closed, 0);
    kit::EventDelegate::Execute(ObjectCommon::GetChildComponent<UIButton>(root, Picker::BackPath)->onClick);
    kit::EventDelegate::Execute(ObjectCommon::GetChildComponent<UIButton>(root, Picker::EnterPath)->onClick);
    // Back and enter raise the closing event once apiece, and the count is right without a further
    // frame.
    EXPECT_EQ(closed, 2);
}

TEST_F(StarSignPickerTest, AShortSignListLeavesTheTextsAlone) {
    XingzuoModel::get_listShuxing().resize(3);
    // Three entries remain and the third now has one text instead of three, so sign 3 exists in
    // the table but is incomplete.
    XingzuoModel::get_listShuxing()[2] = {"only a name"};
    // Sign 1 still has a full entry, so the labels start with known texts that later clicks could
    // wrongly overwrite.
    Login()->set_xingzuo(1);
    Open();
    Click(Toggle(2));
    EXPECT_EQ(Login()->xingzuo(), 3);
    EXPECT_EQ(Shown()[0], "Sign 1") << "a triple of one text shows nothing";
    // Toggle 8 is sign 9, past the three entries: the choice is stored all the same, and the
    // labels keep the texts of sign 1.
    Click(Toggle(8));
    EXPECT_EQ(Login()->xingzuo(), 9);
    EXPECT_EQ(Shown()[0], "Sign 1");
}

}  // namespace
}  // namespace zt
