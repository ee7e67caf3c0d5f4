/*
 * Checks that credentials do not reach readable text, both in free strings and in the text form of
 * a request, and that header names are matched without regard to case. No request is sent.
 */
#include "net/Secrets.h"
#include "net/SyncClient.h"
#include "net/WebRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(SecretsTest, BearerTokensAreMaskedWherever) {
    struct Case {
        std::string in, out;
    };
    // The word's case and the spaces after it are kept, and the token ends before a comma or a
    // quote. "Bearer" without a token and "bearer" inside a longer word stay unchanged.
    std::vector<Case> cases = {
        {"Authorization: Bearer abc.def-1", "Authorization: Bearer ***"},
        {"bearer   xyz, next", "bearer   ***, next"},
        {"{\"h\":\"BEARER q\"}", "{\"h\":\"BEARER ***\"}"},
        {"Bearer", "Bearer"},
        {"unbearer abc", "unbearer abc"},
        {"no secrets here", "no secrets here"},
    };
    for (auto& c : cases) EXPECT_EQ(net::MaskSecrets(c.in), c.out) << c.in;
}

TEST(SecretsTest, TheTextFormOfARequestMasksTheAuthorizationHeader) {
    net::MultipartForm form;
    form.AddField("accountID", "a1").AddField("note", "Bearer leaked");
    auto request = net::WebRequest::Post("http://127.0.0.1/user/login", form);
    // A scheme other than Bearer and a lower-case name: the header's whole value has to be masked,
    // whereas the "note" field loses only its token.
    request->SetRequestHeader("authorization", "Basic dXNlcjpwYXNz");
    request->SetRequestHeader("X-Trace", "7");
    std::string text = request->ToString();
    EXPECT_EQ(text, "[POST] http://127.0.0.1/user/login\n Headers: authorization - ***, X-Trace - 7\n"
                    " Body: accountID - a1, note - Bearer ***");
    EXPECT_EQ(text.find("dXNlcjpwYXNz"), std::string::npos);
}

TEST(SecretsTest, SetRequestHeaderReplacesAHeaderOfAnyCase) {
    net::WebRequest request("http://127.0.0.1/");
    request.SetRequestHeader("Authorization", "Bearer a");
    request.SetRequestHeader("AUTHORIZATION", "Bearer b");
    ASSERT_EQ(request.requestHeaders().size(), 1u);
    EXPECT_EQ(request.GetRequestHeader("authorization").value_or(""), "Bearer b");
}

} // namespace
