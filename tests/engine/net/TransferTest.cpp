/*
 * Runs transfers against servers on the loopback address and compares what the client reports with
 * what the servers heard. `Send` starts a Transfer, polls it to its end and returns the result.
 * `SendMail` does the same for a message, with a MailSession playing the mail server at the other
 * end; its notes are read once the exchange is over. One Certificate of the fixture serves HTTPS
 * and mail alike, and a client trusts it only when the request names its file.
 */
#include "engine/net/Transfer.h"

#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace keld {
namespace {

using testing::HasSubstr;
using testing::Not;
using namespace std::string_literals;

/// A self-signed certificate for one address, with a file that makes a client trust it.
struct Certificate {
    // The members below are initialised in the order of their declaration before this body runs,
    // so `folder` must stay above `file`, whose path is built from it.
    explicit Certificate(const std::string& address) {
        // The certificate is valid from an hour ago to an hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(address.c_str()), -1, -1, 0);
        // Issuer and subject are the same, which makes it self-signed. The subject must be filled
        // in before it is copied here.
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        X509_set_pubkey(x509, key);
        // The signature covers the fields set above, so it has to come after them.
        X509_sign(x509, key, EVP_sha256());
        BIO* out = BIO_new_file(file.c_str(), "w");
        PEM_write_bio_X509(out, x509);
        BIO_free(out);
    }
    ~Certificate() {
        // The certificate holds a reference to the key of its own, so both are freed.
        X509_free(x509);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    TemporaryFolder folder;
    std::string file = folder.Path() + "/trusted.pem";
};

/// One mail session, which notes all that the client says in the clear and under TLS.
struct MailSession {
    // Runs until `Hear` returns nothing, which means that the client has closed the connection.
    void Serve(int socket, const Certificate& certificate) {
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()),
                                                                        &SSL_CTX_free);
        SSL_CTX_use_certificate(context.get(), certificate.x509);
        SSL_CTX_use_PrivateKey(context.get(), certificate.key);
        // BIO_CLOSE hands the socket to the stream, so freeing the stream at the end closes it
        // too.
        stream = BIO_new_socket(socket, BIO_CLOSE);
        Say("220 ready");
        for (std::string line; !(line = Hear()).empty();) {
            if (line.starts_with("STARTTLS")) {
                // This answer must go out before the TLS layer is put on top, as the client still
                // reads in the clear.
                Say("220 go ahead");
                stream = BIO_push(BIO_new_ssl(context.get(), 0), stream);
                // From here on `Hear` notes the lines under `underTls`.
                secure = true;
            } else {
                Answer(line);
            }
        }
        BIO_free_all(stream);
    }

    // Answers one command that has been read already. AUTH and DATA read further lines themselves,
    // so `Serve` does not take those for commands.
    void Answer(const std::string& line) {
        // AUTH is offered once TLS is on, or in the clear by a server without TLS, where a
        // careless client would give its password away.
        if (line.starts_with("EHLO"))
            return Say(offersTls && !secure ? "250-hello\r\n250 STARTTLS" : "250-hello\r\n250 AUTH PLAIN");
        if (line.starts_with("AUTH")) {
            // The empty challenge makes the client send its credentials on the next line.
            Say("334 ");
            const bool known = Hear() == "AG1lQGdhbWUudGVzdABzZXNhbWU=\r\n";  // me@game.test, sesame
            return Say(known ? "235 welcome" : "535 who are you");
        }
        if (line.starts_with("DATA")) {
            Say("354 go on");
            // The text starts as "-" so that the loop is entered. It ends at a line with a lone
            // dot, or when the connection closes.
            for (std::string text = "-"; !text.empty() && text != ".\r\n";) text = Hear();
        }
        Say(line.starts_with("QUIT") ? "221 bye" : "250 fine");
    }

    void Say(const std::string& text) { BIO_puts(stream, (text + "\r\n").c_str()); }

    // Reads byte by byte up to and including the newline. If the connection ends first, it returns
    // what has come so far, which may be nothing.
    std::string Hear() {
        std::string line;
        for (char c = 0; c != '\n' && BIO_read(stream, &c, 1) == 1;) line += c;
        (secure ? underTls : inTheClear) += line;
        return line;
    }

    bool offersTls = true, secure = false;
    std::string inTheClear = {}, underTls = {};
    BIO* stream = nullptr;
};

class TransferTest : public EngineTest {
protected:
    // Writing to a connection that the other end has closed would otherwise end the whole test
    // process.
    TransferTest() { signal(SIGPIPE, SIG_IGN); }

    template <class Request>
    static TransferResult Send(const Request& request) {
        Transfer transfer(request);
        EXPECT_TRUE(AwaitNetwork([&] { return transfer.Poll(); }));
        return transfer.Result();
    }

