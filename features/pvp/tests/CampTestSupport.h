#pragma once

#include <functional>
#include <string>
#include <vector>

#include "features/pvp/CampMgr.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "testing/CampFixture.h"
#include "testing/NoticeRecorder.h"

namespace zt::camptest {

using namespace pvptest;

inline CampMgr* Camps() { return CampMgr::GetInstance(); }

// The camp configuration, return codes 51701 and 60001, the UI manager
// with the panels the test adds, every handler, and a loopback server
// answering the camp requests as `camps` says. Notices (event 107) are
// kept in `notices`.
class CampTest : public PvpTest {
protected:
    static constexpr int NoticeEvent = 107;

    void StartCamps(const testing::CampConfigBuilder& conf, const std::function<void()>& addPanels = {}) {
        testing::ItemFixtureBuilder items;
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
    bool Shown(const std::string& code) const {
        for (const std::string& text : notices)
            if (text == code) return true;
        return false;
    }

    testing::CampServerScript camps;
    std::vector<std::string> notices;
};

}  // namespace zt::camptest
