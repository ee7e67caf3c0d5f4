#pragma once
// The small value passed along one pass through a graph, and the statuses a node shows.
#include <cstdint>
#include <string_view>

namespace flow {

/// One pass through a graph: what a flow input's handler receives and hands on to the outputs it calls.
/// A fresh flow starts a new pass (entry nodes make one); copies belong to the same pass.
struct Flow {
    uint64_t pass = 0;
    /// A flow of a new pass, numbered from 1.
    static Flow Fresh();
};

enum class Status : int32_t { Resting, Running, Success, Error };

std::string_view StatusName(Status status);

} // namespace flow
