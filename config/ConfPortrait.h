/*
 * Holds portrait and preload settings in memory as records that own their nested rows by value.
 * Two top-level entities sit on PBEntityXml, and the rows inside them derive from ConfRecord.
 * Callers read through const accessors and edit through setters or mutable_ pointers, while
 * decoding and printing go through the two protected overrides. Single nested records are optional
 * and can be absent; lists are plain vectors, where absent and empty look the same.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "protocol/enums/task.pb.h"

// Portrait and preload records.
namespace zt {

// Nested row.
class ConfPortraitBasic : public ConfRecord {
    // The second argument repeats the base class, so it has to change together with the
    // inheritance list.
    ZT_CONF_RECORD(ConfPortraitBasic, ConfRecord)
public:
    const std::string& server_url() const { return serverUrl_; }
    // Taken by value and moved into place, so passing a temporary costs no copy of the text.
    void set_server_url(std::string v) { serverUrl_ = std::move(v); }
    const std::string& folder() const { return folder_; }
    void set_folder(std::string v) { folder_ = std::move(v); }

protected:
    // Returns the result of the chosen reader, or that of the base for other numbers, unchanged.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string serverUrl_;
    std::string folder_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfPortrait : public PBEntityXml {
    ZT_CONF_RECORD(ConfPortrait, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfPortraitBasic* basic() const { return basic_ ? &*basic_ : nullptr; }
    // Tells a missing record from one that is present but holds empty strings.
    bool has_basic() const { return basic_.has_value(); }
    // Creates an empty record on first use, so merely calling this turns has_basic() true; use
    // basic() to look without creating. Later calls return the same object with its contents kept.
    // The pointer aims inside this ConfPortrait and must not outlive it.
    ConfPortraitBasic* mutable_basic() {
        if (!basic_) basic_.emplace();
        return &*basic_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Stored in place, so copying a ConfPortrait copies the nested record too.
    std::optional<ConfPortraitBasic> basic_;
};

// Nested row of ConfPreload.
class ConfPreloadRes : public ConfRecord {
    ZT_CONF_RECORD(ConfPreloadRes, ConfRecord)
public:
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    std::int32_t min_level() const { return minLevel_; }
    void set_min_level(std::int32_t v) { minLevel_ = v; }
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string key_;
    // Both levels start at 0 and have no presence flag, so a level that was never set reads like
    // one set to 0. Nothing in this class orders the two: a minimum of 5 with a maximum of 3 is
    // stored as given.
    std::int32_t minLevel_ = 0;
    std::int32_t maxLevel_ = 0;
};

// Nested row of ConfTaskPreloadRes.
class ConfTaskStatusPreloadRes : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskStatusPreloadRes, ConfRecord)
public:
    std::int32_t task_status() const { return taskStatus_; }
    void set_task_status(std::int32_t v) { taskStatus_ = v; }
    // Typed view; the stored number may name no member.
    pb::ETaskStatus task_status_enum() const { return static_cast<pb::ETaskStatus>(taskStatus_); }
    const std::vector<std::string>& fx_res() const { return fxRes_; }
    // Gives out the live vector. Adding to it can reallocate and invalidate references to elements
    // taken earlier through fx_res().
    std::vector<std::string>* mutable_fx_res() { return &fxRes_; }
    const std::vector<std::int32_t>& cinema_res() const { return cinemaRes_; }
    std::vector<std::int32_t>* mutable_cinema_res() { return &cinemaRes_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept as the raw number so that an unlisted value is not lost. If 99 names no member,
    // task_status() returns 99 and the printed text shows 99.
    std::int32_t taskStatus_ = 0;
    std::vector<std::string> fxRes_;
    std::vector<std::int32_t> cinemaRes_;
};

// Nested row of ConfPreload.
class ConfTaskPreloadRes : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskPreloadRes, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::vector<ConfTaskStatusPreloadRes>& status() const { return status_; }
    // Rows are edited in place, and this class does not look for two rows with the same
    // task_status.
    std::vector<ConfTaskStatusPreloadRes>* mutable_status() { return &status_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::vector<ConfTaskStatusPreloadRes> status_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfPreload : public PBEntityXml {
    ZT_CONF_RECORD(ConfPreload, PBEntityXml)
public:
    const std::vector<std::string>& start_fx_res() const { return startFxRes_; }
    std::vector<std::string>* mutable_start_fx_res() { return &startFxRes_; }
    const std::vector<std::string>& start_ui_res() const { return startUiRes_; }
    std::vector<std::string>* mutable_start_ui_res() { return &startUiRes_; }
    const std::vector<std::int32_t>& start_npc_id() const { return startNpcId_; }
    std::vector<std::int32_t>* mutable_start_npc_id() { return &startNpcId_; }
    const std::vector<ConfPreloadRes>& fx_res() const { return fxRes_; }
    std::vector<ConfPreloadRes>* mutable_fx_res() { return &fxRes_; }
    const std::vector<ConfPreloadRes>& ui_res() const { return uiRes_; }
    std::vector<ConfPreloadRes>* mutable_ui_res() { return &uiRes_; }
    const std::vector<ConfPreloadRes>& npc_res() const { return npcRes_; }
    std::vector<ConfPreloadRes>* mutable_npc_res() { return &npcRes_; }
    const std::vector<ConfTaskPreloadRes>& task_preload() const { return taskPreload_; }
    std::vector<ConfTaskPreloadRes>* mutable_task_preload() { return &taskPreload_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::string> startFxRes_;
    std::vector<std::string> startUiRes_;
    std::vector<std::int32_t> startNpcId_;
    // The next three lists share a row type but are independent; a row meant for two of them has
    // to be added to both.
    std::vector<ConfPreloadRes> fxRes_;
    std::vector<ConfPreloadRes> uiRes_;
    std::vector<ConfPreloadRes> npcRes_;
    // Tasks hold their status rows by value, so copying a ConfPreload copies the whole tree,
    // including the strings in it. Taking const references avoids that cost.
    std::vector<ConfTaskPreloadRes> taskPreload_;
};

}  // namespace zt
