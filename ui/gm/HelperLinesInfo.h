#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One saved guide line: an element "linesInfo" with these attributes.
class HelperLineInfo {
public:
    std::int32_t id = 0;
    std::int32_t lineType = 0;
    float colorR = 0.0f;
    float colorG = 0.0f;
    float colorB = 0.0f;
    float colorA = 0.0f;
    std::int32_t posVal = 0;
};

// A saved set of guide lines: root "HelperLinesInfo", one "linesInfo" per
// line directly under it.
class HelperLinesInfo {
public:
    std::vector<HelperLineInfo> linesInfo;

    std::string ToXml() const;
    // None (logged) for a document of another root or an attribute that is
    // no number; absent attributes stay 0.
    static std::optional<HelperLinesInfo> FromXml(std::string_view text);
};

// Kept for saved scenes that still carry it; it does nothing.
class HelperLineSerializer1 {
public:
    void Start() {}
    void Update() {}
};

}  // namespace zt
