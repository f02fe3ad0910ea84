/*
 * Holds fashion configuration as in-memory records that are filled from tagged wire fields and
 * written out as text. Loading goes through the MergeField overrides, which take one WireField per
 * call and return a bool, and text output through the AppendFields overrides. Records nest by
 * value, so each top-level row owns its whole tree. Single child rows sit in std::optional and are
 * created by their mutable_ accessor, while repeated rows sit in vectors whose order matters
 * wherever a lookup takes the first match. Localized strings keep the raw key beside a
 * LocalizedText that resolves it on read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfEquipGem.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/mount_pet_fashion.pb.h"

// Fashion records.
namespace zt {

// Nested row (held by ConfFashion.fashion_base_info).
class ConfFashionBaseInfo : public ConfRecord {
    // Both arguments repeat the class line above, first the class and then its direct base, so a
    // change of base has to be made in both places.
    ZT_CONF_RECORD(ConfFashionBaseInfo, ConfRecord)
public:
    // The position is kept as a plain integer, so a number that EFashionPos does not list still
    // comes back unchanged from here.
    std::int32_t fashion_pos() const { return fashionPos_; }
    void set_fashion_pos(std::int32_t v) { fashionPos_ = v; }
    // Typed view; the stored number may name no member.
    pb::EFashionPos fashion_pos_enum() const { return static_cast<pb::EFashionPos>(fashionPos_); }
    std::int32_t fashion_color() const { return fashionColor_; }
    void set_fashion_color(std::int32_t v) { fashionColor_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor fashion_color_enum() const { return static_cast<pb::EItemColor>(fashionColor_); }
    std::int32_t colour_count() const { return colourCount_; }
    void set_colour_count(std::int32_t v) { colourCount_ = v; }
    // Returned as one unsplit string, since nothing in this class parses it. The reference is
    // bound to the member, so a later set_consume_list changes what the holder of the reference
    // sees.
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    const std::string& drop_list() const { return dropList_; }
    void set_drop_list(std::string v) { dropList_ = std::move(v); }
    bool enable_colour() const { return enableColour_; }
    // Independent of colour_count: turning the flag on leaves colourCount_ as it was, so a row can
    // be enabled with a count of 0.
    void set_enable_colour(bool v) { enableColour_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fashionPos_ = 0;
    // The one number here that does not start at zero. A row whose colour is never set reads 6
    // from fashion_color(), and fashion_color_enum() casts that same 6, so 0 can't be used as a
    // test for "not set".
    std::int32_t fashionColor_ = 6;
    std::int32_t colourCount_ = 0;
    std::string consumeList_;
    std::string dropList_;
    bool enableColour_ = false;
};

// Nested row (element of ConfFashionModuelInfo.default_colour).
class ConfFashionDefaultId : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionDefaultId, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Reads 0 both when no id was ever stored and when 0 was stored, so the two cases can't be
    // told apart.
    std::int32_t id_ = 0;
};

// Nested row (element of ConfFashionClientInfo.fashion_moduel_info); lookups take the first entry whose occupation and gender both match.
class ConfFashionModuelInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionModuelInfo, ConfRecord)
public:
    std::int32_t occupation() const { return occupation_; }
    void set_occupation(std::int32_t v) { occupation_ = v; }
    // Typed view; the stored number may name no member.
    pb::PBOccupationType occupation_enum() const { return static_cast<pb::PBOccupationType>(occupation_); }
    // Unlike occupation, gender has no typed view, so callers compare the raw number.
    std::int32_t gender() const { return gender_; }
    void set_gender(std::int32_t v) { gender_ = v; }
    std::int32_t moduel_id() const { return moduelId_; }
    void set_moduel_id(std::int32_t v) { moduelId_ = v; }
    std::int32_t attachfxid() const { return attachFxId_; }
    void set_attachfxid(std::int32_t v) { attachFxId_ = v; }
    const std::vector<ConfFashionDefaultId>& default_colour() const { return defaultColour_; }
    // Points at the member itself and is never null. It stays usable only while this record stays
    // where it is: growing the vector that holds the record may move it and leave the pointer
    // dangling.
    std::vector<ConfFashionDefaultId>* mutable_default_colour() { return &defaultColour_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t occupation_ = 0;
    // Zero is just the initial value, as for occupation_. Nothing in this record marks it as a
    // wildcard that fits every gender.
    std::int32_t gender_ = 0;
    std::int32_t moduelId_ = 0;
    std::int32_t attachFxId_ = 0;
    std::vector<ConfFashionDefaultId> defaultColour_;
};

// Nested row (held by ConfFashion.fashion_client_info).
class ConfFashionClientInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionClientInfo, ConfRecord)
public:
    // The names with a leading underscore give the raw key by reference, while the plain getter
    // returns resolved text by value. Use this one to compare or copy keys, as it triggers no
    // lookup.
    const std::string& _fashion_name() const { return fashionName_; }
    void set__fashion_name(std::string v) { fashionName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string fashion_name() const { return fashionNameText_.Get(fashionName_); }
    // Takes a raw key, not display text, and does the same as set__fashion_name. Example: with key
    // A already resolved, setting key B makes _fashion_name() return B while fashion_name() still
    // returns the text for A.
    void set_fashion_name(std::string v) { fashionName_ = std::move(v); }
    const std::string& fashion_icon() const { return fashionIcon_; }
    void set_fashion_icon(std::string v) { fashionIcon_ = std::move(v); }
    const std::string& _fashion_des() const { return fashionDes_; }
    void set__fashion_des(std::string v) { fashionDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string fashion_des() const { return fashionDesText_.Get(fashionDes_); }
    void set_fashion_des(std::string v) { fashionDes_ = std::move(v); }
    const std::vector<ConfFashionModuelInfo>& fashion_moduel_info() const { return fashionModuelInfo_; }
    // Append with the match order in mind: a second entry with an occupation and gender already in
    // the list is hidden by the earlier one.
    std::vector<ConfFashionModuelInfo>* mutable_fashion_moduel_info() { return &fashionModuelInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string fashionName_;
    // Keeps the resolved text apart from the raw key, so the key stays readable after resolution.
    // Name and description each need their own instance, because one instance holds one kept
    // result.
    LocalizedText fashionNameText_;
    std::string fashionIcon_;
    std::string fashionDes_;
    LocalizedText fashionDesText_;
    std::vector<ConfFashionModuelInfo> fashionModuelInfo_;
};

// Sheet row (base PBIEntitySheet, tags 1 id and 2 sheetType in the base); the row id is the fashion id.
class ConfFashion : public PBIEntitySheet {
    // The id and sheet type live in the base class, so the members below cover just the two child
    // rows.
    ZT_CONF_RECORD(ConfFashion, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfFashionBaseInfo* fashion_base_info() const { return fashionBaseInfo_ ? &*fashionBaseInfo_ : nullptr; }
    // True as soon as the child row exists, even if all its members still have their initial
    // values.
    bool has_fashion_base_info() const { return fashionBaseInfo_.has_value(); }
    // Creates the child row on first use, so don't call it just to look: afterwards
    // has_fashion_base_info() is true and the row reads as present with colour 6 and zero counts.
    // No accessor here removes it again.
    ConfFashionBaseInfo* mutable_fashion_base_info() {
        // The guard protects existing data, because emplace on a filled optional would destroy the
        // row and build a new one with initial values.
        if (!fashionBaseInfo_) fashionBaseInfo_.emplace();
        return &*fashionBaseInfo_;
    }
    // Null when the row carries none.
    const ConfFashionClientInfo* fashion_client_info() const { return fashionClientInfo_ ? &*fashionClientInfo_ : nullptr; }
    bool has_fashion_client_info() const { return fashionClientInfo_.has_value(); }
    // Has the same create-on-first-use effect as mutable_fashion_base_info, but the two child rows
    // are independent, so creating one leaves the other absent.
    ConfFashionClientInfo* mutable_fashion_client_info() {
        if (!fashionClientInfo_) fashionClientInfo_.emplace();
        return &*fashionClientInfo_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional keeps "no row" distinct from "row with initial values". It stores the child
    // inside this object, which is why the child classes have to be fully defined earlier in the
    // header.
    std::optional<ConfFashionBaseInfo> fashionBaseInfo_;
    std::optional<ConfFashionClientInfo> fashionClientInfo_;
};

// Nested row (element of ConfFashionColorGroup.colors); colour ids are looked up across all groups, first match.
class ConfFashionColorInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionColorInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    // Nothing here checks that an id is unique. Since lookups stop at the first match, a repeated
    // id makes the later colour unreachable by id.
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t r() const { return r_; }
    // Stores any int32 unchanged, as do the setters of the three channels after it. There is no
    // clamping, so 300 or -1 reads back as given.
    void set_r(std::int32_t v) { r_ = v; }
    std::int32_t g() const { return g_; }
    void set_g(std::int32_t v) { g_ = v; }
    std::int32_t b() const { return b_; }
    void set_b(std::int32_t v) { b_ = v; }
    std::int32_t a() const { return a_; }
    void set_a(std::int32_t v) { a_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& _color_name() const { return colorName_; }
    void set__color_name(std::string v) { colorName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string color_name() const { return colorNameText_.Get(colorName_); }
    // Replaces the key only. Set it before the first read of color_name(), or the text resolved
    // from the old key stays in use.
    void set_color_name(std::string v) { colorName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t r_ = 0;
    std::int32_t g_ = 0;
    std::int32_t b_ = 0;
    std::int32_t a_ = 0;
    std::string icon_;
    std::string colorName_;
    LocalizedText colorNameText_;
};

// Nested row (element of ConfFashionColors.colors).
class ConfFashionColorGroup : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionColorGroup, ConfRecord)
public:
    const std::string& color_group() const { return colorGroup_; }
    void set_color_group(std::string v) { colorGroup_ = std::move(v); }
    const std::vector<ConfFashionColorInfo>& colors() const { return colors_; }
    // The order of groups counts as well as the order inside a group: if id 5 is in the first and
    // the third group, a lookup gives the one in the first.
    std::vector<ConfFashionColorInfo>* mutable_colors() { return &colors_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string colorGroup_;
    std::vector<ConfFashionColorInfo> colors_;
};

// Nested row (element of ConfFashionIdGroup.id_group).
class ConfFashionId : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionId, ConfRecord)
public:
    std::int32_t fashion_id() const { return fashionId_; }
    void set_fashion_id(std::int32_t v) { fashionId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fashionId_ = 0;
};

// Nested row (element of ConfFashionColors.fashion_id_group).
class ConfFashionIdGroup : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionIdGroup, ConfRecord)
public:
    // Applies to the whole id_group list, since the ConfFashionId entries carry no position of
    // their own.
    std::int32_t fashion_pos() const { return fashionPos_; }
    void set_fashion_pos(std::int32_t v) { fashionPos_ = v; }
    // Typed view; the stored number may name no member.
    pb::EFashionPos fashion_pos_enum() const { return static_cast<pb::EFashionPos>(fashionPos_); }
    const std::vector<ConfFashionId>& id_group() const { return idGroup_; }
    // Adding an entry does not check it against the position or against ids already listed.
    std::vector<ConfFashionId>* mutable_id_group() { return &idGroup_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fashionPos_ = 0;
    std::vector<ConfFashionId> idGroup_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfFashionColors : public PBEntityXml {
    ZT_CONF_RECORD(ConfFashionColors, PBEntityXml)
public:
    const std::vector<ConfFashionColorGroup>& colors() const { return colors_; }
    std::vector<ConfFashionColorGroup>* mutable_colors() { return &colors_; }
    // Held separately from colors(). Nothing in this class ties an entry of one list to an entry
    // of the other, so editing one never adjusts the other.
    const std::vector<ConfFashionIdGroup>& fashion_id_group() const { return fashionIdGroup_; }
    std::vector<ConfFashionIdGroup>* mutable_fashion_id_group() { return &fashionIdGroup_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfFashionColorGroup> colors_;
    std::vector<ConfFashionIdGroup> fashionIdGroup_;
};

// Nested row (held by ConfFashionSystemInfo.colour_lib).
class ConfColorLib : public ConfRecord {
    ZT_CONF_RECORD(ConfColorLib, ConfRecord)
public:
    const std::string& random_color_cosume() const { return randomColorCosume_; }
    // The text is stored as given, without being split or checked, so a malformed value shows up
    // only where it is used.
    void set_random_color_cosume(std::string v) { randomColorCosume_ = std::move(v); }
    const std::vector<ConfRandomColor>& random_color() const { return randomColor_; }
    // The random and specific lists are separate vectors with different element types, so a colour
    // added here does not appear in specific_color().
    std::vector<ConfRandomColor>* mutable_random_color() { return &randomColor_; }
    const std::vector<ConfSpecialColor>& specific_color() const { return specificColor_; }
    std::vector<ConfSpecialColor>* mutable_specific_color() { return &specificColor_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string randomColorCosume_;
    std::vector<ConfRandomColor> randomColor_;
    std::vector<ConfSpecialColor> specificColor_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfFashionSystemInfo : public PBEntityXml {
    ZT_CONF_RECORD(ConfFashionSystemInfo, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfColorLib* colour_lib() const { return colourLib_ ? &*colourLib_ : nullptr; }
    // Check this, or test colour_lib() for null, before reading through the pointer, as an entity
    // without the child row is a valid state.
    bool has_colour_lib() const { return colourLib_.has_value(); }
    ConfColorLib* mutable_colour_lib() {
        // Later calls skip this and return the same row, so several callers can fill it in turn
        // without losing earlier values.
        if (!colourLib_) colourLib_.emplace();
        return &*colourLib_;
    }
    const std::vector<ConfSlnConsume>& sln_consume() const { return slnConsume_; }
    // A repeated row needs no has_ method: absence is simply an empty vector, and calling this
    // creates no entry.
    std::vector<ConfSlnConsume>* mutable_sln_consume() { return &slnConsume_; }
    // Null when the row carries none.
    const ConfWardrobeGrade* wardrobe_grade() const { return wardrobeGrade_ ? &*wardrobeGrade_ : nullptr; }
    bool has_wardrobe_grade() const { return wardrobeGrade_.has_value(); }
    ConfWardrobeGrade* mutable_wardrobe_grade() {
        if (!wardrobeGrade_) wardrobeGrade_.emplace();
        return &*wardrobeGrade_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfColorLib> colourLib_;
    std::vector<ConfSlnConsume> slnConsume_;
    // Stored by value like colourLib_, so this header needs the full definition of
    // ConfWardrobeGrade and not just a forward declaration.
    std::optional<ConfWardrobeGrade> wardrobeGrade_;
};

}  // namespace zt
