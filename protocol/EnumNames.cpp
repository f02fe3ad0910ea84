/*
 * Translates between numbers and member names of protobuf enumerations by asking their descriptors
 * at run time. These are the untyped halves that the header's templates call after fetching the
 * descriptor. An unknown number turns into its decimal text, while an unknown name gives an empty
 * result or, through ThrowParseError, an exception.
 */
#include "protocol/EnumNames.h"

#include <utility>

#include <google/protobuf/descriptor.h>

namespace zt {

// The base is initialised first, so the message is built from both strings before they are moved
// into the fields.
EnumParseError::EnumParseError(std::string enumName, std::string text)
    : std::invalid_argument("'" + text + "' names no member of " + enumName),
      enumName_(std::move(enumName)),
      text_(std::move(text)) {}

std::string EnumNames::NameOf(const google::protobuf::EnumDescriptor* type, int32_t value) {
    if (const auto* member = type->FindValueByNumber(value)) return member->name();
    return std::to_string(value);
}

std::optional<int32_t> EnumNames::ValueOf(const google::protobuf::EnumDescriptor* type, std::string_view text) {
    // The look-up is scoped to this enumeration: a member name of another
    // enumeration in the same package is no match.
    const auto* member = type->FindValueByName(std::string(text));
    // An empty result rather than 0, because 0 can itself be a member.
    if (member == nullptr) return std::nullopt;
    return member->number();
}

bool EnumNames::IsMember(const google::protobuf::EnumDescriptor* type, int32_t value) {
    return type->FindValueByNumber(value) != nullptr;
}

void EnumNames::ThrowParseError(const google::protobuf::EnumDescriptor* type, std::string_view text) {
    // name() is the short name without its package, and it goes into the exception's message.
    throw EnumParseError(type->name(), std::string(text));
}

}  // namespace zt
