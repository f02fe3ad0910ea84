#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfPropertyRule.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Item base records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class eUseRequire : std::int32_t {
    None = 0,
    Male = 1,
    FeMale = 2,
};
// Member name, or the number for a value without a member.
std::string eUseRequireName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EItemClientType : std::int32_t {
    None = 0,
    MountItem = 1,
    SkillRuneItem = 2,
    PetItem = 3,
    SoulStarItem = 4,
};
// Member name, or the number for a value without a member.
std::string EItemClientTypeName(std::int32_t value);

// configuration enumeration; the value domain of show_award_tips. Fields of this type are stored as int32 so any stored value survives.
enum class EAwardTipsShowType : std::int32_t {
    UnShow = 1,
    NormalAwardTips = 2,
    SpecialAwardTips = 3,
};
// Member name, or the number for a value without a member.
std::string EAwardTipsShowTypeName(std::int32_t value);

// Nested row (held by field item_basiscs of ConfItemBase).
class ConfItemBaseBasics : public ConfRecord {
    ZT_CONF_RECORD(ConfItemBaseBasics, ConfRecord)
public:
    std::int32_t family() const { return family_; }
    void set_family(std::int32_t v) { family_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemFamilyType family_enum() const { return static_cast<pb::EItemFamilyType>(family_); }
    std::int32_t item_type() const { return itemType_; }
    void set_item_type(std::int32_t v) { itemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemChildType item_type_enum() const { return static_cast<pb::EItemChildType>(itemType_); }
    std::int32_t stackable() const { return stackable_; }
    void set_stackable(std::int32_t v) { stackable_ = v; }
    bool saleable() const { return saleable_; }
    void set_saleable(bool v) { saleable_ = v; }
    bool consumable() const { return consumable_; }
    void set_consumable(bool v) { consumable_ = v; }
    bool useable() const { return useable_; }
    void set_useable(bool v) { useable_ = v; }
    bool auto_use() const { return autoUse_; }
    void set_auto_use(bool v) { autoUse_ = v; }
    bool bind_type() const { return bindType_; }
    void set_bind_type(bool v) { bindType_ = v; }
    std::int32_t use_min_level() const { return useMinLevel_; }
    void set_use_min_level(std::int32_t v) { useMinLevel_ = v; }
    std::int32_t cd_id() const { return cdId_; }
    void set_cd_id(std::int32_t v) { cdId_ = v; }
    std::int32_t cd_value() const { return cdValue_; }
    void set_cd_value(std::int32_t v) { cdValue_ = v; }
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    std::int32_t selling_id() const { return sellingId_; }
    void set_selling_id(std::int32_t v) { sellingId_ = v; }
    std::int32_t selling_price() const { return sellingPrice_; }
    void set_selling_price(std::int32_t v) { sellingPrice_ = v; }
    std::int32_t use_require() const { return useRequire_; }
    void set_use_require(std::int32_t v) { useRequire_ = v; }
    // Typed view; the stored number may name no member.
    eUseRequire use_require_enum() const { return static_cast<eUseRequire>(useRequire_); }
    std::int32_t origin_place() const { return originPlace_; }
    void set_origin_place(std::int32_t v) { originPlace_ = v; }
    std::uint32_t limit_time() const { return limitTime_; }
    void set_limit_time(std::uint32_t v) { limitTime_ = v; }
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }
    bool often_use() const { return oftenUse_; }
    void set_often_use(bool v) { oftenUse_ = v; }
    bool valuable() const { return valuable_; }
    void set_valuable(bool v) { valuable_ = v; }
    const std::string& occupations() const { return occupations_; }
    void set_occupations(std::string v) { occupations_ = std::move(v); }
    bool shortcut_flag() const { return shortcutFlag_; }
    void set_shortcut_flag(bool v) { shortcutFlag_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t family_ = 0;
    std::int32_t itemType_ = 0;
    std::int32_t stackable_ = 0;
    bool saleable_ = false;
    bool consumable_ = false;
    bool useable_ = false;
    bool autoUse_ = false;
    bool bindType_ = false;
    std::int32_t useMinLevel_ = 0;
    std::int32_t cdId_ = 0;
    std::int32_t cdValue_ = 0;
    std::int32_t itemClass_ = 0;
    std::int32_t sellingId_ = 0;
    std::int32_t sellingPrice_ = 0;
    std::int32_t useRequire_ = 0;
    std::int32_t originPlace_ = 0;
    std::uint32_t limitTime_ = 0;
    std::int32_t weight_ = 0;
    bool oftenUse_ = false;
    bool valuable_ = false;
    std::string occupations_;
    bool shortcutFlag_ = false;
};

// Nested row (held by field item_client of ConfItemBase).
class ConfItemBaseClient : public ConfRecord {
    ZT_CONF_RECORD(ConfItemBaseClient, ConfRecord)
public:
    const std::string& _ui_name() const { return uiName_; }
    void set__ui_name(std::string v) { uiName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string ui_name() const { return uiNameText_.Get(uiName_); }
    void set_ui_name(std::string v) { uiName_ = std::move(v); }
    const std::string& _description() const { return description_; }
    void set__description(std::string v) { description_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string description() const { return descriptionText_.Get(description_); }
    void set_description(std::string v) { description_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& icon_atlas() const { return iconAtlas_; }
    void set_icon_atlas(std::string v) { iconAtlas_ = std::move(v); }
    const std::string& atlas() const { return atlas_; }
    void set_atlas(std::string v) { atlas_ = std::move(v); }
    const std::string& item_mesh() const { return itemMesh_; }
    void set_item_mesh(std::string v) { itemMesh_ = std::move(v); }
    const std::string& item_color() const { return itemColor_; }
    void set_item_color(std::string v) { itemColor_ = std::move(v); }
    const std::string& drop_item_mesh() const { return dropItemMesh_; }
    void set_drop_item_mesh(std::string v) { dropItemMesh_ = std::move(v); }
    const std::string& drop_item_color() const { return dropItemColor_; }
    void set_drop_item_color(std::string v) { dropItemColor_ = std::move(v); }
    const std::string& drop_item_fx() const { return dropItemFx_; }
    void set_drop_item_fx(std::string v) { dropItemFx_ = std::move(v); }
    const std::string& drop_item_audio() const { return dropItemAudio_; }
    void set_drop_item_audio(std::string v) { dropItemAudio_ = std::move(v); }
    const std::string& show_type() const { return showType_; }
    void set_show_type(std::string v) { showType_ = std::move(v); }
    const std::string& _bkg_des() const { return bkgDes_; }
    void set__bkg_des(std::string v) { bkgDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string bkg_des() const { return bkgDesText_.Get(bkgDes_); }
    void set_bkg_des(std::string v) { bkgDes_ = std::move(v); }
    const std::string& anim_cfg() const { return animCfg_; }
    void set_anim_cfg(std::string v) { animCfg_ = std::move(v); }
    const std::string& effect() const { return effect_; }
    void set_effect(std::string v) { effect_ = std::move(v); }
    const std::string& _client_type() const { return clientType_; }
    void set__client_type(std::string v) { clientType_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string client_type() const { return clientTypeText_.Get(clientType_); }
    void set_client_type(std::string v) { clientType_ = std::move(v); }
    const std::string& tips_button() const { return tipsButton_; }
    void set_tips_button(std::string v) { tipsButton_ = std::move(v); }
    const std::string& item_gain() const { return itemGain_; }
    void set_item_gain(std::string v) { itemGain_ = std::move(v); }
    const std::string& _get_des() const { return getDes_; }
    void set__get_des(std::string v) { getDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string get_des() const { return getDesText_.Get(getDes_); }
    void set_get_des(std::string v) { getDes_ = std::move(v); }
    std::int32_t item_client_type() const { return itemClientType_; }
    void set_item_client_type(std::int32_t v) { itemClientType_ = v; }
    // Typed view; the stored number may name no member.
    EItemClientType item_client_type_enum() const { return static_cast<EItemClientType>(itemClientType_); }
    std::int32_t pick_item_sound_id() const { return pickItemSoundId_; }
    void set_pick_item_sound_id(std::int32_t v) { pickItemSoundId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string uiName_;
    LocalizedText uiNameText_;
    std::string description_;
    LocalizedText descriptionText_;
    std::string icon_;
    std::string iconAtlas_;
    std::string atlas_;
    std::string itemMesh_;
    std::string itemColor_;
    std::string dropItemMesh_;
    std::string dropItemColor_;
    std::string dropItemFx_;
    std::string dropItemAudio_;
    std::string showType_;
    std::string bkgDes_;
    LocalizedText bkgDesText_;
    std::string animCfg_;
    std::string effect_;
    std::string clientType_;
    LocalizedText clientTypeText_;
    std::string tipsButton_;
    std::string itemGain_;
    std::string getDes_;
    LocalizedText getDesText_;
    std::int32_t itemClientType_ = 0;
    std::int32_t pickItemSoundId_ = 0;
};

// Nested row (held by field item_function of ConfItemBase).
class ConfItemBaseFunction : public ConfRecord {
    ZT_CONF_RECORD(ConfItemBaseFunction, ConfRecord)
public:
    const std::string& enable_use_zone() const { return enableUseZone_; }
    void set_enable_use_zone(std::string v) { enableUseZone_ = std::move(v); }
    float using_time() const { return usingTime_; }
    void set_using_time(float v) { usingTime_ = v; }
    const std::string& _using_show_words() const { return usingShowWords_; }
    void set__using_show_words(std::string v) { usingShowWords_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string using_show_words() const { return usingShowWordsText_.Get(usingShowWords_); }
    void set_using_show_words(std::string v) { usingShowWords_ = std::move(v); }
    std::int32_t use_success_audio() const { return useSuccessAudio_; }
    void set_use_success_audio(std::int32_t v) { useSuccessAudio_ = v; }
    std::int32_t use_faile_audio() const { return useFaileAudio_; }
    void set_use_faile_audio(std::int32_t v) { useFaileAudio_ = v; }
    std::uint32_t consume_item() const { return consumeItem_; }
    void set_consume_item(std::uint32_t v) { consumeItem_ = v; }
    std::int32_t consume_count() const { return consumeCount_; }
    void set_consume_count(std::int32_t v) { consumeCount_ = v; }
    std::int32_t show_award_tips() const { return showAwardTips_; }
    void set_show_award_tips(std::int32_t v) { showAwardTips_ = v; }
    std::int32_t shop_id() const { return shopId_; }
    void set_shop_id(std::int32_t v) { shopId_ = v; }
    std::int32_t goods_id() const { return goodsId_; }
    void set_goods_id(std::int32_t v) { goodsId_ = v; }
    const std::string& use_consume() const { return useConsume_; }
    void set_use_consume(std::string v) { useConsume_ = std::move(v); }
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string enableUseZone_;
    float usingTime_ = 0;
    std::string usingShowWords_;
    LocalizedText usingShowWordsText_;
    std::int32_t useSuccessAudio_ = 0;
    std::int32_t useFaileAudio_ = 0;
    std::uint32_t consumeItem_ = 0;
    std::int32_t consumeCount_ = 0;
    std::int32_t showAwardTips_ = 0;
    std::int32_t shopId_ = 0;
    std::int32_t goodsId_ = 0;
    std::string useConsume_;
    std::int32_t taskId_ = 0;
};

// Nested row (held by field item_non_events of ConfItemBase).
class ConfItemNonEvent : public ConfRecord {
    ZT_CONF_RECORD(ConfItemNonEvent, ConfRecord)
public:
    std::int32_t param_0() const { return param0_; }
    void set_param_0(std::int32_t v) { param0_ = v; }
    std::int32_t param_1() const { return param1_; }
    void set_param_1(std::int32_t v) { param1_ = v; }
    std::int32_t param_2() const { return param2_; }
    void set_param_2(std::int32_t v) { param2_ = v; }
    std::int32_t param_3() const { return param3_; }
    void set_param_3(std::int32_t v) { param3_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t param0_ = 0;
    std::int32_t param1_ = 0;
    std::int32_t param2_ = 0;
    std::int32_t param3_ = 0;
};

// Sheet row keyed by the item template id (base PBIEntitySheet, tags 1-2 in the base). There is no tag 14.
class ConfItemBase : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfItemBase, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfItemBaseBasics* item_basiscs() const { return itemBasiscs_ ? &*itemBasiscs_ : nullptr; }
    bool has_item_basiscs() const { return itemBasiscs_.has_value(); }
    ConfItemBaseBasics* mutable_item_basiscs() {
        if (!itemBasiscs_) itemBasiscs_.emplace();
        return &*itemBasiscs_;
    }
    // Null when the row carries none.
    const ConfItemBaseClient* item_client() const { return itemClient_ ? &*itemClient_ : nullptr; }
    bool has_item_client() const { return itemClient_.has_value(); }
    ConfItemBaseClient* mutable_item_client() {
        if (!itemClient_) itemClient_.emplace();
        return &*itemClient_;
    }
    // Null when the row carries none.
    const ConfItemBaseFunction* item_function() const { return itemFunction_ ? &*itemFunction_ : nullptr; }
    bool has_item_function() const { return itemFunction_.has_value(); }
    ConfItemBaseFunction* mutable_item_function() {
        if (!itemFunction_) itemFunction_.emplace();
        return &*itemFunction_;
    }
    // Null when the row carries none.
    const ConfItemNonEvent* item_non_events() const { return itemNonEvents_ ? &*itemNonEvents_ : nullptr; }
    bool has_item_non_events() const { return itemNonEvents_.has_value(); }
    ConfItemNonEvent* mutable_item_non_events() {
        if (!itemNonEvents_) itemNonEvents_.emplace();
        return &*itemNonEvents_;
    }
    // Null when the row carries none.
    const ConfTreasurePlace* cangbaotu_ex() const { return cangbaotuEx_ ? &*cangbaotuEx_ : nullptr; }
    bool has_cangbaotu_ex() const { return cangbaotuEx_.has_value(); }
    ConfTreasurePlace* mutable_cangbaotu_ex() {
        if (!cangbaotuEx_) cangbaotuEx_.emplace();
        return &*cangbaotuEx_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfItemBaseBasics> itemBasiscs_;
    std::optional<ConfItemBaseClient> itemClient_;
    std::optional<ConfItemBaseFunction> itemFunction_;
    std::optional<ConfItemNonEvent> itemNonEvents_;
    std::optional<ConfTreasurePlace> cangbaotuEx_;
};

}  // namespace zt
