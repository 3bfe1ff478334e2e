/*
 * Runs CurlHttp, and then the game's own http service, against a real server on this machine.
 * `route` gives that server both proper and broken answers, and `replyTo` sends one request, waits
 * for it to end and polls, so that a test compares a single optional string. An empty optional
 * stands for every kind of failure, which means the tests tell a failure from a reply but not one
 * failure from another.
 */
#include "host/online/http/CurlHttp.h"

#include "harness/Harness.h"
#include "host/online/LoopbackServer.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <semaphore>

namespace quellory {
namespace {

using httplib::Request;
using httplib::Response;
using Reply = std::optional<std::string>;

constexpr std::size_t MOST_BYTES = 1000;

void route(httplib::Server& server) {
    const auto echo = [](const Request& request, Response& response) {
        response.body =
            request.method + ' ' + request.target + ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
    };
    server.Get("/echo.*", echo).Post("/echo.*", echo);
    server.Get("/bytes/(.*)", [](const Request& request, Response& response) {
        response.body.assign(std::stoul(request.matches[1]), 'x');
    });
    server.Get("/moved", [](const Request& request, Response& response) {
        response.set_redirect(request.get_param_value("to"));
    });
    server.Get("/circle", [](const Request&, Response& response) { response.set_redirect("/circle"); });
    server.Get("/endless", [](const Request&, Response& response) {
        // The provider writes on every call and never reports an end, so only a limit on the
        // client's side can finish this request.
        response.set_chunked_content_provider(
            "text/plain", [](std::size_t, httplib::DataSink& sink) { return sink.write("more", 4); });
    });
    server.Get("/truncated", [](const Request&, Response& response) {
        // Promises 100 bytes, writes 4 and then gives up, which leaves the client with a body
        // shorter than its declared length.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    server.Get("/malformed", [](const Request&, Response& response) {
        // The header announces chunks but the body holds no chunk size, so the reply cannot be
        // decoded.
        response.set_header("Transfer-Encoding", "chunked");
        response.body = "not a chunk";
    });
}

/// Gets the address, or posts the form to it, and polls until the one answer has come.
Reply replyTo(CurlHttp& http, const std::string& url, const std::string& form = {}) {
    std::vector<Reply> replies;
    const auto keep = [&](Reply reply) { replies.push_back(std::move(reply)); };
    form.empty() ? http.get(url, keep) : http.post(url, form, keep);
    // Waiting lets the transfer go on but must not run the handler. The second poll below would
    // show up a handler that runs twice.
    http.wait(10s);
    EXPECT_THAT(replies, testing::IsEmpty()) << "a handler runs only in a poll";
    http.poll();
    http.poll();
    EXPECT_EQ(replies.size(), 1U);
    // With no reply at all, `at` throws and ends the test here instead of reading past the end.
    return replies.at(0);
}

TEST(CurlHttp, SendsExactlyWhatItIsGiven) {
    const LoopbackServer server(route);
    CurlHttp http;
    // The two blanks at the end are the separators around an empty content type and an empty body.
    // The escapes must arrive as they were written, neither decoded nor encoded again.
    EXPECT_EQ(replyTo(http, server.url("/echo/a%2Fb%20c?key=K")), "GET /echo/a%2Fb%20c?key=K  ");
    EXPECT_EQ(replyTo(http, server.url("/echo/"), "id=a%26b&score=5"),
              "POST /echo/ application/x-www-form-urlencoded id=a%26b&score=5");
    EXPECT_EQ(replyTo(http, server.url("/moved?to=/bytes/3")), "xxx");
}

TEST(CurlHttp, FailsOnAnythingButAWholeReplyFromTheWeb) {
    // This server is a temporary that ends with the statement, so nothing listens on its port by
    // the time the address is used.
    const std::string refusing = LoopbackServer(route).url("/echo");
    const std::string localFile = std::string("file://") + __FILE__;
    CurlHttp roomy;
    EXPECT_EQ(replyTo(roomy, refusing), std::nullopt);

    const LoopbackServer server(route);
    for (const std::string& url :
         {server.url("/missing"), server.url("/truncated"), server.url("/malformed"), server.url("/circle"),
          server.url("/moved?to=" + localFile), localFile, std::string("http://"), std::string("file:///dev/null")}) {
        EXPECT_EQ(replyTo(roomy, url), std::nullopt) << url;
    }

    CurlHttp bounded({.replyBytes = MOST_BYTES});
    // The limit itself is still allowed: 1000 bytes come through and 1001 fail.
    EXPECT_NE(replyTo(bounded, server.url("/bytes/" + std::to_string(MOST_BYTES))), std::nullopt);
    EXPECT_EQ(replyTo(bounded, server.url("/bytes/" + std::to_string(MOST_BYTES + 1))), std::nullopt);
    EXPECT_EQ(replyTo(bounded, server.url("/endless")), std::nullopt);
}

TEST(CurlHttp, TrustsNoCertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string pem = folder.path() / "self-signed.pem";
    // Key and certificate go into the same file, which is why the server below is given one path
    // twice.
    ASSERT_EQ(ChildProcess::running({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                     "/CN=127.0.0.1", "-keyout", pem, "-out", pem})
                  .outcome(),
              "exit 0");
    const LoopbackServer server(route, std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str()));
    CurlHttp http;
    EXPECT_EQ(replyTo(http, server.url("/echo", "https")), std::nullopt);
}

TEST(CurlHttp, ASlowServerHoldsUpNoFrameAndRunsOutOfTime) {
    std::counting_semaphore<> mayAnswer(0);
    const LoopbackServer server([&](httplib::Server& slow) {
        slow.Get("/", [&](const Request&, Response&) { std::ignore = mayAnswer.try_acquire_for(5s); });
    });
    CurlHttp patient;
    bool ended = false;
    patient.get(server.url("/"), [&](const Reply&) { ended = true; });
    for (int frame = 0; frame < 100; ++frame) {
        patient.poll();
    }
    EXPECT_FALSE(ended);

    // 50 ms is far less than the 5 s the server may hold its answer, so the request ends by its
    // own time limit.
    CurlHttp hasty({.time = 50ms});
    EXPECT_EQ(replyTo(hasty, server.url("/")), std::nullopt);
    // Both requests may still sit in a handler. One permit for each lets them return, so that the
    // server's end does not have to wait out their 5 s.
    mayAnswer.release(2);
}

TEST(HttpRouter, KeepsKeysOutOfTheLogAndFailsWithoutAServer) {
    const LoopbackServer server(route);
    Harness game;
    std::vector<Reply> replies;
    for (const std::string& url : {std::string("/json/?key=SECRET"), server.url("/echo?key=SECRET")}) {
        game.services().http.get(url, [&](Reply reply) { replies.push_back(std::move(reply)); });
    }
    EXPECT_THAT(replies, testing::IsEmpty());
    ASSERT_TRUE(game.waitUntil([&] { return replies.size() == 2; }));
    // The address without a host fails and the full one is answered. Which of the two comes first
    // is left open, while the log below must keep the order of the calls.
    EXPECT_THAT(replies, testing::UnorderedElementsAre(std::nullopt, "GET /echo?key=SECRET  "));
    EXPECT_THAT(game.events("http"), testing::ElementsAre("GET /json/", "GET " + server.url("/echo")));
}

} // namespace
} // namespace quellory
