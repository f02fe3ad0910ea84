#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Rank list records.
namespace zt {

// Nested row of ConfRankInfo_UI.
class ConfServerID : public ConfRecord {
    ZT_CONF_RECORD(ConfServerID, ConfRecord)
public:
    std::int32_t scope() const { return scope_; }
    void set_scope(std::int32_t v) { scope_ = v; }
    std::int32_t serverconfid() const { return serverConfId_; }
    void set_serverconfid(std::int32_t v) { serverConfId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t scope_ = 0;
    std::int32_t serverConfId_ = 0;
};

// Nested row of ConfRankList_UI.
class ConfRankInfo_UI : public ConfRecord {
    ZT_CONF_RECORD(ConfRankInfo_UI, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t check_type() const { return checkType_; }
    void set_check_type(std::int32_t v) { checkType_ = v; }
    std::int32_t uilevel() const { return uiLevel_; }
    void set_uilevel(std::int32_t v) { uiLevel_ = v; }
    const std::vector<ConfServerID>& serverconfid() const { return serverConfId_; }
    std::vector<ConfServerID>* mutable_serverconfid() { return &serverConfId_; }
    const std::vector<std::int32_t>& childrank() const { return childRank_; }
    std::vector<std::int32_t>* mutable_childrank() { return &childRank_; }
    bool ishide() const { return ishide_; }
    void set_ishide(bool v) { ishide_ = v; }
    std::int32_t check_value() const { return checkValue_; }
    void set_check_value(std::int32_t v) { checkValue_ = v; }
    std::int32_t discribe_type() const { return discribeType_; }
    void set_discribe_type(std::int32_t v) { discribeType_ = v; }
    bool is_hide_btn() const { return isHideBtn_; }
    void set_is_hide_btn(bool v) { isHideBtn_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::int32_t checkType_ = 0;
    std::int32_t uiLevel_ = 0;
    std::vector<ConfServerID> serverConfId_;
    std::vector<std::int32_t> childRank_;
    bool ishide_ = false;
    std::int32_t checkValue_ = 0;
    std::int32_t discribeType_ = 0;
    bool isHideBtn_ = false;
};

// Nested row of ConfRankList_UI.
class ConfRankTitle : public ConfRecord {
    ZT_CONF_RECORD(ConfRankTitle, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::vector<std::string>& _title() const { return title_; }
    std::vector<std::string>* mutable__title() { return &title_; }
    // Resolved as a whole on first read and kept.
    std::vector<std::string> title() const { return titleTexts_.Get(title_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t type_ = 0;
    std::vector<std::string> title_;
    LocalizedTextList titleTexts_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfRankList_UI : public PBEntityXml {
    ZT_CONF_RECORD(ConfRankList_UI, PBEntityXml)
public:
    const std::vector<ConfRankInfo_UI>& confrank() const { return confRank_; }
    std::vector<ConfRankInfo_UI>* mutable_confrank() { return &confRank_; }
    const std::vector<ConfRankTitle>& conftitle() const { return confTitle_; }
    std::vector<ConfRankTitle>* mutable_conftitle() { return &confTitle_; }
    const std::vector<ConfDiscribeData>& confdiscribe() const { return confDiscribe_; }
    std::vector<ConfDiscribeData>* mutable_confdiscribe() { return &confDiscribe_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfRankInfo_UI> confRank_;
    std::vector<ConfRankTitle> confTitle_;
    std::vector<ConfDiscribeData> confDiscribe_;
};

// Nested row of ConfRankList.
class ConfRankInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfRankInfo, ConfRecord)
public:
    std::int32_t rank_id() const { return rankId_; }
    void set_rank_id(std::int32_t v) { rankId_ = v; }
    const std::string& rank_type() const { return rankType_; }
    void set_rank_type(std::string v) { rankType_ = std::move(v); }
    std::int32_t min_level() const { return minLevel_; }
    void set_min_level(std::int32_t v) { minLevel_ = v; }
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }
    const std::vector<std::int32_t>& rank_count() const { return rankCount_; }
    std::vector<std::int32_t>* mutable_rank_count() { return &rankCount_; }
    const std::string& rank_unit_type() const { return rankUnitType_; }
    void set_rank_unit_type(std::string v) { rankUnitType_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rankId_ = 0;
    std::string rankType_;
    std::int32_t minLevel_ = 0;
    std::int32_t maxLevel_ = 0;
    std::vector<std::int32_t> rankCount_;
    std::string rankUnitType_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfRankList : public PBEntityXml {
    ZT_CONF_RECORD(ConfRankList, PBEntityXml)
public:
    const std::vector<ConfRankInfo>& confrank() const { return confRank_; }
    std::vector<ConfRankInfo>* mutable_confrank() { return &confRank_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfRankInfo> confRank_;
};

}  // namespace zt
