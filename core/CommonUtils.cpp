/*
 * Stateless helpers for splitting and formatting text, reading bit strings, showing byte sizes and
 * naming an object's place in the scene hierarchy. The list readers and SuperStringFormat share
 * Split, which hands out views that they copy, parse or box before returning. Bad input yields a
 * fallback value instead of an error to the caller: an unreadable number becomes 0, and a failed
 * format returns its own text.
 */
#include "core/CommonUtils.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/runtime/Utf16.h"

namespace zt {

namespace {

// Empty pieces are kept, so "a,,b" gives three. The views point into the caller's text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string_view::npos; pos = text.find(separator, start)) {
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::vector<std::string> CommonUtils::GetStrArr(std::string_view text, char separator) {
    std::vector<std::string> result;
    // Split would return one empty piece here; callers get an empty list instead.
    if (text.empty()) return result;
    for (std::string_view piece : Split(text, separator)) result.emplace_back(piece);
    return result;
}

std::vector<float> CommonUtils::GetFloatArr(std::string_view text) {
    std::vector<float> result;
    if (text.empty()) return result;
    for (std::string_view piece : Split(text, ':')) {
        float value = 0.0f;
        // A bad piece still takes its place, so later values keep their index: "1:x:3" gives 1, 0,
        // 3.
        if (!runtime::Single::TryParse(piece, value)) value = 0.0f;
        result.push_back(value);
    }
    return result;
}

std::string CommonUtils::SuperStringFormat(std::string_view format, std::string_view args) {
    // Without arguments the format is never run, so any placeholders stay in the text as written.
    if (args.empty()) return std::string(format);
    runtime::BoxArray boxed;
    for (std::string_view piece : Split(args, ',')) boxed.emplace_back(piece);
    try {
        return runtime::Format(format, boxed);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kFormatErrorText) + e.what());
        return std::string(format);
    }
}

int32_t CommonUtils::GetMask(std::string_view bits) {
    // Positions count UTF-16 units from the end, as the game's UTF-16 strings do.
    const std::u16string units = runtime::Utf16::ToUtf16(bits);
    // Unsigned, so that setting bit 31 is well defined. "101" gives 5; characters other than '1'
    // take up a position but set nothing, and from the 33rd position on the bits wrap round to bit
    // 0.
    uint32_t mask = 0;
    const size_t length = units.size();
    for (size_t k = 0; k < length; ++k)
        if (units[length - 1 - k] == u'1') mask |= 1u << (k % 32);
    return static_cast<int32_t>(mask);
}

std::string CommonUtils::SizeConvertToString(uint32_t bytes) {
    if (bytes < 1024u) return runtime::Format(kByteFormat, bytes);
    // 0x100000 is 1024 * 1024, so 1536 bytes are shown as 1.5 in the kilobyte format.
    if (bytes < 0x100000u) {
        const float kiloBytes = static_cast<float>(bytes) / 1024.0f;
        return runtime::Format(kKiloByteFormat, runtime::ToString(kiloBytes, kSizeNumberFormat));
    }
    const float megaBytes = static_cast<float>(bytes) / 1048576.0f;
    return runtime::Format(kMegaByteFormat, runtime::ToString(megaBytes, kSizeNumberFormat));
}

std::string CommonUtils::GetFullPath(const engine::GameObject* gameObject) {
    if (!gameObject) return {};
    std::string path = gameObject->name();
    // Climbs from the parent to the root, putting each ancestor's name in front of the path built
    // so far.
    for (const engine::Transform* ancestor = gameObject->transform()->parent(); ancestor; ancestor = ancestor->parent())
        path = runtime::Format(kPathFormat, ancestor->gameObject()->name(), path);
    return path;
}

}  // namespace zt
