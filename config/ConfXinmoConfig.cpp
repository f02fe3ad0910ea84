/*
 * Fills three levels of records from numbered wire fields and prints them as labelled text. A
 * config holds groups and a group holds bosses, so decoding goes down through AppendMessage, and
 * printing goes down through ToString on the elements. Each MergeField handles its own numbers and
 * passes the rest to its base, and each AppendFields lets the base write first.
 */
#include "config/ConfXinmoConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfXinmoBoss, "ConfXinmoBoss")

bool ConfXinmoBoss::MergeField(const WireField& f) {
    // The case numbers are the data format: renumbering one makes existing data land in another
    // member.
    switch (f.number) {
    case 1: return f.ReadInt32(bossId_);
    case 2: return f.ReadString(bossIcon_);
    case 3: return f.ReadString(bossName_);
    case 4: return f.ReadInt32(basicBattle_);
    case 5: return f.ReadInt32(suggestBattle_);
    case 6: return f.ReadInt32(sceneId_);
    default: return Super::MergeField(f);
    }
}

void ConfXinmoBoss::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "boss_id", std::to_string(bossId_));
    AppendField(out, "boss_icon", bossIcon_);
    // Goes through boss_name(), so the output shows the resolved text and not the raw key.
    // Printing can therefore be the read that fixes the text for later callers.
    AppendField(out, "boss_name", boss_name());
    AppendField(out, "basic_battle", std::to_string(basicBattle_));
    AppendField(out, "suggest_battle", std::to_string(suggestBattle_));
    AppendField(out, "scene_id", std::to_string(sceneId_));
}

ZT_CONF_RECORD_CLASS(ConfXinmoBossGroup, "ConfXinmoBossGroup", &ConfXinmoBoss::StaticClass())

bool ConfXinmoBossGroup::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(groupId_);
    case 2: return f.ReadString(groupName_);
    case 3: return f.ReadInt32(levelNeed_);
    case 4: return f.AppendMessage(boss_);
    default: return Super::MergeField(f);
    }
}

void ConfXinmoBossGroup::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "group_id", std::to_string(groupId_));
    AppendField(out, "group_name", group_name());
    AppendField(out, "level_need", std::to_string(levelNeed_));
    AppendField(out, "boss", list2string(boss_, [](const ConfXinmoBoss& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfXinmoConfig, "ConfXinmoConfig", &ConfXinmoBossGroup::StaticClass())

bool ConfXinmoConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbering starts at 11 because the base already uses 1 for the name; a case 1 here would
    // keep the name from reaching it.
    case 11: return f.ReadInt32(activityId_);
    case 12: return f.AppendMessage(bossGroup_);
    default: return Super::MergeField(f);
    }
}

void ConfXinmoConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "boss_group", list2string(bossGroup_, [](const ConfXinmoBossGroup& e) { return e.ToString(); }));
}

}  // namespace zt
