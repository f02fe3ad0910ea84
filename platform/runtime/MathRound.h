#pragma once

namespace runtime {

enum class MidpointRounding { ToEven, AwayFromZero };

// The managed runtime's Math rounding on doubles. Round defaults to half to even
// (banker's rounding): Round(2.5) == 2, Round(3.5) == 4.
struct Math {
    static double Round(double value);
    static double Round(double value, MidpointRounding mode);
    // digits 0..15, else ArgumentOutOfRangeException.
    static double Round(double value, int digits);
    static double Round(double value, int digits, MidpointRounding mode);
    static double Floor(double value);
    static double Ceiling(double value);
    static double Truncate(double value);
};

}  // namespace runtime
