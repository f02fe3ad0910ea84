#include "testing/CompanionConfigBuilder.h"

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/pets/MountManager.h"
#include "net/MsgCodeManager.h"
#include "resources/update/HotfixManager.h"
#include "world/avatar/ActorAssemble.h"

namespace zt::testing {

CompanionConfigBuilder& CompanionConfigBuilder::MountSheet(MountSheetSpec spec) {
    mountSheets_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::MountItem(MountItemSpec spec) {
    mountItems_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::AnimationSpeed(AnimationSpeedSpec spec) {
    speeds_.push_back(std::move(spec));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::MountSetting(std::int32_t showFxId, std::int32_t hideFxId) {
    mountSetting_ = {{showFxId, hideFxId}};
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::NoticeCode(std::int32_t code, std::string text) {
    codes_.emplace_back(code, std::move(text));
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Row(std::string sheet, std::int32_t id, std::string typeName,
                                                    RowMessage row) {
    rows_.push_back({std::move(sheet), id, std::move(typeName), std::move(row)});
    return *this;
}

CompanionConfigBuilder& CompanionConfigBuilder::Object(std::string name, std::string typeName, RowMessage row) {
    objects_.push_back({std::move(name), std::move(typeName), std::move(row)});
    return *this;
}

RowMessage CompanionConfigBuilder::MountSheetRow(const MountSheetSpec& spec) {
    RowMessage row;
    row.Int32(1, spec.id).Int32(12, spec.layerType);
    if (spec.clientInfo) {
        RowMessage info;
        info.String(2, spec.prefab).String(8, spec.mountBone).String(9, spec.riderBone).Int32(11, spec.rideType);
        info.Int32(14, spec.animationSpeedId).Int32(15, spec.attachFxId).Int32(17, spec.zoneEffectId);
        if (spec.controlInfo)
            info.Message(16, RowMessage().Float(2, 1.5f).PackedFloats(3, {0, 0.8f, 0}).PackedFloats(4, {0.6f, 0, 0}));
        row.Message(102, info);
    }
    for (const std::string& name : spec.animations) row.Message(103, RowMessage().String(1, name));
    return row;
}

RowMessage CompanionConfigBuilder::MountConfigRow() const {
    RowMessage config;
    config.String(1, MountManager::MountConfigName);
    for (const MountItemSpec& item : mountItems_) {
        RowMessage entry;
        entry.Int32(1, item.id).Int32(2, item.unlockType).String(3, item.unlockItem);
        for (auto [type, value] : item.properties) entry.Message(4, RowMessage().Int32(1, type).Int32(2, value));
        config.Message(11, entry);
    }
    return config;
}

RowMessage CompanionConfigBuilder::ClientSettingRow() const {
    RowMessage setting;
    for (auto [show, hide] : mountSetting_) setting.Message(14, RowMessage().Int32(1, show).Int32(2, hide));
    return setting;
}

void CompanionConfigBuilder::AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const {
    if (!mountItems_.empty())
        objects.Add(MountManager::MountConfigName, "ConfMountConfig", MountConfigRow().bytes());
    if (!mountSetting_.empty()) objects.Add("ConfClientSetting", "ConfClientSetting", ClientSettingRow().bytes());
    if (!codes_.empty())
        objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                    RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    for (const ObjectRow& o : objects_) objects.Add(o.name, o.typeName, o.row.bytes());

    // Rows of the default sheet first: its sheet is started once.
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    for (const SheetRow& r : rows_)
        if (r.sheet == BinarySheetConfigManager::DefaultSheet) sheets.Row(r.id, r.typeName, r.row.bytes());
    sheets.IdSheet("ConfMountSheet");
    for (const MountSheetSpec& spec : mountSheets_) sheets.Row(spec.id, "ConfMountSheet", MountSheetRow(spec).bytes());
    sheets.IdSheet("ConfAnimationSpeed");
    for (const AnimationSpeedSpec& spec : speeds_) {
        RowMessage row;
        row.Int32(1, spec.id);
        for (const auto& [name, speed] : spec.speeds) row.Message(12, RowMessage().String(1, name).Float(2, speed));
        sheets.Row(spec.id, "ConfAnimationSpeed", row.bytes());
    }
    if (!codes_.empty()) {
        sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
        for (const auto& [code, content] : codes_)
            sheets.Row(code, "ConfMsgCodeEx", RowMessage().Int32(1, code).String(11, "notice").String(15, content).bytes());
    }
    std::vector<std::string> started;
    for (const SheetRow& r : rows_) {
        if (r.sheet == BinarySheetConfigManager::DefaultSheet) continue;
        bool seen = false;
        for (const std::string& s : started) seen = seen || s == r.sheet;
        if (seen) continue;
        started.push_back(r.sheet);
        sheets.IdSheet(r.sheet);
        for (const SheetRow& same : rows_)
            if (same.sheet == r.sheet) sheets.Row(same.id, same.typeName, same.row.bytes());
    }
}

void CompanionConfigBuilder::Install() const {
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    AddTo(objects, sheets);
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    if (!codes_.empty()) SingleBase<MsgCodeManager>::GetInstance()->Init();
}

void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths) {
    ActorAssemble::RegisterModelBones(prefab, std::move(paths));
}

}  // namespace zt::testing
