#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// GM command tree, loading tips, money bar, monster area, rideable creature and resonance attribute records.
namespace zt {

// Nested row (element of field part_info of ConfGMList and of ConfGMPartInfo). Its tags are 1, 2, 10 and 11.
class ConfGMPartInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfGMPartInfo, ConfRecord)
public:
    const std::string& describe() const { return describe_; }
    void set_describe(std::string v) { describe_ = std::move(v); }
    const std::string& command() const { return command_; }
    void set_command(std::string v) { command_ = std::move(v); }
    // Null when the row carries none.
    const ConfGMPartInfo* parent_info() const { return parentInfo_.get(); }
    bool has_parent_info() const { return parentInfo_ != nullptr; }
    ConfGMPartInfo* mutable_parent_info() {
        if (!parentInfo_) parentInfo_ = std::make_shared<ConfGMPartInfo>();
        return parentInfo_.get();
    }
    const std::vector<ConfGMPartInfo>& part_info() const { return partInfo_; }
    std::vector<ConfGMPartInfo>* mutable_part_info() { return &partInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string describe_;
    std::string command_;
    std::shared_ptr<ConfGMPartInfo> parentInfo_;
    std::vector<ConfGMPartInfo> partInfo_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGMList : public PBEntityXml {
    ZT_CONF_RECORD(ConfGMList, PBEntityXml)
public:
    const std::vector<ConfGMPartInfo>& part_info() const { return partInfo_; }
    std::vector<ConfGMPartInfo>* mutable_part_info() { return &partInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGMPartInfo> partInfo_;
};

// Nested row (element of field LoadingTip of ConfLoadingTips). Its tags are 2 to 4; there is no tag 1.
class ConfLoadingTip : public ConfRecord {
    ZT_CONF_RECORD(ConfLoadingTip, ConfRecord)
public:
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    std::int32_t minlevel() const { return minlevel_; }
    void set_minlevel(std::int32_t v) { minlevel_ = v; }
    std::int32_t maxlevel() const { return maxlevel_; }
    void set_maxlevel(std::int32_t v) { maxlevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string des_;
    std::int32_t minlevel_ = 0;
    std::int32_t maxlevel_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfLoadingTips : public PBEntityXml {
    ZT_CONF_RECORD(ConfLoadingTips, PBEntityXml)
public:
    const std::vector<ConfLoadingTip>& loadingtip() const { return loadingTip_; }
    std::vector<ConfLoadingTip>* mutable_loadingtip() { return &loadingTip_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfLoadingTip> loadingTip_;
};

// Nested row (element of field money_style of ConfMoneyStyles).
class ConfMoneyStyle : public ConfRecord {
    ZT_CONF_RECORD(ConfMoneyStyle, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& ids() const { return ids_; }
    void set_ids(std::string v) { ids_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::string ids_;
};

// Nested row (held by field money_styles of ConfMoneyBar).
class ConfMoneyStyles : public ConfRecord {
    ZT_CONF_RECORD(ConfMoneyStyles, ConfRecord)
public:
    const std::vector<ConfMoneyStyle>& money_style() const { return moneyStyle_; }
    std::vector<ConfMoneyStyle>* mutable_money_style() { return &moneyStyle_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMoneyStyle> moneyStyle_;
};

// Nested row (element of field money_type of ConfMoneyTypes).
class ConfMoneyType : public ConfRecord {
    ZT_CONF_RECORD(ConfMoneyType, ConfRecord)
public:
    std::int32_t show_id() const { return showId_; }
    void set_show_id(std::int32_t v) { showId_ = v; }
    const std::string& spritename() const { return spriteName_; }
    void set_spritename(std::string v) { spriteName_ = std::move(v); }
    const std::string& compute_id() const { return computeId_; }
    void set_compute_id(std::string v) { computeId_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t showId_ = 0;
    std::string spriteName_;
    std::string computeId_;
};

// Nested row (held by field money_types of ConfMoneyBar).
class ConfMoneyTypes : public ConfRecord {
    ZT_CONF_RECORD(ConfMoneyTypes, ConfRecord)
public:
    const std::vector<ConfMoneyType>& money_type() const { return moneyType_; }
    std::vector<ConfMoneyType>* mutable_money_type() { return &moneyType_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMoneyType> moneyType_;
};

// XML entity (base PBEntityXml, tag 1 name in the base); no feature reads it or its nested rows.
class ConfMoneyBar : public PBEntityXml {
    ZT_CONF_RECORD(ConfMoneyBar, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfMoneyTypes* money_types() const { return moneyTypes_ ? &*moneyTypes_ : nullptr; }
    bool has_money_types() const { return moneyTypes_.has_value(); }
    ConfMoneyTypes* mutable_money_types() {
        if (!moneyTypes_) moneyTypes_.emplace();
        return &*moneyTypes_;
    }
    // Null when the row carries none.
    const ConfMoneyStyles* money_styles() const { return moneyStyles_ ? &*moneyStyles_ : nullptr; }
    bool has_money_styles() const { return moneyStyles_.has_value(); }
    ConfMoneyStyles* mutable_money_styles() {
        if (!moneyStyles_) moneyStyles_.emplace();
        return &*moneyStyles_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfMoneyTypes> moneyTypes_;
    std::optional<ConfMoneyStyles> moneyStyles_;
};

// Nested row (element of field monster_info of ConfMonsterArea).
class ConfMonsterInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMonsterInfo, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sceneId_ = 0;
    std::int32_t npcId_ = 0;
};

// Nested row (element of field monster_area of ConfMonsterAreaConfig).
class ConfMonsterArea : public ConfRecord {
    ZT_CONF_RECORD(ConfMonsterArea, ConfRecord)
public:
    std::int32_t min_lv() const { return minLv_; }
    void set_min_lv(std::int32_t v) { minLv_ = v; }
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }
    const std::vector<ConfMonsterInfo>& monster_info() const { return monsterInfo_; }
    std::vector<ConfMonsterInfo>* mutable_monster_info() { return &monsterInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t minLv_ = 0;
    std::int32_t maxLv_ = 0;
    std::vector<ConfMonsterInfo> monsterInfo_;
};

// XML entity (base PBEntityXml, tag 1 name in the base). Its only field is numbered 12; there is no tag 11.
class ConfMonsterAreaConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfMonsterAreaConfig, PBEntityXml)
public:
    const std::vector<ConfMonsterArea>& monster_area() const { return monsterArea_; }
    std::vector<ConfMonsterArea>* mutable_monster_area() { return &monsterArea_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMonsterArea> monsterArea_;
};

// Nested row (element of field posInfo of ConfMountInfo).
class ConfMonutPosInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMonutPosInfo, ConfRecord)
public:
    std::int32_t pos() const { return pos_; }
    void set_pos(std::int32_t v) { pos_ = v; }
    const std::string& mount_bone() const { return mountBone_; }
    void set_mount_bone(std::string v) { mountBone_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t pos_ = 0;
    std::string mountBone_;
};

// Nested row (held by field animation of ConfMountInfo); no feature reads it.
class ConfMountAnimInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMountAnimInfo, ConfRecord)
public:
    std::int32_t anim_id() const { return animId_; }
    void set_anim_id(std::int32_t v) { animId_ = v; }
    float rand_time_min() const { return randTimeMin_; }
    void set_rand_time_min(float v) { randTimeMin_ = v; }
    float rand_time_max() const { return randTimeMax_; }
    void set_rand_time_max(float v) { randTimeMax_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t animId_ = 0;
    float randTimeMin_ = 0;
    float randTimeMax_ = 0;
};

// Nested row (element of field mount_info of ConfMountInfoList).
class ConfMountInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMountInfo, ConfRecord)
public:
    std::int32_t creature_id() const { return creatureId_; }
    void set_creature_id(std::int32_t v) { creatureId_ = v; }
    std::int32_t base_anim_id() const { return baseAnimId_; }
    void set_base_anim_id(std::int32_t v) { baseAnimId_ = v; }
    const std::vector<ConfMonutPosInfo>& posinfo() const { return posInfo_; }
    std::vector<ConfMonutPosInfo>* mutable_posinfo() { return &posInfo_; }
    // Null when the row carries none.
    const ConfMountAnimInfo* animation() const { return animation_ ? &*animation_ : nullptr; }
    bool has_animation() const { return animation_.has_value(); }
    ConfMountAnimInfo* mutable_animation() {
        if (!animation_) animation_.emplace();
        return &*animation_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t creatureId_ = 0;
    std::int32_t baseAnimId_ = 0;
    std::vector<ConfMonutPosInfo> posInfo_;
    std::optional<ConfMountAnimInfo> animation_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfMountInfoList : public PBEntityXml {
    ZT_CONF_RECORD(ConfMountInfoList, PBEntityXml)
public:
    const std::vector<ConfMountInfo>& mount_info() const { return mountInfo_; }
    std::vector<ConfMountInfo>* mutable_mount_info() { return &mountInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMountInfo> mountInfo_;
};

// Nested row (element of the attribute lists of ConfResonantInfo and ConfResonantFullInfo).
class ConfAttrInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfAttrInfo, ConfRecord)
public:
    std::int32_t attr_id() const { return attrId_; }
    void set_attr_id(std::int32_t v) { attrId_ = v; }
    std::int32_t attr_value() const { return attrValue_; }
    void set_attr_value(std::int32_t v) { attrValue_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t attrId_ = 0;
    std::int32_t attrValue_ = 0;
};

}  // namespace zt
