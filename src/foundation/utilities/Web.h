#pragma once
// Web requests of the utility library over platform/net: blocking GET and POST for editor-time
// imports, frame-stepped downloads for routines, and an awaitable request. Bodies are UTF-8.
#include "engine/Task.h"
#include "foundation/utilities/Files.h"
#include "net/WebRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrel::Utilities::Utils {

using HeaderMap = std::map<std::string, std::string>;

/// The options of a frame-stepped download.
class WebData {
public:
    std::string Method = "GET";
    /// The request body; sent only when it holds at least one byte.
    std::vector<uint8_t> Data;
    HeaderMap Headers;
};

/// Receives the body of a frame-stepped download.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    /// Called before sending (a file handler points the request at its file).
    virtual void Prepare(net::WebRequest& /*request*/) {}
    /// Called once the request succeeded.
    virtual void Receive(const net::WebRequest& request) = 0;
};

/// Keeps the body in memory.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    void Receive(const net::WebRequest& request) override {
        data = request.data();
        _text = request.text();
    }
    std::string data;
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// Blocking GET with `contentType` as the request's content type. The reply body for status 200;
/// otherwise "" after the warning "<url>: <error or status name>". A malformed address raises
/// std::invalid_argument.
std::string SendGetRequest(std::string_view url, std::string_view contentType);
std::string SendGetRequest(std::string_view url, const HeaderMap& headers, std::string_view contentType);
/// Blocking POST of `data`, otherwise as SendGetRequest.
std::string SendPostRequest(std::string_view url, std::string_view data, std::string_view contentType);
std::string SendPostRequest(std::string_view url, std::string_view data, const HeaderMap& headers,
                            std::string_view contentType);

/// The routine core: sends one request as `webData` says, and after it completed calls onComplete with
/// the handler. A network error or error status raises "Can't load <url> b/c <error>" in the routine
/// (the completion is not called). No retry, no time-out of its own.
template <class T>
engine::Task<void> LoadWWW(std::string url, std::shared_ptr<T> downloadHandler, WebData webData,
                           std::function<void(T&)> onComplete);
engine::Task<void> LoadWWW(std::string url, std::function<void(const std::string&)> onComplete);
engine::Task<void> LoadWWW(std::string url, WebData webData, std::function<void(const std::string&)> onComplete);
engine::Task<void> LoadWWW(std::string url, std::function<void(XmlDocument&)> onComplete);
engine::Task<void> LoadWWW(std::string url, WebData webData, std::function<void(XmlDocument&)> onComplete);
/// Downloads "file:///" + the streaming-assets folder joined with `path` and parses it as XML.
engine::Task<void> LoadStreamingAssetWWW(std::string path, std::function<void(XmlDocument&)> onComplete);

/// Sends `pMethod` to `pUrl` with the headers; a "POST" carries pJsonContent as "application/json".
/// Completes with the finished request whatever its status; fails with std::runtime_error when no
/// response arrived.
engine::Task<std::shared_ptr<net::WebRequest>> WebRequest(std::string pMethod, std::string pUrl,
                                                         std::string pJsonContent, HeaderMap pHeaders);

namespace detail {
/// The routine of every LoadWWW form (`handler` is the handler held by `keepAlive`).
engine::Task<void> LoadWWWCore(std::string url, std::shared_ptr<void> keepAlive, WebData webData,
                               std::function<void(DownloadHandler&)> onComplete, DownloadHandler* handler);
} // namespace detail

template <class T>
engine::Task<void> LoadWWW(std::string url, std::shared_ptr<T> downloadHandler, WebData webData,
                           std::function<void(T&)> onComplete) {
    DownloadHandler* handler = downloadHandler.get();
    return detail::LoadWWWCore(std::move(url), std::move(downloadHandler), std::move(webData),
                               [onComplete = std::move(onComplete)](DownloadHandler& h) { onComplete(static_cast<T&>(h)); },
                               handler);
}

} // namespace Nimbrel::Utilities::Utils
