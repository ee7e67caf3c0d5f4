#pragma once
// A refusal that a handler throws; the host answers it with the HTTP status and the two status headers
// "talewind-status-code" and "talewind-status-text".
#include <stdexcept>
#include <string>

namespace servers {

/// The servers' own status codes, sent in "talewind-status-code".
enum class ServerStatus : int {
    Ok = 0,
    BadRequest = 1,
    Unauthorized = 2,
    NotFound = 3,
    NotEnoughCrystals = 4,
    AlreadyBought = 5,
    NothingToConsume = 6,
    WrongAction = 7,
    NoAdsLeft = 8,
    StaleSave = 9,
    NotForSale = 10,
    Internal = 11,
    Fault = 12,
};

struct ApiError : std::runtime_error {
    ApiError(int httpStatus, ServerStatus status, const std::string& text)
        : std::runtime_error(text), httpStatus(httpStatus), status(status) {}

    int httpStatus;
    ServerStatus status;
};

inline ApiError badRequest(const std::string& text) { return ApiError(400, ServerStatus::BadRequest, text); }
inline ApiError notFound(const std::string& text) { return ApiError(404, ServerStatus::NotFound, text); }

} // namespace servers
