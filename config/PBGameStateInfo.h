#pragma once

#include <string>
#include <vector>

#include "config/RecordBases.h"

namespace zt::ConfRuntime {

// Panel names of one game state; they travel under field number 21.
class PBShowPanel : public ConfRecord {
    ZT_CONF_RECORD(PBShowPanel, ConfRecord)
public:
    const std::vector<std::string>& name() const { return name_; }
    std::vector<std::string>* mutable_name() { return &name_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::string> name_;
};

// One game state: its scene and the panels shown in it.
class PBGameStateInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(PBGameStateInfo, PBIEntitySheet)
public:
    const std::string& scene() const { return scene_; }
    void set_scene(std::string v) { scene_ = std::move(v); }
    const std::vector<PBShowPanel>& showpanel() const { return showPanel_; }
    std::vector<PBShowPanel>* mutable_showpanel() { return &showPanel_; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    std::string scene_;
    std::vector<PBShowPanel> showPanel_;
};

}  // namespace zt::ConfRuntime
