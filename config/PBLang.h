#pragma once

#include <string>

#include "config/RecordBases.h"

namespace zt::ConfRuntime {

// A text by key; shown as stored, never through the localized resolver.
class PBLang : public PBSEntitySheet {
    ZT_CONF_RECORD(PBLang, PBSEntitySheet)
public:
    const std::string& text() const { return text_; }
    void set_text(std::string v) { text_ = std::move(v); }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string text_;
};

}  // namespace zt::ConfRuntime
