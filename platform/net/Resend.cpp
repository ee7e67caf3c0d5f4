#include "net/Resend.h"

#include <algorithm>

namespace net {

engine::Task<std::unique_ptr<WebRequest>> SendWithResend(std::unique_ptr<WebRequest> request, int maxAttempts) {
    // Attempts count what went on the wire, so libcurl's own resend over a kept connection is one of them.
    for (int sends = 0;;) {
        co_await request->SendWebRequest();
        sends += std::max(1, request->sendCount());
        if (request->result() != Result::ConnectionError || sends >= maxAttempts) co_return std::move(request);
        request = request->CloneUnsent();
    }
}

std::string EscapeUrlComponent(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace net
