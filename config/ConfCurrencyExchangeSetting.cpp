/*
 * Fills the client sub-setting records from numbered wire fields and prints them as named text
 * fields. MergeField picks a member by field number and hands it to a typed reader, leaving other
 * numbers to the base, while AppendFields lets the base print first and then adds its own members
 * in field-number order. Numbers are local to a record, so 1 means a different member in each
 * class. A new member needs its declaration, its case and its print line together, or it is loaded
 * without being shown.
 */
#include "config/ConfCurrencyExchangeSetting.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfCurrencyExchangeInfo, "ConfCurrencyExchangeInfo")

bool ConfCurrencyExchangeInfo::MergeField(const WireField& f) {
    // The case numbers are the data format, so renumbering one makes existing data load into
    // another member. Here number 3 sets exchangeRate_, while number 7 matches no case and goes to
    // the base, whose result is returned.
    switch (f.number) {
    case 1: return f.ReadInt32(baseCurrencyId_);
    case 2: return f.ReadInt32(exchangeCurrencyId_);
    case 3: return f.ReadFloat(exchangeRate_);
    case 4: return f.ReadString(staticStr_);
    default: return Super::MergeField(f);
    }
}

void ConfCurrencyExchangeInfo::AppendFields(std::string& out) const {
    // The base writes to the same string first, so its fields come ahead of the four below. Moving
    // this call changes the order of the text.
    Super::AppendFields(out);
    AppendField(out, "base_currency_id", std::to_string(baseCurrencyId_));
    AppendField(out, "exchange_currency_id", std::to_string(exchangeCurrencyId_));
    // fmt gives the shortest text that reads back as the same float, where std::to_string always
    // writes six decimals: 1.5 prints as 1.5 instead of 1.500000, and a rate of 0.0000001 does not
    // shrink to zero.
    AppendField(out, "exchange_rate", fmt::format("{}", exchangeRate_));
    AppendField(out, "static_str", staticStr_);
}

// The nested row's class is passed once although two fields use it.
ZT_CONF_RECORD_CLASS(ConfCurrencyExchangeSetting, "ConfCurrencyExchangeSetting", &ConfCurrencyExchangeInfo::StaticClass())

bool ConfCurrencyExchangeSetting::MergeField(const WireField& f) {
    switch (f.number) {
    // Each exchange has its own optional, so a row without field 1 leaves sliverExchange_ empty
    // whatever happens to yuanbaoExchange_.
    case 1: return f.ReadMessage(sliverExchange_);
    case 2: return f.ReadMessage(yuanbaoExchange_);
    case 3: return f.ReadString(expExchange_);
    default: return Super::MergeField(f);
    }
}

void ConfCurrencyExchangeSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An empty optional must not be dereferenced, so a missing exchange is handed on as an empty
    // string. A present one is expanded through its own ToString.
    AppendField(out, "sliver_exchange", sliverExchange_ ? sliverExchange_->ToString() : std::string());
    AppendField(out, "yuanbao_exchange", yuanbaoExchange_ ? yuanbaoExchange_->ToString() : std::string());
    AppendField(out, "exp_exchange", expExchange_);
}

ZT_CONF_RECORD_CLASS(ConfFashionSetting, "ConfFashionSetting")

bool ConfFashionSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(qualityMaxPoint_);
    case 2: return f.ReadString(fashionSysttemInfo_);
    // A list member goes to the appending reader, unlike the two single values above it.
    case 3: return f.AppendInt32s(fashionPosList_);
    default: return Super::MergeField(f);
    }
}

void ConfFashionSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "quality_max_point", std::to_string(qualityMaxPoint_));
    AppendField(out, "fashion_systtem_info", fashionSysttemInfo_);
    // The lambda formats one element and list2string builds the text for the whole list, so a
    // change to how a single position looks belongs in the lambda.
    AppendField(out, "fashion_pos_list", list2string(fashionPosList_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfAwardSetting, "ConfAwardSetting")

bool ConfAwardSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(expId_);
    case 2: return f.ReadInt32(silverId_);
    case 3: return f.ReadInt32(silverBindId_);
    case 4: return f.ReadInt32(yuanbaoId_);
    case 5: return f.ReadInt32(yuanbaoBindId_);
    case 6: return f.ReadInt32(fashionQualityId_);
    case 7: return f.ReadInt32(tianmingId_);
    case 8: return f.ReadInt32(banggongId_);
    case 9: return f.ReadInt32(killpointId_);
    case 10: return f.ReadInt32(zhangongId_);
    // Fields 11 to 22 hold the twelve soul star ids in order, so the field number is the star
    // number plus 10: star 7 is read from field 17.
    case 11: return f.ReadInt32(soulStar1Id_);
    case 12: return f.ReadInt32(soulStar2Id_);
    case 13: return f.ReadInt32(soulStar3Id_);
    case 14: return f.ReadInt32(soulStar4Id_);
    case 15: return f.ReadInt32(soulStar5Id_);
    case 16: return f.ReadInt32(soulStar6Id_);
    case 17: return f.ReadInt32(soulStar7Id_);
    case 18: return f.ReadInt32(soulStar8Id_);
    case 19: return f.ReadInt32(soulStar9Id_);
    case 20: return f.ReadInt32(soulStar10Id_);
    case 21: return f.ReadInt32(soulStar11Id_);
    case 22: return f.ReadInt32(soulStar12Id_);
    // The numbers carry on directly after the stars, so a thirteenth star could not take 23. The
    // first number this switch leaves free is 26.
    case 23: return f.ReadInt32(judianResId_);
    case 24: return f.ReadInt32(campJunxianId_);
    case 25: return f.ReadInt32(campJungongId_);
    default: return Super::MergeField(f);
    }
}

