/*
 * Declares the small records that make up the client settings, each a set of plain values with a
 * getter and a way to change it. The records do not refer to one another, except that the currency
 * exchange setting holds up to two exchange rows. Loading and printing go through the protected
 * MergeField and AppendFields overrides, and other code uses the accessors. Numbers start at 0 and
 * strings and lists start empty, so for those a missing field looks the same as a stored zero or
 * empty value; only the nested exchange rows can report that they are absent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Client sub-settings for currency exchange, fashion, awards, hugs, promotion, model views, head information and equipment order.
namespace zt {

// Nested row (held by fields sliver_exchange and yuanbao_exchange of ConfCurrencyExchangeSetting).
class ConfCurrencyExchangeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfCurrencyExchangeInfo, ConfRecord)
public:
    std::int32_t base_currency_id() const { return baseCurrencyId_; }
    void set_base_currency_id(std::int32_t v) { baseCurrencyId_ = v; }
    std::int32_t exchange_currency_id() const { return exchangeCurrencyId_; }
    void set_exchange_currency_id(std::int32_t v) { exchangeCurrencyId_ = v; }
    float exchange_rate() const { return exchangeRate_; }
    // Stores any float as given, including zero, negative values and NaN. A caller that needs a
    // sensible rate has to check it before use.
    void set_exchange_rate(float v) { exchangeRate_ = v; }
    const std::string& static_str() const { return staticStr_; }
    // Takes the string by value and moves it into the member, so passing a temporary avoids a copy
    // and passing a named string leaves that string unchanged.
    void set_static_str(std::string v) { staticStr_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t baseCurrencyId_ = 0;
    std::int32_t exchangeCurrencyId_ = 0;
    // Also the value seen when the row had no rate field, so code that divides by the rate has to
    // rule out 0 first.
    float exchangeRate_ = 0;
    std::string staticStr_;
};

// Nested row (held by field currency_setting of ConfClientSetting).
class ConfCurrencyExchangeSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfCurrencyExchangeSetting, ConfRecord)
public:
    // Null when the row carries none.
    const ConfCurrencyExchangeInfo* sliver_exchange() const { return sliverExchange_ ? &*sliverExchange_ : nullptr; }
    // True as soon as a row exists, even one whose members are all at their defaults. It tells
    // whether the row is there, not whether it holds useful values.
    bool has_sliver_exchange() const { return sliverExchange_.has_value(); }
    // Never returns null, but has a side effect: on an empty setting it creates the row, after
    // which has_sliver_exchange() is true and the printed text includes it. Code that only reads
    // should use sliver_exchange() and test for null.
    ConfCurrencyExchangeInfo* mutable_sliver_exchange() {
        // Only an empty optional is filled, so a second call returns the same row with its values
        // kept. Calling emplace every time would reset the row to its defaults.
        if (!sliverExchange_) sliverExchange_.emplace();
        // The row is stored inside this record, so the pointer must not outlive the record or be
        // deleted by the caller.
        return &*sliverExchange_;
    }
    // Null when the row carries none.
    const ConfCurrencyExchangeInfo* yuanbao_exchange() const { return yuanbaoExchange_ ? &*yuanbaoExchange_ : nullptr; }
    bool has_yuanbao_exchange() const { return yuanbaoExchange_.has_value(); }
    // Works on its own optional: creating this row leaves the sliver row as it was, so a setting
    // can hold neither, either or both.
    ConfCurrencyExchangeInfo* mutable_yuanbao_exchange() {
        if (!yuanbaoExchange_) yuanbaoExchange_.emplace();
        return &*yuanbaoExchange_;
    }
    // Plain text instead of a nested row, so there is no has_ method and a missing field cannot be
    // told from an empty one.
    const std::string& exp_exchange() const { return expExchange_; }
    void set_exp_exchange(std::string v) { expExchange_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional keeps the row inside the record without a separate allocation and still lets it
    // be absent, which a plain member could not express.
    std::optional<ConfCurrencyExchangeInfo> sliverExchange_;
    std::optional<ConfCurrencyExchangeInfo> yuanbaoExchange_;
    std::string expExchange_;
};

// Nested row (held by field fashion_setting of ConfClientSetting).
class ConfFashionSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionSetting, ConfRecord)
public:
    std::int32_t quality_max_point() const { return qualityMaxPoint_; }
    void set_quality_max_point(std::int32_t v) { qualityMaxPoint_ = v; }
    const std::string& fashion_systtem_info() const { return fashionSysttemInfo_; }
    void set_fashion_systtem_info(std::string v) { fashionSysttemInfo_ = std::move(v); }
    // Returns a reference to the live list, not a snapshot, so later edits through
    // mutable_fashion_pos_list() are visible through it. Iterators taken from it can break when
    // the list grows.
    const std::vector<std::int32_t>& fashion_pos_list() const { return fashionPosList_; }
    // Hands out the member for direct editing with no check on values, duplicates or length. Clear
    // the list first to replace its contents, since push_back adds to what is already there.
    std::vector<std::int32_t>* mutable_fashion_pos_list() { return &fashionPosList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t qualityMaxPoint_ = 0;
    std::string fashionSysttemInfo_;
    std::vector<std::int32_t> fashionPosList_;
};

// Nested row (held by field award_setting of ConfClientSetting); the item ids that stand for numerical awards in award tips.
class ConfAwardSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfAwardSetting, ConfRecord)
public:
    // The accessors from here to camp_jungong_id carry ids, not amounts. Each returns the stored
    // number without looking anything up, so an id that matches no item is noticed only where it
    // is used.
    std::int32_t exp_id() const { return expId_; }
    void set_exp_id(std::int32_t v) { expId_ = v; }
    std::int32_t silver_id() const { return silverId_; }
    void set_silver_id(std::int32_t v) { silverId_ = v; }
    std::int32_t silver_bind_id() const { return silverBindId_; }
    void set_silver_bind_id(std::int32_t v) { silverBindId_ = v; }
    std::int32_t yuanbao_id() const { return yuanbaoId_; }
    void set_yuanbao_id(std::int32_t v) { yuanbaoId_ = v; }
    std::int32_t yuanbao_bind_id() const { return yuanbaoBindId_; }
    void set_yuanbao_bind_id(std::int32_t v) { yuanbaoBindId_ = v; }
    std::int32_t fashion_quality_id() const { return fashionQualityId_; }
    void set_fashion_quality_id(std::int32_t v) { fashionQualityId_ = v; }
    std::int32_t tianming_id() const { return tianmingId_; }
    void set_tianming_id(std::int32_t v) { tianmingId_ = v; }
    std::int32_t banggong_id() const { return banggongId_; }
    void set_banggong_id(std::int32_t v) { banggongId_ = v; }
    std::int32_t killpoint_id() const { return killpointId_; }
    void set_killpoint_id(std::int32_t v) { killpointId_ = v; }
    std::int32_t zhangong_id() const { return zhangongId_; }
    void set_zhangong_id(std::int32_t v) { zhangongId_ = v; }
    // The soul stars are twelve separate members instead of a list, so there is no access by
    // index. Code that has a star number must choose the matching accessor itself, for example
    // with a switch, and decide what to do outside 1 to 12.
    std::int32_t soul_star1_id() const { return soulStar1Id_; }
    void set_soul_star1_id(std::int32_t v) { soulStar1Id_ = v; }
    std::int32_t soul_star2_id() const { return soulStar2Id_; }
    void set_soul_star2_id(std::int32_t v) { soulStar2Id_ = v; }
    std::int32_t soul_star3_id() const { return soulStar3Id_; }
    void set_soul_star3_id(std::int32_t v) { soulStar3Id_ = v; }
    std::int32_t soul_star4_id() const { return soulStar4Id_; }
    void set_soul_star4_id(std::int32_t v) { soulStar4Id_ = v; }
    std::int32_t soul_star5_id() const { return soulStar5Id_; }
    void set_soul_star5_id(std::int32_t v) { soulStar5Id_ = v; }
    std::int32_t soul_star6_id() const { return soulStar6Id_; }
    void set_soul_star6_id(std::int32_t v) { soulStar6Id_ = v; }
    std::int32_t soul_star7_id() const { return soulStar7Id_; }
    void set_soul_star7_id(std::int32_t v) { soulStar7Id_ = v; }
    std::int32_t soul_star8_id() const { return soulStar8Id_; }
    void set_soul_star8_id(std::int32_t v) { soulStar8Id_ = v; }
    std::int32_t soul_star9_id() const { return soulStar9Id_; }
    void set_soul_star9_id(std::int32_t v) { soulStar9Id_ = v; }
    std::int32_t soul_star10_id() const { return soulStar10Id_; }
    void set_soul_star10_id(std::int32_t v) { soulStar10Id_ = v; }
    std::int32_t soul_star11_id() const { return soulStar11Id_; }
    void set_soul_star11_id(std::int32_t v) { soulStar11Id_ = v; }
    std::int32_t soul_star12_id() const { return soulStar12Id_; }
    void set_soul_star12_id(std::int32_t v) { soulStar12Id_ = v; }
    std::int32_t judian_res_id() const { return judianResId_; }
    void set_judian_res_id(std::int32_t v) { judianResId_ = v; }
    std::int32_t camp_junxian_id() const { return campJunxianId_; }
    void set_camp_junxian_id(std::int32_t v) { campJunxianId_ = v; }
    std::int32_t camp_jungong_id() const { return campJungongId_; }
    void set_camp_jungong_id(std::int32_t v) { campJungongId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The initialisers matter because a default-constructed record would otherwise hold
    // indeterminate integers for every field that never arrives. Keep one on each member that is
    // added.
    std::int32_t expId_ = 0;
    std::int32_t silverId_ = 0;
    std::int32_t silverBindId_ = 0;
    std::int32_t yuanbaoId_ = 0;
    std::int32_t yuanbaoBindId_ = 0;
    std::int32_t fashionQualityId_ = 0;
    std::int32_t tianmingId_ = 0;
    std::int32_t banggongId_ = 0;
    std::int32_t killpointId_ = 0;
    std::int32_t zhangongId_ = 0;
    // Another star would need a member here, an accessor pair, a case in MergeField and a line in
    // AppendFields, with a field number that no other case uses.
    std::int32_t soulStar1Id_ = 0;
    std::int32_t soulStar2Id_ = 0;
    std::int32_t soulStar3Id_ = 0;
    std::int32_t soulStar4Id_ = 0;
    std::int32_t soulStar5Id_ = 0;
    std::int32_t soulStar6Id_ = 0;
    std::int32_t soulStar7Id_ = 0;
    std::int32_t soulStar8Id_ = 0;
    std::int32_t soulStar9Id_ = 0;
    std::int32_t soulStar10Id_ = 0;
    std::int32_t soulStar11Id_ = 0;
    std::int32_t soulStar12Id_ = 0;
    std::int32_t judianResId_ = 0;
    std::int32_t campJunxianId_ = 0;
    std::int32_t campJungongId_ = 0;
};

// Nested row (held by field hug_setting of ConfClientSetting).
class ConfHugSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfHugSetting, ConfRecord)
public:
    // A bare float with no unit attached. This record only stores the limit and does not measure
    // time, so the code that handles the invitation has to apply it.
    float invite_expire_time() const { return inviteExpireTime_; }
    void set_invite_expire_time(float v) { inviteExpireTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float inviteExpireTime_ = 0;
};

// Nested row (held by field equip_promote_setting of ConfClientSetting).
class ConfEquipPromoteSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipPromoteSetting, ConfRecord)
public:
    // These six ids each select a rule for one kind of promotion and are independent: setting one
    // neither changes nor checks another.
    std::int32_t strengthen_rule_id() const { return strengthenRuleId_; }
    void set_strengthen_rule_id(std::int32_t v) { strengthenRuleId_ = v; }
    std::int32_t engrave_rule_id() const { return engraveRuleId_; }
    void set_engrave_rule_id(std::int32_t v) { engraveRuleId_ = v; }
    std::int32_t gem_rule_id() const { return gemRuleId_; }
    void set_gem_rule_id(std::int32_t v) { gemRuleId_ = v; }
    std::int32_t stamp_rule_id() const { return stampRuleId_; }
    void set_stamp_rule_id(std::int32_t v) { stampRuleId_ = v; }
    std::int32_t refine_rule_id() const { return refineRuleId_; }
    void set_refine_rule_id(std::int32_t v) { refineRuleId_ = v; }
    std::int32_t advance_rule_id() const { return advanceRuleId_; }
    void set_advance_rule_id(std::int32_t v) { advanceRuleId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t strengthenRuleId_ = 0;
    std::int32_t engraveRuleId_ = 0;
    std::int32_t gemRuleId_ = 0;
    std::int32_t stampRuleId_ = 0;
    std::int32_t refineRuleId_ = 0;
    std::int32_t advanceRuleId_ = 0;
};

// Nested row (held by field avatar_setting of ConfClientSetting).
class ConfAvatarSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfAvatarSetting, ConfRecord)
public:
    std::int32_t rendertexture_width() const { return renderTextureWidth_; }
    // Accepts any integer, and both sizes start at 0. Code that creates a texture from them has to
    // make sure width and height are positive.
    void set_rendertexture_width(std::int32_t v) { renderTextureWidth_ = v; }
    std::int32_t rendertexture_height() const { return renderTextureHeight_; }
    void set_rendertexture_height(std::int32_t v) { renderTextureHeight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t renderTextureWidth_ = 0;
    std::int32_t renderTextureHeight_ = 0;
};

// Nested row (held by field headInfo_setting of ConfClientSetting).
class ConfHeadInfoSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfHeadInfoSetting, ConfRecord)
public:
    float default_height() const { return defaultHeight_; }
    // Replaces the stored height without a range check, so zero and negative heights are kept as
    // they are.
    void set_default_height(float v) { defaultHeight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float defaultHeight_ = 0;
};

// Nested row (held by field equip_setting of ConfClientSetting).
class ConfEquipSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfEquipSetting, ConfRecord)
public:
    // The meaning lies in the sequence, so callers should not reorder the list in place; a caller
    // that needs another order should sort a copy.
    const std::vector<std::int32_t>& equip_type_sort() const { return equipTypeSort_; }
    std::vector<std::int32_t>* mutable_equip_type_sort() { return &equipTypeSort_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Empty until filled, so code that uses it to order equipment needs a fallback for types that
    // are not listed.
    std::vector<std::int32_t> equipTypeSort_;
};

}  // namespace zt
