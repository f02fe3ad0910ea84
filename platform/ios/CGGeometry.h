/*
 * Plain value types for points, sizes and rectangles, with the functions that build, compare and
 * convert them. A rectangle stores its origin and size; edges and centre are computed on each
 * call, so they cannot go stale. Equality compares the doubles exactly.
 */
#pragma once

#include <string>
#include <string_view>

namespace zt::iOS {

struct CGPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    double width = 0.0;
    double height = 0.0;
    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
    bool operator==(const CGRect&) const = default;

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    // An origin of 10 and a width of 20 give 30, the first x outside the rectangle.
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2.0; }
    double midY() const { return origin.y + size.height / 2.0; }
};

inline CGRect CGRectMake(double x, double y, double width, double height) { return {{x, y}, {width, height}}; }
inline constexpr CGRect CGRectZero{};
bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point);
bool CGRectIntersectsRect(const CGRect& a, const CGRect& b);
// "{{x, y}, {w, h}}"; the zero rectangle for text of another shape.
CGRect CGRectFromString(std::string_view text);
std::string NSStringFromCGRect(const CGRect& rect);

}  // namespace zt::iOS
