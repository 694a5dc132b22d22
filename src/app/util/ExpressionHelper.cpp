#include "app/util/ExpressionHelper.h"

#include <map>

#include <muParser.h>

#include "app/core/Log.h"

namespace keld {
namespace {

using Parameters = std::map<std::string, double>;

double* AddParameter(const char* name, void* parameters) { return &(*static_cast<Parameters*>(parameters))[name]; }

}  // namespace

struct Expression::State {
    Parameters parameters;
    mu::Parser parser;
};

Expression::Expression(const std::string& text) : mState(std::make_unique<State>()) {
    try {
        mState->parser.SetVarFactory(&AddParameter, &mState->parameters);
        mState->parser.SetExpr(text);
        mState->parser.Eval();  // The parser reads the text on its first evaluation.
    } catch (const mu::ParserError& error) {
        throw std::invalid_argument(error.GetMsg());
    }
}

Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

bool Expression::HasParameter(const std::string& name) const { return mState->parameters.contains(name); }

void Expression::SetParameter(const std::string& name, float value) {
    if (HasParameter(name)) {
        mState->parameters[name] = value;
    }
}

float Expression::Value() const { return static_cast<float>(mState->parser.Eval()); }

std::optional<Expression> ExpressionHelper::TryEvaluate(const std::string& expressionStr) {
    try {
        return Expression(expressionStr);
    } catch (const std::invalid_argument& error) {
        Log::Error(expressionStr);
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace keld
