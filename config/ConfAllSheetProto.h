#pragma once

#include <string>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// One sheet record class to prepare at start-up.
class ConfSheetInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfSheetInfo, ConfRecord)
public:
    const std::string& type_name() const { return typeName_; }
    void set_type_name(std::string value) { typeName_ = std::move(value); }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string typeName_;
};

// The list of sheet record classes whose codecs start-up prepares, in order.
class ConfAllSheetProto : public PBEntityXml {
    ZT_CONF_RECORD(ConfAllSheetProto, PBEntityXml)
public:
    const std::vector<ConfSheetInfo>& all_sheets() const { return allSheets_; }
    std::vector<ConfSheetInfo>* mutable_all_sheets() { return &allSheets_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfSheetInfo> allSheets_;
};

}  // namespace zt
