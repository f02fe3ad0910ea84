#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/generated_enum_util.h>

namespace zt {

template <typename E>
concept ProtoEnum = std::is_enum_v<E> && google::protobuf::is_proto_enum<E>::value;

// A text that names no member of the enumeration it was read as.
class EnumParseError : public std::invalid_argument {
public:
    EnumParseError(std::string enumName, std::string text);

    const std::string& enumName() const { return enumName_; }
    const std::string& text() const { return text_; }

private:
    std::string enumName_;
    std::string text_;
};

// Member <-> name of the protocol enumerations. Names are configuration
// vocabulary and static-text keys, so matching is exact: case counts, no
// numbers, no blanks, no names of another enumeration's members.
class EnumNames {
public:
    // The member's name; for a value shared by two names, the first one the
    // schema declares. A value that is no member comes back as its decimal
    // text, as the managed conversion does.
    template <ProtoEnum E>
    static std::string NameOf(E member) {
        return NameOf(google::protobuf::GetEnumDescriptor<E>(), static_cast<int32_t>(member));
    }

    template <ProtoEnum E>
    static std::optional<E> TryParse(std::string_view text) {
        auto value = ValueOf(google::protobuf::GetEnumDescriptor<E>(), text);
        if (!value) return std::nullopt;
        return static_cast<E>(*value);
    }

    // Throws EnumParseError for a text that names no member.
    template <ProtoEnum E>
    static E Parse(std::string_view text) {
        const auto* type = google::protobuf::GetEnumDescriptor<E>();
        auto value = ValueOf(type, text);
        if (!value) ThrowParseError(type, text);
        return static_cast<E>(*value);
    }

    template <ProtoEnum E>
    static bool IsMember(int32_t value) {
        return IsMember(google::protobuf::GetEnumDescriptor<E>(), value);
    }

    static std::string NameOf(const google::protobuf::EnumDescriptor* type, int32_t value);
    static std::optional<int32_t> ValueOf(const google::protobuf::EnumDescriptor* type, std::string_view text);
    static bool IsMember(const google::protobuf::EnumDescriptor* type, int32_t value);

private:
    [[noreturn]] static void ThrowParseError(const google::protobuf::EnumDescriptor* type, std::string_view text);
};

}  // namespace zt
