/*
 * Collects NPC descriptions through chained calls and turns them into the configuration files the
 * client loads. The setters store specs or rows; encoding waits until AddTo, which writes into
 * containers the caller supplies, or Install, which makes its own containers, writes them to disk
 * and initializes the managers. Since both are const, a builder can be extended and used again.
 * FuncPanelPrefab is independent of the collected data and builds the NPC dialog's node tree.
 */
#include "testing/NpcConfigBuilder.h"

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"

namespace zt::testing {

NpcConfigBuilder& NpcConfigBuilder::Npc(NpcSpec spec) {
    npcs_.push_back(std::move(spec));
    return *this;
}

NpcConfigBuilder& NpcConfigBuilder::Sheet(NpcSheetSpec spec) {
    sheets_.push_back(std::move(spec));
    return *this;
}

// Takes a finished row as it is, for cases the specs of Behaviour do not cover. Rows are appended,
// so a second one for the same NPC does not replace the first.
NpcConfigBuilder& NpcConfigBuilder::BehaviourRow(RowMessage row) {
    behaviours_.push_back(std::move(row));
    return *this;
}

// Encodes one NPC's states as a single row. Field 3 means something different on each level: a
// state in the row, an action in the state and the position in the action. An NPC with two states
// yields one row with two state entries.
NpcConfigBuilder& NpcConfigBuilder::Behaviour(std::int32_t npcId, const std::vector<NpcTaskStateSpec>& states) {
    RowMessage row;
    row.Int32(1, npcId);
    for (const NpcTaskStateSpec& state : states) {
        RowMessage entry;
        entry.Int32(1, state.taskId).Int32(2, state.taskState);
        for (const NpcActionSpec& a : state.actions)
            entry.Message(3, RowMessage()
                                 .Int32(1, a.type)
                                 .Int32(2, a.mapId)
                                 .PackedFloats(3, {a.x, a.y, a.z})
                                 .Float(4, a.angle)
                                 .Bool(10, a.active)
                                 .Int32(11, a.talkId)
                                 .Int32(12, a.animationFxId));
        row.Message(3, entry);
    }
    return BehaviourRow(std::move(row));
}

// The order is fixed: AddTo reads the markers by index. Calling this again replaces the earlier
// three.
NpcConfigBuilder& NpcConfigBuilder::TaskMarkers(std::int32_t acceptable, std::int32_t accepted, std::int32_t completed) {
    markers_ = {acceptable, accepted, completed};
    return *this;
}

RowMessage NpcConfigBuilder::NpcConfigRow() const {
    RowMessage config;
    config.String(1, "ConfNpcConfig");
    for (const NpcSpec& npc : npcs_) {
        RowMessage entry;
        entry.Int32(1, npc.sheetId).String(3, npc.desc).Int32(4, npc.audio);
        for (const NpcFunctionSpec& function : npc.functions) {
            RowMessage item;
            item.Int32(1, function.id).String(2, function.name).Bool(3, function.open).String(6, function.events);
            // The first of the pair is the limit's type and the second its task; swapping them
            // would still encode without complaint.
            for (auto [type, task] : function.limits) item.Message(7, RowMessage().Int32(1, type).Int32(2, task));
            entry.Message(5, item);
        }
        config.Message(11, entry);
    }
    return config;
}

RowMessage NpcConfigBuilder::BehaviourConfigRow() const {
    RowMessage config;
    config.String(1, "ConfNPCBehaviourConfig");
    for (const RowMessage& row : behaviours_) config.Message(11, row);
    return config;
}

RowMessage NpcConfigBuilder::SheetRow(const NpcSheetSpec& spec) {
    RowMessage row;
    row.Int32(1, spec.id).Int32(24, spec.creatureType).Int32(25, spec.monsterType);
    // The nested message is written when either value is set, and then carries both. An effect id
    // alone therefore brings an empty name along, while a spec with neither has no field 102.
    if (!spec.showName.empty() || spec.attachFxId != 0)
        row.Message(102, RowMessage().String(1, spec.showName).Int32(11, spec.attachFxId));
    // One of the four gather values is enough to write the group. The time is tested with > 0, so
    // a negative time does not bring it in by itself.
    if (spec.gatherTime > 0 || spec.gatherTaskId != 0 || !spec.consume.empty() || !spec.gatherDesc.empty())
        row.Message(41, RowMessage()
                            .Float(2, spec.gatherTime)
                            .Int32(3, spec.gatherTaskId)
                            .String(5, spec.consume)
                            .String(6, spec.gatherDesc));
    return row;
}

// The caller must have opened the ConfCharacterSheet sheet beforehand, as Install does; the
// ConfEffect sheet is opened here. The split lets a test put other records into the same
// containers before they are built.
void NpcConfigBuilder::AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const {
    objects.Add("ConfNpcConfig", "ConfNpcConfig", NpcConfigRow().bytes());
    objects.Add("ConfNPCBehaviourConfig", "ConfNPCBehaviourConfig", BehaviourConfigRow().bytes());
    for (const NpcSheetSpec& spec : sheets_) sheets.Row(spec.id, "ConfCharacterSheet", SheetRow(spec).bytes());
    // Without TaskMarkers no client setting or effect sheet is produced, which leaves both names
    // free for the caller.
    if (markers_.empty()) return;
    objects.Add("ConfClientSetting", "ConfClientSetting",
                RowMessage()
                    .Message(13, RowMessage().Int32(16, markers_[0]).Int32(17, markers_[1]).Int32(18, markers_[2]))
                    .bytes());
    sheets.IdSheet("ConfEffect");
    // Gives each marker id an effect row, so that the ids in the client setting lead somewhere.
    // The three ids should differ, as equal ones would produce rows with the same id.
    for (std::int32_t id : markers_) sheets.Row(id, "ConfEffect", RowMessage().Int32(1, id).Int32(15, 0).bytes());
}

std::unique_ptr<PrefabBuilder> NpcConfigBuilder::FuncPanelPrefab(float cellHeight) {
    auto prefab = std::make_unique<PrefabBuilder>("CNPCFuncPanel");
    PrefabNode& root = prefab->root();
    auto name = root.Child("Name").Add("UILabel");
    auto content = root.Child("Content").Add("NewUIRichLabel");
    PrefabNode& frame = root.Child("Frame");
    auto bg = frame.Add("UISprite");
    auto grid = frame.Child("Grid").Add("UIGrid").Set("cellHeight", cellHeight).Set("arrangement", 1);
    // Created inactive, and unlike the labels, background and grid it is not handed to the script
    // through Set below.
    PrefabNode& item = root.Child("FuncItem").Active(false);
    item.Add("UIButton");
    item.Add("UINPCFuncItem");
    item.Child("Label").Add("UILabel");
    item.Child("TaskMark");
    item.Child("FuncMark");
    root.Child("Avatar").Add("ZtUIAvatar");
    // Added last because the script's fields refer to components that have to exist first.
    root.Add("CNPCFuncPanel").Set("nameLabel", name).Set("contentLabel", content).Set("background", bg).Set("funcGrid", grid);
    return prefab;
}

// Order matters: the sheet is opened before AddTo puts rows in it, and both files are written
// before the managers' Init, so that loading finds the new contents. The files hold this builder's
// records alone; use AddTo to combine them with others.
void NpcConfigBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    AddTo(objects, sheets);
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
}

}  // namespace zt::testing
