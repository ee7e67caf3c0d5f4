/*
 * Supplies a description holder and a macro that declares four nested classes built on it inside a
 * contract base. The classes add no data of their own; their types alone tell the kinds of port
 * apart. Because the macro declares them anew in each class that uses it, the sets of two bases
 * are separate types whose common ground is ContractDescriptionAttribute.
 */
#pragma once
// Documentation marks of a contract's ports. Nothing reads them at run time; a base names its own set
// with HOUSE_CONTRACT_ATTRIBUTES so each contract base carries the four nested classes.
#include <string>
#include <utility>

namespace Common::detail {

/// A port's description: "" when made without one.
class ContractDescriptionAttribute {
public:
    // The nested classes' implicit default constructors need this one; a using-declaration does
    // not pass it on.
    ContractDescriptionAttribute() = default;
    // Being explicit carries over to the inherited constructors, so a bare string never turns into
    // an attribute unasked.
    explicit ContractDescriptionAttribute(std::string description) : _description(std::move(description)) {}
    const std::string& Description() const { return _description; }

private:
    std::string _description;
};

} // namespace Common::detail

// DescriptionAttribute must stay first, since the other three derive from it. The nested classes
// take the access in force where the macro stands, so it belongs under public:. The closing
// semicolon is left to the place of use.
#define HOUSE_CONTRACT_ATTRIBUTES                                                                  \
    class DescriptionAttribute : public ::Common::detail::ContractDescriptionAttribute {           \
    public:                                                                                        \
        using ::Common::detail::ContractDescriptionAttribute::ContractDescriptionAttribute;        \
    };                                                                                             \
    class InputAttribute : public DescriptionAttribute {                                           \
    public:                                                                                        \
        using DescriptionAttribute::DescriptionAttribute;                                          \
    };                                                                                             \
    class OutputAttribute : public DescriptionAttribute {                                          \
    public:                                                                                        \
        using DescriptionAttribute::DescriptionAttribute;                                          \
    };                                                                                             \
    class InternalAttribute : public DescriptionAttribute {                                        \
    public:                                                                                        \
        using DescriptionAttribute::DescriptionAttribute;                                          \
    }
