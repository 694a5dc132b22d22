#pragma once

#include <memory>
#include <optional>
#include <string>

namespace keld {

/// Arithmetic written as text, with named parameters, such as "2 * Attack + 5".
class Expression {
public:
    /// Throws std::invalid_argument when the text is no expression.
    explicit Expression(const std::string& text);
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    bool HasParameter(const std::string& name) const;
    /// Parameters start at 0. A name that the text does not use is ignored.
    void SetParameter(const std::string& name, float value);
    float Value() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

struct ExpressionHelper {
    /// The parsed expression; nothing, with the text and the error logged, when it cannot be parsed.
    static std::optional<Expression> TryEvaluate(const std::string& expressionStr);
};

}  // namespace keld
