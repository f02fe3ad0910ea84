/*
 * Decodes portrait and preload records one wire field at a time and turns them into labelled text.
 * MergeField picks a member by field number and passes numbers it does not claim to the base
 * class. AppendFields lets the base write first, then adds its own members to the same string.
 * Nested records are printed through their own ToString, so the text of a ConfPreload reaches down
 * through its tasks to their status rows. A new member needs an entry in both methods.
 */
#include "config/ConfPortrait.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Checks the number before asking for its name, because protobuf's Name gives an empty string for
// a value outside the enum. With the check, such a value still shows up as digits.
std::string ETaskStatusName(std::int32_t value) {
    if (!pb::ETaskStatus_IsValid(value)) return std::to_string(value);
    return pb::ETaskStatus_Name(static_cast<pb::ETaskStatus>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfPortraitBasic, "ConfPortraitBasic")

bool ConfPortraitBasic::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(serverUrl_);
    case 2: return f.ReadString(folder_);
    default: return Super::MergeField(f);
    }
}

void ConfPortraitBasic::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "server_url", serverUrl_);
    AppendField(out, "folder", folder_);
}

// The extra argument is the class of the record nested directly in this one, the type of basic_.
ZT_CONF_RECORD_CLASS(ConfPortrait, "ConfPortrait", &ConfPortraitBasic::StaticClass())

bool ConfPortrait::MergeField(const WireField& f) {
    switch (f.number) {
    // Own numbers begin at 11, so tag 1 falls through to PBEntityXml. A case 1 added here would
    // keep that tag from the base.
    case 11: return f.ReadMessage(basic_);
    default: return Super::MergeField(f);
    }
}

void ConfPortrait::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // An absent basic_ is written as an empty value under the same label. The test also guards the
    // dereference, which is undefined on an empty optional.
    AppendField(out, "basic", basic_ ? basic_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfPreloadRes, "ConfPreloadRes")

bool ConfPreloadRes::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(key_);
    case 2: return f.ReadInt32(minLevel_);
    case 3: return f.ReadInt32(maxLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfPreloadRes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "key", key_);
    AppendField(out, "min_level", std::to_string(minLevel_));
    AppendField(out, "max_level", std::to_string(maxLevel_));
}

ZT_CONF_RECORD_CLASS(ConfTaskStatusPreloadRes, "ConfTaskStatusPreloadRes")

bool ConfTaskStatusPreloadRes::MergeField(const WireField& f) {
    switch (f.number) {
    // The target is a plain integer, so this switch makes no check against ETaskStatus; the check
    // waits until printing.
    case 1: return f.ReadInt32(taskStatus_);
    case 2: return f.AppendString(fxRes_);
    case 3: return f.AppendInt32s(cinemaRes_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskStatusPreloadRes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "task_status", ETaskStatusName(taskStatus_));
    AppendField(out, "fx_res", list2string(fxRes_, [](const std::string& e) { return e; }));
    AppendField(out, "cinema_res", list2string(cinemaRes_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfTaskPreloadRes, "ConfTaskPreloadRes", &ConfTaskStatusPreloadRes::StaticClass())

bool ConfTaskPreloadRes::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.AppendMessage(status_);
    default: return Super::MergeField(f);
    }
}

void ConfTaskPreloadRes::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "status", list2string(status_, [](const ConfTaskStatusPreloadRes& e) { return e.ToString(); }));
}

// ConfPreloadRes is listed once although three lists hold it. ConfTaskStatusPreloadRes is absent
// because ConfTaskPreloadRes names it in its own registration.
ZT_CONF_RECORD_CLASS(ConfPreload, "ConfPreload", &ConfPreloadRes::StaticClass(), &ConfTaskPreloadRes::StaticClass())

bool ConfPreload::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendString(startFxRes_);
    case 12: return f.AppendString(startUiRes_);
    case 13: return f.AppendInt32s(startNpcId_);
    // Fields 14 to 16 share one row type, so only the number decides between fxRes_, uiRes_ and
    // npcRes_. Swapping two of these cases would still compile.
    case 14: return f.AppendMessage(fxRes_);
    case 15: return f.AppendMessage(uiRes_);
    case 16: return f.AppendMessage(npcRes_);
    case 17: return f.AppendMessage(taskPreload_);
    default: return Super::MergeField(f);
    }
}

void ConfPreload::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // list2string takes a function that turns one element into text; strings pass through as they
    // are, while numbers and records need a conversion.
    AppendField(out, "start_fx_res", list2string(startFxRes_, [](const std::string& e) { return e; }));
    AppendField(out, "start_ui_res", list2string(startUiRes_, [](const std::string& e) { return e; }));
    AppendField(out, "start_npc_id", list2string(startNpcId_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "fx_res", list2string(fxRes_, [](const ConfPreloadRes& e) { return e.ToString(); }));
    AppendField(out, "ui_res", list2string(uiRes_, [](const ConfPreloadRes& e) { return e.ToString(); }));
    AppendField(out, "npc_res", list2string(npcRes_, [](const ConfPreloadRes& e) { return e.ToString(); }));
    AppendField(out, "task_preload", list2string(taskPreload_, [](const ConfTaskPreloadRes& e) { return e.ToString(); }));
}

}  // namespace zt
