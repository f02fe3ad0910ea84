/*
 * Holds one serialized value as a tagged union in spirit: a kind plus one member per payload type.
 * The static factories all go through Make, which sets the kind and fills the matching member, and
 * the accessors read those members back. Apart from the Int to Float conversion, accessors do not
 * check the kind, so callers test kind() first. Lists and records nest further values, which lets
 * one value carry a whole tree.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace engine {

class Object;

// One value of a serialized field as the engine hands it to a script: read
// from prefab data (references already resolved to live objects and assets)
// or taken from a live component when it is instantiated.
class SerializedValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Vector, Color, Rect, Object, Asset, List, Record };
    using Fields = std::vector<std::pair<std::string, SerializedValue>>;

    SerializedValue() = default;
    // Stored in int_ as 1 or 0, so AsBool and AsInt both read it.
    static SerializedValue Bool(bool value) { return Make(Kind::Bool, [&](auto& v) { v.int_ = value; }); }
    static SerializedValue Int(std::int64_t value) { return Make(Kind::Int, [&](auto& v) { v.int_ = value; }); }
    static SerializedValue Float(double value) { return Make(Kind::Float, [&](auto& v) { v.float_ = value; }); }
    static SerializedValue String(std::string value) {
        return Make(Kind::String, [&](auto& v) { v.string_ = std::move(value); });
    }
    // The component count goes into int_ because the array always has four slots: a Vector2 of (3,
    // 4) becomes {3, 4, 0, 0} with int_ = 2.
    static SerializedValue Vector(std::array<float, 4> xyzw, int dimensions) {
        return Make(Kind::Vector, [&](auto& v) {
            v.vector_ = xyzw;
            v.int_ = dimensions;
        });
    }
    static SerializedValue Vector(const Vector2& p) { return Vector({p.x, p.y, 0, 0}, 2); }
    static SerializedValue Vector(const Vector3& p) { return Vector({p.x, p.y, p.z, 0}, 3); }
    static SerializedValue Vector(const Vector4& p) { return Vector({p.x, p.y, p.z, p.w}, 4); }
    static SerializedValue Colour(const engine::Color& c) {
        return Make(Kind::Color, [&](auto& v) { v.vector_ = {c.r, c.g, c.b, c.a}; });
    }
    static SerializedValue Rectangle(const engine::Rect& r) {
        return Make(Kind::Rect, [&](auto& v) { v.vector_ = {r.x, r.y, r.width, r.height}; });
    }
    // A live game object or component (null allowed).
    static SerializedValue ObjectRef(engine::Object* object) {
        // Kept as a raw pointer, so the value does not keep the object alive. A null pointer still
        // gives Kind::Object, for which IsNull() is false.
        return Make(Kind::Object, [&](auto& v) { v.object_ = object; });
    }
    // A loaded asset (null allowed).
    static SerializedValue AssetRef(std::shared_ptr<engine::Object> asset) {
        return Make(Kind::Asset, [&](auto& v) { v.asset_ = std::move(asset); });
    }
    static SerializedValue List(std::vector<SerializedValue> items) {
        return Make(Kind::List, [&](auto& v) { v.list_ = std::move(items); });
    }
    static SerializedValue Record(Fields fields) {
        return Make(Kind::Record, [&](auto& v) { v.fields_ = std::move(fields); });
    }

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool AsBool() const { return int_ != 0; }
    std::int64_t AsInt() const { return int_; }
    // An Int holding 3 reads as 3.0. There is no reverse conversion: AsInt on a Float returns the
    // default 0.
    double AsFloat() const { return kind_ == Kind::Int ? static_cast<double>(int_) : float_; }
    const std::string& AsString() const { return string_; }
    const std::array<float, 4>& components() const { return vector_; }
    // The kind check matters because int_ also holds Bool and Int payloads. Colors and rects
    // report 0 even though they fill all four components.
    int dimensions() const { return kind_ == Kind::Vector ? static_cast<int>(int_) : 0; }
    engine::Object* AsObject() const { return object_; }
    const std::shared_ptr<engine::Object>& AsAsset() const { return asset_; }
    const std::vector<SerializedValue>& items() const { return list_; }
    std::vector<SerializedValue>& items() { return list_; }
    const Fields& fields() const { return fields_; }
    Fields& fields() { return fields_; }
    // The record field named `name`, or nullptr.
    const SerializedValue* Find(std::string_view name) const {
        // Linear scan in stored order, so the first of two equal names wins. A value that is not a
        // record has no fields and gives nullptr. The result points into fields_ and is
        // invalidated when that vector reallocates.
        for (const auto& [key, value] : fields_)
            if (key == name) return &value;
        return nullptr;
    }

private:
    template <class F>
    static SerializedValue Make(Kind kind, F&& fill) {
        // Starts from a default value, so members that fill leaves alone stay zero, null or empty.
        SerializedValue value;
        value.kind_ = kind;
        fill(value);
        return value;
    }

    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    double float_ = 0.0;
    std::string string_;
    std::array<float, 4> vector_{};
    engine::Object* object_ = nullptr;
    std::shared_ptr<engine::Object> asset_;
    std::vector<SerializedValue> list_;
    Fields fields_;
};

}  // namespace engine
