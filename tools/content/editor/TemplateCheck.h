#pragma once
// The check of a node book's character template: the template is built from its bundle entry as the
// game builds it, then each character on it is brought into its invariants (Character::Validate and
// the skeletal character's) and every field the validation changed is reported.
#include <filesystem>
#include <string>
#include <vector>

namespace Talewind::Editor {

class TemplateCheck {
public:
    struct Result {
        /// False when the bundle or the entry did not open or build; `changes` then holds the reason.
        bool built = false;
        /// "<object>: <field>: <before> -> <after>", one per changed field, in the template's order.
        std::vector<std::string> changes;
    };

    /// Builds the template entry `entry` of the bundle file `bundle` and validates its characters.
    static Result Run(const std::filesystem::path& bundle, const std::string& entry);
};

} // namespace Talewind::Editor
