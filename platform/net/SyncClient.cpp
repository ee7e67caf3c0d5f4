/*
 * Runs a request on the calling thread through the same Prepare and Complete steps as the
 * asynchronous send, with curl_easy_perform in place of the multi handle.
 */
#include "net/SyncClient.h"

#include "net/WebRequestTransfer.h"

#include <stdexcept>

namespace net {

void SyncClient::Send(WebRequest& request) {
    if (request._sent) throw std::logic_error("WebRequest sent twice; make a new request for each send");
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    request._sent = true;
    request.Prepare();
    CURLcode code = curl_easy_perform(request._transfer->easy);
    request.Complete(static_cast<int>(code));
}

} // namespace net
