/*
 * Supplies what the camp tests share: building the two camp windows as bare node trees, reading
 * and clicking their widgets by path, and a fixture that brings up configuration, UI and the
 * loopback server. A test passes the builders to StartCamps through its callback, then works with
 * the windows through Active, TextAt and Click. Await pumps frames until a network answer has
 * taken effect, and notices raised on the way collect in the fixture.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "features/pvp/CampMgr.h"
#include "features/pvp/UIcampSelect_panel.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UITexture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "testing/CampFixture.h"
#include "testing/NoticeRecorder.h"

namespace zt::camptest {

using namespace pvptest;

inline CampMgr* Camps() { return CampMgr::GetInstance(); }

inline std::string Under(const char* side, const char* part) { return std::string(side) + "/" + part; }
inline void Label(engine::GameObject* root, const std::string& path) { Child(root, path)->AddComponent<UILabel>(); }
inline void Button(engine::GameObject* root, const std::string& path) { Child(root, path)->AddComponent<UIButton>(); }
inline void Picture(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = Child(root, path);
    node->AddComponent<UITexture>();
    node->AddComponent<UITextureController>();
}
inline bool Active(engine::GameObject* root, const std::string& path) { return Child(root, path)->activeSelf(); }
inline std::string TextAt(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}
inline void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

// The selection window as its prefab holds it: both sides with every widget.
inline void BuildSelectPanel(engine::GameObject* root) {
    using P = UIcampSelect_panel;
    Child(root, P::ContentPath)->AddComponent<TweenPosition>();
    // Both sides get the same nodes under the same part paths, which is what lets a test switch
    // sides by changing the prefix alone.
    for (const char* side : {P::SideAPath, P::SideBPath}) {
        Picture(root, Under(side, P::TexturePath));
        for (const char* label : {P::NamePath, P::CostPath, P::TipPath}) Label(root, Under(side, label));
        for (const char* node : {P::ChosenPath, P::IdlePath, P::OwnMarkPath}) Child(root, Under(side, node));
        for (const char* button : {P::SelectPath, P::ConfirmPath, P::CancelPath}) Button(root, Under(side, button));
    }
    Child(root, P::JoinTitlePath);
    Child(root, P::ChangeTitlePath);
    Label(root, P::GuildTipPath);
    Child(root, P::GuildTipPath)->SetActive(false);
    Button(root, P::ClosePath);
    for (const char* spare : P::SparePaths) Child(root, spare);
}

// The joined window: the picture with its fade, and two effects per camp.
inline void BuildJoinedPanel(engine::GameObject* root, float fadeSeconds) {
    using P = UIcampJoined_panel;
    Picture(root, P::TexturePath);
    Child(root, P::TexturePath)->AddComponent<TweenAlpha>()->duration = fadeSeconds;
    // The effects run for 2 s, longer than the 1 s fade the selection test gives the picture, so a
    // window closed by 1.5 s shows that it follows the picture.
    for (const char* effects : {P::Camp1EffectsPath, P::Camp2EffectsPath})
        for (const char* part : {"Glow", "Flag"}) Child(root, Under(effects, part))->AddComponent<TweenAlpha>()->duration = 2.0f;
}

// The camp configuration, return codes 51701 and 60001, the UI manager
// with the panels the test adds, every handler, and a loopback server
// answering the camp requests as `camps` says. Notices (event 107) are
// kept in `notices`.
class CampTest : public PvpTest {
protected:
    static constexpr int NoticeEvent = 107;

    // The order matters: the configuration is installed before the code manager's Init, the panels
    // are added before the UI manager starts, and the handlers and the server's script are in
    // place before the connection opens, so an answer finds its handler. addPanels may be left
    // empty.
    void StartCamps(const testing::CampConfigBuilder& conf, const std::function<void()>& addPanels = {}) {
        testing::ItemFixtureBuilder items;
        // Item 2001 is the one a change cost names, as in "2001,50".
        items.Item({.id = 2001, .family = 3, .type = 301, .name = "Potion"});
        for (int code : {51701, 60001}) items.MsgCode(code, "code " + std::to_string(code));
        conf.AddTo(items);
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        if (addPanels) addPanels();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        camps.Install(server);
        testing::RecordNotices(NoticeEvent, notices);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // Waits with the game clock held, so no countdown moves meanwhile.
    bool Await(const std::function<bool()>& done) { return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f); }
    // True if exactly this text came up at any point since notices was last cleared.
    bool Shown(const std::string& code) const {
        for (const std::string& text : notices)
            if (text == code) return true;
        return false;
    }

    testing::CampServerScript camps;
    std::vector<std::string> notices;
};

}  // namespace zt::camptest
