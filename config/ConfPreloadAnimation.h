/*
 * Defines two flat rows, one for an animation and one for a teleport target, made only of strings
 * and integers, with no nested records to own or create.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Preload animation and teleport rows of the character records.
namespace zt {

// An animation clip loaded with a model.
class ConfPreloadAnimation : public ConfRecord {
    ZT_CONF_RECORD(ConfPreloadAnimation, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t isloop() const { return isLoop_; }
    void set_isloop(std::int32_t v) { isLoop_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    // An integer, so callers have to choose how to test it; comparing with 1 and testing for
    // nonzero differ for a value such as 2.
    std::int32_t isLoop_ = 0;
};

// Teleport target of a teleport entity.
class ConfTeleportInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTeleportInfo, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    std::int32_t point_id() const { return pointId_; }
    void set_point_id(std::int32_t v) { pointId_ = v; }
    std::int32_t func_id() const { return funcId_; }
    void set_func_id(std::int32_t v) { funcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The three ids start at 0 and have no presence flag, so an unset id cannot be told from a
    // stored 0.
    std::int32_t sceneId_ = 0;
    std::int32_t pointId_ = 0;
    std::int32_t funcId_ = 0;
};

}  // namespace zt
