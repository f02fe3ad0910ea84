/*
 * Runs formulas through conversion and calculation, which fail in different ways. A malformed
 * formula throws while it is being converted and carries the position of the fault, whereas an
 * unknown name or a bad variable table throws only from Calculate. One converted object can be
 * calculated many times with other variables, or given a new statement. Names are looked up among
 * the built-in constants first, then through the getter, then in the tables.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/ReversePolish.h"

namespace {

using zt::ReversePolish;
using zt::ReversePolishException;

double Eval(const std::string& formula) { return ReversePolish(formula).Calculate(); }

TEST(ReversePolishTest, ArithmeticAndFunctions) {
    struct Case {
        const char* formula;
        double value;
    };
    // Some rows pin rules that are easy to change by accident. Powers group from the left, so
    // 2^3^2 is 8^2 = 64 and not 2^9 = 512. A leading sign binds more loosely than the power, so
    // -2^2 is -4. Halves round to the even neighbour, which takes 2.5 to 2 and 3.5 to 4. The
    // remainder keeps the sign of its left operand, and a blank formula is 0.
    const Case cases[] = {
        {"-3", -3},         {"-(-3)", 3},        {"(1+2)*3", 9},         {"2^3", 8},
        {"7%3", 1},         {"(-7)%3", -1},      {"1+2*3", 7},           {"2*3+1", 7},
        {"10-4-3", 3},      {"2^3^2", 64},       {"8/2/2", 2},           {"2+3^2*2", 20},
        {"-2^2", -4},       {" 1 +\t2 ", 3},     {"1.5e2", 150},         {"3.", 3},
        {"max(4)", 4},      {"max(1, 7, 3)", 7}, {"min(5,-2,9)", -2},    {"pow(2, 10)", 1024},
        {"round(2.5)", 2},  {"round(3.5)", 4},   {"round(-2.5)", -2},    {"round(2.4)", 2},
        {"round(-2.6)", -3},{"sign(-4)", -1},    {"sign(0)", 0},         {"abs(-2)+sqrt(16)", 6},
        {"log(8, 2)", 3},   {"log(1, 10)", 0},   {"floor(-1.5)", -2},    {"ceiling(1.2)", 2},
        {"atan2(1, 0)", std::atan2(1.0, 0.0)},   {"ln(e)", 1},           {"2*pi", 2 * 3.141592653589793},
        {"max (1, 2)", 2},  {"((2))", 2},        {"abs(-(3))", 3},       {"", 0},
        {"   ", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Eval(c.formula), c.value) << c.formula;
    // EXPECT_DOUBLE_EQ treats 0 and -0 as equal, so the sign of this zero needs its own check.
    EXPECT_EQ(std::signbit(Eval("log(1, 10)")), false);
    EXPECT_TRUE(std::isinf(Eval("1/0")));
}

struct ErrorCase {
    const char* formula;
    // Counts bytes from 0, and is -1 when the formula ends too early for any position to be at
    // fault.
    int index;
};

TEST(ReversePolishTest, MalformedFormulasReportTheirPosition) {
    // The index depends on the kind of fault. For an invalid number it is where the token starts,
    // so 2x gives 0. For a missing operator it is just past the second token, so "1 2" gives 3.
    // The two-byte character after "x+" is reported at its first byte, 2.
    const ErrorCase cases[] = {
        {"2*-3", 2},    // a sign only at the start, after "(" or ","
        {"2^-1", 2},    {"*2", 0},        {"1++2", 2},
        {"()", 1},      {"( )", 2},       // empty parentheses
        {"1+", -1},     {"(1+2", -1},     // ends with an operator / unclosed
        {"1,2", 1},     {"(1,2)", 2},     // comma only in a named function
        {"a b", 3},     {"1 2", 3},       // missing operator, just after the token
        {"2x", 0},      {"1e-5", 0},      // invalid numbers ("-" ends the token)
        {"abs 3", 3},   {"abs", 3},       // function without "("
        {"pow(2)", 5},  {"atan2(1,2,3)", 11},  // wrong argument count at ")"
        {"1)", 1},      {"1+)", 2},       {"(1+)", 3},
        {"a#b", 1},     {"x+\xC3\xA9", 2}, // illegal characters
        {"2(3)", 1},    {"(1)(2)", 3},    {"x(1)", 1},  // "(" right after an operand
    };
    for (const ErrorCase& c : cases) {
        try {
            ReversePolish polish(c.formula);
            ADD_FAILURE() << c.formula << " converted";
        } catch (const ReversePolishException& e) {
            EXPECT_EQ(e.index(), c.index) << c.formula << ": " << e.what();
            EXPECT_EQ(e.statement(), c.formula);
        }
    }
}

TEST(ReversePolishTest, MessagesNameTheToken) {
    try {
        ReversePolish("2x+1");
        FAIL();
    } catch (const ReversePolishException& e) {
        EXPECT_NE(std::string(e.what()).find("2x"), std::string::npos);
    }
    try {
        ReversePolish("pow(1)");
        FAIL();
    } catch (const ReversePolishException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("pow"), std::string::npos);
        // The formula pow(1) has no 2 in it, so the digit cannot come from a message that merely
        // repeats the formula.
        EXPECT_NE(message.find('2'), std::string::npos);
    }
}

TEST(ReversePolishTest, VariablesFromTablesAndGetter) {
    ReversePolish polish;
    polish.SetStatement("a * b + c");
    const ReversePolish::DoubleTable first{{"a", 2}, {"b", 3}};
    const ReversePolish::DoubleTable second{{"c", 4}};
    const ReversePolish::DoubleTable* both[] = {&first, &second};
    // The names are spread over two tables that act as one: 2 * 3 + 4 = 10.
    EXPECT_EQ(polish.Calculate(std::span<const ReversePolish::DoubleTable* const>(both)), 10);

    const ReversePolish::FloatTable floats{{"a", 0.5f}, {"b", 4.0f}, {"c", 1.0f}};
    EXPECT_EQ(polish.Calculate(floats), 3);

    // The getter wins over the table, NaN from it falls back to the table.
    polish.variableGetter = [](const std::string& name) { return name == "a" ? 10.0 : NAN; };
    // Only a comes from the getter; b and c get NaN there and are read from the table, which gives
    // 10 * 4 + 1 = 41.
    EXPECT_EQ(polish.Calculate(floats), 41);
    polish.variableGetter = nullptr;

    // Built-in constants win over the getter.
    ReversePolish pi("pi");
    pi.variableGetter = [](const std::string&) { return 1.0; };
    EXPECT_DOUBLE_EQ(pi.Calculate(), 3.141592653589793);
}

TEST(ReversePolishTest, EvaluationFaults) {
    // Converting a formula with an unknown name succeeds; the missing value shows only when it is
    // calculated.
    ReversePolish polish("a + 1");
    EXPECT_THROW(polish.Calculate(), runtime::Exception);
    EXPECT_THROW(polish.Calculate(ReversePolish::DoubleTable{{"b", 1}}), runtime::Exception);

    // A table may not define a built-in name, even when the formula never uses it, as here.
    for (const char* reserved : {"max", "pi", "e", "random"}) {
        EXPECT_THROW(polish.Calculate(ReversePolish::DoubleTable{{"a", 1}, {reserved, 2}}), runtime::Exception)
            << reserved;
    }
    const ReversePolish::DoubleTable one{{"a", 1}};
    const ReversePolish::DoubleTable again{{"a", 2}};
    // The same name in two tables is refused rather than letting one of them win.
    const ReversePolish::DoubleTable* duplicate[] = {&one, &again};
    EXPECT_THROW(polish.Calculate(std::span<const ReversePolish::DoubleTable* const>(duplicate)),
                 runtime::ArgumentException);
    const ReversePolish::DoubleTable* withNull[] = {&one, nullptr};
    EXPECT_THROW(polish.Calculate(std::span<const ReversePolish::DoubleTable* const>(withNull)),
                 runtime::ArgumentException);
    // Unlike 1/0, which calculates to infinity, this formula ends in an exception.
    EXPECT_THROW(Eval("sign(0/0)"), runtime::Exception);
    EXPECT_EQ(polish.Calculate(one), 2);  // nothing changed by the faults
}

TEST(ReversePolishTest, ReuseAndTheRandomSequence) {
    ReversePolish polish("x * 2");
    EXPECT_EQ(polish.Calculate(ReversePolish::DoubleTable{{"x", 3}}), 6);
    EXPECT_EQ(polish.Calculate(ReversePolish::DoubleTable{{"x", 4}}), 8);
    // SetStatement returns the object, so the new formula can be calculated in the same
    // expression.
    EXPECT_EQ(polish.SetStatement("x - 1").Calculate(ReversePolish::DoubleTable{{"x", 4}}), 3);

    // Seeded 0, 1, 2 ... from the start of the run: the same values each run.
    ReversePolish random("random");
    const double a = random.Calculate();
    const double b = random.Calculate();
    // The number is drawn when the formula is calculated, not when it is converted, so one object
    // gives two values.
    EXPECT_NE(a, b);
    for (double v : {a, b}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

}  // namespace
