#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfEquip.h"
#include "config/RecordBases.h"

// Soul star records.
namespace zt {

// Nested row, a list of properties to show.
class ConfPropertyShow : public ConfRecord {
    ZT_CONF_RECORD(ConfPropertyShow, ConfRecord)
public:
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEquipBaseProperty> property_;
};

// Nested row, one trainable point of a level.
class ConfSoulStarPoint : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarPoint, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    std::int32_t max_exp() const { return maxExp_; }
    void set_max_exp(std::int32_t v) { maxExp_ = v; }
    const std::string& train_consume() const { return trainConsume_; }
    void set_train_consume(std::string v) { trainConsume_ = std::move(v); }
    std::int32_t exp_delta() const { return expDelta_; }
    void set_exp_delta(std::int32_t v) { expDelta_ = v; }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::int32_t maxExp_ = 0;
    std::string trainConsume_;
    std::int32_t expDelta_ = 0;
    std::vector<ConfEquipBaseProperty> property_;
};

// Nested row, one level of a soul star.
class ConfSoulStarLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t count() const { return count_; }
    void set_count(std::int32_t v) { count_ = v; }
    const std::string& upgrade_consume() const { return upgradeConsume_; }
    void set_upgrade_consume(std::string v) { upgradeConsume_ = std::move(v); }
    const std::string& active_effect() const { return activeEffect_; }
    void set_active_effect(std::string v) { activeEffect_ = std::move(v); }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }
    const std::vector<ConfSoulStarPoint>& soul_star_point() const { return soulStarPoint_; }
    std::vector<ConfSoulStarPoint>* mutable_soul_star_point() { return &soulStarPoint_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t count_ = 0;
    std::string upgradeConsume_;
    std::string activeEffect_;
    std::vector<ConfEquipBaseProperty> property_;
    std::vector<ConfSoulStarPoint> soulStarPoint_;
};

// Nested row, one soul star.
class ConfSoulStarItem : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::vector<ConfSoulStarLevel>& soul_star_level() const { return soulStarLevel_; }
    std::vector<ConfSoulStarLevel>* mutable_soul_star_level() { return &soulStarLevel_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::vector<ConfSoulStarLevel> soulStarLevel_;
};

// Nested row, one line of a drawing.
class ConfSoulStarMapLine : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarMapLine, ConfRecord)
public:
    std::int32_t point1() const { return point1_; }
    void set_point1(std::int32_t v) { point1_ = v; }
    std::int32_t point2() const { return point2_; }
    void set_point2(std::int32_t v) { point2_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t point1_ = 0;
    std::int32_t point2_ = 0;
};

// Nested row, one point of a drawing.
class ConfSoulStarMapPoint : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarMapPoint, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    std::int32_t posx() const { return posX_; }
    void set_posx(std::int32_t v) { posX_ = v; }
    std::int32_t posy() const { return posY_; }
    void set_posy(std::int32_t v) { posY_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::int32_t posX_ = 0;
    std::int32_t posY_ = 0;
};

// Nested row, the constellation drawing of one soul star.
class ConfSoulStarMap : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarMap, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::vector<ConfSoulStarMapPoint>& soul_star_point() const { return soulStarPoint_; }
    std::vector<ConfSoulStarMapPoint>* mutable_soul_star_point() { return &soulStarPoint_; }
    const std::vector<ConfSoulStarMapLine>& soul_star_line() const { return soulStarLine_; }
    std::vector<ConfSoulStarMapLine>* mutable_soul_star_line() { return &soulStarLine_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::vector<ConfSoulStarMapPoint> soulStarPoint_;
    std::vector<ConfSoulStarMapLine> soulStarLine_;
};

// Nested row, one resonance level.
class ConfSoulStarResonance : public ConfRecord {
    ZT_CONF_RECORD(ConfSoulStarResonance, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::vector<ConfEquipBaseProperty>& property() const { return property_; }
    std::vector<ConfEquipBaseProperty>* mutable_property() { return &property_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::vector<ConfEquipBaseProperty> property_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfSoulStarConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfSoulStarConfig, PBEntityXml)
public:
    const std::vector<ConfSoulStarItem>& soul_star() const { return soulStar_; }
    std::vector<ConfSoulStarItem>* mutable_soul_star() { return &soulStar_; }
    const std::vector<ConfSoulStarResonance>& soul_star_resonance() const { return soulStarResonance_; }
    std::vector<ConfSoulStarResonance>* mutable_soul_star_resonance() { return &soulStarResonance_; }
    const std::vector<ConfSoulStarMap>& soul_star_map() const { return soulStarMap_; }
    std::vector<ConfSoulStarMap>* mutable_soul_star_map() { return &soulStarMap_; }
    // Null when the row carries none.
    const ConfPropertyShow* base_property() const { return baseProperty_ ? &*baseProperty_ : nullptr; }
    bool has_base_property() const { return baseProperty_.has_value(); }
    ConfPropertyShow* mutable_base_property() {
        if (!baseProperty_) baseProperty_.emplace();
        return &*baseProperty_;
    }
    // Null when the row carries none.
    const ConfPropertyShow* resonance_property() const { return resonanceProperty_ ? &*resonanceProperty_ : nullptr; }
    bool has_resonance_property() const { return resonanceProperty_.has_value(); }
    ConfPropertyShow* mutable_resonance_property() {
        if (!resonanceProperty_) resonanceProperty_.emplace();
        return &*resonanceProperty_;
    }
    std::int32_t train_lucky_exp() const { return trainLuckyExp_; }
    void set_train_lucky_exp(std::int32_t v) { trainLuckyExp_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfSoulStarItem> soulStar_;
    std::vector<ConfSoulStarResonance> soulStarResonance_;
    std::vector<ConfSoulStarMap> soulStarMap_;
    std::optional<ConfPropertyShow> baseProperty_;
    std::optional<ConfPropertyShow> resonanceProperty_;
    std::int32_t trainLuckyExp_ = 0;
};

}  // namespace zt
