/*
 * Fills and prints the camera and light row and its nested rotation, and converts between the
 * stored form of a value and the engine type that callers use. MergeField sends one wire field to
 * the member for its tag and passes other tags to the base class; AppendFields writes the base
 * fields first and then its own. Positions stay float lists and the light colour stays one packed
 * integer on both paths, so the text shows the stored data and not the converted Vector3 or
 * Color32.
 */
#include "config/ConfCameraRenderProperty.h"

#include <fmt/format.h>

namespace zt {

namespace {

std::string Floats(const std::vector<float>& list) {
    // fmt prints a float in the shortest form that reads back to the same value, so 0.1f gives 0.1
    // where std::to_string would give 0.100000.
    return ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

// The test comes first because dereferencing an empty optional is undefined behaviour; an absent
// rotation gives an empty string.
std::string Rotation(const std::optional<ConfQuaternion>& q) { return q ? q->ToString() : std::string(); }

}  // namespace

ZT_CONF_RECORD_CLASS(ConfQuaternion, "ConfQuaternion")

bool ConfQuaternion::MergeField(const WireField& field) {
    switch (field.number) {
    // These tags are matched only inside the nested message, so they could not clash with the same
    // numbers in the row that holds the rotation.
    case 49: return field.ReadFloat(x_);
    case 50: return field.ReadFloat(y_);
    case 51: return field.ReadFloat(z_);
    case 52: return field.ReadFloat(w_);
    default: return Super::MergeField(field);
    }
}

void ConfQuaternion::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "x", fmt::format("{}", x_));
    AppendField(out, "y", fmt::format("{}", y_));
    AppendField(out, "z", fmt::format("{}", z_));
    AppendField(out, "w", fmt::format("{}", w_));
}

// The extra argument is the class of the nested record type that this row holds in its four
// rotation members.
ZT_CONF_RECORD_CLASS(ConfCameraRenderProperty, "ConfCameraRenderProperty", &ConfQuaternion::StaticClass())

engine::Vector3 ConfCameraRenderProperty::ToVector(const std::vector<float>& list) {
    // The count must match exactly: two values, or six after a list was appended to twice, give
    // the zero vector instead of a padded or cut one. The check also keeps list[2] in bounds.
    if (list.size() != 3) return {};
    return {list[0], list[1], list[2]};
}

// Assigning rather than appending matters, because a second write that appended would leave six
// values, which ToVector reads as zero.
void ConfCameraRenderProperty::FromVector(std::vector<float>& list, const engine::Vector3& v) { list = {v.x, v.y, v.z}; }

engine::Color32 ConfCameraRenderProperty::lightColor() const {
    // Taken as unsigned, the value shifts as plain bits, and each cast to a byte drops what lies
    // above it. The stored number -8388353 is 0xFF8000FF and gives red 255, green 128, blue 0 and
    // alpha 255.
    auto packed = static_cast<std::uint32_t>(lightColor_);
    return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
            static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};
}

// Inverse of lightColor(): red 255, green 128, blue 0 and alpha 255 are stored as -8388353. Each
// channel is widened to 32 unsigned bits before its shift, since 128 shifted left by 24 does not
// fit a signed int.
void ConfCameraRenderProperty::set_lightColor(const engine::Color32& c) {
    // Packed in unsigned arithmetic: a red above 127 wraps into a negative int32 on purpose.
    lightColor_ = static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 |
                                            std::uint32_t{c.b} << 8 | std::uint32_t{c.a});
}

