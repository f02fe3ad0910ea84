#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Delegate.h"

namespace zt {

enum class JsonNodeType : std::int32_t {
    None = -1,  // fresh, or an empty {} or [] parsed into it
    String = 0,
    Integer = 1,  // longValue, and the same value in numberValue
    Number = 2,   // with fraction or exponent: numberValue only
    Boolean = 3,  // longValue 1 or 0
    Array = 4,
    ObjectValue = 5,  // holds one nested node
    Null = 6,
    Object = 7,  // attributes in insertion order, each named by its key
};

// Callbacks that can be handed to native code.
using ActionNotify = runtime::Delegate<void(const char*)>;
using ActionIdNotify = runtime::Delegate<void(std::int32_t)>;

// One node of the game's JSON tree. A node owns its children and its object
// value; the pointers handed out stay valid until the node releases its data
// or changes its kind. Names within one object need not be unique: look-ups
// take the first match. No operation fails: a bad index or a missing name
// gives null or the default.
class JsonNode {
public:
    // What set_Name(nullptr) stores.
    static constexpr const char* DefaultName = "unnamed";

    JsonNode() = default;
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;

    const std::string& get_Name() const { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    void set_Name(std::nullptr_t) { name_ = DefaultName; }
    JsonNodeType get_NodeType() const { return type_; }

    std::string GetStringValue(std::string_view defaultValue) const;
    double GetNumberValue(double defaultValue) const;
    // A Number node reads as its value truncated toward zero, saturated.
    std::int64_t GetLongValue(std::int64_t defaultValue) const;
    std::int32_t GetIntValue(std::int32_t defaultValue) const;
    bool GetBoolValue(bool defaultValue) const;

    void SetNullValue();
    void SetStringValue(std::string value);
    void SetNumberValue(double value);
    void SetIntValue(std::int32_t value);
    void SetLongValue(std::int64_t value);
    void SetBoolValue(bool value);

    int get_ArraySize() const;
    JsonNode* GetArrayItem(int index) const;
    // Makes this node an array if it is not one and appends the item.
    void AddArrayItem(std::unique_ptr<JsonNode> item);
    JsonNode* NewArrayItem();

    int get_AttributeCount() const;
    JsonNode* GetAttributeAt(int index) const;
    JsonNode* FindChildNode(std::string_view name) const;
    JsonNode* get_Item(std::string_view name) const;
    // The attribute of that name; with `create`, made (turning this node into
    // an object) when missing. Null for an empty name.
    JsonNode* GetAttribute(std::string_view name, bool create);
    bool ContainsAttribute(std::string_view name) const { return FindChildNode(name) != nullptr; }

    void SetObjectValue(std::unique_ptr<JsonNode> value);
    JsonNode* GetObjectValue(bool create);

    void Release();
    void ReleaseData();

    // Only on an object: the attribute is found or made and set.
    void SetAttributeString(std::string_view name, std::string value);
    void SetAttributeNumber(std::string_view name, double value);
    void SetAttributeInt(std::string_view name, std::int32_t value);
    void SetAttributeLong(std::string_view name, std::int64_t value);
    void SetAttributeBool(std::string_view name, bool value);
    std::string GetAttributeString(std::string_view name, std::string_view defaultValue) const;
    double GetAttributeNumber(std::string_view name, double defaultValue) const;
    std::int32_t GetAttributeInt(std::string_view name, std::int32_t defaultValue) const;
    std::int64_t GetAttributeLong(std::string_view name, std::int64_t defaultValue) const;
    bool GetAttributeBool(std::string_view name, bool defaultValue) const;

    const std::vector<std::unique_ptr<JsonNode>>& children() const { return children_; }
    const JsonNode* objectValue() const { return objectValue_.get(); }

private:
    friend class JsonParser;
    // Releases the data when the kind changes.
    void BecomeKind(JsonNodeType type);
    JsonNode* AppendChild(std::unique_ptr<JsonNode> child);
    const JsonNode* ObjectAttribute(std::string_view name) const;

    std::string name_;
    JsonNodeType type_ = JsonNodeType::None;
    std::string stringValue_;
    double numberValue_ = 0.0;
    std::int64_t longValue_ = 0;
    std::unique_ptr<JsonNode> objectValue_;
    std::vector<std::unique_ptr<JsonNode>> children_;
};

}  // namespace zt
