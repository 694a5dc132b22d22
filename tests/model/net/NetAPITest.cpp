/*
 * Runs the NetAPI calls against a web server on loopback and checks the request sent and the
 * callback that follows. Ask scripts the reply, makes the call and waits until a callback has
 * written to mOutcome; LastRequest then gives the path and body the server received. The server's
 * handler shares the reply, status and request with the test under mMutex, so both sides lock
 * before touching them.
 */
#include "model/net/NetAPI.h"

#include <mutex>

#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "support/AppTest.h"
#include "support/LoopbackServers.h"

namespace keld {
namespace {

/// A game server on loopback that gives one scripted reply to everything.
class NetAPITest : public AppTest {
protected:
    NetAPITest() {
        mServer->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mMutex);
            mRequest = request.path + " " + request.body;
            response.status = mStatus;
            response.set_content(mReply, "application/json");
        });
        Settings().NetEnable = true;
        Settings().HttpUrl = "http://" + mServer->Start() + "/";
    }

    void StopServer() { mServer.reset(); }

    /// Makes the call and returns what its callbacks reported.
    std::string Ask(const std::function<void()>& call, const std::string& reply, int status = 200) {
        {
            const std::lock_guard lock(mMutex);
            mReply = reply;
            mStatus = status;
        }
        // Cleared before the call, since the wait below ends as soon as the outcome is not empty
        // and a leftover would end it at once.
        mOutcome.clear();
        call();
        AwaitNetwork([this] { return !mOutcome.empty(); });
        return mOutcome;
    }

    std::string LastRequest() {
        const std::lock_guard lock(mMutex);
        // The device id differs between machines, so a fixed word takes its place and the expected
        // bodies can be written out.
        return ReplaceAll(mRequest, Sdk().GetDeviceId(), "DEVICE");
    }

    std::string mOutcome;
    // The callbacks append instead of assigning, so a call that reports twice before the wait ends
    // reads "failfail", not "fail".
    const NetAPI::Callback mDone = [this] { mOutcome += "done"; };
    const NetAPI::Callback mFail = [this] { mOutcome += "fail"; };
    const NetAPI::Callback mLoadConfig = [this] {
        NetAPI::LoadConfig([this](const Data& config) { mOutcome += WriteJson(config); }, mFail);
    };
    const NetAPI::Callback mLottery = [this] {
        NetAPI::Lottery(
            3, [this](int reward) { mOutcome += std::to_string(reward); }, mFail);
    };
    const NetAPI::Callback mFeedback = [this] { NetAPI::commitIssue("too \"hard\"", mDone, mFail); };
    const NetAPI::Callback mAddress = [this] { NetAPI::CommitAddress("Ann", "12", "34", "Hill", mDone, mFail); };

private:
    std::mutex mMutex;
    std::string mRequest, mReply;
    int mStatus = 200;
    /// Last, so that it stops before what its handler uses is gone.
    std::optional<LoopbackWebServer<>> mServer{std::in_place};
};

TEST_F(NetAPITest, EachRequestSendsItsBodyAndHandsOnTheAnswer) {
    EXPECT_EQ(Ask(mLoadConfig, R"({"code":0,"config":{"a":1}})"), R"({"a":1})");
    // A missing config still counts as success and arrives as null.
    EXPECT_EQ(Ask(mLoadConfig, R"({"code":0})"), "null");
    EXPECT_EQ(LastRequest(), "/services/loadConfig {}");

    EXPECT_EQ(Ask(mLottery, R"({"code":0,"rewardType":7})"), "7");
    EXPECT_EQ(LastRequest(), R"(/services/lottery {"did":"DEVICE","lotteryCount":3})");

    EXPECT_EQ(Ask(mAddress, R"({"code":0})"), "done");
    EXPECT_EQ(LastRequest(),
              R"(/services/commitAddress {"did":"DEVICE","name":"Ann","phone":"12","qq":"34","address":"Hill"})");

    EXPECT_EQ(Ask(mFeedback, R"({"code":0})"), "done");
    // Doubled braces are fmt's escape for a literal one. The quotes inside the content must arrive
    // escaped, or the body would not be valid JSON.
    EXPECT_EQ(LastRequest(), fmt::format(R"(/player/commitIssue {{"did":"DEVICE","content":"too \"hard\"",)"
                                         R"("version":"{}","platform":"Android","deviceKind":"{}"}})",
                                         Sdk().AppVersion(), Device::Model()));
}

TEST_F(NetAPITest, EveryOtherAnswerFailsOnce) {
    for (const auto& call : {mLoadConfig, mLottery, mFeedback, mAddress}) {
        for (const char* reply : {R"({"code":1,"rewardType":7})", R"({"code":null})", "{}", "[0]", "<html>", ""}) {
            EXPECT_EQ(Ask(call, reply), "fail") << reply;
        }
        // This body would succeed with status 200, so the status alone causes the failure.
        EXPECT_EQ(Ask(call, R"({"code":0,"rewardType":7})", 500), "fail");
    }
    // Code 0 is not enough for the lottery: without a rewardType there is no reward to hand on.
    EXPECT_EQ(Ask(mLottery, R"({"code":0})"), "fail");
    StopServer();
    EXPECT_EQ(Ask(mFeedback, ""), "fail");
    TakeErrors();
}

TEST_F(NetAPITest, FeedbackIsNotSentWhileTheServerIsOff) {
    Settings().NetEnable = false;
    // The skipped feedback calls nothing back, so alone it would leave Ask with nothing to wait
    // for. The lottery ends the wait, and a feedback that was sent would add "done" to the "7".
    const auto feedbackThenLottery = [this] {
        mFeedback();
        mLottery();
    };
    EXPECT_EQ(Ask(feedbackThenLottery, R"({"code":0,"rewardType":7})"), "7");
}

}  // namespace
}  // namespace keld
