/*
 * Tests rectangles and converts them to and from text.
 */
#include "platform/ios/CGGeometry.h"

#include <cstdio>

#include <fmt/format.h>

namespace zt::iOS {

bool CGRectContainsPoint(const CGRect& rect, const CGPoint& point) {
    // The right and bottom edges lie outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    return point.x >= rect.minX() && point.x < rect.maxX() && point.y >= rect.minY() && point.y < rect.maxY();
}

bool CGRectIntersectsRect(const CGRect& a, const CGRect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

CGRect CGRectFromString(std::string_view text) {
    std::string copy(text.substr(0, 200));
    double x, y, w, h;
    char end;
    // The fifth field reads the last brace: sscanf would still count four numbers if it were
    // missing.
    if (std::sscanf(copy.c_str(), " {{ %lf , %lf } , { %lf , %lf }%c", &x, &y, &w, &h, &end) == 5 && end == '}')
        return CGRectMake(x, y, w, h);
    return CGRectZero;
}

std::string NSStringFromCGRect(const CGRect& rect) {
    return fmt::format("{{{{{}, {}}}, {{{}, {}}}}}", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

}  // namespace zt::iOS
