#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Static string records.
namespace zt {

// Nested row of ConfStaticString.
class ConfStringInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfStringInfo, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::string value_;
};

// XML group entity (base PBEntityXml, tag 1 in the base; the entity name is the member name of its category).
class ConfStaticString : public PBEntityXml {
    ZT_CONF_RECORD(ConfStaticString, PBEntityXml)
public:
    const std::vector<ConfStringInfo>& static_str_list() const { return staticStrList_; }
    std::vector<ConfStringInfo>* mutable_static_str_list() { return &staticStrList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfStringInfo> staticStrList_;
};

}  // namespace zt
