/*
 * Declares the records for icon atlas sizes and text styles as two trees: an entity holds a list
 * of rows, and a row holds nested levels or a fore part. Nested records are stored by value, so
 * what the getters return by reference or pointer lives only as long as its record. MergeField
 * fills the private fields during decoding, while the setters and mutable_ accessors fill them
 * from code.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfDeviceInfoConfig.h"
#include "config/RecordBases.h"

// Graphics quality, icon atlas and text style records.
namespace zt {

// Nested row. Sizes in pixels.
class PBAtlasLevel : public ConfRecord {
    ZT_CONF_RECORD(PBAtlasLevel, ConfRecord)
public:
    std::int32_t value() const { return value_; }
    void set_value(std::int32_t v) { value_ = v; }
    std::int32_t atlaswidth() const { return atlasWidth_; }
    void set_atlaswidth(std::int32_t v) { atlasWidth_ = v; }
    std::int32_t atlasheight() const { return atlasHeight_; }
    void set_atlasheight(std::int32_t v) { atlasHeight_ = v; }
    std::int32_t iconwidth() const { return iconWidth_; }
    void set_iconwidth(std::int32_t v) { iconWidth_ = v; }
    std::int32_t iconheight() const { return iconHeight_; }
    void set_iconheight(std::int32_t v) { iconHeight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // These numbers start at zero, so a tag missing from the row reads the same as a stored zero.
    std::int32_t value_ = 0;
    std::int32_t atlasWidth_ = 0;
    std::int32_t atlasHeight_ = 0;
    std::int32_t iconWidth_ = 0;
    std::int32_t iconHeight_ = 0;
};

// Nested row. Tags 2-4 do not occur.
class PBAtlasGroup : public ConfRecord {
    ZT_CONF_RECORD(PBAtlasGroup, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::vector<PBAtlasLevel>& level() const { return level_; }
    // Gives direct access to the stored list; adding elements can move it in memory and leave
    // earlier references to levels dangling.
    std::vector<PBAtlasLevel>* mutable_level() { return &level_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    std::vector<PBAtlasLevel> level_;
};

// XML group entity (base PBEntityXml).
class PBAtlasGroupConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBAtlasGroupConfig, PBEntityXml)
public:
    const std::vector<PBAtlasGroup>& atlas_groups() const { return atlasGroups_; }
    std::vector<PBAtlasGroup>* mutable_atlas_groups() { return &atlasGroups_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBAtlasGroup> atlasGroups_;
};

// Nested row.
class ConfStyleInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfStyleInfo, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    // Null when the row carries none.
    const ConfFore* fore() const { return fore_ ? &*fore_ : nullptr; }
    bool has_fore() const { return fore_.has_value(); }
    // Creates a default fore on first use, after which has_fore() is true even if nothing is set
    // on it. Code that only reads should call fore(), which leaves the record as it is.
    ConfFore* mutable_fore() {
        if (!fore_) fore_.emplace();
        return &*fore_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    // Optional, unlike the plain ints of PBAtlasLevel, so an absent message can be told from one
    // with default values.
    std::optional<ConfFore> fore_;
};

// XML group entity (base PBEntityXml).
class ConfStyleConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfStyleConfig, PBEntityXml)
public:
    const std::vector<ConfStyleInfo>& styleinfo() const { return styleInfo_; }
    std::vector<ConfStyleInfo>* mutable_styleinfo() { return &styleInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept as a list in arrival order, not keyed by name, so two rows may share a name.
    std::vector<ConfStyleInfo> styleInfo_;
};

}  // namespace zt
