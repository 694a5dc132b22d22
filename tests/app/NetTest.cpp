/*
 * Runs the app's network code against servers on loopback addresses: web requests, time servers
 * and the feedback mail; the server configuration is fed by a plain function instead. The servers
 * answer while the test goes on, so what they share with it is held under a mutex or in an atomic.
 * A typical case sets a reply, starts an exchange, waits for it in real time and then compares
 * callbacks, log lines or the game's time. Game time moves separately, by RunFor and PlaySecond,
 * which lets half an hour of retries be played quickly.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "app/core/Constant.h"
#include "app/gm/GameConfigSwitchComponent.h"
#include "app/net/EmailManager.h"
#include "app/net/NetworkChecker.h"
#include "app/save/GameClock.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/Utils.h"
#include "engine/core/Time.h"
#include "engine/net/Transfer.h"
#include "support/AppTest.h"
#include "support/LoopbackServers.h"

namespace keld {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A web server that gives the same answer to GET and POST on any path, and keeps the last request
// for the test to inspect.
class HttpTest : public AppTest {
protected:
    HttpTest() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            received = request.path + " " + request.get_header_value("Content-Type") + " " + request.body;
            response.status = status;
            response.set_content(body, "application/json");
        };
        server.Post(".*", answer).Get(".*", answer);
        url = "http://" + server.Start();
    }

    void AnswerWith(int newStatus, const std::string& newBody) {
        // Status and body change under one lock, so a reply never mixes the old one with the new.
        const std::lock_guard lock(mutex);
        status = newStatus;
        body = newBody;
    }
    std::string Received() {
        const std::lock_guard lock(mutex);
        return received;
    }

    /// The reply as JSON or "fail", once for every callback that ran.
    static std::string Outcome(bool post, const std::string& address) {
        // Both callbacks append, so a second one would show as a longer string. They hold
        // references to this local, which is why the exchange is awaited before the return.
        std::string outcome;
        const auto success = [&](const Data& reply) { outcome += WriteJson(reply); };
        const auto fail = [&](const std::string&) { outcome += "fail"; };
        NetManager& net = *NetManager::Instance();
        const Routine exchange =
            post ? net.Post(address, ParseJson(R"({"a":1})"), success, fail) : net.Get(address, success, fail);
        EXPECT_TRUE(AwaitNetwork([&] { return exchange.IsDone(); }));
        return outcome;
    }

    std::mutex mutex;
    int status = 200;
    std::string url, body, received;
    // Declared last, so it is destroyed first, while the mutex and the strings that its handler
    // uses still exist.
    LoopbackWebServer<> server;
};

TEST_F(HttpTest, EveryExchangeEndsWithExactlyOneCallback) {
    // An empty body counts as success with null. An array passes for GET but not for POST. A reply
    // that isn't JSON, holds the invalid UTF-8 byte 0xFF or comes with status 500 fails for both.
    const struct {
        int status;
        std::string body, afterGet, afterPost;
    } cases[] = {{200, R"({"code":0})", R"({"code":0})", R"({"code":0})"},
                 {200, "", "null", "null"},
                 {200, "[1]", "[1]", "fail"},
                 {200, "<html>", "fail", "fail"},
                 {200, "{\"\\u0000mended:\":1,\"b\":\"\xff\"}", "fail", "fail"},
                 {200, "[1,\"\xff\"]", "fail", "fail"},
                 {500, "{}", "fail", "fail"}};
    for (const auto& each : cases) {
        AnswerWith(each.status, each.body);
        EXPECT_EQ(Outcome(false, url), each.afterGet) << each.body;
        EXPECT_EQ(Outcome(true, url + "/load"), each.afterPost) << each.body;
        EXPECT_EQ(TakeErrors().empty(), each.afterPost != "fail");
    }
    EXPECT_EQ(Received(), R"(/load application/json;charset=utf-8 {"a":1})");
}

TEST_F(HttpTest, ASilentOrAbsentServerFails) {
    NetManager::Instance()->Timeout = 1;
    std::string address;
    {
        // The handler never accepts, but the system completes the connection for a listening
        // socket, so the client connects and then waits for a reply until the timeout.
        const LoopbackSocket silent(SOCK_STREAM, [](int) { usleep(10000); });
        address = "http://127.0.0.1:" + std::to_string(silent.Port());
        EXPECT_EQ(Outcome(true, address), "fail");
        EXPECT_TRUE(LoggedError("timed out"));
    }
    // The socket closed at the end of the block, so the same address now refuses the connection.
    EXPECT_EQ(Outcome(false, address), "fail");
    EXPECT_TRUE(LoggedError("connect"));
}

TEST_F(HttpTest, TheLogShowsAnEscapedExcerptOfAReply) {
    std::mutex logMutex;
    std::string heard;
    size_t longest = 0;
    const LogListener wholeLog([&](Severity, std::string_view line) {
        const std::lock_guard lock(logMutex);
        heard.append(line);
        longest = std::max(longest, line.size());
    });
    // Ten bytes with control characters and then 1048576 of 'x', so the log has to name 1048586
    // bytes while its lines stay under 1000 characters and hold no raw escape byte.
    const std::string reply = "\x1b]0;owned\x07" + std::string(1 << 20, 'x');
    for (const int answer : {200, 500}) {
        AnswerWith(answer, reply);
        EXPECT_EQ(Outcome(true, url), "fail");
        EXPECT_TRUE(LoggedError("\\x1b]0;owned\\x07xxx"));
    }
    const std::lock_guard lock(logMutex);
    EXPECT_LT(longest, 1000u);
    EXPECT_EQ(heard.find('\x1b'), std::string::npos);
    EXPECT_NE(heard.find(fmt::format("({} bytes)", reply.size())), std::string::npos);
}

TEST_F(HttpTest, ThePermissionReplyIsCheckedFieldByField) {
    Settings().TestToolsUrl = url;
    const std::pair<const char*, const char*> cases[] = {{R"({"code":0,"permissions":3})", "3"},
                                                         {"", "返回数据为空"},
                                                         {R"({"code":7})", "code错误:7"},
                                                         {R"({"code":0})", "权限未下发"}};
    for (const auto& [reply, expected] : cases) {
        AnswerWith(200, reply);
        std::string outcome;
        GameConfigSwitchComponent::GetPermission([&](int permission) { outcome = std::to_string(permission); },
                                                 [&](const std::string& reason) { outcome = reason; });
        ASSERT_TRUE(AwaitNetwork([&] { return !outcome.empty(); }));
        EXPECT_EQ(outcome, expected);
    }
    EXPECT_THAT(Received(), testing::AllOf(StartsWith("/tools/testPermission"), testing::HasSubstr(Sdk().GetUserID())));
}

TEST_F(HttpTest, ThePermissionComesOnlyFromTheTestToolsServer) {
    AnswerWith(200, R"({"code":0,"permissions":3})");
    LoopbackWebServer<> sendsOn;
    sendsOn.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // Status 307 repeats the POST with its body at the new address. A client that followed it
        // would get permission 3 from the first server, whose record must stay empty.
        response.set_redirect(url + request.path, 307);
    });
    Settings().TestToolsUrl = "http://" + sendsOn.Start();
    std::string outcome;
    GameConfigSwitchComponent::GetPermission([&](int permission) { outcome = std::to_string(permission); },
                                             [&](const std::string& reason) { outcome = reason; });
    ASSERT_TRUE(AwaitNetwork([&] { return !outcome.empty(); }));
    EXPECT_THAT(outcome, testing::HasSubstr("another server"));
    EXPECT_EQ(Received(), "");
    TakeErrors();
}

class ServerConfigTest : public AppTest {
protected:
    /// Loads a configuration from a server that first fails `failures` times; answers how often it was asked.
    int Load(const std::string& json, int failures = 0) {
        int requests = 0;
        // Takes the place of the request to the server. With one failure, the first call fails and
        // the second succeeds, so 2 is returned. It refers to locals of this function, so the 5
        // seconds played below have to cover the retries.
        config.mLoadConfig = [&](auto success, auto fail) {
            ++requests > failures ? success(ParseJson(json)) : fail();
        };
        config.LoadNetConfig();
        RunFor(5);
        return requests;
    }

    NetConfigManager& config = *NetConfigManager::Instance();
};

TEST_F(ServerConfigTest, IsAskedForUpToThreeTimesAndOverridesTheSettings) {
    Settings().QQNumAndroid = "1";
    EXPECT_EQ(Load(R"({"androidQQNum":42})", 9), 3);
    EXPECT_EQ(config.GetQQNum(), "1");
    EXPECT_EQ(Load(R"({"androidQQNum":42})", 1), 2);
    EXPECT_EQ(config.GetQQNum(), "42");
}

TEST_F(ServerConfigTest, TheLotteryFollowsItsWindowAndIgnoresBadDates) {
    // The steps build on each other. Month 13 and a date without a day are ignored, so the end of
    // 15 January still holds and the lottery stays open. "True" with a capital closes it, and an
    // end on 14 January already lies in the past.
    const std::tuple<const char*, const char*, bool> steps[] = {{"true", "2025-1-15", true},
                                                                {"true", "2025-13-1", true},
                                                                {"true", "2025-01", true},
                                                                {"True", "2025-1-15", false},
                                                                {"true", "2025-1-14", false}};
    for (const auto& [enable, end, open] : steps) {
        Load(fmt::format(R"({{"lotteryEnable":"{}","lotteryEndTime":"{}"}})", enable, end));
        EXPECT_EQ(config.mIsLotteryActiveOpen, open) << enable << " " << end;
    }
    EXPECT_EQ(config.GetLotteryActiveTime(), "2023年06月16日-2025年01月14日");
}

class WorldTimeTest : public AppTest {
protected:
    using Packet = std::vector<uint8_t>;
    /// What the log says of a far answer that no other server confirms.
    static constexpr const char* kDoubted = "that counts only when another server agrees";

    /// A time server on a loopback address. The next requests get the replies that it was given in turn, and the
    /// last from then on. An empty one is silence.
    class TimeServer {
    public:
        explicit TimeServer(const char* address = "127.0.0.1", int port = 0)
            : mSocket(
                  SOCK_DGRAM, [this](int socket) { Serve(socket); }, address, port) {}

        void Reply(std::vector<Packet> packets) {
            const std::lock_guard lock(mMutex);
            mReplies = std::move(packets);
        }
        int Requests() const { return mRequests; }
        int Port() const { return mSocket.Port(); }

    private:
        void Serve(int socket) {
            sockaddr_storage client;
            socklen_t size = sizeof client;
            // Larger than the 48 bytes of a request, so that a longer one is noticed instead of
            // being cut to fit.
            Packet request(100);
            request.resize(
                recvfrom(socket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &size));
            const std::lock_guard lock(mMutex);
            ++mRequests;
            if (request.size() != 48 || request[0] != 0x1B || mReplies.empty()) return;
            // The last reply stays in the list and is repeated: {a, b} gives a, b, b and so on.
            // The copy is taken before the erase.
            const Packet reply = mReplies.front();
            if (mReplies.size() > 1) mReplies.erase(mReplies.begin());
            if (!reply.empty()) {
                sendto(socket, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), size);
            }
        }

        std::mutex mMutex;
        std::vector<Packet> mReplies;
        std::atomic<int> mRequests = 0;
        // Declared last, so that the mutex, the replies and the counter exist before Serve can run
        // and are destroyed after the socket.
        LoopbackSocket mSocket;
    };

    static WorldTimeManager& Clock() { return *WorldTimeManager::Instance(); }
    static int64_t Offset() { return Clock().TimestampNow() - Utils::TimestampNow(); }

    static Packet TimePacket(int secondsAhead) {
        // NTP counts seconds from 1900, hence the 2208988800 between 1900 and 1970. The cast keeps
        // 32 bits, so a time past the wrap in 2036 starts again from zero as it does in the
        // protocol. The time is fixed when the packet is built; a test that plays on must build
        // new ones to keep the server's clock right.
        const auto seconds = static_cast<uint32_t>(WallClock::UnixMs() / 1000 + 2208988800 + secondsAhead);
        Packet packet(48);
        packet[0] = 0x1C;
        packet[1] = 2;
        // The seconds of the transmit time, highest byte first, go into bytes 40 to 43; the
        // fraction after them stays zero.
        for (int byte = 0; byte < 4; ++byte) packet[40 + byte] = static_cast<uint8_t>(seconds >> (24 - 8 * byte));
        return packet;
    }
    /// A reply that tells no time: its server knows none (stratum 0).
    static Packet NoTimePacket() {
        Packet packet = TimePacket(0);
        packet[1] = 0;
        return packet;
    }

    /// The first server's next replies.
    void Reply(std::vector<Packet> packets) { server.Reply(std::move(packets)); }

    void StartChecking(const std::string& hosts = "127.0.0.1") {
        // The listed hosts share the first server's port. The restart makes the new settings count
        // and sets off the first check, so replies meant for that check must be set before this
        // call.
        WriteAsset("GameSettingsObject.xml",
                   fmt::format(R"(<Asset NTP_SERVER_URL_LIST="{}" NTP_PORT="{}"/>)", hosts, server.Port()));
        RestartApp();
    }

    static bool BecomesSafe() {
        return AwaitNetwork([] { return Clock().IsWorldTimeSafe(); });
    }

    /// The fetch's answer.
    static int64_t Fetch() {
        std::optional<int64_t> time;
        Clock().GetWorldTime([&](int64_t answer) { time = answer; });
        EXPECT_TRUE(AwaitNetwork([&] { return time.has_value(); }));
        // An answer of 0 means that no time was accepted; -1 marks a fetch whose callback never
        // ran.
        return time.value_or(-1);
    }

    /// The lines logged since the test began that hold `text`.
    int Logged(std::string_view text) {
        const std::lock_guard lock(mLogMutex);
        return static_cast<int>(
            std::ranges::count_if(mLog, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    /// Plays a second, then gives the loopback network a moment of real time to carry what was sent.
    void PlaySecond() {
        RunFor(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        World::Tick(0);
    }
    /// Plays second by second until `condition` holds; false when `seconds` pass first.
    bool PlayUntil(const std::function<bool()>& condition, int seconds) {
        for (int second = 0; !condition(); ++second) {
            // The condition is tested once more after the last second, so 2 seconds give three
            // tests.
            if (second == seconds) return false;
            PlaySecond();
        }
        return true;
    }
    /// Plays `seconds` second by second; the seconds in which the first server was asked, once for each request.
    std::vector<int> PlayNotingRequests(int seconds) {
        std::vector<int> asked;
        const int before = server.Requests();
        for (int second = 0; second < seconds; ++second) {
            PlaySecond();
            while (server.Requests() - before > static_cast<int>(asked.size())) asked.push_back(second);
        }
        return asked;
    }
    /// Expects requests ever further apart over half an hour, up to every ten minutes.
    static void ExpectAskedLessAndLessOften(const std::vector<int>& asked) {
        std::vector<int> waits(asked.size());
        // The first element is copied as it is and is no wait, so it is dropped: asked at 0, 1 and
        // 3 gives waits of 1 and 2.
        std::adjacent_difference(asked.begin(), asked.end(), waits.begin());
        waits.erase(waits.begin());
        const std::string when = fmt::format("asked at {}", asked);
        EXPECT_THAT(asked.size(), testing::AllOf(testing::Ge(9u), testing::Le(14u))) << when;
        // Requests are noted in whole seconds, so a wait may come out up to two seconds shorter
        // than the one before.
        EXPECT_TRUE(std::ranges::is_sorted(waits, [](int later, int earlier) { return later + 2 < earlier; })) << when;
        ASSERT_FALSE(waits.empty()) << when;
        EXPECT_THAT(waits.back(), testing::AllOf(testing::Ge(598), testing::Le(613))) << when;
    }
    /// Runs frames in which no game time passes until `count` fetches have ended since the test began.
    bool AwaitFetches(int count) {
        return AwaitNetwork([&] { return Logged("获取时间") >= count; });
    }

    TimeServer server;
    /// Another server, on the same port of another loopback address.
    TimeServer other{"127.0.0.2", server.Port()};

private:
    std::mutex mLogMutex;
    std::vector<std::string> mLog;
    const LogListener mLogged{[this](Severity, std::string_view line) {
                                  const std::lock_guard lock(mLogMutex);
                                  mLog.emplace_back(line);
                              },
                              Severity::Info};
};

TEST_F(WorldTimeTest, TheOffsetMovesOnlyByMoreThanThirtySeconds) {
    // Five seconds are within the tolerance, so the clock counts as checked and doesn't move.
    Reply({TimePacket(5)});
    StartChecking();
    ASSERT_TRUE(BecomesSafe());
    EXPECT_EQ(Offset(), 0);
    // The game's time moves on to a server ahead of it, and never back.
    for (const auto& [ahead, offset] : {std::pair(120, 120), {90, 120}, {80, 80}, {300, 300}}) {
        Reply({TimePacket(ahead)});
        // With the game 120 s ahead, an answer of 90 is off by 30, not more, and is replaced by
        // the game's own 120. An answer of 80 is off by 40 and is passed on as it is, yet the
        // game's time stays at 120; 300 moves it on.
        EXPECT_EQ(Fetch(), Utils::TimestampNow() + offset * kMsPerSecond) << ahead;
        EXPECT_EQ(Offset(), std::max(120, offset) * kMsPerSecond) << ahead;
    }
}

TEST_F(WorldTimeTest, AFarAnswerCountsOnlyWhenAnotherServerAgreesInTheSameFetch) {
    constexpr int kDay = 86400, kYear = 365 * kDay, kWrapped = 15 * kYear;  // Past the wrap of the protocol's seconds.
    // Both are empty; the two names tell a server without the time from a fetch without a result.
    constexpr std::optional<int> kNoTime, kRefused;
    constexpr const char *kTwo = "127.0.0.1 127.0.0.2", *kOneTwice = "127.0.0.1 127.0.0.1";
    /// What the two servers answer to one fetch, in seconds ahead, and the offset taken; two that agree within 30 s
    /// may give either of theirs.
    struct Fetched {
        std::optional<int> first, second, offset;
    };
    // A lone far answer is refused even when it is repeated, and 0 afterwards is taken. Servers at
    // 1.5 and 3 days disagree, and those 3 days don't support the first server in the next fetch.
    // A lone answer just under a day counts; the one after it is 172680 s ahead of the date but
    // again 86340 s past the last. Where one is far and the other near, the near one is taken. The
    // same address twice is one server.
    const struct {
        const char* hosts;
        std::vector<Fetched> fetches;
    } cases[] = {{kTwo, {{10 * kYear, kNoTime, kRefused}, {10 * kYear, kNoTime, kRefused}, {0, kNoTime, 0}}},
                 {kTwo, {{kWrapped, kWrapped, kWrapped}}},
                 {kTwo, {{-20 * kYear, -20 * kYear + 20, -20 * kYear}}},
                 {kTwo, {{3 * kDay / 2, 3 * kDay, kRefused}, {3 * kDay, kNoTime, kRefused}}},
                 {kTwo, {{kDay - 60, kNoTime, kDay - 60}, {2 * kDay - 120, kNoTime, 2 * kDay - 120}}},
                 {kTwo, {{2 * kDay, 2 * kDay, 2 * kDay}, {0, kNoTime, 0}}},
                 {kTwo, {{30 * kDay, 120, 120}}},
                 {kOneTwice, {{30 * kDay, kNoTime, kRefused}, {30 * kDay, kNoTime, kRefused}}}};
    const auto packet = [](std::optional<int> ahead) { return ahead ? TimePacket(*ahead) : NoTimePacket(); };
    for (const auto& [hosts, fetches] : cases) {
        Reply({TimePacket(0)});
        other.Reply({TimePacket(0)});
        StartChecking(hosts);
        ASSERT_TRUE(BecomesSafe());
        for (const auto& [first, second, offset] : fetches) {
            Reply({packet(first)});
            other.Reply({packet(second)});
            const int64_t answer = Fetch();
            const std::string which = fmt::format("{} {} {}", hosts, first.value_or(-1), second.value_or(-1));
            if (offset) {
                EXPECT_NEAR(answer, Utils::TimestampNow() + *offset * kMsPerSecond, 20 * kMsPerSecond) << which;
            } else {
                EXPECT_EQ(answer, 0) << which;
            }
        }
        // A refused fetch doesn't undo the check that succeeded before it.
        EXPECT_TRUE(Clock().IsWorldTimeSafe());
    }
}

TEST_F(WorldTimeTest, OneServerNeverConfirmsItsOwnFarAnswerAndTheClockStaysUnchecked) {
    Reply({TimePacket(30 * 86400)});
    StartChecking();
    // The clock is checked again while it is not safe, after a second, then after twice as long each time: four
    // checks in the first fifteen seconds, the fifth after some twenty.
    for (int second = 0; second < 15; ++second) {
        PlaySecond();
        EXPECT_FALSE(Clock().IsWorldTimeSafe()) << second;
    }
    EXPECT_EQ(Logged("获取时间"), 4);
    EXPECT_EQ(server.Requests(), 4);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(WorldTimeTest, ADoubtedServerIsAskedLessAndLessOftenAndLoggedOnce) {
    constexpr int kFar = 30 * 86400;
    Reply({TimePacket(kFar)});
    StartChecking();
    ExpectAskedLessAndLessOften(PlayNotingRequests(1800));
    EXPECT_EQ(Logged(kDoubted), 1);
    EXPECT_FALSE(Clock().IsWorldTimeSafe());
    EXPECT_EQ(Offset(), 0);

    // A failure of another kind is logged, and so is the doubt after it.
    Reply({NoTimePacket()});
    // The waits have grown to about ten minutes by now, so it may take up to 613 seconds until the
    // changed reply is fetched.
    EXPECT_TRUE(PlayUntil([&] { return Logged("127.0.0.1:") == 1; }, 613));
    Reply({TimePacket(kFar)});
    EXPECT_TRUE(PlayUntil([&] { return Logged(kDoubted) == 2; }, 613));
    EXPECT_EQ(Offset(), 0);
}

TEST_F(WorldTimeTest, TwoFarServersThatAgreeConfirmEachOtherHoweverLongTheyWereDoubted) {
    constexpr int kFar = 30 * 86400;
    // While the first server is doubted, the second is silent, or answers far and disagrees.
    for (const std::optional<int> meanwhile : {std::optional<int>(), std::optional(2 * kFar)}) {
        // Both are silent over the restart, so the offset is read before an answer can move it. In
        // the second round it may differ from zero, since the first round moved the game on, and
        // far answers are measured from it.
        Reply({{}});
        other.Reply({{}});
        StartChecking("127.0.0.1 127.0.0.2");
        const int base = static_cast<int>(Offset() / kMsPerSecond);
        const auto far = [&](int ahead) { return TimePacket(base + ahead); };
        Reply({far(kFar)});
        other.Reply({meanwhile ? far(*meanwhile) : Packet()});
        // The doubt of each server that answers far is logged once.
        const int doubts = Logged(kDoubted) + (meanwhile ? 2 : 1);
        PlayNotingRequests(1200);
        const std::string which = fmt::format("meanwhile {}", meanwhile.value_or(-1));
        EXPECT_FALSE(Clock().IsWorldTimeSafe()) << which;
        EXPECT_EQ(Logged(kDoubted), doubts) << which;
        EXPECT_EQ(server.Requests(), other.Requests()) << which << ": the servers are asked together";
        EXPECT_LE(server.Requests(), 30) << which;

        // The second comes to agree, and the next check takes their answer. Both tell the time of each second.
        const auto agreeing = [&] {
            Reply({far(kFar)});
            other.Reply({far(kFar)});
            return Clock().IsWorldTimeSafe();
        };
        EXPECT_TRUE(PlayUntil(agreeing, 613)) << which;
        EXPECT_NEAR(Offset(), int64_t{base + kFar} * kMsPerSecond, 20 * kMsPerSecond) << which;

        // A doubt after a taken answer is logged again.
        Reply({far(3 * kFar)});
        other.Reply({{}});
        // Losing and regaining the focus brings the next check forward, so 13 seconds are enough
        // where 613 were allowed above.
        World::SetFocus(false);
        World::SetFocus(true);
        EXPECT_TRUE(PlayUntil([&] { return Logged(kDoubted) == doubts + 1; }, 13)) << which;
    }
}

TEST_F(WorldTimeTest, AnAnswerThatWouldMoveTheGameOnByMoreThanADayNeedsASecondServer) {
    // Servers that echo the device's date after it was set ten days ahead within the boot.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", false}, {"127.0.0.1 127.0.0.1", false}, {"127.0.0.1 127.0.0.2", true}};
    for (const auto& [hosts, movesOn] : cases) {
        // At first they agree with the game's time, which an earlier case may have left behind the date.
        Reply({TimePacket(static_cast<int>(Offset() / kMsPerSecond))});
        other.Reply({TimePacket(static_cast<int>(Offset() / kMsPerSecond))});
        StartChecking(hosts);
        ASSERT_TRUE(BecomesSafe());
        // The day's check saves, and the save keeps where the game's time stands in this boot.
        ReflashDataManager::Instance()->Init();
        ASSERT_TRUE(PlayerPrefsEx::HasKey(GameClock::kSaveKey));
        const int64_t before = Clock().TimestampNow();
        const int ended = Logged("获取时间");
        WallClock::Advance(10 * 86400);
        // Built after the date was moved, so the packets carry the new date. The restart goes on
        // from the saved anchor by the boot clock, and the ten days are left for the servers to
        // bring.
        Reply({TimePacket(0)});
        other.Reply({TimePacket(0)});
        RestartApp();
        ASSERT_TRUE(AwaitFetches(ended + 1));
        // Listing one address twice confirms nothing: the game's time stays where it was and the
        // clock unchecked. Two addresses move it on to the date.
        EXPECT_NEAR(Clock().TimestampNow(), movesOn ? Utils::TimestampNow() : before, kMsPerSecond) << hosts;
        EXPECT_EQ(Clock().IsWorldTimeSafe(), movesOn) << hosts;
    }
}

TEST_F(WorldTimeTest, ACorrectionLateInARunMovesTheGameOnByTheDifferenceAlone) {
    Reply({TimePacket(0)});
    StartChecking();
    ASSERT_TRUE(BecomesSafe());
    LetTimePass(3600);
    Reply({TimePacket(600)});
    // Adding the hour since the start to the correction would give 4200 seconds; 600 are expected.
    Fetch();
    EXPECT_EQ(Offset(), 600 * kMsPerSecond) << "the hour of play is counted once";
}

TEST_F(WorldTimeTest, AServerThatDoesNotAnswerIsAskedLessAndLessOftenAndLoggedOnce) {
    // The first server is silent, and nothing listens on the port of the second.
    StartChecking("127.0.0.1 127.0.0.3");
    ExpectAskedLessAndLessOften(PlayNotingRequests(1800));
    EXPECT_EQ(Logged("127.0.0.1:"), 1);
    EXPECT_EQ(Logged("127.0.0.3:"), 1);

    // A failure of another kind is logged, and so is silence once the server has answered in between.
    Reply({NoTimePacket()});
    EXPECT_TRUE(PlayUntil([&] { return Logged("127.0.0.1:") == 2; }, 613));
    Reply({TimePacket(0)});
    EXPECT_TRUE(PlayUntil([] { return Clock().IsWorldTimeSafe(); }, 613));
    // The answer in between ended the first silence, so a new one is logged as a third line. The
    // other host's failure never changed and keeps its one line.
    Reply({{}});
    World::SetFocus(false);
    World::SetFocus(true);
    EXPECT_TRUE(PlayUntil([&] { return Logged("127.0.0.1:") == 3; }, 13));
    EXPECT_EQ(Logged("127.0.0.3:"), 1);
}

TEST_F(WorldTimeTest, RepliesThatTellNoTimeFailAndOneSoundServerIsEnough) {
    // Built 600 seconds ahead, so that one wrongly accepted would move the offset. They are in
    // turn a byte short, marked as a client's request, of stratum 0, of stratum 16 and without a
    // transmit time.
    std::vector<Packet> bad(5, TimePacket(600));
    bad[0].resize(47);
    bad[1][0] = 0x1B;
    bad[2][1] = 0;
    bad[3][1] = 16;
    std::fill(bad[4].begin() + 40, bad[4].end(), 0);
    // The server is listed three times below, and its requests get a short reply, silence and a
    // sound answer 100 seconds behind; the last is enough for the check.
    Reply({bad[0], {}, TimePacket(-100)});
    StartChecking("127.0.0.1 127.0.0.1 127.0.0.1");
    ASSERT_TRUE(BecomesSafe());
    for (const Packet& packet : bad) {
        Reply({packet});
        EXPECT_EQ(Fetch(), 0);
    }
    EXPECT_EQ(Offset(), 0) << "a server behind takes the game's time back by nothing";
}

TEST_F(WorldTimeTest, SilenceKeepsTheClockUnsafeButTheDayIsCheckedAtOnce) {
    StartChecking();
    ReflashDataManager::Instance()->Init();
    Clock().UpdateWorldTime();
    ASSERT_TRUE(AwaitNetwork([&] { return server.Requests() == 1; }));
    RunFor(9.9f);
    EXPECT_FALSE(Clock().IsWorldTimeSafe());
    // The day's check has saved its key without waiting for the clock to be checked.
    EXPECT_TRUE(PlayerPrefsEx::HasKey(ReflashDataManager::LASH_LOGIN_TIME_KYE));

    Reply({TimePacket(0)});
    RunFor(1.5f);
    EXPECT_EQ(Shown().boxes.size(), 1u);
    ASSERT_TRUE(BecomesSafe());

    // Going away and coming back makes the clock unchecked at once; it needs a new answer, which
    // comes after about a second.
    World::SetFocus(false);
    World::SetFocus(true);
    EXPECT_FALSE(Clock().IsWorldTimeSafe());
    RunFor(1.1f);
    EXPECT_TRUE(BecomesSafe());
}

TEST_F(WorldTimeTest, WithTheServersOffAFetchAnswersWhateverTheDateDid) {
    WriteAsset("GameSettingsObject.xml", R"(<Asset NTP_CHECK_ENABLE="false"/>)");
    RestartApp();
    // With the servers in use, a jump of ten days would call for a second one to agree.
    WallClock::Advance(10 * 86400);
    EXPECT_NE(Fetch(), 0);
    EXPECT_TRUE(Clock().IsWorldTimeSafe());
}

TEST_F(WorldTimeTest, TheGmShiftIsKeptAndCountsInSixtyFourBits) {
    // One press is 2160000000 ms, more than a signed 32-bit number holds, and two make 4320000000,
    // more than an unsigned one holds.
    for (int press = 0; press < 2; ++press) Clock().AddGMOffLineTime(25 * 86400);
    RestartApp();
    EXPECT_TRUE(Clock().IsWorldTimeSafe());
    EXPECT_EQ(Offset(), 50 * kMsPerDay);
}

TEST_F(WorldTimeTest, AnUnreadableGmShiftIsDroppedAndTheClockStillChecked) {
    PlayerPrefsEx::SetString(Constant::KEY_GM_OFFLINE_TIME, "soon");
    Reply({TimePacket(120)});
    StartChecking();
    EXPECT_TRUE(LoggedError(Constant::KEY_GM_OFFLINE_TIME));
    ASSERT_TRUE(BecomesSafe());
    EXPECT_EQ(Offset(), 120 * kMsPerSecond);
}

using FeedbackTest = AppTest;

TEST_F(FeedbackTest, OneMailADayIsTriedEvenWhenItFails) {
    std::atomic<int> connections = 0;
    const LoopbackSocket hangsUp(SOCK_STREAM, [&](int listener) {
        ++connections;
        // Closes the connection as soon as it is accepted, so the mail fails, which the test sees
        // by the logged error.
        close(accept(listener, nullptr, nullptr));
    });
    std::mutex mutex;
    std::string everything;
    const LogListener wholeLog([&](Severity, std::string_view line) {
        const std::lock_guard lock(mutex);
        everything.append(line);
    });
    Settings().SMTP_SERVER = "127.0.0.1";
    Settings().DEV_EMAIL_PORT = hangsUp.Port();
    Settings().DEV_EMAIL_PASSWORD = "sesame";
    for (int day = 1; day <= 2; ++day) {
        for (int attempt = 0; attempt < 2; ++attempt) EmailManager::SendEmail("Title", "Text");
        EXPECT_TRUE(AwaitNetwork([&] { return !TakeErrors().empty(); }));
        // Two attempts a day make one connection, even though it failed. ResetData then opens the
        // way for the next day's mail.
        EXPECT_EQ(connections, day);
        ReflashDataManager::Instance()->ResetData();
    }
    std::vector<std::string> members;
    const Data body = ParseJson(EmailManager::FeedbackBody("Text"));
    for (const Data& member : body.Items()) members.push_back(member.key);
    EXPECT_THAT(members, ElementsAre("did", "version", "platform", "deviceKind", "content"));
    EXPECT_TRUE(NetworkChecker::IsConnectedViaWiFi());

    EXPECT_EQ(EmailManager::FeedbackMail("Title", "Text").password, "sesame");
    setenv("KELDRIMSTOW_MAIL_PASSWORD", "from the environment", 1);
    EXPECT_EQ(EmailManager::FeedbackMail("Title", "Text").password, "from the environment");
    // The variable belongs to the whole process and would otherwise outrank the setting in later
    // tests.
    unsetenv("KELDRIMSTOW_MAIL_PASSWORD");
    const std::lock_guard lock(mutex);
    EXPECT_THAT(everything, testing::Not(testing::HasSubstr("sesame")));
}

}  // namespace
}  // namespace keld
