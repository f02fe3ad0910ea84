#include "config/ConfSoulStarConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfPropertyShow, "ConfPropertyShow", &ConfEquipBaseProperty::StaticClass())

bool ConfPropertyShow::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfPropertyShow::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarPoint, "ConfSoulStarPoint", &ConfEquipBaseProperty::StaticClass())

bool ConfSoulStarPoint::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadInt32(maxExp_);
    case 3: return f.ReadString(trainConsume_);
    case 4: return f.ReadInt32(expDelta_);
    case 5: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarPoint::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "max_exp", std::to_string(maxExp_));
    AppendField(out, "train_consume", trainConsume_);
    AppendField(out, "exp_delta", std::to_string(expDelta_));
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarLevel, "ConfSoulStarLevel", &ConfEquipBaseProperty::StaticClass(), &ConfSoulStarPoint::StaticClass())

bool ConfSoulStarLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(count_);
    case 3: return f.ReadString(upgradeConsume_);
    case 4: return f.ReadString(activeEffect_);
    case 5: return f.AppendMessage(property_);
    case 6: return f.AppendMessage(soulStarPoint_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "count", std::to_string(count_));
    AppendField(out, "upgrade_consume", upgradeConsume_);
    AppendField(out, "active_effect", activeEffect_);
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
    AppendField(out, "soul_star_point", list2string(soulStarPoint_, [](const ConfSoulStarPoint& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarItem, "ConfSoulStarItem", &ConfSoulStarLevel::StaticClass())

bool ConfSoulStarItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.AppendMessage(soulStarLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "soul_star_level", list2string(soulStarLevel_, [](const ConfSoulStarLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarMapLine, "ConfSoulStarMapLine")

bool ConfSoulStarMapLine::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(point1_);
    case 2: return f.ReadInt32(point2_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarMapLine::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "point1", std::to_string(point1_));
    AppendField(out, "point2", std::to_string(point2_));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarMapPoint, "ConfSoulStarMapPoint")

bool ConfSoulStarMapPoint::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(index_);
    case 2: return f.ReadInt32(posX_);
    case 3: return f.ReadInt32(posY_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarMapPoint::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "index", std::to_string(index_));
    AppendField(out, "posX", std::to_string(posX_));
    AppendField(out, "posY", std::to_string(posY_));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarMap, "ConfSoulStarMap", &ConfSoulStarMapPoint::StaticClass(), &ConfSoulStarMapLine::StaticClass())

bool ConfSoulStarMap::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.AppendMessage(soulStarPoint_);
    case 3: return f.AppendMessage(soulStarLine_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarMap::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "soul_star_point", list2string(soulStarPoint_, [](const ConfSoulStarMapPoint& e) { return e.ToString(); }));
    AppendField(out, "soul_star_line", list2string(soulStarLine_, [](const ConfSoulStarMapLine& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarResonance, "ConfSoulStarResonance", &ConfEquipBaseProperty::StaticClass())

bool ConfSoulStarResonance::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.AppendMessage(property_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarResonance::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "property", list2string(property_, [](const ConfEquipBaseProperty& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfSoulStarConfig, "ConfSoulStarConfig", &ConfSoulStarItem::StaticClass(), &ConfSoulStarResonance::StaticClass(), &ConfSoulStarMap::StaticClass(), &ConfPropertyShow::StaticClass())

bool ConfSoulStarConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(soulStar_);
    case 12: return f.AppendMessage(soulStarResonance_);
    case 13: return f.AppendMessage(soulStarMap_);
    case 14: return f.ReadMessage(baseProperty_);
    case 15: return f.ReadMessage(resonanceProperty_);
    case 16: return f.ReadInt32(trainLuckyExp_);
    default: return Super::MergeField(f);
    }
}

void ConfSoulStarConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "soul_star", list2string(soulStar_, [](const ConfSoulStarItem& e) { return e.ToString(); }));
    AppendField(out, "soul_star_resonance", list2string(soulStarResonance_, [](const ConfSoulStarResonance& e) { return e.ToString(); }));
    AppendField(out, "soul_star_map", list2string(soulStarMap_, [](const ConfSoulStarMap& e) { return e.ToString(); }));
    AppendField(out, "base_property", baseProperty_ ? baseProperty_->ToString() : std::string());
    AppendField(out, "resonance_property", resonanceProperty_ ? resonanceProperty_->ToString() : std::string());
    AppendField(out, "train_lucky_exp", std::to_string(trainLuckyExp_));
}

}  // namespace zt
