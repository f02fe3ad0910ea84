/*
 * Holds gift, prop and encounter settings as records that own their nested data by value. The
 * top-level entities derive from PBEntityXml and keep their rows in vectors or optionals, while
 * the rows derive from ConfRecord. ConfQiyu differs from the rest: three of its strings are keys,
 * each paired with a LocalizedText that supplies the display text on demand. Set those keys before
 * the first read of the text, because a resolved text stays in place when its key changes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Gift, drop-prop and chance-encounter records.
namespace zt {

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfPresentGiftsRoot : public PBEntityXml {
    ZT_CONF_RECORD(ConfPresentGiftsRoot, PBEntityXml)
public:
    const std::vector<ConfGiftNode>& giftnode() const { return giftnode_; }
    // Gives out the live list; adding to it can reallocate and invalidate pointers to nodes
    // obtained earlier.
    std::vector<ConfGiftNode>* mutable_giftnode() { return &giftnode_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGiftNode> giftnode_;
};

// Nested row of ConfProps.
class ConfPropsCell : public ConfRecord {
    ZT_CONF_RECORD(ConfPropsCell, ConfRecord)
public:
    float cellwidth() const { return cellWidth_; }
    // Stores the number unchecked, so zero and negative widths are accepted.
    void set_cellwidth(float v) { cellWidth_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float cellWidth_ = 0;
};

// Nested row of ConfProps.
class ConfPropsPick : public ConfRecord {
    ZT_CONF_RECORD(ConfPropsPick, ConfRecord)
public:
    float pickacceleration() const { return pickAcceleration_; }
    void set_pickacceleration(float v) { pickAcceleration_ = v; }
    float minscale() const { return minScale_; }
    void set_minscale(float v) { minScale_ = v; }
    float showdropdistance() const { return showDropDistance_; }
    void set_showdropdistance(float v) { showDropDistance_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The three values start at 0 with no presence flag, so a reader of this row cannot tell an
    // unset value from a stored 0. The enclosing ConfProps can only report whether the row as a
    // whole is present.
    float pickAcceleration_ = 0;
    float minScale_ = 0;
    float showDropDistance_ = 0;
};

// Nested row of ConfProps.
class ConfPropsTime : public ConfRecord {
    ZT_CONF_RECORD(ConfPropsTime, ConfRecord)
public:
    float playdropinterval() const { return playDropInterval_; }
    void set_playdropinterval(float v) { playDropInterval_ = v; }
    float playpickinterval() const { return playPickInterval_; }
    void set_playpickinterval(float v) { playPickInterval_ = v; }
    float createdelayinternal() const { return createDelayInternal_; }
    void set_createdelayinternal(float v) { createDelayInternal_ = v; }
    float pickdelayinterval() const { return pickDelayInterval_; }
    void set_pickdelayinterval(float v) { pickDelayInterval_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Four independent values, each 0 until set; this class relates none of them to another.
    float playDropInterval_ = 0;
    float playPickInterval_ = 0;
    float createDelayInternal_ = 0;
    float pickDelayInterval_ = 0;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfProps : public PBEntityXml {
    ZT_CONF_RECORD(ConfProps, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfPropsTime* time() const { return time_ ? &*time_ : nullptr; }
    // Separates a missing row from one whose values are all 0.
    bool has_time() const { return time_.has_value(); }
    // Creates a zeroed row when none exists, after which has_time() is true and the printed text
    // is no longer the empty placeholder. An existing row is returned untouched. Call time() when
    // only looking, since this changes the record.
    ConfPropsTime* mutable_time() {
        if (!time_) time_.emplace();
        return &*time_;
    }
    // Null when the row carries none.
    const ConfPropsCell* cell() const { return cell_ ? &*cell_ : nullptr; }
    bool has_cell() const { return cell_.has_value(); }
    // Creates the row on first use, as mutable_time() does, without affecting the other two.
    ConfPropsCell* mutable_cell() {
        if (!cell_) cell_.emplace();
        return &*cell_;
    }
    // Null when the row carries none.
    const ConfPropsPick* pick() const { return pick_ ? &*pick_ : nullptr; }
    bool has_pick() const { return pick_.has_value(); }
    // The returned pointer aims into this ConfProps, so it must not be used after the record is
    // destroyed.
    ConfPropsPick* mutable_pick() {
        if (!pick_) pick_.emplace();
        return &*pick_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Held in place, not through pointers, so a copied ConfProps gets its own sub-records and
    // edits to one do not show in the other.
    std::optional<ConfPropsTime> time_;
    std::optional<ConfPropsCell> cell_;
    std::optional<ConfPropsPick> pick_;
};

// Nested row of ConfQiyuConfig.
class ConfQiyu : public ConfRecord {
    ZT_CONF_RECORD(ConfQiyu, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    // Returns the stored key itself, without a lookup; title() turns the same key into display
    // text.
    const std::string& _title() const { return title_; }
    void set__title(std::string v) { title_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string title() const { return titleText_.Get(title_); }
    // Writes the same key as set__title, not the display text. If title() has already resolved the
    // key a, then set_title with b makes _title() return b while title() still returns the text
    // for a.
    void set_title(std::string v) { title_ = std::move(v); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }
    const std::string& _desc2() const { return desc2_; }
    void set__desc2(std::string v) { desc2_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc2() const { return desc2Text_.Get(desc2_); }
    void set_desc2(std::string v) { desc2_ = std::move(v); }
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    const std::string& tag_img() const { return tagImg_; }
    void set_tag_img(std::string v) { tagImg_ = std::move(v); }
    const std::string& share_img() const { return shareImg_; }
    void set_share_img(std::string v) { shareImg_ = std::move(v); }
    std::int32_t notice_id() const { return noticeId_; }
    void set_notice_id(std::int32_t v) { noticeId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string title_;
    // Each localized string has its own holder, so reading title() leaves desc and desc2
    // unresolved. The getters are const yet may keep a result here.
    LocalizedText titleText_;
    std::string desc_;
    LocalizedText descText_;
    std::string desc2_;
    LocalizedText desc2Text_;
    std::string award_;
    std::string tagImg_;
    std::string shareImg_;
    std::int32_t noticeId_ = 0;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfQiyuConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfQiyuConfig, PBEntityXml)
public:
    const std::vector<ConfQiyu>& qiyu() const { return qiyu_; }
    // Editing rows through this pointer follows the same rule as above: a row whose text was
    // already read keeps that text after its key is changed.
    std::vector<ConfQiyu>* mutable_qiyu() { return &qiyu_; }
    std::int32_t fade_time() const { return fadeTime_; }
    void set_fade_time(std::int32_t v) { fadeTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfQiyu> qiyu_;
    // A whole number, 0 until set, and shared by the list as a whole, since the rows have no such
    // value of their own.
    std::int32_t fadeTime_ = 0;
};

}  // namespace zt