    TransferResult SendMail(MailSession& session, const std::string& password, const std::string& trusted) {
        const LoopbackSocket server(
            SOCK_STREAM, [&](int listener) { session.Serve(accept(listener, nullptr, nullptr), certificate); });
        // The subject carries a line break with a second header after it, and the body a line with
        // a lone dot. Both would change the message if they were sent as they are.
        return Send(MailMessage{"127.0.0.1", server.Port(), "me@game.test", password, "you@game.test",
                                "Hello\r\nBcc: spy@game.test", "first\r\n.\r\nlast", trusted});
    }

    // Its name is the address that the tests connect to, so the check of the host passes.
    Certificate certificate{"127.0.0.1"};
};

TEST_F(TransferTest, CarriesMethodHeadersAndBodiesBothWays) {
    LoopbackWebServer server;
    server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // The answer tells which headers arrived: a "!" is added if the second line of the value
        // came through as a header of its own.
        response.set_header("X-Seen",
                            request.get_header_value("X-Sent") + (request.has_header("X-Smuggled") ? "!" : ""));
        response.set_content(request.body, "text/plain");
    });
    // The length is given because the text would otherwise end at its zero byte.
    const std::string body("a\0b", 3);
    const TransferResult result =
        Send(HttpRequest{"http://" + server.Start() + "/echo", "PUT", {{"X-Sent", "1\r\nX-Smuggled: 2"}}, body});
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.body, body);
    // The line break is dropped and the rest joined, so "1\r\nX-Smuggled: 2" arrives as one value.
    EXPECT_THAT(result.headers, testing::Contains(testing::Pair("X-Seen", "1X-Smuggled: 2")));
}

TEST_F(TransferTest, NeverReadsLocalFiles) {
    LoopbackWebServer server;
    // This file exists and can be read, so a failure below is a refusal and not a missing file.
    const std::string file = "file://" + certificate.file;
    server.Get("/", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(file); });
    // The file is asked for once directly and once through a redirect from a web server.
    for (const std::string& url : {file, "http://" + server.Start() + "/"}) {
        const TransferResult result = Send(HttpRequest{url});
        EXPECT_FALSE(result.Succeeded()) << url;
        EXPECT_EQ(result.body, "");
    }
}

TEST_F(TransferTest, HttpsNeedsATrustedCertificateForThatHost) {
    const auto fetch = [](const Certificate& shown, const std::string& trusted) {
        LoopbackWebServer<httplib::SSLServer> server(shown.x509, shown.key);
        server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secret", "text/plain");
        });
        return Send(HttpRequest{.url = "https://" + server.Start() + "/", .certificateFile = trusted});
    };
    const Certificate otherHost("game.test");
    EXPECT_EQ(fetch(certificate, certificate.file).body, "secret");
    // Without the file nothing vouches for a self-signed certificate.
    EXPECT_THAT(fetch(certificate, "").error, HasSubstr("certificate"));
    // This one is trusted, but it names game.test while the address is 127.0.0.1.
    EXPECT_THAT(fetch(otherHost, otherHost.file).error, HasSubstr("does not match"));
}

TEST_F(TransferTest, MailGoesOutUnderTlsWithItsHeadersOnOneLineEach) {
    MailSession session;
    EXPECT_EQ(SendMail(session, "sesame", certificate.file).error, "");
    // The login must wait until TLS is on.
    EXPECT_THAT(session.inTheClear, Not(HasSubstr("AUTH")));
    EXPECT_THAT(session.underTls, HasSubstr("RCPT TO:<you@game.test>"));
    EXPECT_THAT(session.underTls, HasSubstr("Subject: HelloBcc: spy@game.test\r\n"));
    // The lone dot is doubled, since it would otherwise end the message there and lose "last".
    EXPECT_THAT(session.underTls, HasSubstr("first\r\n..\r\nlast"));
}

TEST_F(TransferTest, MailFailsWithoutGivingAwayThePassword) {
    // One server offers no TLS, one shows a certificate that the client is not told to trust, and
    // one refuses the password.
    MailSession noTls{.offersTls = false}, untrusted, wrongPassword;
    EXPECT_FALSE(SendMail(noTls, "sesame", certificate.file).Succeeded());
    EXPECT_FALSE(SendMail(untrusted, "sesame", "").Succeeded());
    // The first two must end before the login, even though the server without TLS offers AUTH.
    EXPECT_THAT(noTls.inTheClear + untrusted.inTheClear + untrusted.underTls, Not(HasSubstr("AUTH")));

    const TransferResult refused = SendMail(wrongPassword, "guess", certificate.file);
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_THAT(refused.error, Not(HasSubstr("guess")));
    // After the refusal the client must not go on to the message.
    EXPECT_THAT(wrongPassword.underTls, Not(HasSubstr("MAIL FROM")));
}

