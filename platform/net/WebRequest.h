#pragma once
// One HTTP request, the engine's way: build it, send it, then read its outcome.
//
//   auto request = net::WebRequest::Get(url);
//   request->SetRequestHeader("Authorization", "Bearer " + token);
//   co_await request->SendWebRequest();               // or poll isDone() once per frame
//   if (request->result() == net::Result::Success) use(request->text());
//
// Sending goes through libcurl's multi interface, driven once per frame from the engine's Input
// phase: no threads, the outcome is read on the main thread, an awaiting task resumes in the same
// frame's task phase. SyncClient sends the same request type blocking. Certificate validation of
// HTTPS is always on (see TrustStore and CertificateHandler). There is no time-out of its own;
// redirects (http and https only) are followed.
//
// Lifetime: the request must stay where it is while it is in flight (make it with the factories or
// keep it in a coroutine frame). Destroying it aborts the transfer; tasks still awaiting it are
// cancelled (they see engine::TaskCanceledException).
#include "engine/Task.h"
#include "net/CertificateHandler.h"
#include "net/MultipartForm.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net {

enum class Result : int32_t {
    InProgress = 0,          // not sent yet, or in flight
    Success = 1,             // a response with a status below 400
    ConnectionError = 2,     // no usable response: name lookup, connect, TLS, transfer, abort
    ProtocolError = 3,       // a response with a status of 400 or above
    DataProcessingError = 4, // the response arrived but could not be stored (download file)
};

/// "Success", "ConnectionError" and so on.
const char* ResultName(Result result);

using Headers = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
public:
    /// `method` is sent as given ("GET", "POST", "PUT", "DELETE", "HEAD" or any other token).
    explicit WebRequest(std::string url, std::string method = "GET");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Head(std::string url);
    static std::unique_ptr<WebRequest> Delete(std::string url);
    /// A multipart/form-data POST; an empty form is a POST without a body.
    static std::unique_ptr<WebRequest> Post(std::string url, MultipartForm form);
    /// A POST of raw bytes with the given content type.
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    /// A POST of UTF-8 JSON text ("application/json").
    static std::unique_ptr<WebRequest> PostJson(std::string url, std::string json);
    static std::unique_ptr<WebRequest> Put(std::string url, std::string body, std::string contentType);

    // ---- set up (before sending) ----
    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }
    /// Replaces a header of that name (names compare case-insensitively).
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    const Headers& requestHeaders() const { return _requestHeaders; }
    /// Raw upload body. An empty body sends none.
    void SetUploadBody(std::string bytes, std::string contentType);
    void SetUploadForm(MultipartForm form);
    const std::string& uploadBody() const { return _uploadBody; }
    const std::optional<MultipartForm>& uploadForm() const { return _form; }
    /// Writes the response body to this file instead of memory (created or truncated on the first
    /// byte). The caller decides what a partial file means; see Result.
    void SetDownloadFile(std::filesystem::path path);
    void SetCertificateHandler(std::shared_ptr<CertificateHandler> handler);
    CertificateHandler* certificateHandler() const { return _certificateHandler.get(); }

    /// A new, unsent request with this one's address, method, headers, body, download file and
    /// certificate handler (the same handler instance).
    std::unique_ptr<WebRequest> CloneUnsent() const;

    // ---- send ----
    /// Starts the request on the frame loop; the task completes (never faults) when it is done.
    /// Sending twice is a logic error.
    engine::Task<void> SendWebRequest();
    /// Ends an in-flight request: it is done with a ConnectionError "Request aborted".
    void Abort();

    // ---- outcome (valid once isDone) ----
    bool isDone() const { return _done; }
    Result result() const { return _result; }
    /// How often the request went on the wire: 1, or 2 when libcurl sent it again by itself because the
    /// connection it kept from an earlier request turned out closed; 0 before sending.
    int sendCount() const { return _sendCount; }
    /// HTTP status of the last response; 0 when none arrived.
    long responseCode() const { return _responseCode; }
    /// Why it failed; empty on success.
    const std::string& error() const { return _error; }
    /// Response headers of the last response, in arrival order.
    const Headers& responseHeaders() const { return _responseHeaders; }
    /// The value of the first response header of that name (any case), or none.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    /// The body downloaded to memory, as bytes (empty when downloading to a file).
    const std::string& data() const { return _body; }
    /// The body as UTF-8 text (a leading byte-order mark removed).
    std::string text() const;

    /// Body bytes received so far.
    uint64_t downloadedBytes() const { return _received; }
    /// The body length the response announced (Content-Length); -1 while unknown.
    int64_t expectedContentLength() const { return _contentLength; }
    /// 0..1: received bytes over the announced length, 0 while unknown, 1 once done.
    float downloadProgress() const;
    /// 0..1 of the upload body sent; 1 once done.
    float uploadProgress() const;

    /// "[GET] url" with the request headers; credentials masked.
    std::string ToString() const;

    struct Transfer; // the libcurl side, WebRequest.cpp

private:
    friend class SyncClient;
    friend class CurlMulti;
    void Prepare();
    void Complete(int curlCode);
    void Finish(Result result, std::string error);

    std::string _url;
    std::string _method;
    Headers _requestHeaders;
    std::string _uploadBody;
    std::optional<MultipartForm> _form;
    std::filesystem::path _downloadFile;
    std::shared_ptr<CertificateHandler> _certificateHandler;

    bool _sent = false;
    bool _done = false;
    Result _result = Result::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::string _statusLine;
    Headers _responseHeaders;
    std::string _body;
    uint64_t _received = 0;
    int64_t _contentLength = -1;
    uint64_t _uploadTotal = 0;
    uint64_t _uploadSent = 0;
    int _sendCount = 0;
    std::unique_ptr<Transfer> _transfer;
    std::unique_ptr<engine::TaskCompletionSource<void>> _completion;

public:
    // libcurl callbacks (internal).
    size_t OnBody(const char* bytes, size_t size);
    void OnHeaderLine(std::string_view line);
    void OnUploadProgress(uint64_t total, uint64_t sent);
    void OnSend() { ++_sendCount; }
};

} // namespace net
