/*
 * Holds the settings of a character creation stage: how a character stands when selected or not, a
 * camera animation per occupation, the scroll's fly-out and the scene placement.
 * PBCreatePlayerConfig owns the other records by value, the single ones as optionals and the
 * camera entries as a vector. Positions and rotations are stored as float lists, and the Vector3
 * accessors convert from and to those same lists. A single sub-record reads as null until
 * something fills it, and its mutable_ accessor creates it on demand.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "config/RuntimeVectorField.h"
#include "platform/engine/Vector3.h"

// Role creation stage records.
namespace zt::ConfRuntime {

// Placement and animation of a character.
class PBCreatePlayerBaseInfo : public ConfRecord {
    ZT_CONF_RECORD(PBCreatePlayerBaseInfo, ConfRecord)
public:
    const std::vector<float>& _pos() const { return pos_; }
    // Gives direct access to the stored list, with no check on how many floats the caller leaves
    // in it. pos() converts from this same list, so an edit here shows in its next result.
    std::vector<float>* mutable__pos() { return &pos_; }
    const std::vector<float>& _euler() const { return euler_; }
    std::vector<float>* mutable__euler() { return &euler_; }
    const std::string& anim() const { return anim_; }
    void set_anim(std::string v) { anim_ = std::move(v); }

    // Builds a new vector from the list on each call. Changing the returned value does not change
    // the record; set_pos is the way to write a vector back.
    engine::Vector3 pos() const { return ToVector3(pos_); }
    void set_pos(const engine::Vector3& v) { FromVector3(pos_, v); }
    engine::Vector3 euler() const { return ToVector3(euler_); }
    void set_euler(const engine::Vector3& v) { FromVector3(euler_, v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> pos_;
    std::vector<float> euler_;
    std::string anim_;
};

// Camera animation of one occupation.
class PBCreatePlayerCameraInfo : public ConfRecord {
    ZT_CONF_RECORD(PBCreatePlayerCameraInfo, ConfRecord)
public:
    std::int32_t occupation() const { return occupation_; }
    void set_occupation(std::int32_t v) { occupation_ = v; }
    const std::string& camera_anim_name() const { return cameraAnimName_; }
    void set_camera_anim_name(std::string v) { cameraAnimName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The key that CameraAnimName looks for. An entry whose occupation was never set holds 0 and
    // so answers to occupation 0.
    std::int32_t occupation_ = 0;
    std::string cameraAnimName_;
};

// The scroll's fly-out.
class PBHuaJuanParamter : public ConfRecord {
    ZT_CONF_RECORD(PBHuaJuanParamter, ConfRecord)
public:
    const std::vector<float>& _fly_out_local_pos() const { return flyOutLocalPos_; }
    std::vector<float>* mutable__fly_out_local_pos() { return &flyOutLocalPos_; }
    float full_disappear_time() const { return fullDisappearTime_; }
    void set_full_disappear_time(float v) { fullDisappearTime_ = v; }

    // Leading underscores separate the two views of one field: _fly_out_local_pos() returns the
    // stored floats, this one the converted vector. There is no second copy to keep in step.
    engine::Vector3 fly_out_local_pos() const { return ToVector3(flyOutLocalPos_); }
    void set_fly_out_local_pos(const engine::Vector3& v) { FromVector3(flyOutLocalPos_, v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> flyOutLocalPos_;
    // Starts at 0 and has no presence flag, so a time set to 0 and a time never set look the same
    // to a reader.
    float fullDisappearTime_ = 0;
};

// Scene and camera placement.
class PBSceneParamer : public ConfRecord {
    ZT_CONF_RECORD(PBSceneParamer, ConfRecord)
public:
    const std::string& scene_name() const { return sceneName_; }
    void set_scene_name(std::string v) { sceneName_ = std::move(v); }
    const std::vector<float>& _pos() const { return pos_; }
    std::vector<float>* mutable__pos() { return &pos_; }
    const std::vector<float>& _rot() const { return rot_; }
    std::vector<float>* mutable__rot() { return &rot_; }
    const std::vector<float>& _camera_pos() const { return cameraPos_; }
    std::vector<float>* mutable__camera_pos() { return &cameraPos_; }
    const std::vector<float>& _camera_rot() const { return cameraRot_; }
    std::vector<float>* mutable__camera_rot() { return &cameraRot_; }

    // The four vector pairs below follow one pattern, each bound to its own list. Keep getter and
    // setter on the same member, since pos and camera_pos, or rot and camera_rot, share a type and
    // a mix-up would still compile.
    engine::Vector3 pos() const { return ToVector3(pos_); }
    void set_pos(const engine::Vector3& v) { FromVector3(pos_, v); }
    engine::Vector3 rot() const { return ToVector3(rot_); }
    void set_rot(const engine::Vector3& v) { FromVector3(rot_, v); }
    engine::Vector3 camera_pos() const { return ToVector3(cameraPos_); }
    void set_camera_pos(const engine::Vector3& v) { FromVector3(cameraPos_, v); }
    engine::Vector3 camera_rot() const { return ToVector3(cameraRot_); }
    void set_camera_rot(const engine::Vector3& v) { FromVector3(cameraRot_, v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string sceneName_;
    std::vector<float> pos_;
    std::vector<float> rot_;
    std::vector<float> cameraPos_;
    std::vector<float> cameraRot_;
};

// The role creation stage.
class PBCreatePlayerConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBCreatePlayerConfig, PBEntityXml)
public:
    // Null means the sub-record is absent, so test the result before use. The pointer refers to
    // storage inside this config and must not outlive it or be deleted.
    const PBCreatePlayerBaseInfo* select_info() const { return selectInfo_ ? &*selectInfo_ : nullptr; }
    bool has_select_info() const { return selectInfo_.has_value(); }
    // Creates a default record on the first call and returns the same one later. Even a call that
    // writes nothing makes has_select_info() true, so use select_info() for plain reads.
    PBCreatePlayerBaseInfo* mutable_select_info() {
        if (!selectInfo_) selectInfo_.emplace();
        return &*selectInfo_;
    }
    const PBCreatePlayerBaseInfo* un_select_info() const { return unSelectInfo_ ? &*unSelectInfo_ : nullptr; }
    bool has_un_select_info() const { return unSelectInfo_.has_value(); }
    // Works on its own optional: filling the unselected placement leaves the selected one absent,
    // and the other way round.
    PBCreatePlayerBaseInfo* mutable_un_select_info() {
        if (!unSelectInfo_) unSelectInfo_.emplace();
        return &*unSelectInfo_;
    }
    const std::vector<PBCreatePlayerCameraInfo>& camera_info() const { return cameraInfo_; }
    // Adding entries through this pointer can move the whole vector, which invalidates references
    // and pointers to entries obtained earlier.
    std::vector<PBCreatePlayerCameraInfo>* mutable_camera_info() { return &cameraInfo_; }
    std::int32_t huajuan_creature_id() const { return huajuanCreatureId_; }
    void set_huajuan_creature_id(std::int32_t v) { huajuanCreatureId_ = v; }
    std::int32_t flyin_camer_creature_id() const { return flyinCamerCreatureId_; }
    void set_flyin_camer_creature_id(std::int32_t v) { flyinCamerCreatureId_ = v; }
    const PBHuaJuanParamter* huajuan_paramter() const { return huajuanParamter_ ? &*huajuanParamter_ : nullptr; }
    bool has_huajuan_paramter() const { return huajuanParamter_.has_value(); }
    PBHuaJuanParamter* mutable_huajuan_paramter() {
        if (!huajuanParamter_) huajuanParamter_.emplace();
        return &*huajuanParamter_;
    }
    const PBSceneParamer* scene_paramer() const { return sceneParamer_ ? &*sceneParamer_ : nullptr; }
    bool has_scene_paramer() const { return sceneParamer_.has_value(); }
    PBSceneParamer* mutable_scene_paramer() {
        if (!sceneParamer_) sceneParamer_.emplace();
        return &*sceneParamer_;
    }

    // Camera animation of the first entry of the occupation; empty when none.
    std::string CameraAnimName(std::int32_t occupation) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional keeps "not configured" apart from "configured with default values", which a
    // plain member could not do.
    std::optional<PBCreatePlayerBaseInfo> selectInfo_;
    std::optional<PBCreatePlayerBaseInfo> unSelectInfo_;
    // Nothing here stops two entries from sharing an occupation. Because the lookup takes the
    // first match, the order of the entries decides which animation is used.
    std::vector<PBCreatePlayerCameraInfo> cameraInfo_;
    std::int32_t huajuanCreatureId_ = 0;
    std::int32_t flyinCamerCreatureId_ = 0;
    std::optional<PBHuaJuanParamter> huajuanParamter_;
    std::optional<PBSceneParamer> sceneParamer_;
};

}  // namespace zt::ConfRuntime
