#pragma once

#include <optional>
#include <span>
#include <stack>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// A malformed formula: the text being converted and where the fault is
// (-1 when it is not tied to a position).
class ReversePolishException : public runtime::Exception {
public:
    ReversePolishException(std::string message, std::string statement, int index)
        : runtime::Exception(std::move(message)), statement_(std::move(statement)), index_(index) {}

    const std::string& statement() const noexcept { return statement_; }
    int index() const noexcept { return index_; }
    const char* TypeName() const noexcept override { return "ReversePolishException"; }

private:
    std::string statement_;
    int index_;
};

// Asked for a variable that is not a built-in constant; NaN means "no value".
using VariableGetterDelegate = runtime::Delegate<double(const std::string&)>;

// An arithmetic formula (numbers, variables, + - * / % ^, parentheses and the
// built-in functions) converted once to reverse Polish order and evaluated as
// often as wanted with fresh variable values.
class ReversePolish {
public:
    using DoubleTable = std::unordered_map<std::string, double>;
    using FloatTable = std::unordered_map<std::string, float>;

    enum ItemType { None = 0, Number = 1, Operator = 2, Variable = 3, Function = 4 };

    struct Item {
        int type = None;
        double number = 0.0;
        char op = '\0';
        std::string variable;
        // Absent for a bare parenthesis group.
        std::optional<std::string> function;
        int argCount = 0;
        int paramCount = 0;

        static Item GetNumber(double value);
        static Item GetOperator(char op);
        static Item GetVariable(std::string name);
        static Item GetFunction(std::optional<std::string> name, int paramCount);
    };

    static constexpr std::string_view operators = "+-*/%^";
    static constexpr int FunctionCount = 23;
    static const char* const functionNames[FunctionCount];
    static const int functionParamCounts[FunctionCount];
    static const int priority[6][6];
    static const std::string_view illegalChars;
    static constexpr std::string_view EName = "e";
    static constexpr std::string_view PiName = "pi";
    static constexpr std::string_view RandomName = "random";

    ReversePolish() = default;
    explicit ReversePolish(const std::string& statement);

    ReversePolish& SetStatement(const std::string& statement);

    double Calculate() const;
    double Calculate(std::span<const DoubleTable* const> variables) const;
    double Calculate(std::span<const FloatTable* const> variables) const;
    double Calculate(const DoubleTable& variables) const;
    double Calculate(const FloatTable& variables) const;

    static void CheckVariableKey(const std::string& key);
    static int OperatorIndex(char c);
    static int FunctionIndex(std::string_view name);
    static std::string GetSegment(const std::string& statement, int& position);
    static char GetNextChar(const std::string& statement, int position);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    static double random();

    VariableGetterDelegate variableGetter;

    const std::vector<Item>& items() const { return items_; }

private:
    void Init(const std::string& statement);
    double Calc(const DoubleTable* variables) const;
    double VariableValue(const std::string& name, const DoubleTable* variables) const;
    static double CallFunction(const std::string& name, const std::vector<double>& args);

    std::vector<Item> items_;
    std::stack<Item, std::vector<Item>> operatorStack_;
    std::stack<Item, std::vector<Item>> functionStack_;
};

}  // namespace zt
