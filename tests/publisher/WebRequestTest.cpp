/*
 * Sends real requests through WebRequest to servers on the loopback interface and checks bodies,
 * headers, callbacks and errors. The futures and callbacks complete only while AwaitNetwork runs,
 * so each test waits through it before looking at a result. The header and the timeout are static
 * settings shared by all requests.
 */
#include "publisher/web/WebRequest.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace keld {
namespace {

/// Talks to a server that echoes what it was sent.
struct WebRequests : EngineTest {
    WebRequests() {
        // Joins method, content type, token and body with bars, so a GET without headers or body
        // comes back as "GET|||".
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = fmt::format("{}|{}|{}|{}", request.method, request.get_header_value("Content-Type"),
                                        request.get_header_value("Token"), request.body);
        };
        // Only this path is served, so any other is answered with 404.
        server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
        url = "http://" + server.Start();
    }

    static TransferResult Await(const Future<TransferResult>& task) {
        EXPECT_TRUE(AwaitNetwork([&] { return task.IsReady(); }));
        return task.Get();
    }

    LoopbackWebServer<> server;
    std::string url;
};

TEST_F(WebRequests, SendJsonAndOnlyAPlainHeader) {
    EXPECT_EQ(Await(WebRequest::GetAsync(url + "/echo")).body, "GET|||");
    // The header stays set for later requests until it is replaced. A value with a space is sent,
    // while one with a dash is left out and the request goes ahead without it.
    WebRequest::requestHeader() = {"Token", "abc 12"};
    EXPECT_EQ(Await(WebRequest::PutAsync(url + "/echo", "{}")).body, "PUT|application/json|abc 12|{}");
    WebRequest::requestHeader() = {"Token", "abc-12"};
    EXPECT_EQ(Await(WebRequest::PostAsync(url + "/echo", "[1]")).body, "POST|application/json||[1]");
}

TEST_F(WebRequests, ExactlyOneCallbackAnswers) {
    std::string heard;
    for (const char* path : {"/echo", "/nowhere"}) {
        // Either callback makes the text longer, so the wait ends whichever one answers.
        const size_t before = heard.size();
        WebRequest::Get(
            url + path, [&](const auto&) { heard += "success "; },
            [&](const auto& result) { heard += std::to_string(result.status); });
        ASSERT_TRUE(AwaitNetwork([&] { return heard.size() > before; }));
    }
    EXPECT_EQ(heard, "success 404");
    EXPECT_TRUE(LoggedError("/nowhere answered 404"));
    EXPECT_TRUE(WebRequest::HadErrors(Await(WebRequest::GetAsync(url + "/nowhere"))));
}

TEST_F(WebRequests, ASilentServerFailsInTime) {
    WebRequest::Timeout() = 1;
    // The handler sends nothing, so only the shortened timeout can end the request.
    const LoopbackSocket silent(SOCK_STREAM, [](int) { usleep(10000); });
    const std::string address = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/echo";
    EXPECT_THAT(Await(WebRequest::PostAsync(address, "{}")).error, testing::HasSubstr("timed out"));
}

}  // namespace
}  // namespace keld
