/*
 * Decodes and prints the records for GM commands, loading tips, the money bar, monster areas,
 * mounts and attributes. For each incoming field, MergeField either stores a scalar, merges a
 * single child, appends to a list, or defers to the base class. AppendFields writes the base part
 * and then the members in a fixed order, descending into children through ToString. Most of these
 * classes differ only in their tags and labels; the exception is the GM part record, which can
 * contain itself both as a parent and as a list of children, and so needs special handling when
 * its parent is read.
 */
#include "config/ConfGMList.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Lists its own class as a nested type, because its parent and its children are records of this
// same class.
ZT_CONF_RECORD_CLASS(ConfGMPartInfo, "ConfGMPartInfo", &ConfGMPartInfo::StaticClass())

bool ConfGMPartInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(describe_);
    case 2: return f.ReadString(command_);
    // The parent sits behind a shared_ptr because a class cannot hold an optional of itself: its
    // size would not be known. ReadMessage works on an optional, so the value makes a round trip
    // through a local one.
    case 10: {
        std::optional<ConfGMPartInfo> merged;
        // Starts from the parent already stored, so a repeated tag 10 builds on the earlier one.
        // If the first occurrence set describe and the second carries only command, the result can
        // keep both. Without this line the second would start from an empty record.
        if (parentInfo_) merged.emplace(*parentInfo_);
        // Leaves before the pointer is replaced, so a failed read keeps the previous parent and
        // drops the half-filled local copy.
        if (!f.ReadMessage(merged)) return false;
        // Puts a new object in the pointer and does not write through the old one. Another holder
        // of the old pointer therefore goes on seeing the old parent unchanged. The dereference
        // relies on ReadMessage leaving the optional filled when it succeeds.
        parentInfo_ = std::make_shared<ConfGMPartInfo>(std::move(*merged));
        return true;
    }
    // Children are decoded by this same class, so the nesting in the input sets the depth of the
    // recursion.
    case 11: return f.AppendMessage(partInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfGMPartInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "describe", describe_);
    AppendField(out, "command", command_);
    // Printing recurses both up through the parent and down through the children, and ends at
    // records that have no parent and an empty list.
    AppendField(out, "parent_info", parentInfo_ ? parentInfo_->ToString() : std::string());
    AppendField(out, "part_info", list2string(partInfo_, [](const ConfGMPartInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGMList, "ConfGMList", &ConfGMPartInfo::StaticClass())

bool ConfGMList::MergeField(const WireField& f) {
    switch (f.number) {
    // The top-level list uses the same tag and element type as the children of a part, so the
    // roots and the inner nodes of the tree decode alike.
    case 11: return f.AppendMessage(partInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfGMList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "part_info", list2string(partInfo_, [](const ConfGMPartInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfLoadingTip, "ConfLoadingTip")

bool ConfLoadingTip::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbering starts at 2; a field numbered 1 would fall through to the base like any other
    // unlisted number.
    case 2: return f.ReadString(des_);
    // The two level bounds are stored independently and not compared, so a minimum above the
    // maximum passes through here.
    case 3: return f.ReadInt32(minlevel_);
    case 4: return f.ReadInt32(maxlevel_);
    default: return Super::MergeField(f);
    }
}

void ConfLoadingTip::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "des", des_);
    AppendField(out, "minlevel", std::to_string(minlevel_));
    AppendField(out, "maxlevel", std::to_string(maxlevel_));
}

ZT_CONF_RECORD_CLASS(ConfLoadingTips, "ConfLoadingTips", &ConfLoadingTip::StaticClass())

bool ConfLoadingTips::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(loadingTip_);
    default: return Super::MergeField(f);
    }
}

void ConfLoadingTips::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "LoadingTip", list2string(loadingTip_, [](const ConfLoadingTip& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMoneyStyle, "ConfMoneyStyle")

bool ConfMoneyStyle::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    // One string holds all the ids; it is kept whole, and splitting it is left to whoever reads
    // it.
    case 2: return f.ReadString(ids_);
    default: return Super::MergeField(f);
    }
}

void ConfMoneyStyle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "ids", ids_);
}

ZT_CONF_RECORD_CLASS(ConfMoneyStyles, "ConfMoneyStyles", &ConfMoneyStyle::StaticClass())

bool ConfMoneyStyles::MergeField(const WireField& f) {
    switch (f.number) {
    // This list uses tag 1, not 11: the class derives from ConfRecord, not from PBEntityXml, whose
    // own tag 1 carries the name.
    case 1: return f.AppendMessage(moneyStyle_);
    default: return Super::MergeField(f);
    }
}

void ConfMoneyStyles::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "money_style", list2string(moneyStyle_, [](const ConfMoneyStyle& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMoneyType, "ConfMoneyType")

bool ConfMoneyType::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(showId_);
    case 2: return f.ReadString(spriteName_);
    // Read as text although show_id above is a number. The wire type differs, so the two readers
    // cannot be swapped.
    case 3: return f.ReadString(computeId_);
    default: return Super::MergeField(f);
    }
}

void ConfMoneyType::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "show_id", std::to_string(showId_));
    AppendField(out, "spriteName", spriteName_);
    AppendField(out, "compute_id", computeId_);
}

ZT_CONF_RECORD_CLASS(ConfMoneyTypes, "ConfMoneyTypes", &ConfMoneyType::StaticClass())

bool ConfMoneyTypes::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(moneyType_);
    default: return Super::MergeField(f);
    }
}

