#pragma once
#include <cstdint>

namespace Quorvane::Talewind {

/// The result of a start-up step.
enum class InitStatus : int32_t { Success = 0, NoConnection = 1, NotifyOfProblems = 2, ResponseDataInvalid = 3, CriticalError = 4 };

} // namespace Quorvane::Talewind