TEST_F(TransferTest, ABodyIsSentOnOnlyToTheServerItWasMeantFor) {
    LoopbackWebServer home, other;
    // The count is atomic because the handlers run on the server's threads.
    std::atomic<int> otherHeard = 0;
    const auto answer = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " " + request.body, "text/plain");
    };
    other.Get("/here", answer).Post("/here", answer).Put("/here", answer);
    // Counts each request that reaches this server, whatever its path, and then lets the routes
    // above answer it.
    other.set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
        ++otherHeard;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    home.Get("/here", answer).Post("/here", answer);
    const auto sendOn = [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("status")));
    };
    home.Get("/go", sendOn).Post("/go", sendOn).Put("/go", sendOn);
    const std::string homeAddress = home.Start(), otherAddress = other.Start();
    const std::string homePort = homeAddress.substr(homeAddress.find(':'));
    // What counts as the same server is the address as written: "localhost" with the home port is
    // refused although it leads to the same place, while a scheme in capitals is accepted. The GET
    // has no body to give away, so it may go on to the other server.
    const struct {
        const char* method;
        int status;
        std::string to, answer;
    } cases[] = {{"POST", 307, "http://" + otherAddress + "/here", "refused"},
                 {"PUT", 308, "http://" + otherAddress + "/here", "refused"},
                 {"POST", 302, "http://localhost" + homePort + "/here", "refused"},
                 {"POST", 307, "/here", "POST x"},
                 {"POST", 307, "HTTP://127.0.0.1" + homePort + "/here", "POST x"},
                 {"GET", 302, "http://" + otherAddress + "/here", "GET "}};
    for (const auto& each : cases) {
        // The target is encoded so that it stays one value of the query.
        const std::string url =
            fmt::format("http://{}/go?status={}&to={}", homeAddress, each.status, UrlEncode(each.to));
        const TransferResult result = Send(HttpRequest{url, each.method, {}, each.method == "GET"s ? "" : "x"});
        EXPECT_EQ(result.Succeeded() ? result.body : "refused", each.answer) << each.method << " " << each.to;
        if (!result.Succeeded()) {
            EXPECT_THAT(result.error, HasSubstr("another server")) << each.to;
        }
    }
    // Only the GET has arrived there. A refused request must not even be sent without its body.
    EXPECT_EQ(otherHeard, 1);
}

TEST_F(TransferTest, AnHttpsAddressInAnyCaseIsFollowedOnlyToHttps) {
    LoopbackWebServer plain;
    plain.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("in the clear", "text/plain");
    });
    const std::string plainAddress = "http://" + plain.Start() + "/";
    LoopbackWebServer<httplib::SSLServer> secure(certificate.x509, certificate.key);
    secure.Get("/", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(plainAddress); });
    const std::string secureAddress = secure.Start();
    for (const char* scheme : {"https", "HTTPS", "hTtPs"}) {
        const TransferResult result =
            Send(HttpRequest{.url = scheme + ("://" + secureAddress) + "/", .certificateFile = certificate.file});
        EXPECT_FALSE(result.Succeeded()) << scheme;
        // The status is that of the redirect itself, so the client read it and stopped there.
        EXPECT_EQ(result.status, 302) << scheme;
    }
}

TEST_F(TransferTest, AReplyTooLargeSaysWhetherItsHeaderOrItsBodyWas) {
    LoopbackWebServer server;
    server.Get("/header", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Large", std::string(2 << 20, 'a'));
    });
    server.Get("/after-a-redirect",
               [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/header"); });
    server.Get("/body", [](const httplib::Request&, httplib::Response& response) {
        // One MiB more than the limit of 16 that the error names.
        response.set_content(std::string(17 << 20, 'b'), "text/plain");
    });
    // A request that sends a body reads the header's lines itself, to stay with its server.
    server.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
        // A 303 is followed by a GET of the same path, so the POST meets the same large reply one
        // step later.
        response.set_redirect(request.path, 303);
    });
    const std::string address = "http://" + server.Start();
    const std::pair<const char*, const char*> cases[] = {{"/header", "The reply's header was too large"},
                                                         {"/after-a-redirect", "The reply's header was too large"},
                                                         {"/body", "The reply was larger than 16 MB"}};
    for (const auto& [path, error] : cases) {
        for (const char* method : {"GET", "POST"}) {
            EXPECT_EQ(Send(HttpRequest{address + path, method}).error, error) << path << " " << method;
        }
    }
}

TEST_F(TransferTest, AnExchangeWithASilentServerIsAbandonedAtOnce) {
    // The handler accepts no connection and sends nothing, so the mail waits for a greeting.
    const LoopbackSocket silent(SOCK_STREAM, [](int) { usleep(10000); });
    auto mail = std::make_unique<Transfer>(
        MailMessage{"127.0.0.1", silent.Port(), "me@game.test", "sesame", "you@game.test", "Hello", "Text"});
    // About a tenth of a second passes, so that the exchange is under way when it is dropped.
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_FALSE(mail->Poll());
        usleep(5000);
    }
    // Before, it waited out the mail's whole time limit of 100 seconds.
    const auto start = std::chrono::steady_clock::now();
    // Destroying the transfer has to end the exchange, not wait for it.
    mail.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace keld
