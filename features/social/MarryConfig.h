#pragma once

#include <string>
#include <vector>

#include "config/PBMarryConfig.h"

namespace zt {

// Read-only view over the two marriage configuration objects. Every look-up
// answers null, 0 or the empty text when an object or a record on its path
// is missing, so a data set without marriage never fails.
class MarryConfig {
public:
    static constexpr const char* MarryConfigName = "MarryConfig";
    static constexpr const char* MarryClientConfigName = "MarryClientConfig";

    static MarryConfig* get_instance();

    // Looked up by name on each call: the configuration manager keeps the
    // objects, and a data set loaded later is seen at once.
    const ConfRuntime::PBMarryConfig* get_marryConfig() const;
    const ConfRuntime::PBMarryClientConfig* get_marryClientConfig() const;

    int GetOpenLv() const;
    const ConfRuntime::PBMarryClientType* GetMarryType(int days) const;
    std::string GetMarryTypeDes(int days) const;
    const std::vector<ConfRuntime::PBMarryKeyDayGift>* GetMarryKeyDayGiftList() const;
    // The first gift still ahead of `days`; past the last one the last gift
    // when `lastIfNone`, else null.
    const ConfRuntime::PBMarryKeyDayGift* GetKeyDayGiftAnim(int days, bool lastIfNone) const;
    const std::vector<ConfRuntime::PBMarryPointGift>* GetMarryPointGiftList() const;
    // The first gift still ahead of `points`, else always the last.
    const ConfRuntime::PBMarryPointGift* GetPointGiftAnim(int points) const;
    const std::vector<ConfRuntime::PBMarryCandy>* GetMarryCandyList() const;
    const ConfRuntime::PBMarryCandy* GetMarryCandy(int type) const;
    const ConfRuntime::PBMarryMarchData* GetMarryMarchData(int type) const;
    const ConfRuntime::PBMarryNPCInfo* get_npc_yinyuan() const;
    const ConfRuntime::PBMarryNPCInfo* get_npc_award() const;
    const ConfRuntime::PBMarryNPCInfo* get_npc_mission() const;
    int get_marry_title_id() const;
    int GetRuleId() const;
    const ConfRuntime::PBBreakMarryConfig* GetBreakConfig() const;
};

}  // namespace zt
