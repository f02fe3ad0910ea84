#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// A mount's sheet row; the client info is written unless `clientInfo` is false.
struct MountSheetSpec {
    std::int32_t id = 0;
    std::int32_t layerType = 1;
    std::string prefab;
    std::string mountBone, riderBone;
    std::int32_t rideType = 0, animationSpeedId = 0, attachFxId = 0, zoneEffectId = 0;
    std::vector<std::string> animations;
    bool clientInfo = true;
    bool controlInfo = false;
};

// One mount of the mount collection: its unlock cost and properties (type, value).
struct MountItemSpec {
    std::int32_t id = 0;
    std::int32_t unlockType = 1;
    std::string unlockItem;
    std::vector<std::pair<std::int32_t, std::int32_t>> properties;
};

struct AnimationSpeedSpec {
    std::int32_t id = 0;
    std::vector<std::pair<std::string, float>> speeds;
};

// Writes the configuration of mounts, pets and fashion pieces into the
// configuration folder of the current data root and (re)initialises the
// configuration managers. Sheet rows of these features go to sheets named
// after their class; item and skill rows to the default sheet.
class CompanionConfigBuilder {
public:
    CompanionConfigBuilder& MountSheet(MountSheetSpec spec);
    CompanionConfigBuilder& MountItem(MountItemSpec spec);
    CompanionConfigBuilder& AnimationSpeed(AnimationSpeedSpec spec);
    // The mount section of the client settings.
    CompanionConfigBuilder& MountSetting(std::int32_t showFxId, std::int32_t hideFxId);
    // A return-code row shown as a notice (event 107 with the text).
    CompanionConfigBuilder& NoticeCode(std::int32_t code, std::string text);
    // Any further row of a sheet (by class name) or object.
    CompanionConfigBuilder& Row(std::string sheet, std::int32_t id, std::string typeName, RowMessage row);
    CompanionConfigBuilder& Object(std::string name, std::string typeName, RowMessage row);

    static RowMessage MountSheetRow(const MountSheetSpec& spec);
    RowMessage MountConfigRow() const;
    // The client settings' sections written so far.
    RowMessage ClientSettingRow() const;
    void AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const;
    void Install() const;

private:
    struct SheetRow {
        std::string sheet;
        std::int32_t id;
        std::string typeName;
        RowMessage row;
    };
    struct ObjectRow {
        std::string name, typeName;
        RowMessage row;
    };
    std::vector<MountSheetSpec> mountSheets_;
    std::vector<MountItemSpec> mountItems_;
    std::vector<AnimationSpeedSpec> speeds_;
    std::vector<std::pair<std::int32_t, std::int32_t>> mountSetting_;
    std::vector<std::pair<std::int32_t, std::string>> codes_;
    std::vector<SheetRow> rows_;
    std::vector<ObjectRow> objects_;
};

// The bone paths of a prefab's model, as the prefab's content would bring them.
void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths);

}  // namespace zt::testing
