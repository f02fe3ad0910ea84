#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Cutscene action item and interface sound records.
namespace zt {

// Nested row, the content of a cutscene title action (field title of ConfCutsceneAction).
class ConfTitleItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTitleItem, ConfRecord)
public:
    const std::string& title_id() const { return titleId_; }
    void set_title_id(std::string v) { titleId_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string titleId_;
};

// Nested row, the content of a cutscene plot action (field plot of ConfCutsceneAction).
class ConfPlotItem : public ConfRecord {
    ZT_CONF_RECORD(ConfPlotItem, ConfRecord)
public:
    std::int32_t plot_id() const { return plotId_; }
    void set_plot_id(std::int32_t v) { plotId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t plotId_ = 0;
};

}  // namespace zt
