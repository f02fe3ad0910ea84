/*
 * Passes each typed read or write on to the bound JsonNode, after testing that there is one. The
 * node does the real work: it looks the attribute up by name, converts between number kinds and
 * falls back to the default.
 */
#include "core/JsonAttributesHelper.h"

namespace zt {

void JsonAttributesHelper::SetAttributeString(std::string_view name, std::string value) {
    // Being bound is not enough for a write to land: JsonNode ignores attribute writes unless it
    // is already of kind Object.
    if (node_) node_->SetAttributeString(name, std::move(value));
}

void JsonAttributesHelper::SetAttributeFloat(std::string_view name, float value) {
    if (node_) node_->SetAttributeNumber(name, static_cast<double>(value));
}

void JsonAttributesHelper::SetAttributeInt(std::string_view name, std::int32_t value) {
    if (node_) node_->SetAttributeInt(name, value);
}

void JsonAttributesHelper::SetAttributeLong(std::string_view name, std::int64_t value) {
    if (node_) node_->SetAttributeLong(name, value);
}

void JsonAttributesHelper::SetAttributeBool(std::string_view name, bool value) {
    if (node_) node_->SetAttributeBool(name, value);
}

std::string JsonAttributesHelper::GetAttributeString(std::string_view name, std::string_view defaultValue) const {
    return node_ ? node_->GetAttributeString(name, defaultValue) : std::string(defaultValue);
}

float JsonAttributesHelper::GetAttributeFloat(std::string_view name, float defaultValue) const {
    // The node stores doubles, so the default is widened on the way in and narrowed on the way
    // out; a float survives that round trip unchanged.
    return node_ ? static_cast<float>(node_->GetAttributeNumber(name, defaultValue)) : defaultValue;
}

std::int32_t JsonAttributesHelper::GetAttributeInt(std::string_view name, std::int32_t defaultValue) const {
    return node_ ? node_->GetAttributeInt(name, defaultValue) : defaultValue;
}

std::int64_t JsonAttributesHelper::GetAttributeLong(std::string_view name, std::int64_t defaultValue) const {
    return node_ ? node_->GetAttributeLong(name, defaultValue) : defaultValue;
}

bool JsonAttributesHelper::GetAttributeBool(std::string_view name, bool defaultValue) const {
    return node_ ? node_->GetAttributeBool(name, defaultValue) : defaultValue;
}

}  // namespace zt
