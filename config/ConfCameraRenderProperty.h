/*
 * Declares a config row that describes how a model is framed, posed and lit, plus the quaternion
 * type it nests. Values arrive through MergeField, one tagged field at a time, or through the
 * setters, and AppendFields turns them into text. Positions, scale and light colour have two faces
 * on one member: an underscored accessor for the stored form and a plain one that converts to the
 * engine type. No converted value is cached, so a write through one face shows at once in the
 * other. The light direction and camera rotations are optionals reached by pointer, while the
 * model rotation is a float list like the positions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/RecordBases.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Vector3.h"

namespace zt {

// A rotation in the engine's order x, y, z, w (tags 49 to 52).
class ConfQuaternion : public ConfRecord {
    ZT_CONF_RECORD(ConfQuaternion, ConfRecord)
public:
    // The parts are returned as they were stored; nothing in this class normalises them.
    float x() const { return x_; }
    float y() const { return y_; }
    float z() const { return z_; }
    float w() const { return w_; }
    void set_x(float v) { x_ = v; }
    void set_y(float v) { y_ = v; }
    void set_z(float v) { z_ = v; }
    void set_w(float v) { w_ = v; }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    // All four parts start at 0, which is not the identity rotation, since that needs w at 1. A
    // part left unset is therefore not a neutral default.
    float x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// Camera, pose, shadow and light of a model shown inside an interface view.
class ConfCameraRenderProperty : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfCameraRenderProperty, PBIEntitySheet)
public:
    // Stored lists of floats; read through the vector accessors below.
    const std::vector<float>& _headcamerapos() const { return headCameraPos_; }
    const std::vector<float>& _halfcamerapos() const { return halfCameraPos_; }
    const std::vector<float>& _fullcamerapos() const { return fullCameraPos_; }
    const std::vector<float>& _modelposition() const { return modelPosition_; }
    const std::vector<float>& _modelrotation() const { return modelRotation_; }
    const std::vector<float>& _shadowlightdir() const { return shadowLightDir_; }
    const std::vector<float>& _modelscale() const { return modelScale_; }
    // The packed colour as stored, in signed form: opaque white is 0xFFFFFFFF and reads as -1.
    std::int32_t _lightcolor() const { return lightColor_; }
    void set__lightcolor(std::int32_t v) { lightColor_ = v; }

    // Exactly three stored values give (x, y, z); any other count the zero vector.
    engine::Vector3 headCameraPos() const { return ToVector(headCameraPos_); }
    // The vector is built from the list on each call and returned by value, so changing the result
    // does not touch the row.
    engine::Vector3 halfCameraPos() const { return ToVector(halfCameraPos_); }
    engine::Vector3 fullCameraPos() const { return ToVector(fullCameraPos_); }
    engine::Vector3 modelPosition() const { return ToVector(modelPosition_); }
    engine::Vector3 modelRotation() const { return ToVector(modelRotation_); }
    engine::Vector3 shadowLightDir() const { return ToVector(shadowLightDir_); }
    // A list without exactly three values gives a scale of (0, 0, 0), not (1, 1, 1), so a caller
    // that wants a neutral scale for a missing value has to supply it.
    engine::Vector3 modelScale() const { return ToVector(modelScale_); }
    // Writing leaves exactly x, y, z in the stored list.
    void set_headCameraPos(const engine::Vector3& v) { FromVector(headCameraPos_, v); }
    void set_halfCameraPos(const engine::Vector3& v) { FromVector(halfCameraPos_, v); }
    void set_fullCameraPos(const engine::Vector3& v) { FromVector(fullCameraPos_, v); }
    void set_modelPosition(const engine::Vector3& v) { FromVector(modelPosition_, v); }
    void set_modelRotation(const engine::Vector3& v) { FromVector(modelRotation_, v); }
    void set_shadowLightDir(const engine::Vector3& v) { FromVector(shadowLightDir_, v); }
    void set_modelScale(const engine::Vector3& v) { FromVector(modelScale_, v); }
    // 0xRRGGBBAA.
    engine::Color32 lightColor() const;
    // Writes all four channels at once. To change one, read the colour, alter that channel and
    // write the whole back.
    void set_lightColor(const engine::Color32& c);

    // The flags and numbers from here on pass through unchanged. No setter clamps or checks a
    // range, so a zero or negative size reaches the reader as it was given.
    bool headcameraisprojection() const { return headCameraIsProjection_; }
    float headcameraorthographicsize() const { return headCameraOrthoGraphicSize_; }
    bool halfcameraisprojection() const { return halfCameraIsProjection_; }
    float halfcameraorthographicsize() const { return halfCameraOrthoGraphicSize_; }
    float halfrenderoffsetx() const { return halfRenderOffsetX_; }
    bool fullcameraisprojection() const { return fullCameraIsProjection_; }
    float fullcameraprojfov() const { return fullCameraProjFov_; }
    float fullcameraorthographicsize() const { return fullCameraOrthoGraphicSize_; }
    std::int32_t fullrenderwidth() const { return fullRenderWidth_; }
    std::int32_t fullrenderheight() const { return fullRenderHeight_; }
    float modelsize() const { return modelSize_; }
    bool isopenshadow() const { return isOpenShadow_; }
    bool isopenlight() const { return isOpenLight_; }
    float intensity() const { return intensity_; }
    float bounceintensity() const { return bounceIntensity_; }
    void set_headcameraisprojection(bool v) { headCameraIsProjection_ = v; }
    void set_headcameraorthographicsize(float v) { headCameraOrthoGraphicSize_ = v; }
    void set_halfcameraisprojection(bool v) { halfCameraIsProjection_ = v; }
    void set_halfcameraorthographicsize(float v) { halfCameraOrthoGraphicSize_ = v; }
    void set_halfrenderoffsetx(float v) { halfRenderOffsetX_ = v; }
    void set_fullcameraisprojection(bool v) { fullCameraIsProjection_ = v; }
    void set_fullcameraprojfov(float v) { fullCameraProjFov_ = v; }
    void set_fullcameraorthographicsize(float v) { fullCameraOrthoGraphicSize_ = v; }
    void set_fullrenderwidth(std::int32_t v) { fullRenderWidth_ = v; }
    void set_fullrenderheight(std::int32_t v) { fullRenderHeight_ = v; }
    void set_modelsize(float v) { modelSize_ = v; }
    void set_isopenshadow(bool v) { isOpenShadow_ = v; }
    void set_isopenlight(bool v) { isOpenLight_ = v; }
    void set_intensity(float v) { intensity_ = v; }
    void set_bounceintensity(float v) { bounceIntensity_ = v; }
    // Nested rotations; null when the row carries none.
    const ConfQuaternion* lightdir() const { return lightDir_ ? &*lightDir_ : nullptr; }
    // The pointer leads into the row itself: it must not be deleted, nor used after the row is
    // gone or the matching mutable call has been made.
    const ConfQuaternion* headcamerarot() const { return headCameraRot_ ? &*headCameraRot_ : nullptr; }
    const ConfQuaternion* halfcamerarot() const { return halfCameraRot_ ? &*halfCameraRot_ : nullptr; }
    const ConfQuaternion* fullcamerarot() const { return fullCameraRot_ ? &*fullCameraRot_ : nullptr; }
    // Each call builds a new rotation of four zeros and discards the one held before, so keep the
    // returned pointer and set x, y, z and w through it. A second call made to set another part
    // would lose the first. From the first call on, lightdir() is no longer null.
    ConfQuaternion* mutable_lightdir() { return &lightDir_.emplace(); }
    ConfQuaternion* mutable_headcamerarot() { return &headCameraRot_.emplace(); }
    ConfQuaternion* mutable_halfcamerarot() { return &halfCameraRot_.emplace(); }
    ConfQuaternion* mutable_fullcamerarot() { return &fullCameraRot_.emplace(); }

protected:
    bool MergeField(const WireField& field) override;
    void AppendFields(std::string& out) const override;

private:
    // The two helpers share the rule of three values for all seven lists, so a change to the
    // stored layout has to be made in both.
    static engine::Vector3 ToVector(const std::vector<float>& list);
    static void FromVector(std::vector<float>& list, const engine::Vector3& v);

    // Because these are lists and not vectors, an absent value or one of odd length survives as
    // stored and still shows in the text form; the vector getters decide how it reads.
    std::vector<float> headCameraPos_, halfCameraPos_, fullCameraPos_, modelPosition_, modelRotation_,
        shadowLightDir_, modelScale_;
    // The initializers matter here and below: without them a flag or number that nothing sets
    // would hold an indeterminate value.
    bool headCameraIsProjection_ = false, halfCameraIsProjection_ = false, fullCameraIsProjection_ = false;
    bool isOpenShadow_ = false, isOpenLight_ = false;
    float headCameraOrthoGraphicSize_ = 0, halfCameraOrthoGraphicSize_ = 0, halfRenderOffsetX_ = 0;
    float fullCameraProjFov_ = 0, fullCameraOrthoGraphicSize_ = 0, modelSize_ = 0, intensity_ = 0,
          bounceIntensity_ = 0;
    // lightColor_ keeps the bits of the packed colour in a signed integer. Its initial 0 means
    // that all four channels, alpha included, are 0.
    std::int32_t fullRenderWidth_ = 0, fullRenderHeight_ = 0, lightColor_ = 0;
    // An optional tells an absent rotation from one of four zeros. The values live inside the row,
    // so a copied row gets its own rotations.
    std::optional<ConfQuaternion> lightDir_, headCameraRot_, halfCameraRot_, fullCameraRot_;
};

}  // namespace zt
