#pragma once
// A named, typed variable of a blackboard.
#include "flow/Values.h"

#include <any>
#include <string>
#include <typeindex>

namespace flow {

class Variable {
public:
    explicit Variable(std::string name) : _name(std::move(name)) {}
    virtual ~Variable() = default;
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const std::string& name() const { return _name; }
    virtual std::type_index type() const = 0;
    /// The value as a std::any holding the variable's type.
    virtual std::any GetAny() const = 0;
    /// Sets the value from an any of the variable's type, or of a type that converts to it; false
    /// (value unchanged) otherwise.
    virtual bool SetAny(const std::any& value) = 0;
    /// Sets the value from stored JSON; false with `error` filled (value unchanged) when it does not fit.
    virtual bool SetJson(const Json& j, const ReadContext& ctx, std::string& error) = 0;

private:
    std::string _name;
};

bool AssignConverted(const std::any& from, std::type_index to, std::any& out);

template <class T>
class TypedVariable final : public Variable {
public:
    TypedVariable(std::string name, T value) : Variable(std::move(name)), value(std::move(value)) {}

    T value;

    std::type_index type() const override { return typeid(T); }
    std::any GetAny() const override { return value; }
    bool SetAny(const std::any& v) override {
        if (auto* p = std::any_cast<T>(&v)) {
            value = *p;
            return true;
        }
        std::any converted;
        if (!AssignConverted(v, typeid(T), converted)) return false;
        value = std::any_cast<T>(std::move(converted));
        return true;
    }
    bool SetJson(const Json& j, const ReadContext& ctx, std::string& error) override {
        return ValueTraits<T>::FromJson(j, value, ctx, error);
    }
};

} // namespace flow