bool ConfCameraRenderProperty::MergeField(const WireField& f) {
    switch (f.number) {
    case 22: return f.AppendFloats(headCameraPos_);
    case 23: return f.ReadBool(headCameraIsProjection_);
    case 24: return f.ReadFloat(headCameraOrthoGraphicSize_);
    case 25: return f.AppendFloats(halfCameraPos_);
    case 26: return f.ReadBool(halfCameraIsProjection_);
    case 27: return f.ReadFloat(halfCameraOrthoGraphicSize_);
    case 28: return f.ReadFloat(halfRenderOffsetX_);
    case 29: return f.AppendFloats(fullCameraPos_);
    case 30: return f.ReadBool(fullCameraIsProjection_);
    case 31: return f.ReadFloat(fullCameraProjFov_);
    case 32: return f.ReadFloat(fullCameraOrthoGraphicSize_);
    case 33: return f.ReadInt32(fullRenderWidth_);
    case 34: return f.ReadInt32(fullRenderHeight_);
    case 35: return f.AppendFloats(modelPosition_);
    case 36: return f.AppendFloats(modelRotation_);
    case 37: return f.ReadFloat(modelSize_);
    case 38: return f.ReadBool(isOpenShadow_);
    case 39: return f.AppendFloats(shadowLightDir_);
    case 40: return f.ReadBool(isOpenLight_);
    case 41: return f.ReadInt32(lightColor_);
    // A row without this tag keeps the optional empty, and lightdir() then returns null.
    case 42: return f.ReadMessage(lightDir_);
    case 43: return f.ReadFloat(intensity_);
    case 44: return f.ReadFloat(bounceIntensity_);
    case 45: return f.ReadMessage(headCameraRot_);
    case 46: return f.ReadMessage(halfCameraRot_);
    case 47: return f.ReadMessage(fullCameraRot_);
    case 48: return f.AppendFloats(modelScale_);
    default: return Super::MergeField(f);
    }
}

void ConfCameraRenderProperty::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The underscored labels carry the stored form. A list with the wrong count is still printed
    // as it is, although its vector accessor reports zero.
    AppendField(out, "_headCameraPos", Floats(headCameraPos_));
    AppendField(out, "headCameraIsProjection", headCameraIsProjection_ ? "true" : "false");
    AppendField(out, "headCameraOrthoGraphicSize", fmt::format("{}", headCameraOrthoGraphicSize_));
    AppendField(out, "_halfCameraPos", Floats(halfCameraPos_));
    AppendField(out, "halfCameraIsProjection", halfCameraIsProjection_ ? "true" : "false");
    AppendField(out, "halfCameraOrthoGraphicSize", fmt::format("{}", halfCameraOrthoGraphicSize_));
    AppendField(out, "halfRenderOffsetX", fmt::format("{}", halfRenderOffsetX_));
    AppendField(out, "_fullCameraPos", Floats(fullCameraPos_));
    AppendField(out, "fullCameraIsProjection", fullCameraIsProjection_ ? "true" : "false");
    AppendField(out, "fullCameraProjFov", fmt::format("{}", fullCameraProjFov_));
    AppendField(out, "fullCameraOrthoGraphicSize", fmt::format("{}", fullCameraOrthoGraphicSize_));
    AppendField(out, "fullRenderWidth", std::to_string(fullRenderWidth_));
    AppendField(out, "fullRenderHeight", std::to_string(fullRenderHeight_));
    AppendField(out, "_modelPosition", Floats(modelPosition_));
    AppendField(out, "_modelRotation", Floats(modelRotation_));
    AppendField(out, "modelSize", fmt::format("{}", modelSize_));
    AppendField(out, "isOpenShadow", isOpenShadow_ ? "true" : "false");
    AppendField(out, "_shadowLightDir", Floats(shadowLightDir_));
    AppendField(out, "isOpenLight", isOpenLight_ ? "true" : "false");
    // Prints the signed packed integer, so a colour with red at 128 or more appears as a negative
    // number.
    AppendField(out, "_lightColor", std::to_string(lightColor_));
    AppendField(out, "lightDir", Rotation(lightDir_));
    AppendField(out, "intensity", fmt::format("{}", intensity_));
    AppendField(out, "bounceIntensity", fmt::format("{}", bounceIntensity_));
    AppendField(out, "headCameraRot", Rotation(headCameraRot_));
    AppendField(out, "halfCameraRot", Rotation(halfCameraRot_));
    AppendField(out, "fullCameraRot", Rotation(fullCameraRot_));
    AppendField(out, "_modelScale", Floats(modelScale_));
}

}  // namespace zt
