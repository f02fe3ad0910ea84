#include "config/ConfConstellationConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfComment, "ConfComment")

bool ConfComment::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.AppendString(content_);
    default: return Super::MergeField(f);
    }
}

void ConfComment::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "content", list2string(content_, [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfConstellationItem, "ConfConstellationItem")

bool ConfConstellationItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(icon_);
    case 4: return f.ReadString(sprite_);
    default: return Super::MergeField(f);
    }
}

void ConfConstellationItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "name", name_);
    AppendField(out, "icon", icon_);
    AppendField(out, "sprite", sprite_);
}

ZT_CONF_RECORD_CLASS(ConfFateItem, "ConfFateItem")

bool ConfFateItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(icon_);
    case 3: return f.ReadString(iconBg_);
    case 4: return f.ReadString(consume_);
    default: return Super::MergeField(f);
    }
}

void ConfFateItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "icon", icon_);
    AppendField(out, "icon_bg", iconBg_);
    AppendField(out, "consume", consume_);
}

ZT_CONF_RECORD_CLASS(ConfConstellationConfig, "ConfConstellationConfig", &ConfConstellationItem::StaticClass(), &ConfFateItem::StaticClass(), &ConfComment::StaticClass(), &ConfRobotComment::StaticClass())

bool ConfConstellationConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(constellation_);
    case 12: return f.AppendMessage(fate_);
    case 13: return f.ReadString(changeConsume_);
    case 14: return f.ReadInt32(commentCount_);
    case 15: return f.AppendMessage(comment_);
    case 16: return f.ReadInt32(viewCount_);
    case 17: return f.AppendMessage(robotComment_);
    default: return Super::MergeField(f);
    }
}

void ConfConstellationConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "constellation", list2string(constellation_, [](const ConfConstellationItem& e) { return e.ToString(); }));
    AppendField(out, "fate", list2string(fate_, [](const ConfFateItem& e) { return e.ToString(); }));
    AppendField(out, "change_consume", changeConsume_);
    AppendField(out, "comment_count", std::to_string(commentCount_));
    AppendField(out, "comment", list2string(comment_, [](const ConfComment& e) { return e.ToString(); }));
    AppendField(out, "view_count", std::to_string(viewCount_));
    AppendField(out, "robot_comment", list2string(robotComment_, [](const ConfRobotComment& e) { return e.ToString(); }));
}

}  // namespace zt
