/*
 * Reads parameters and ends commands on behalf of the command classes. The number readers go
 * through ReadNumber to ReadText, and a failure at either stage ends in BadParameter, which has
 * then already completed the command; a caller that gets false must return without completing
 * again.
 */
#include "ink/commands/Command.h"

#include "base/Invariant.h"
#include "di/TypeName.h"
#include "engine/Debug.h"
#include "rx/FrameScheduler.h"

namespace Quorvane::Talewind {

const std::vector<std::string>& Command::Parameters() const {
    // Static, so the returned reference stays valid when there is no parameter list.
    static const std::vector<std::string> none;
    return _input.parameters ? *_input.parameters : none;
}

template <class T>
bool Command::ReadNumber(size_t index, T& value) {
    std::string text;
    if (!ReadText(index, text)) return false;
    if (!base::Invariant::TryParse(text, value)) return BadParameter(text);
    return true;
}

bool Command::ReadInt(size_t index, int32_t& value) { return ReadNumber(index, value); }
bool Command::ReadFloat(size_t index, float& value) { return ReadNumber(index, value); }
bool Command::ReadBool(size_t index, bool& value) { return ReadNumber(index, value); }

bool Command::ReadText(size_t index, std::string& value) {
    const auto& parameters = Parameters();
    if (index >= parameters.size()) return BadParameter("");
    value = parameters[index];
    return true;
}

void Command::CompleteAfter(float seconds, engine::ObjectRef<engine::Object> owner) {
    auto self = shared_from_this();
    rx::FrameScheduler::Schedule(seconds, [self, owner] {
        // If the owner is gone when the time is up, this call never completes the command.
        if (owner) self->Complete();
    });
}

bool Command::BadParameter(std::string_view text) {
    engine::Debug::LogWarning("[" + ClassName() + "] Bad parameter '" + std::string(text) + "'");
    Complete();
    return false;
}

std::string Command::ClassName() const {
    // typeid of the object gives the derived class: "Quorvane::Talewind::CmdWaitTime" becomes
    // "CmdWaitTime".
    std::string name = di::TypeName(typeid(*this));
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace Quorvane::Talewind
