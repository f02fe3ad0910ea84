/*
 * Gives read access to two marriage configurations, one general and one for the client, through a
 * single shared object. Each getter looks its configuration up by name again instead of keeping a
 * pointer, then checks every optional section before reading it. Missing data therefore yields
 * null, 0 or an empty string, and callers must be ready for that. Returned pointers refer to the
 * configuration's own data and are not the caller's to free.
 */
#include "features/social/MarryConfig.h"

#include "config/XmlConfigManager.h"

namespace zt {

// The instance is built on the first call, and the language makes that construction happen once
// even with several threads.
MarryConfig* MarryConfig::get_instance() {
    static MarryConfig instance;
    return &instance;
}

// May be null, which is why the getters below test it before use.
const ConfRuntime::PBMarryConfig* MarryConfig::get_marryConfig() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBMarryConfig>(MarryConfigName,
                                                                                              "MarryConfig");
}

const ConfRuntime::PBMarryClientConfig* MarryConfig::get_marryClientConfig() const {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBMarryClientConfig>(
        MarryClientConfigName, "MarryConfig");
}

int MarryConfig::GetOpenLv() const {
    const auto* config = get_marryConfig();
    // The && binds tighter than the ?:, so both tests guard the read. A result of 0 can mean a
    // missing configuration as well as a configured 0.
    return config && config->marry_base() ? config->marry_base()->limit_lv() : 0;
}

const ConfRuntime::PBMarryClientType* MarryConfig::GetMarryType(int days) const {
    const auto* client = get_marryClientConfig();
    // Stages come from the client configuration, unlike the gifts and candies below, which come
    // from the general one.
    return client && client->marry_type_list() ? client->marry_type_list()->FindStage(days) : nullptr;
}

std::string MarryConfig::GetMarryTypeDes(int days) const {
    const auto* type = GetMarryType(days);
    // An empty text stands for no matching stage, but a stage with an empty description looks the
    // same.
    return type ? type->des() : std::string();
}

// Null means the section is missing, which differs from a present but empty list; test the pointer
// before iterating.
const std::vector<ConfRuntime::PBMarryKeyDayGift>* MarryConfig::GetMarryKeyDayGiftList() const {
    const auto* config = get_marryConfig();
    return config && config->marry_keyday() ? &config->marry_keyday()->keyday_list() : nullptr;
}

const ConfRuntime::PBMarryKeyDayGift* MarryConfig::GetKeyDayGiftAnim(int days, bool lastIfNone) const {
    const auto* config = get_marryConfig();
    if (!config || !config->marry_keyday()) return nullptr;
    // lastIfNone chooses the lookup that falls back to the last key day; without it, callers
    // should expect null once no further day is left.
    return lastIfNone ? config->marry_keyday()->NextKeyDayOrLast(days) : config->marry_keyday()->NextKeyDay(days);
}

const std::vector<ConfRuntime::PBMarryPointGift>* MarryConfig::GetMarryPointGiftList() const {
    const auto* config = get_marryConfig();
    return config && config->marry_pointgift() ? &config->marry_pointgift()->pointgift_list() : nullptr;
}

const ConfRuntime::PBMarryPointGift* MarryConfig::GetPointGiftAnim(int points) const {
    const auto* config = get_marryConfig();
    // A missing section and a lookup without a result both have to be handled by the caller as
    // null.
    return config && config->marry_pointgift() ? config->marry_pointgift()->NextGift(points) : nullptr;
}

const std::vector<ConfRuntime::PBMarryCandy>* MarryConfig::GetMarryCandyList() const {
    const auto* config = get_marryConfig();
    // Candies and march data share the marry_march section, so without it this list and the two
    // lookups below all give null.
    return config && config->marry_march() ? &config->marry_march()->xi_tang() : nullptr;
}

const ConfRuntime::PBMarryCandy* MarryConfig::GetMarryCandy(int type) const {
    const auto* config = get_marryConfig();
    return config && config->marry_march() ? config->marry_march()->FindCandy(type) : nullptr;
}

const ConfRuntime::PBMarryMarchData* MarryConfig::GetMarryMarchData(int type) const {
    const auto* config = get_marryConfig();
    return config && config->marry_march() ? config->marry_march()->FindMarch(type) : nullptr;
}

const ConfRuntime::PBMarryNPCInfo* MarryConfig::get_npc_yinyuan() const {
    const auto* client = get_marryClientConfig();
    // Only the configuration is checked here; the NPC entry is passed on as it is, so it needs its
    // own null test. The next two getters do the same.
    return client ? client->npc_yinyuan() : nullptr;
}

const ConfRuntime::PBMarryNPCInfo* MarryConfig::get_npc_award() const {
    const auto* client = get_marryClientConfig();
    return client ? client->npc_award() : nullptr;
}

const ConfRuntime::PBMarryNPCInfo* MarryConfig::get_npc_mission() const {
    const auto* client = get_marryClientConfig();
    return client ? client->npc_mission() : nullptr;
}

int MarryConfig::get_marry_title_id() const {
    const auto* client = get_marryClientConfig();
    // 0 stands in for a missing client configuration, here and in GetRuleId, so treat it as no id.
    return client ? client->marry_title_id() : 0;
}

int MarryConfig::GetRuleId() const {
    const auto* client = get_marryClientConfig();
    return client ? client->rule_id() : 0;
}

const ConfRuntime::PBBreakMarryConfig* MarryConfig::GetBreakConfig() const {
    const auto* config = get_marryConfig();
    // The section pointer is returned unchecked and may be null even when the configuration is
    // loaded.
    return config ? config->marry_break() : nullptr;
}

}  // namespace zt
