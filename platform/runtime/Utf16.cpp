/*
 * Lets callers measure, cut and search UTF-8 text by UTF-16 code units. Pure ASCII text has one
 * byte per unit, so cutting and string search can work on the bytes directly; otherwise the text
 * is decoded to UTF-16, handled there, and for substrings encoded back. Malformed input does not
 * throw but turns into U+FFFD, whereas a start or length outside the text throws
 * ArgumentOutOfRangeException.
 */
#include "platform/runtime/Utf16.h"

#include <cstdint>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace runtime {

namespace {

// Stands in for malformed UTF-8 when decoding and for unpaired surrogates when encoding.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it. An invalid sequence
// yields U+FFFD and consumes only its maximal valid prefix (at least a byte),
// so the next byte is looked at afresh.
char32_t DecodeOne(std::string_view text, std::size_t& pos) {
    // Needs pos below the text size. The cast matters because plain char may be signed, which
    // would make bytes from 0x80 up compare as negative.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int need = 0;
    char32_t codePoint = 0;
    // Bounds for the next continuation byte. Some lead bytes narrow them for the second byte, and
    // the loop then restores the full range.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        codePoint = lead & 0x0F;
        // A smaller second byte would encode a value below 0x800, which has a shorter form.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        codePoint = lead & 0x07;
        // These two bounds keep four-byte results between 0x10000 and 0x10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Reached by stray continuation bytes, by 0xC0 and 0xC1, which could start just overlong
        // forms, and by leads above 0xF4.
        return kReplacement;
    }
    for (int i = 0; i < need; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(text[pos]);
        // Returns before pos moves past the offending byte, so that byte is decoded next as a
        // possible lead.
        if (next < low || next > high) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

// Picks the shortest encoding, for example C3 A9 for U+00E9. Surrogates are not filtered here;
// ToUtf8 replaces unpaired ones first.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// A start equal to the total is allowed and denotes the empty tail.
void CheckRange(int start, int length, int total) {
    if (start < 0 || start > total) {
        throw ArgumentOutOfRangeException("startIndex " + std::to_string(start) +
                                          " is outside the string of length " + std::to_string(total) + ".");
    }
    // Compares with the remaining room instead of adding start and length, a sum that could
    // overflow int.
    if (length < 0 || length > total - start) {
        throw ArgumentOutOfRangeException("length " + std::to_string(length) + " from index " +
                                          std::to_string(start) + " runs past the string of length " +
                                          std::to_string(total) + ".");
    }
}

}  // namespace

bool Utf16::IsAscii(std::string_view text) noexcept {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

int Utf16::Length(std::string_view text) {
    int length = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Code points from 0x10000 up take a surrogate pair. Malformed bytes count as ToUtf16
        // would emit them, so both agree on the length.
        length += DecodeOne(text, pos) >= 0x10000 ? 2 : 1;
    }
    return length;
}

std::u16string Utf16::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for the whole result, since no sequence yields more units than it has bytes.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t codePoint = DecodeOne(text, pos);
        if (codePoint >= 0x10000) {
            // The 20-bit offset is split into two halves of ten bits: U+1F600 gives 0xF600, hence
            // D83D and DE00.
            const char32_t offset = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(codePoint));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                       (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            AppendUtf8(out, codePoint);
            // Skips the low surrogate already used by this pair.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string Utf16::Substring(std::string_view text, int start) {
    const int total = Length(text);
    // Checks start first, so a bad one is reported as such and not as a negative length.
    CheckRange(start, 0, total);
    return Substring(text, start, total - start);
}

std::string Utf16::Substring(std::string_view text, int start, int length) {
    if (IsAscii(text)) {
        CheckRange(start, length, static_cast<int>(text.size()));
        return std::string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
    }
    const std::u16string units = ToUtf16(text);
    CheckRange(start, length, static_cast<int>(units.size()));
    // Cutting through a surrogate pair leaves a lone half, which comes back as U+FFFD.
    return ToUtf8(std::u16string_view(units).substr(static_cast<std::size_t>(start),
                                                    static_cast<std::size_t>(length)));
}

int Utf16::IndexOf(std::string_view text, std::string_view value, int start) {
    // Both strings must be ASCII for byte offsets to equal unit offsets. An empty value is found
    // at start itself.
    if (IsAscii(text) && IsAscii(value)) {
        CheckRange(start, 0, static_cast<int>(text.size()));
        const std::size_t found = text.find(value, static_cast<std::size_t>(start));
        return found == std::string_view::npos ? -1 : static_cast<int>(found);
    }
    const std::u16string units = ToUtf16(text);
    CheckRange(start, 0, static_cast<int>(units.size()));
    const std::size_t found = units.find(ToUtf16(value), static_cast<std::size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

// Matches single units, so a surrogate can be found inside a pair.
int Utf16::IndexOf(std::string_view text, char16_t unit, int start) {
    const std::u16string units = ToUtf16(text);
    CheckRange(start, 0, static_cast<int>(units.size()));
    const std::size_t found = units.find(unit, static_cast<std::size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

}  // namespace runtime
