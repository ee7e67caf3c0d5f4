/*
 * Runs asynchronous transfers on a shared curl multi handle. Add attaches a request's easy handle
 * and counts it, Poll moves the transfers forward from the Input phase hook, and each finished
 * request is detached and then told its result through Complete. The active count and each
 * transfer's inMulti flag change together.
 */
#include "net/CurlMulti.h"

#include "engine/Application.h"
#include "net/WebRequest.h"
#include "net/WebRequestTransfer.h"

#include <curl/curl.h>

namespace net {

namespace {

struct MultiState {
    CURLM* multi = nullptr;
    int hook = 0;
    int active = 0;
};

// Built on first use and never deleted, so a request destroyed during program exit can still reach
// it.
MultiState& M() {
    static MultiState* state = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* s = new MultiState;
        s->multi = curl_multi_init();
        return s;
    }();
    return *state;
}

} // namespace

void CurlMulti::Add(WebRequest& request) {
    auto& m = M();
    if (m.hook == 0) m.hook = engine::Application::AddPhaseHook(engine::FramePhase::Input, [] { Poll(); });
    curl_multi_add_handle(m.multi, request._transfer->easy);
    request._transfer->inMulti = true;
    ++m.active;
}

void CurlMulti::Remove(WebRequest& request) {
    auto& m = M();
    // Makes repeated calls harmless, so active drops once for each Add.
    if (!request._transfer || !request._transfer->inMulti) return;
    curl_multi_remove_handle(m.multi, request._transfer->easy);
    request._transfer->inMulti = false;
    --m.active;
}

void CurlMulti::Poll() {
    auto& m = M();
    if (m.active == 0) return;
    int running = 0;
    curl_multi_perform(m.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
        // Copied out before Remove, because curl_multi_remove_handle invalidates msg.
        CURLcode code = msg->data.result;
        // Must precede Complete, which resets _transfer and would leave Remove nothing to detach.
        Remove(*request);
        request->Complete(static_cast<int>(code));
    }
}

int CurlMulti::activeCount() { return M().active; }

bool CurlMulti::CloseIdleConnections() {
    auto& m = M();
    if (m.active != 0) return false;
    curl_multi_cleanup(m.multi);
    m.multi = curl_multi_init();
    return true;
}

} // namespace net
