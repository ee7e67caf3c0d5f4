/*
 * Sends GET and form POST requests with resends, and reads the server's time and network failures
 * from a request.
 */
#include "profile/RestHelper.h"

#include "engine/Debug.h"
#include "net/Resend.h"

namespace Quorvane::Talewind::Network {

namespace {
// The first send counts too, hence the one added to the retries.
constexpr int kMaxSends = RestHelper::RetriesCountONNetworkError + 1;
}

engine::Task<std::unique_ptr<net::WebRequest>> RestHelper::Get(std::string requestUri) {
    co_return co_await net::SendWithResend(net::WebRequest::Get(std::move(requestUri)), kMaxSends);
}

engine::Task<std::unique_ptr<net::WebRequest>> RestHelper::Post(std::string requestUri, const FormFields* body) {
    net::MultipartForm form;
    // A null body posts an empty form. The fields are copied before the first await, so sending
    // does not read `body`.
    if (body) {
        for (const auto& [name, value] : *body) form.AddField(name, value);
    }
    co_return co_await net::SendWithResend(net::WebRequest::Post(std::move(requestUri), std::move(form)), kMaxSends);
}

base::DateTime RestHelper::GetTime(const net::WebRequest& request) {
    std::string header = request.GetResponseHeader("date").value_or("");
    base::DateTime time;
    // A missing header arrives here as "" and fails like a malformed one; the result is then the
    // device's clock, which the caller can tell only from the log.
    if (!base::DateTime::TryParseExact(header, "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                       base::DateTimeStyles::AssumeUniversal | base::DateTimeStyles::AdjustToUniversal,
                                       time)) {
        engine::Debug::LogWarning("String '" + header + "' was not recognized as a valid DateTime.");
        return base::DateTime::UtcNow();
    }
    return time.ToUniversalTime();
}

bool RestHelper::IsNetworkError(const net::WebRequest& request) {
    return request.result() == net::Result::ConnectionError || request.result() == net::Result::DataProcessingError;
}

} // namespace Quorvane::Talewind::Network