void ConfAwardSetting::AppendFields(std::string& out) const {
    // All 25 ids are printed, even those still at 0, because the record does not track which
    // fields were set.
    Super::AppendFields(out);
    AppendField(out, "exp_id", std::to_string(expId_));
    AppendField(out, "silver_id", std::to_string(silverId_));
    AppendField(out, "silver_bind_id", std::to_string(silverBindId_));
    AppendField(out, "yuanbao_id", std::to_string(yuanbaoId_));
    AppendField(out, "yuanbao_bind_id", std::to_string(yuanbaoBindId_));
    AppendField(out, "fashion_quality_id", std::to_string(fashionQualityId_));
    AppendField(out, "tianming_id", std::to_string(tianmingId_));
    AppendField(out, "banggong_id", std::to_string(banggongId_));
    AppendField(out, "killpoint_id", std::to_string(killpointId_));
    AppendField(out, "zhangong_id", std::to_string(zhangongId_));
    AppendField(out, "soul_star1_id", std::to_string(soulStar1Id_));
    AppendField(out, "soul_star2_id", std::to_string(soulStar2Id_));
    AppendField(out, "soul_star3_id", std::to_string(soulStar3Id_));
    AppendField(out, "soul_star4_id", std::to_string(soulStar4Id_));
    AppendField(out, "soul_star5_id", std::to_string(soulStar5Id_));
    AppendField(out, "soul_star6_id", std::to_string(soulStar6Id_));
    AppendField(out, "soul_star7_id", std::to_string(soulStar7Id_));
    AppendField(out, "soul_star8_id", std::to_string(soulStar8Id_));
    AppendField(out, "soul_star9_id", std::to_string(soulStar9Id_));
    AppendField(out, "soul_star10_id", std::to_string(soulStar10Id_));
    AppendField(out, "soul_star11_id", std::to_string(soulStar11Id_));
    AppendField(out, "soul_star12_id", std::to_string(soulStar12Id_));
    AppendField(out, "judian_res_id", std::to_string(judianResId_));
    AppendField(out, "camp_junxian_id", std::to_string(campJunxianId_));
    AppendField(out, "camp_jungong_id", std::to_string(campJungongId_));
}

ZT_CONF_RECORD_CLASS(ConfHugSetting, "ConfHugSetting")

bool ConfHugSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(inviteExpireTime_);
    default: return Super::MergeField(f);
    }
}

void ConfHugSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "invite_expire_time", fmt::format("{}", inviteExpireTime_));
}

ZT_CONF_RECORD_CLASS(ConfEquipPromoteSetting, "ConfEquipPromoteSetting")

bool ConfEquipPromoteSetting::MergeField(const WireField& f) {
    // Six members of the same type sit side by side, so swapping two cases would still compile and
    // would show up only as a wrong rule id.
    switch (f.number) {
    case 1: return f.ReadInt32(strengthenRuleId_);
    case 2: return f.ReadInt32(engraveRuleId_);
    case 3: return f.ReadInt32(gemRuleId_);
    case 4: return f.ReadInt32(stampRuleId_);
    case 5: return f.ReadInt32(refineRuleId_);
    case 6: return f.ReadInt32(advanceRuleId_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipPromoteSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "strengthen_rule_id", std::to_string(strengthenRuleId_));
    AppendField(out, "engrave_rule_id", std::to_string(engraveRuleId_));
    AppendField(out, "gem_rule_id", std::to_string(gemRuleId_));
    AppendField(out, "stamp_rule_id", std::to_string(stampRuleId_));
    AppendField(out, "refine_rule_id", std::to_string(refineRuleId_));
    AppendField(out, "advance_rule_id", std::to_string(advanceRuleId_));
}

ZT_CONF_RECORD_CLASS(ConfAvatarSetting, "ConfAvatarSetting")

bool ConfAvatarSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(renderTextureWidth_);
    case 2: return f.ReadInt32(renderTextureHeight_);
    default: return Super::MergeField(f);
    }
}

void ConfAvatarSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The key keeps a capital T, while the accessor is rendertexture_width(), so a text search for
    // one spelling does not find the other unless it ignores case.
    AppendField(out, "renderTexture_width", std::to_string(renderTextureWidth_));
    AppendField(out, "renderTexture_height", std::to_string(renderTextureHeight_));
}

ZT_CONF_RECORD_CLASS(ConfHeadInfoSetting, "ConfHeadInfoSetting")

bool ConfHeadInfoSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(defaultHeight_);
    default: return Super::MergeField(f);
    }
}

void ConfHeadInfoSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "default_height", fmt::format("{}", defaultHeight_));
}

ZT_CONF_RECORD_CLASS(ConfEquipSetting, "ConfEquipSetting")

bool ConfEquipSetting::MergeField(const WireField& f) {
    switch (f.number) {
    // The elements keep their sequence in a vector and nothing here sorts them or drops
    // duplicates, so the order in the data is the order callers see.
    case 1: return f.AppendInt32s(equipTypeSort_);
    default: return Super::MergeField(f);
    }
}

void ConfEquipSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "equip_type_sort", list2string(equipTypeSort_, [](std::int32_t e) { return std::to_string(e); }));
}

}  // namespace zt
