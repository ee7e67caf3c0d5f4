#pragma once
// Fault switches per endpoint, for tests: set in-process through FaultTable or over the admin endpoint.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace servers {

/// How a faulty reply's body is spoilt. The handler still runs (its effects stay) unless a status is forced.
enum class BodyFault {
    None,
    NonJson,     // the body "<html>not json</html>"
    EmptyBody,   // an empty body
    EmptyObject, // the body "{}"
    EmptyData,   // the reply's "data" member set to ""
    BadDate,     // every date member and the "Last-Modified" and "date" headers set to "not a date"
    NoDate,      // the "Last-Modified" and "date" headers left out
    Plain,       // an encrypted body (static data) sent as its plain JSON
    Text,        // the fault's `bodyText`, as given
};

/// One endpoint's switches. `drop` counts down first; the others apply to the next `times` requests
/// (-1: until cleared).
struct Fault {
    int drop = 0;
    int status = 0; // forced HTTP status (0: none), sent with the status headers below
    int statusCode = 0;
    std::string statusCodeText; // sent as the status code header instead of statusCode when not empty
    std::string statusText;
    BodyFault body = BodyFault::None;
    std::string bodyText; // the body of BodyFault::Text
    int delayMs = 0;
    int times = -1;

    /// Reads {"drop","status","statusCode","statusCodeText","statusText","body","bodyText","delayMs","times"};
    /// body names are "nonJson", "emptyBody", "emptyObject", "emptyData", "badDate", "noDate", "plain", "text".
    /// Throws std::invalid_argument for an unknown body name or a wrong type.
    static Fault fromJson(const nlohmann::json& json);
};

/// What to do with one request, taken from the table (the counters are spent).
struct FaultDecision {
    bool drop = false;
    std::optional<Fault> fault; // status, body and delay to apply
};

class FaultTable {
public:
    void set(const std::string& endpoint, const Fault& fault);
    void clear();
    /// Takes the decision for one request to `endpoint`, spending its counters.
    FaultDecision take(const std::string& endpoint);

private:
    std::mutex _lock;
    std::map<std::string, Fault> _faults;
};

} // namespace servers
