#include "config/ConfTitleItem.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfTitleItem, "ConfTitleItem")

bool ConfTitleItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(titleId_);
    default: return Super::MergeField(f);
    }
}

void ConfTitleItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title_id", titleId_);
}

ZT_CONF_RECORD_CLASS(ConfPlotItem, "ConfPlotItem")

bool ConfPlotItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(plotId_);
    default: return Super::MergeField(f);
    }
}

void ConfPlotItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "plot_id", std::to_string(plotId_));
}

}  // namespace zt
