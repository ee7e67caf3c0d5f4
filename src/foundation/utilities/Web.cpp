#include "foundation/utilities/Web.h"

#include "base/Utf8.h"
#include "engine/Debug.h"
#include "engine/Paths.h"
#include "net/SyncClient.h"

#include <stdexcept>

namespace Nimbrel::Utilities::Utils {

namespace {

/// The name of a status that is neither 200 nor an error (errors come as the client's error text).
std::string StatusName(long code) {
    switch (code) {
    case 100: return "Continue";
    case 101: return "SwitchingProtocols";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "NonAuthoritativeInformation";
    case 204: return "NoContent";
    case 205: return "ResetContent";
    case 206: return "PartialContent";
    case 300: return "MultipleChoices";
    case 301: return "MovedPermanently";
    case 302: return "Found";
    case 303: return "SeeOther";
    case 304: return "NotModified";
    case 305: return "UseProxy";
    case 307: return "TemporaryRedirect";
    case 308: return "PermanentRedirect";
    default: return std::to_string(code);
    }
}

/// An address the client can send to: http or https with a host. Anything else is the caller's error.
void CheckAddress(std::string_view url) {
    size_t scheme = url.find("://");
    std::string lowerScheme = scheme == std::string_view::npos ? "" : base::Utf8::ToLower(url.substr(0, scheme));
    bool known = lowerScheme == "http" || lowerScheme == "https";
    if (!known || url.size() == scheme + 3 || url[scheme + 3] == '/') {
        throw std::invalid_argument("Invalid URI: " + std::string(url));
    }
}

std::string SendBlocking(std::string_view url, const char* method, std::string_view body, const HeaderMap& headers,
                         std::string_view contentType) {
    CheckAddress(url);
    net::WebRequest request{std::string(url), method};
    for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
    if (!body.empty()) {
        request.SetUploadBody(std::string(body), std::string(contentType));
    } else if (!contentType.empty()) {
        request.SetRequestHeader("Content-Type", std::string(contentType));
    }
    net::SyncClient::Send(request);
    if (request.result() != net::Result::Success) {
        engine::Debug::LogWarning(std::string(url) + ": " + request.error());
        return "";
    }
    if (request.responseCode() != 200) {
        engine::Debug::LogWarning(std::string(url) + ": " + StatusName(request.responseCode()));
        return "";
    }
    return request.text();
}

} // namespace

std::string SendGetRequest(std::string_view url, std::string_view contentType) {
    return SendGetRequest(url, HeaderMap{}, contentType);
}

std::string SendGetRequest(std::string_view url, const HeaderMap& headers, std::string_view contentType) {
    return SendBlocking(url, "GET", "", headers, contentType);
}

std::string SendPostRequest(std::string_view url, std::string_view data, std::string_view contentType) {
    return SendPostRequest(url, data, HeaderMap{}, contentType);
}

std::string SendPostRequest(std::string_view url, std::string_view data, const HeaderMap& headers,
                            std::string_view contentType) {
    return SendBlocking(url, "POST", data, headers, contentType);
}

namespace {

/// The request for one routine download, built from `webData`; a malformed address raises.
std::unique_ptr<net::WebRequest> MakeRequest(const std::string& url, const WebData& webData) {
    if (url.find("://") == std::string::npos) throw std::invalid_argument("Invalid URI: " + url);
    auto request = std::make_unique<net::WebRequest>(url, webData.Method);
    if (!webData.Data.empty()) {
        auto type = webData.Headers.find("Content-Type");
        request->SetUploadBody(std::string(webData.Data.begin(), webData.Data.end()),
                               type != webData.Headers.end() ? type->second : "application/octet-stream");
    }
    for (const auto& [name, value] : webData.Headers) request->SetRequestHeader(name, value);
    return request;
}

} // namespace

namespace detail {

engine::Task<void> LoadWWWCore(std::string url, std::shared_ptr<void> keepAlive, WebData webData,
                               std::function<void(DownloadHandler&)> onComplete, DownloadHandler* handler) {
    std::unique_ptr<net::WebRequest> request = MakeRequest(url, webData);
    handler->Prepare(*request);
    co_await request->SendWebRequest();
    if (request->result() != net::Result::Success) {
        throw std::runtime_error("Can't load " + url + " b/c " + request->error());
    }
    handler->Receive(*request);
    request.reset();
    onComplete(*handler);
    (void)keepAlive;
}

} // namespace detail

engine::Task<void> LoadWWW(std::string url, std::function<void(const std::string&)> onComplete) {
    return LoadWWW(std::move(url), WebData{}, std::move(onComplete));
}

engine::Task<void> LoadWWW(std::string url, WebData webData, std::function<void(const std::string&)> onComplete) {
    return LoadWWW<DownloadHandlerBuffer>(std::move(url), std::make_shared<DownloadHandlerBuffer>(), std::move(webData),
                                          [onComplete](DownloadHandlerBuffer& handler) { onComplete(handler.text()); });
}

engine::Task<void> LoadWWW(std::string url, std::function<void(XmlDocument&)> onComplete) {
    return LoadWWW(std::move(url), WebData{}, std::move(onComplete));
}

engine::Task<void> LoadWWW(std::string url, WebData webData, std::function<void(XmlDocument&)> onComplete) {
    return LoadWWW(std::move(url), std::move(webData), [onComplete](const std::string& text) {
        XmlDocument doc;
        detail::ParseXml(text, doc);
        onComplete(doc);
    });
}

engine::Task<void> LoadStreamingAssetWWW(std::string path, std::function<void(XmlDocument&)> onComplete) {
    std::string folder = (engine::Paths::streamingAssetsPath() / path).generic_string();
    if (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
    return LoadWWW("file:///" + folder, std::move(onComplete));
}

engine::Task<std::shared_ptr<net::WebRequest>> WebRequest(std::string pMethod, std::string pUrl,
                                                         std::string pJsonContent, HeaderMap pHeaders) {
    auto request = std::make_shared<net::WebRequest>(pUrl, pMethod);
    for (const auto& [name, value] : pHeaders) request->SetRequestHeader(name, value);
    if (pMethod == "POST") request->SetUploadBody(pJsonContent, "application/json");
    co_await request->SendWebRequest();
    if (request->result() == net::Result::ConnectionError || request->result() == net::Result::DataProcessingError) {
        throw std::runtime_error(request->error());
    }
    co_return request;
}

} // namespace Nimbrel::Utilities::Utils
