#include "net/Resend.h"

namespace net {

engine::Task<std::unique_ptr<WebRequest>> SendWithResend(std::unique_ptr<WebRequest> request, int maxAttempts) {
    for (int attempt = 1;; ++attempt) {
        co_await request->SendWebRequest();
        if (request->result() != Result::ConnectionError || attempt >= maxAttempts) co_return std::move(request);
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
