/*
 * Reads and prints the settings for the player creation scene: placements, camera animations,
 * scene data and a few ids. The small records are defined first and PBCreatePlayerConfig nests
 * them, either as optional messages or, for the cameras, as a list. Loading goes by tag number
 * with a fallback to the base class, and printing nests the text of each inner record in that of
 * the outer one. One lookup finds the camera animation for an occupation.
 */
#include "config/PBCreatePlayerConfig.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

// Shared by the printers below for their float lists. Formatting with "{}" keeps the shortest
// exact form, so 0.5 is printed as 0.5 without trailing zeros.
[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

ZT_CONF_RECORD_CLASS(PBCreatePlayerBaseInfo, "ConfRuntime.PBCreatePlayerBaseInfo")

bool PBCreatePlayerBaseInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Positions and angles arrive as float lists of no fixed length. Nothing here checks for three
    // components, so test the size before indexing.
    case 1: return f.AppendFloats(pos_);
    case 2: return f.AppendFloats(euler_);
    case 3: return f.ReadString(anim_);
    default: return Super::MergeField(f);
    }
}

void PBCreatePlayerBaseInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "_pos", Floats(pos_));
    AppendField(out, "_euler", Floats(euler_));
    AppendField(out, "anim", anim_);
}

ZT_CONF_RECORD_CLASS(PBCreatePlayerCameraInfo, "ConfRuntime.PBCreatePlayerCameraInfo")

bool PBCreatePlayerCameraInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // Serves as the search key in CameraAnimName. A row that lacks this tag keeps the member's
    // initial value.
    case 1: return f.ReadInt32(occupation_);
    case 2: return f.ReadString(cameraAnimName_);
    default: return Super::MergeField(f);
    }
}

void PBCreatePlayerCameraInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "occupation", std::to_string(occupation_));
    AppendField(out, "camera_anim_name", cameraAnimName_);
}

ZT_CONF_RECORD_CLASS(PBHuaJuanParamter, "ConfRuntime.PBHuaJuanParamter")

bool PBHuaJuanParamter::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendFloats(flyOutLocalPos_);
    // A single float, unlike the list in the case above, hence the Read call in place of an Append
    // call.
    case 2: return f.ReadFloat(fullDisappearTime_);
    default: return Super::MergeField(f);
    }
}

void PBHuaJuanParamter::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "_fly_out_local_pos", Floats(flyOutLocalPos_));
    AppendField(out, "full_disappear_time", fmt::format("{}", fullDisappearTime_));
}

ZT_CONF_RECORD_CLASS(PBSceneParamer, "ConfRuntime.PBSceneParamer")

bool PBSceneParamer::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(sceneName_);
    // The four lists share one type, so exchanging a position with a rotation would go unnoticed
    // by the compiler.
    case 2: return f.AppendFloats(pos_);
    case 3: return f.AppendFloats(rot_);
    case 4: return f.AppendFloats(cameraPos_);
    case 5: return f.AppendFloats(cameraRot_);
    default: return Super::MergeField(f);
    }
}

void PBSceneParamer::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_name", sceneName_);
    AppendField(out, "_pos", Floats(pos_));
    AppendField(out, "_rot", Floats(rot_));
    AppendField(out, "_camera_pos", Floats(cameraPos_));
    AppendField(out, "_camera_rot", Floats(cameraRot_));
}

// PBCreatePlayerBaseInfo is named once although two fields use it, since the list names types and
// not fields.
ZT_CONF_RECORD_CLASS(PBCreatePlayerConfig, "ConfRuntime.PBCreatePlayerConfig", &PBCreatePlayerBaseInfo::StaticClass(), &PBCreatePlayerCameraInfo::StaticClass(), &PBHuaJuanParamter::StaticClass(), &PBSceneParamer::StaticClass())

bool PBCreatePlayerConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Tags 11 and 12 fill two separate messages of the same type; only the tag tells the selected
    // from the unselected placement.
    case 11: return f.ReadMessage(selectInfo_);
    case 12: return f.ReadMessage(unSelectInfo_);
    case 13: return f.AppendMessage(cameraInfo_);
    case 14: return f.ReadInt32(huajuanCreatureId_);
    case 15: return f.ReadInt32(flyinCamerCreatureId_);
    case 16: return f.ReadMessage(huajuanParamter_);
    case 17: return f.ReadMessage(sceneParamer_);
    default: return Super::MergeField(f);
    }
}

void PBCreatePlayerConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Optional messages are tested first, because calling ToString through an empty optional would
    // be undefined behaviour.
    AppendField(out, "select_info", selectInfo_ ? selectInfo_->ToString() : std::string());
    AppendField(out, "un_select_info", unSelectInfo_ ? unSelectInfo_->ToString() : std::string());
    // Rows are printed in stored order, which is also the order CameraAnimName searches.
    AppendField(out, "camera_info", list2string(cameraInfo_, [](const PBCreatePlayerCameraInfo& e) { return e.ToString(); }));
    AppendField(out, "huajuan_creature_id", std::to_string(huajuanCreatureId_));
    AppendField(out, "flyin_camer_creature_id", std::to_string(flyinCamerCreatureId_));
    AppendField(out, "huajuan_paramter", huajuanParamter_ ? huajuanParamter_->ToString() : std::string());
    AppendField(out, "scene_paramer", sceneParamer_ ? sceneParamer_->ToString() : std::string());
}

// Returns the name from the first row with this occupation, so later duplicates are ignored. With
// rows (1, "a") and (2, "b"), 2 gives "b" and 3 gives an empty string.
std::string PBCreatePlayerConfig::CameraAnimName(std::int32_t occupation) const {
    for (const auto& e : cameraInfo_)
        if (e.occupation() == occupation) return e.camera_anim_name();
    // An empty result can also come from a matching row whose name is empty, so callers cannot
    // tell that case from a missing row.
    return {};
}

}  // namespace zt::ConfRuntime
