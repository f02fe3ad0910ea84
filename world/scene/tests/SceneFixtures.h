#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "platform/runtime/StringFormat.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::testing {

// Levels of the level table: id -> engine scene name.
inline const std::vector<std::pair<int, std::string>>& SceneLevels() {
    static const std::vector<std::pair<int, std::string>> levels{{1, "Town"}, {2, "Cave"}, {999, "Login"}};
    return levels;
}

struct SceneRow {
    int id = 0;
    int type = 0;
    int level = 0;                // client resource id
    int map = 0;                  // 0: no map record
    std::string grid;             // obs_file
    bool attackMode = false;
    bool autoFight = true;
    std::vector<std::pair<int, int>> marks;  // npc id, icon id
};

inline RowMessage SceneMessage(const SceneRow& s) {
    RowMessage client;
    client.String(1, "scene" + std::to_string(s.id)).Int32(2, s.type).Int32(7, s.level).Int32(9, 40 + s.type);
    RowMessage row;
    row.Int32(1, s.id).Message(11, client);
    if (!s.grid.empty()) row.String(14, s.grid);
    if (s.map) row.Message(18, RowMessage().Int32(1, s.map));
    for (auto [npc, icon] : s.marks) row.Message(30, RowMessage().Int32(1, npc).Int32(5, icon));
    row.Bool(33, s.attackMode).Bool(34, s.autoFight);
    return row;
}

// Scenes 1001 (a city on level 1 with map 1), 1002 (level 2, map 99 has no
// row), 1003 (level 1 again, no map), 1004 (no client record), 1005 (a
// dungeon on a level the table lacks), 2000 + t (type t, 0 to 14, level 2)
// and `extra`; map 1 with two way points, creatures of templates 501 (born
// at 10, 0, 20) and 502 (no born position), areas 7 and 8; character rows of
// templates 501 and 502; return codes -50301, -50306 and 50006 presented as
// notices "<code> <argument>" ("50006" alone); the level table of SceneLevels.
inline void WriteSceneData(const std::vector<SceneRow>& extra = {}) {
    std::vector<SceneRow> scenes{
        {1001, 1, 1, 1, "grid/town", false, true, {{7, 3}}},
        {1002, 2, 2, 99, "", true, false, {}},
        {1003, 3, 1, 0, "", false, true, {}},
        {1005, 2, 77, 1, "", false, true, {}},
    };
    for (int t = 0; t <= 14; ++t) scenes.push_back({2000 + t, t, 2, 0, "", false, true, {}});
    scenes.insert(scenes.end(), extra.begin(), extra.end());

    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(ZtSceneManager::SceneSheetName);
    for (const SceneRow& s : scenes) sheets.Row(s.id, "ConfScene", SceneMessage(s).bytes());
    sheets.Row(1004, "ConfScene", RowMessage().Int32(1, 1004).bytes());
    auto point = [](float x, float z) { return RowMessage().Float(1, x).Float(2, z); };
    auto born = RowMessage().Float(1, 10).Float(2, 0).Float(3, 20);
    sheets.IdSheet(ZtSceneManager::MapSheetName)
        .Row(1, "ConfMap",
             RowMessage()
                 .Int32(1, 1)
                 .Message(11, RowMessage()
                                  .Message(1, RowMessage().Int32(1, 502))
                                  .Message(1, RowMessage().Int32(1, 501).Message(2, born)))
                 .Message(12, RowMessage().Message(1, point(1, 2)).Message(1, point(3, 4)))
                 .Message(13, RowMessage().Message(1, RowMessage().Int32(1, 7)).Message(1, RowMessage().Int32(1, 8).Int32(2, 5)))
                 .bytes());
    sheets.IdSheet("ConfCharacterSheet");
    for (int id : {501, 502}) sheets.Row(id, "ConfCharacterSheet", RowMessage().Int32(1, id).Int32(24, 14).bytes());
    auto code = [](int id) {
        const std::string text = std::to_string(id) + (id == ZtSceneManager::CodeSameLevel ? "" : " {0}");
        return RowMessage().Int32(1, id).String(11, "notice").String(15, text);
    };
    sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
    for (int id : {ZtSceneManager::CodeNoScene, ZtSceneManager::CodeNoLevel, ZtSceneManager::CodeSameLevel})
        sheets.Row(id, "ConfMsgCodeEx", code(id).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));

    RowMessage levels;
    for (const auto& [id, name] : SceneLevels()) levels.Message(11, RowMessage().Int32(1, id).String(2, name));
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(ZtSceneManager::LevelConfigName, "ConfLevelConfig", levels.bytes());
    objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<MsgCodeManager>::GetInstance()->Init();
}

// Return codes shown, as WriteSceneData's rows present them.
class ShownCodes {
public:
    ShownCodes() {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent, EventDelegate([this](const ClientEvent& event) {
                texts.push_back(runtime::Format("{0}", runtime::BoxArray{event.arms().at(0)}));
            }));
    }
    std::vector<std::string> texts;
};

}  // namespace zt::testing
