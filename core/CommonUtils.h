#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace zt {

// Small class-wide string and list helpers shared by panels and features.
class CommonUtils {
public:
    // Path pieces of GetFullPath: (ancestor name, path below it).
    static constexpr std::string_view kPathFormat = "{0}/{1}";
    static constexpr std::string_view kByteFormat = "{0}B";
    static constexpr std::string_view kKiloByteFormat = "{0}KB";
    static constexpr std::string_view kMegaByteFormat = "{0}MB";
    static constexpr std::string_view kSizeNumberFormat = "F2";
    static constexpr std::string_view kFormatErrorText = "SuperStringFormat failed: ";

    // Empty for an empty text (a non-empty one always gives a piece); empty
    // pieces are kept.
    static std::vector<std::string> GetStrArr(std::string_view text, char separator);

    // "1.5:2:x" -> {1.5, 2, 0}: pieces split at ':', unreadable ones 0.
    static std::vector<float> GetFloatArr(std::string_view text);

    // `format` filled with the ','-separated pieces of `args`; `format` itself
    // when args is empty or the format does not fit them (logged as an error).
    static std::string SuperStringFormat(std::string_view format, std::string_view args);

    // "101" -> 5: the last character is bit 0; only '1' sets a bit, and
    // position 32 wraps to bit 0 again.
    static int32_t GetMask(std::string_view bits);

    static std::string SizeConvertToString(uint32_t bytes);

    // "root/child/leaf"; empty for no object.
    static std::string GetFullPath(const engine::GameObject* gameObject);

    // Appends the source's elements in order, with skipExisting only those
    // the destination does not hold yet. Null lists do nothing. Copying a list
    // onto itself appends its original elements once.
    template <class T>
    static void CopyFrom(std::vector<T>* destination, const std::vector<T>* source, bool skipExisting) {
        if (!destination || !source) return;
        const size_t count = source->size();
        if (destination == source) destination->reserve(count * 2);
        for (size_t i = 0; i < count; ++i) {
            const T& element = (*source)[i];
            if (skipExisting && std::find(destination->begin(), destination->end(), element) != destination->end())
                continue;
            destination->push_back(element);
        }
    }
};

}  // namespace zt
