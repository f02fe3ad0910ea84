/*
 * Gives its user typed attributes by name on a JSON node that lives elsewhere. BindJsonNode comes
 * first; the getters and setters then work on that node until another is bound.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/JsonNode.h"

namespace zt {

// Typed attribute access over one bound node; unbound, setters do nothing
// and getters give their default.
class JsonAttributesHelper {
public:
    // The node is borrowed, not owned: it must outlive its use here, or be replaced by binding
    // another node or null before it is destroyed.
    void BindJsonNode(JsonNode* node) { node_ = node; }

    bool ContainsAttribute(std::string_view name) const { return node_ && node_->ContainsAttribute(name); }

    void SetAttributeString(std::string_view name, std::string value);
    void SetAttributeFloat(std::string_view name, float value);
    void SetAttributeInt(std::string_view name, std::int32_t value);
    void SetAttributeLong(std::string_view name, std::int64_t value);
    void SetAttributeBool(std::string_view name, bool value);

    std::string GetAttributeString(std::string_view name, std::string_view defaultValue) const;
    float GetAttributeFloat(std::string_view name, float defaultValue) const;
    std::int32_t GetAttributeInt(std::string_view name, std::int32_t defaultValue) const;
    std::int64_t GetAttributeLong(std::string_view name, std::int64_t defaultValue) const;
    bool GetAttributeBool(std::string_view name, bool defaultValue) const;

private:
    JsonNode* node_ = nullptr;
};

}  // namespace zt
