/*
 * Runs the HTTP requests behind the server calls and reports each through a success or a failure
 * callback. StartGet and StartPost add the bearer token and start a coroutine; the Get and Post
 * overloads fill in missing headers or form and end in Run. Run sends the request, resends
 * included, then calls `onComplete` with the body or `onError` with a full description of the
 * failure. Either callback may be empty.
 */
#include "profile/ServerController.h"

#include "base/Invariant.h"
#include "content/config/ConfigData.h"
#include "foundation/utilities/Assert.h"
#include "net/Resend.h"
#include "net/WebRequest.h"
#include "profile/ServerFormText.h"

namespace Talewind {

namespace {

constexpr const char* kStatusCodeHeader = "talewind-status-code";
constexpr const char* kStatusTextHeader = "talewind-status-text";

net::MultipartForm MultipartOf(const ServerController::Form& form) {
    net::MultipartForm multipart;
    // Fields are added in form order, and repeated names are kept as separate fields.
    for (const auto& [name, value] : form) multipart.AddField(name, value);
    return multipart;
}

/// The server's own status code; 0 when the header is missing or not a 32-bit integer.
int32_t ServerStatusOf(const net::WebRequest& request) {
    int32_t status = 0;
    auto text = request.GetResponseHeader(kStatusCodeHeader);
    // TryParse is reached only with a header present; a failed parse returns the literal 0,
    // whatever it left in `status`.
    return text && base::Invariant::TryParse(*text, status) ? status : 0;
}

ServerController::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

} // namespace

void ServerController::Awake() { ASSERT_IS_SET(gameObject()->name, config); }

std::string ServerController::Encoding(std::string_view bytes) { return ServerFormText::Encoding(bytes); }

std::string ServerController::UrlOf(std::string_view path) const {
    // The parts are joined as they are, so the configured address must bring its own trailing
    // slash: the paths passed in start without one.
    return (config ? config->serverUrl : std::string()) + std::string(path);
}

void ServerController::StartGet(std::string url, const std::string& token, BodyCallback onComplete, Failure onError) {
    StartCoroutine(Get(std::move(url), Bearer(token), std::move(onComplete), std::move(onError)));
}

void ServerController::StartPost(std::string url, const std::string& token, Form form, BodyCallback onComplete,
                                 Failure onError) {
    StartCoroutine(Post(std::move(url), Bearer(token), std::move(form), std::move(onComplete), std::move(onError)));
}

engine::Task<void> ServerController::Get(std::string url, Headers headers, BodyCallback onComplete, Failure onError) {
    // A GET has no form, so Run gets an empty one, and that is what a RequestError will show.
    return Run(net::WebRequest::Get(std::move(url)), std::move(headers), {}, std::move(onComplete), std::move(onError));
}

engine::Task<void> ServerController::Get(std::string url, BodyCallback onComplete, Failure onError) {
    return Get(std::move(url), Headers{}, std::move(onComplete), std::move(onError));
}

// Accepts a form so that it can be called like Post, but the form is neither sent nor reported.
engine::Task<void> ServerController::Get(std::string url, Headers headers, Form, BodyCallback onComplete,
                                         Failure onError) {
    return Get(std::move(url), std::move(headers), std::move(onComplete), std::move(onError));
}

engine::Task<void> ServerController::Post(std::string url, Headers headers, Form form, BodyCallback onComplete,
                                          Failure onError) {
    // Built in its own statement because `form` is moved on the next line; inside one call the
    // order of the two would be unspecified.
    auto request = net::WebRequest::Post(std::move(url), MultipartOf(form));
    return Run(std::move(request), std::move(headers), std::move(form), std::move(onComplete), std::move(onError));
}

engine::Task<void> ServerController::Post(std::string url, Form form, BodyCallback onComplete, Failure onError) {
    return Post(std::move(url), Headers{}, std::move(form), std::move(onComplete), std::move(onError));
}

engine::Task<void> ServerController::Post(std::string url, Headers headers, BodyCallback onComplete, Failure onError) {
    return Post(std::move(url), std::move(headers), Form{}, std::move(onComplete), std::move(onError));
}

engine::Task<void> ServerController::Post(std::string url, BodyCallback onComplete, Failure onError) {
    return Post(std::move(url), Headers{}, Form{}, std::move(onComplete), std::move(onError));
}

// Takes everything by value, since the coroutine outlives the call that started it and references
// would dangle after the first suspension.
engine::Task<void> ServerController::Run(std::unique_ptr<net::WebRequest> request, Headers headers, Form form,
                                         BodyCallback onComplete, Failure onError) {
    for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
    // The constant counts resends, while the argument counts sends, hence the + 1 for the first
    // one.
    auto finished = co_await net::SendWithResend(std::move(request), RetriesCountOnNetworkError + 1);
    if (finished->result() == net::Result::Success) {
        // Must come before the move below: headers and form are still intact on this branch.
        Log(headers, form, *finished);
        if (onComplete) onComplete(finished->text());
        co_return;
    }
    // The body of a failed response is not kept: the server's detail comes in the two status headers.
    RequestError error(finished->url(), finished->method(), std::move(headers), std::move(form),
                       finished->responseCode(), finished->error(), ServerStatusOf(*finished),
                       finished->GetResponseHeader(kStatusTextHeader));
    if (onError) onError(error);
}

void ServerController::Log(const Headers&, const Form&, const net::WebRequest&) {}

} // namespace Talewind
