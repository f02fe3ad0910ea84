/*
 * Decodes the test records field by field and registers them by name. A class handles its own
 * field numbers and hands the rest to its base, so an equipment row is read by three levels in
 * turn. RegisterTestRecords has to run before rows are expected to resolve to these classes.
 */
#include "config/tests/TestRecords.h"

#include "config/RecordTypeRegistry.h"

namespace zt::testrecords {

ZT_CONF_RECORD_CLASS(ConfItemBase, "ConfItemBase")
bool ConfItemBase::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadString(name_);
    case 12: return f.ReadInt32(itemClass_);
    // Repeated field: an occurrence adds an element, where the two above set a single value.
    case 13: return f.AppendString(tips_);
    default: return Super::MergeField(f);
    }
}

ZT_CONF_RECORD_CLASS(ConfEquip, "ConfEquip")
bool ConfEquip::MergeField(const WireField& f) {
    if (f.number == 30) return f.ReadInt32(equipType_);
    return Super::MergeField(f);
}

// Rows refer to this class as "ConfSkill", not by its C++ name.
ZT_CONF_RECORD_CLASS(ConfSkillRow, "ConfSkill")
bool ConfSkillRow::MergeField(const WireField& f) {
    // Field 11 is a number here but a string in ConfItemBase, so a row's meaning depends on the
    // class that decodes it.
    if (f.number == 11) return f.ReadInt32(cd_);
    return Super::MergeField(f);
}

ZT_CONF_RECORD_CLASS(TestSettings, "TestSettings")
bool TestSettings::MergeField(const WireField& f) {
    if (f.number == 11) return f.ReadInt32(level_);
    return Super::MergeField(f);
}

ZT_CONF_RECORD_CLASS(OtherSettings, "OtherSettings")
bool OtherSettings::MergeField(const WireField& f) {
    if (f.number == 11) return f.ReadString(title_);
    return Super::MergeField(f);
}

void RegisterTestRecords() {
    auto& registry = RecordTypeRegistry::Instance();
    registry.Register<ConfItemBase>();
    registry.Register<ConfEquip>();
    registry.Register<ConfSkillRow>();
    registry.Register<TestSettings>();
    registry.Register<OtherSettings>();
}

}  // namespace zt::testrecords
