#pragma once

#include <string>

#include "config/ConfGuild.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::guildsidetest {

using guildtest::OwnGuild;
using guildtest::OwnRole;
using Row = testing::RowMessage;

// Two bosses of the character sheet.
constexpr int Dragon = 9001, Tiger = 9002;

// The guild windows' test with the codes of the boss, building and dialog
// windows shown as notices of their number (50135 with its two arguments),
// the two bosses' names, windows opened from their own prefabs with the
// game's clock held, and the guild configuration open to changes.
class GuildSidePanelTest : public guildpaneltest::GuildPanelTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        for (int code : {50109, 50133, 50134, 50138, 50270, 50331}) items.MsgCode(code, std::to_string(code));
        items.MsgCode(50135, "50135 {0} {1}");
        for (auto [id, name] : {std::pair{Dragon, "Dragon"}, std::pair{Tiger, "Tiger"}})
            items.SheetRow(id, "ConfCharacterSheet", Row().Int32(1, id).Message(102, Row().String(1, name)).bytes(),
                           "ConfCharacterSheet");
    }

    // The panel `name`, built from `prefab` when it loads. A window opening
    // closes those of its layer and above: layer 1 stays below the progress
    // bar's 2, and the HUD's strips take the independent layer 99.
    void AddPanel(const std::string& name, const testing::PrefabBuilder& prefab, int layer = 1) {
        panels.Panel(name, layer);
        panels.Prefab(name, prefab);
        panels.InitManager();
    }
    // Opens the panel and waits, with the game's clock held, until it started.
    template <class T>
    T* Open(const std::string& name, const runtime::BoxArray& args = {}) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, true, {}, args);
        T* panel = nullptr;
        const bool opened = Held([&] {
            panel = Visible<T>(name.c_str());
            return panel && panel->IsInit();
        });
        return opened ? panel : nullptr;
    }
    // Frames with the game's clock held until `done`, for server answers.
    bool Held(const std::function<bool()>& done) {
        return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f);
    }
    // A server message, delivered with the game's clock held, so a countdown
    // it starts has its whole span left however long the delivery takes.
    template <class T>
    void DeliverHeld(int id, const T& message) {
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(Held([&] { return delivered > before; }));
    }
    static void AddText(int group, const char* key, const char* text) {
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(group, key, text);
    }
    static ConfGuild* Config() { return const_cast<ConfGuild*>(guilds()->get_confGuild()); }
};

}  // namespace zt::guildsidetest
