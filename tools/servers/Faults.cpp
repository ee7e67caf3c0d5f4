/*
 * Parses fault switches from JSON and hands them out request by request. FaultTable keeps one
 * Fault per endpoint name behind a mutex, and take() both decides and updates the counters under
 * that lock, so concurrent requests cannot spend the same count twice.
 */
#include "servers/Faults.h"

#include "servers/JsonMember.h"

#include <stdexcept>

namespace servers {
namespace {

BodyFault bodyFault(const std::string& name) {
    // The empty name maps to None because fromJson passes an empty string when body is absent.
    static const std::map<std::string, BodyFault> Names = {
        {"", BodyFault::None},           {"none", BodyFault::None},           {"nonJson", BodyFault::NonJson},
        {"emptyBody", BodyFault::EmptyBody}, {"emptyObject", BodyFault::EmptyObject},
        {"emptyData", BodyFault::EmptyData}, {"badDate", BodyFault::BadDate}, {"noDate", BodyFault::NoDate},
        {"plain", BodyFault::Plain},     {"text", BodyFault::Text}};
    auto found = Names.find(name);
    if (found == Names.end()) {
        throw std::invalid_argument("unknown body fault " + name);
    }
    return found->second;
}

} // namespace

Fault Fault::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("a fault is a JSON object");
    }
    try {
        Fault fault;
        fault.drop = jsonMember(json, "drop", 0);
        fault.status = jsonMember(json, "status", 0);
        fault.statusCode = jsonMember(json, "statusCode", 0);
        fault.statusCodeText = jsonMember(json, "statusCodeText", std::string());
        fault.statusText = jsonMember(json, "statusText", std::string());
        fault.body = bodyFault(jsonMember(json, "body", std::string()));
        fault.bodyText = jsonMember(json, "bodyText", std::string());
        fault.delayMs = jsonMember(json, "delayMs", 0);
        fault.times = jsonMember(json, "times", -1);
        return fault;
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

void FaultTable::set(const std::string& endpoint, const Fault& fault) {
    std::lock_guard guard(_lock);
    // Replaces the whole entry, so setting a fault again restarts its counters.
    _faults[endpoint] = fault;
}

void FaultTable::clear() {
    std::lock_guard guard(_lock);
    _faults.clear();
}

FaultDecision FaultTable::take(const std::string& endpoint) {
    std::lock_guard guard(_lock);
    auto found = _faults.find(endpoint);
    if (found == _faults.end()) {
        return {};
    }
    Fault& fault = found->second;
    // Drops are spent before times is looked at. With drop 2 and times 1, requests one and two are
    // dropped, the third gets the fault and the fourth passes normally. With times 0 the entry
    // only drops.
    if (fault.drop > 0) {
        --fault.drop;
        return {true, std::nullopt};
    }
    if (fault.times == 0) {
        return {};
    }
    // A negative count is left alone, so the fault lasts until it is cleared or replaced.
    if (fault.times > 0) {
        --fault.times;
    }
    // Returns a copy, so a later set() or clear() does not affect a request already being
    // answered.
    return {false, fault};
}

} // namespace servers