void ConfMoneyTypes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "money_type", list2string(moneyType_, [](const ConfMoneyType& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMoneyBar, "ConfMoneyBar", &ConfMoneyTypes::StaticClass(), &ConfMoneyStyles::StaticClass())

bool ConfMoneyBar::MergeField(const WireField& f) {
    switch (f.number) {
    // Both groups are single children, not lists, and each is optional. A bar may carry types
    // without styles, or the reverse.
    case 11: return f.ReadMessage(moneyTypes_);
    case 12: return f.ReadMessage(moneyStyles_);
    default: return Super::MergeField(f);
    }
}

void ConfMoneyBar::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Testing the optional first lets a bar with a missing group still be printed, with an empty
    // string in its place.
    AppendField(out, "money_types", moneyTypes_ ? moneyTypes_->ToString() : std::string());
    AppendField(out, "money_styles", moneyStyles_ ? moneyStyles_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfMonsterInfo, "ConfMonsterInfo")

bool ConfMonsterInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadInt32(npcId_);
    default: return Super::MergeField(f);
    }
}

void ConfMonsterInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "npc_id", std::to_string(npcId_));
}

ZT_CONF_RECORD_CLASS(ConfMonsterArea, "ConfMonsterArea", &ConfMonsterInfo::StaticClass())

bool ConfMonsterArea::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(minLv_);
    case 2: return f.ReadInt32(maxLv_);
    // Monsters are appended in the order they arrive, while a repeated tag 1 or 2 acts on a single
    // number, not a list.
    case 3: return f.AppendMessage(monsterInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfMonsterArea::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "min_lv", std::to_string(minLv_));
    AppendField(out, "max_lv", std::to_string(maxLv_));
    AppendField(out, "monster_info", list2string(monsterInfo_, [](const ConfMonsterInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMonsterAreaConfig, "ConfMonsterAreaConfig", &ConfMonsterArea::StaticClass())

bool ConfMonsterAreaConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // The tag is 12, not the 11 used by the other top-level lists here. Changing it to match them
    // would send existing data to the base instead of this list.
    case 12: return f.AppendMessage(monsterArea_);
    default: return Super::MergeField(f);
    }
}

void ConfMonsterAreaConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "monster_area", list2string(monsterArea_, [](const ConfMonsterArea& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMonutPosInfo, "ConfMonutPosInfo")

bool ConfMonutPosInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(pos_);
    case 2: return f.ReadString(mountBone_);
    default: return Super::MergeField(f);
    }
}

void ConfMonutPosInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "pos", std::to_string(pos_));
    AppendField(out, "mount_bone", mountBone_);
}

ZT_CONF_RECORD_CLASS(ConfMountAnimInfo, "ConfMountAnimInfo")

bool ConfMountAnimInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(animId_);
    // The two times are floats, while the id is an integer; each needs the reader that matches its
    // wire type.
    case 2: return f.ReadFloat(randTimeMin_);
    case 3: return f.ReadFloat(randTimeMax_);
    default: return Super::MergeField(f);
    }
}

void ConfMountAnimInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "anim_id", std::to_string(animId_));
    // fmt writes the shortest text that reads back as the same float, so 2.5 gives "2.5";
    // std::to_string would give "2.500000" and could round very small values to zero.
    AppendField(out, "rand_time_min", fmt::format("{}", randTimeMin_));
    AppendField(out, "rand_time_max", fmt::format("{}", randTimeMax_));
}

ZT_CONF_RECORD_CLASS(ConfMountInfo, "ConfMountInfo", &ConfMonutPosInfo::StaticClass(), &ConfMountAnimInfo::StaticClass())

bool ConfMountInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(creatureId_);
    case 2: return f.ReadInt32(baseAnimId_);
    case 3: return f.AppendMessage(posInfo_);
    // Unlike the position list above, the animation is a single optional child, so a repeated tag
    // 4 does not produce a second entry.
    case 4: return f.ReadMessage(animation_);
    default: return Super::MergeField(f);
    }
}

void ConfMountInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "creature_id", std::to_string(creatureId_));
    AppendField(out, "base_anim_id", std::to_string(baseAnimId_));
    // Labels are part of the output text and follow no single style: this one is camel case while
    // its neighbours use underscores. Renaming one changes what ToString returns.
    AppendField(out, "posInfo", list2string(posInfo_, [](const ConfMonutPosInfo& e) { return e.ToString(); }));
    AppendField(out, "animation", animation_ ? animation_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfMountInfoList, "ConfMountInfoList", &ConfMountInfo::StaticClass())

bool ConfMountInfoList::MergeField(const WireField& f) {
    switch (f.number) {
    // Each element brings its own positions and optional animation, decoded by ConfMountInfo's
    // MergeField before the next element is read.
    case 11: return f.AppendMessage(mountInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfMountInfoList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "mount_info", list2string(mountInfo_, [](const ConfMountInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfAttrInfo, "ConfAttrInfo")

bool ConfAttrInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(attrId_);
    // The value is a plain 32-bit integer and nothing here depends on which attribute id it goes
    // with, so tags 1 and 2 may arrive in either order.
    case 2: return f.ReadInt32(attrValue_);
    default: return Super::MergeField(f);
    }
}

void ConfAttrInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "attr_id", std::to_string(attrId_));
    AppendField(out, "attr_value", std::to_string(attrValue_));
}

}  // namespace zt
