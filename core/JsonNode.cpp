/*
 * Holds one value of a JSON tree, whose kind decides which stored field counts. Value setters go
 * through BecomeKind, which drops the old kind's data before the new value is stored; getters
 * check the kind and give the caller's default when it does not fit. Array items and object
 * members share one child list, and the attribute methods find a member there by name, then use
 * its own getter or setter. A node owns its children, so pointers to them die when it changes
 * kind.
 */
#include "core/JsonNode.h"

#include <cmath>
#include <limits>

namespace zt {

namespace {

// Drops the fraction and clamps to the range of Int, as casting a double that does not fit is
// undefined: -2.7 gives -2, 1e20 the largest value, NaN 0. For 64 bits the upper limit becomes
// 2^63 as a double, so the test must be >= to keep 2^63 itself from the cast.
template <class Int>
Int Truncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= low) return std::numeric_limits<Int>::min();
    if (value >= high) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

}  // namespace

void JsonNode::BecomeKind(JsonNodeType type) {
    // A node already of this kind keeps its data, which lets AddArrayItem and GetAttribute add to
    // the children already there.
    if (type_ == type) return;
    ReleaseData();
    type_ = type;
}

void JsonNode::ReleaseData() {
    if (type_ == JsonNodeType::None) return;
    children_.clear();
    children_.shrink_to_fit();
    objectValue_.reset();
    longValue_ = 0;
    stringValue_.clear();
    numberValue_ = 0.0;
}

void JsonNode::Release() {
    name_.clear();
    ReleaseData();
}

std::string JsonNode::GetStringValue(std::string_view defaultValue) const {
    return type_ == JsonNodeType::String ? stringValue_ : std::string(defaultValue);
}

double JsonNode::GetNumberValue(double defaultValue) const {
    // Integers answer too, from the double that SetLongValue keeps beside the exact value; beyond
    // 2^53 that double may be rounded.
    return type_ == JsonNodeType::Integer || type_ == JsonNodeType::Number ? numberValue_ : defaultValue;
}

std::int64_t JsonNode::GetLongValue(std::int64_t defaultValue) const {
    if (type_ == JsonNodeType::Integer) return longValue_;
    if (type_ == JsonNodeType::Number) return Truncate<std::int64_t>(numberValue_);
    return defaultValue;
}

std::int32_t JsonNode::GetIntValue(std::int32_t defaultValue) const {
    // An integer beyond 32 bits keeps its low 32 bits, as a managed int cast does.
    if (type_ == JsonNodeType::Integer) return static_cast<std::int32_t>(longValue_);
    if (type_ == JsonNodeType::Number) return Truncate<std::int32_t>(numberValue_);
    return defaultValue;
}

bool JsonNode::GetBoolValue(bool defaultValue) const {
    return type_ == JsonNodeType::Boolean ? longValue_ == 1 : defaultValue;
}

void JsonNode::SetNullValue() { BecomeKind(JsonNodeType::Null); }

void JsonNode::SetStringValue(std::string value) {
    BecomeKind(JsonNodeType::String);
    stringValue_ = std::move(value);
}

void JsonNode::SetNumberValue(double value) {
    BecomeKind(JsonNodeType::Number);
    numberValue_ = value;
}

void JsonNode::SetIntValue(std::int32_t value) { SetLongValue(value); }

void JsonNode::SetLongValue(std::int64_t value) {
    BecomeKind(JsonNodeType::Integer);
    longValue_ = value;
    numberValue_ = static_cast<double>(value);
}

void JsonNode::SetBoolValue(bool value) {
    BecomeKind(JsonNodeType::Boolean);
    longValue_ = value ? 1 : 0;
}

int JsonNode::get_ArraySize() const {
    return type_ == JsonNodeType::Array ? static_cast<int>(children_.size()) : 0;
}

