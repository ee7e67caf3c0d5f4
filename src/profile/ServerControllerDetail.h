#pragma once
// What the operations of ServerController share (internal to its source files): path segments, and
// body callbacks that decode a reply before handing its result on.
#include "engine/Debug.h"
#include "foundation/utilities/Json.h"
#include "net/Resend.h"
#include "profile/ServerController.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Talewind::ServerControllerDetail {

using BodyCallback = ServerController::BodyCallback;
using Failure = ServerController::Failure;

/// An id as one path segment: "a/b" stays inside its segment as "a%2Fb".
inline std::string Segment(std::string_view id) { return net::EscapeUrlComponent(id); }

inline void Fail(const Failure& onError, const ServerRequestError& error) {
    if (onError) onError(error);
}

/// Completes without reading the body.
inline BodyCallback IgnoreBody(ServerController::Done onComplete) {
    return [onComplete = std::move(onComplete)](const std::string&) {
        if (onComplete) onComplete();
    };
}

/// Reads the body as an R with the engine's JSON reader and hands it to `onRecord`; a body that does
/// not read gives the error "Can't deserialize " + body.
template <class R, class OnRecord>
BodyCallback ReadThen(std::string url, Failure onError, OnRecord onRecord) {
    return [url = std::move(url), onError = std::move(onError), onRecord = std::move(onRecord)](const std::string& body) {
        R record{};
        if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(body, record)) {
            Fail(onError, ServerRequestError(url, "Can't deserialize " + body));
            return;
        }
        onRecord(record);
    };
}

/// As ReadThen, completing with `convert(record)`.
template <class R, class T, class Convert>
BodyCallback Read(std::string url, std::function<void(T)> onComplete, Failure onError, Convert convert) {
    return ReadThen<R>(std::move(url), std::move(onError),
                       [onComplete = std::move(onComplete), convert = std::move(convert)](const R& record) {
                           if (onComplete) onComplete(convert(record));
                       });
}

/// One key per element, in order: of the element's `id`, or of the element itself when it is a text.
template <class Key, class Element>
std::vector<Key> KeysOf(const std::vector<Element>& elements) {
    std::vector<Key> keys;
    keys.reserve(elements.size());
    for (const auto& element : elements) {
        if constexpr (std::is_same_v<Element, std::string>) {
            keys.push_back(Key::Of(element));
        } else {
            keys.push_back(Key::Of(element.id));
        }
    }
    return keys;
}

/// Logs "Can't parse version " + text when the text is no dotted version; the reply goes on.
inline void CheckVersion(const std::string& text) {
    Version version;
    if (!Version::TryParse(text, version)) engine::Debug::LogWarning("Can't parse version " + text);
}

/// Reads a reply that embeds a save as JSON text in `data` (read with the engine's JSON reader into a
/// Save) next to its `version`; a `data` that does not read gives the error `failureText` + data.
template <class Save>
BodyCallback ReadEmbedded(std::string url, std::function<void(const Save&)> onComplete, Failure onError,
                          std::string failureText) {
    auto onReply = [url, onComplete = std::move(onComplete), onError, failureText = std::move(failureText)](
                       const ServerController::EmbeddedSaveResponse& reply) {
        CheckVersion(reply.version);
        Save save{};
        if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(reply.data, save)) {
            Fail(onError, ServerRequestError(url, failureText + reply.data));
            return;
        }
        if (onComplete) onComplete(save);
    };
    return ReadThen<ServerController::EmbeddedSaveResponse>(std::move(url), std::move(onError), std::move(onReply));
}

} // namespace Talewind::ServerControllerDetail