JsonNode* JsonNode::GetArrayItem(int index) const {
    // The kind is not tested here, and GetAttributeAt relies on that to reach object members by
    // position.
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

JsonNode* JsonNode::AppendChild(std::unique_ptr<JsonNode> child) {
    children_.push_back(std::move(child));
    // The list holds pointers, so a child keeps its address when later ones are added.
    return children_.back().get();
}

void JsonNode::AddArrayItem(std::unique_ptr<JsonNode> item) {
    // A null item is turned away before BecomeKind, so it cannot wipe a node of another kind.
    if (!item) return;
    BecomeKind(JsonNodeType::Array);
    AppendChild(std::move(item));
}

JsonNode* JsonNode::NewArrayItem() {
    BecomeKind(JsonNodeType::Array);
    return AppendChild(std::make_unique<JsonNode>());
}

int JsonNode::get_AttributeCount() const {
    return type_ == JsonNodeType::Object ? static_cast<int>(children_.size()) : 0;
}

JsonNode* JsonNode::GetAttributeAt(int index) const {
    if (type_ != JsonNodeType::Object) return nullptr;
    return GetArrayItem(index);
}

// Searches in order of adding, so among children of the same name the first one wins.
JsonNode* JsonNode::FindChildNode(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

JsonNode* JsonNode::get_Item(std::string_view name) const {
    return type_ == JsonNodeType::Object ? FindChildNode(name) : nullptr;
}

// With `create`, a node of another kind loses its data and becomes an object. An empty name gives
// null either way.
JsonNode* JsonNode::GetAttribute(std::string_view name, bool create) {
    if (name.empty()) return nullptr;
    if (type_ == JsonNodeType::Object)
        if (JsonNode* found = FindChildNode(name)) return found;
    if (!create) return nullptr;
    BecomeKind(JsonNodeType::Object);
    auto child = std::make_unique<JsonNode>();
    child->name_ = std::string(name);
    return AppendChild(std::move(child));
}

void JsonNode::SetObjectValue(std::unique_ptr<JsonNode> value) {
    BecomeKind(JsonNodeType::ObjectValue);
    objectValue_ = std::move(value);
}

JsonNode* JsonNode::GetObjectValue(bool create) {
    // What is held may be null, after SetObjectValue was given null, and `create` does not change
    // that.
    if (type_ == JsonNodeType::ObjectValue) return objectValue_.get();
    if (!create) return nullptr;
    BecomeKind(JsonNodeType::ObjectValue);
    objectValue_ = std::make_unique<JsonNode>();
    return objectValue_.get();
}

const JsonNode* JsonNode::ObjectAttribute(std::string_view name) const {
    return type_ == JsonNodeType::Object ? FindChildNode(name) : nullptr;
}

void JsonNode::SetAttributeString(std::string_view name, std::string value) {
    // Must come before GetAttribute, whose create flag would turn a node of another kind into an
    // object and discard its data. The other attribute setters keep the same guard.
    if (type_ != JsonNodeType::Object) return;
    if (JsonNode* attribute = GetAttribute(name, true)) attribute->SetStringValue(std::move(value));
}

void JsonNode::SetAttributeNumber(std::string_view name, double value) {
    if (type_ != JsonNodeType::Object) return;
    if (JsonNode* attribute = GetAttribute(name, true)) attribute->SetNumberValue(value);
}

void JsonNode::SetAttributeInt(std::string_view name, std::int32_t value) {
    if (type_ != JsonNodeType::Object) return;
    if (JsonNode* attribute = GetAttribute(name, true)) attribute->SetIntValue(value);
}

void JsonNode::SetAttributeLong(std::string_view name, std::int64_t value) {
    if (type_ != JsonNodeType::Object) return;
    if (JsonNode* attribute = GetAttribute(name, true)) attribute->SetLongValue(value);
}

void JsonNode::SetAttributeBool(std::string_view name, bool value) {
    if (type_ != JsonNodeType::Object) return;
    if (JsonNode* attribute = GetAttribute(name, true)) attribute->SetBoolValue(value);
}

// The default answers in three cases: this node is not an object, it has no such member, or the
// member's kind is one the getter does not convert.
std::string JsonNode::GetAttributeString(std::string_view name, std::string_view defaultValue) const {
    const JsonNode* attribute = ObjectAttribute(name);
    return attribute ? attribute->GetStringValue(defaultValue) : std::string(defaultValue);
}

double JsonNode::GetAttributeNumber(std::string_view name, double defaultValue) const {
    const JsonNode* attribute = ObjectAttribute(name);
    return attribute ? attribute->GetNumberValue(defaultValue) : defaultValue;
}

// A member holding 3.9 reads as 3 and one holding 4294967297 as 1, while the string "3" gives the
// default.
std::int32_t JsonNode::GetAttributeInt(std::string_view name, std::int32_t defaultValue) const {
    const JsonNode* attribute = ObjectAttribute(name);
    return attribute ? attribute->GetIntValue(defaultValue) : defaultValue;
}

std::int64_t JsonNode::GetAttributeLong(std::string_view name, std::int64_t defaultValue) const {
    const JsonNode* attribute = ObjectAttribute(name);
    return attribute ? attribute->GetLongValue(defaultValue) : defaultValue;
}

bool JsonNode::GetAttributeBool(std::string_view name, bool defaultValue) const {
    const JsonNode* attribute = ObjectAttribute(name);
    return attribute ? attribute->GetBoolValue(defaultValue) : defaultValue;
}

}  // namespace zt
