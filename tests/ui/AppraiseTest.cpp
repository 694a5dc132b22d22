#include <mutex>

#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "support/LoopbackServers.h"

namespace keld {
namespace {

// Tips are shown by their keys here, as the tests translate nothing.
constexpr const char* kSent = "提交成功，感谢您的宝贵意见~";
constexpr const char* kTooOften = "请勿频繁提交";
constexpr const char* kFailed = "提交失败，请稍后再试";

/// The rating prompt and the feedback form, with a game server on loopback that takes feedback.
class AppraiseTest : public DialogTest {
protected:
    AppraiseTest() {
        mServer->Post("/player/commitIssue", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mMutex);
            mReceived.push_back(request.body);
            response.set_content(R"({"code":0})", "application/json");
        });
        mAddress = mServer->Start();
        UseServer();
    }

    void UseServer() {
        Settings().NetEnable = true;
        Settings().HttpUrl = "http://" + mAddress + "/";
    }

    /// Starts the game again on the same clock, within the minute since the last sending.
    void RestartGame() {
        Restart();
        Instantiate("Common/Shell/Overlays.prefab");
        StartServices();
        StartOnTables();
        UseServer();
    }

    size_t Received() {
        const std::lock_guard lock(mMutex);
        return mReceived.size();
    }

    void StopServer() { mServer.reset(); }

    /// Opens the form if it is not open, types `text` and presses "Send".
    void Send(const std::string& text) {
        if (!IsOpen(Constant::AppraiseDialog)) Open(Constant::AppraiseDialog);
        Found(Found(World::Find("Input")).Get<TextInput>()).SetText(text);
        Press("Send");
    }

    /// Waits until the server's answer, or its absence, has shown a tip.
    void AwaitAnswer() {
        EXPECT_TRUE(AwaitNetwork([] { return Shows(kSent) || Shows(kFailed); }));
    }

    static std::string Typed() { return Found(Found(World::Find("Input")).Get<TextInput>()).Text(); }

private:
    std::mutex mMutex;
    std::vector<std::string> mReceived;
    std::string mAddress;
    std::optional<LoopbackWebServer<>> mServer{std::in_place};
};

TEST_F(AppraiseTest, EachAnswerOfThePromptShowsItOnceAndOnlyRatingCallsTheStore) {
    for (const std::string answer : {"Five", "Roast", "Next"}) {
        User().mIsShowFiveStar = User().mIsCompleteFiveStar = false;
        Sdk().reports.clear();
        Open(Constant::FiveStarAppraiseDialog);
        EXPECT_TRUE(User().mIsShowFiveStar);
        Press(answer);
        EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog)) << answer;
        EXPECT_EQ(User().mIsCompleteFiveStar, answer == "Five");
        EXPECT_EQ(Sdk().Reports("InAppRating").size(), answer == "Five" ? 1u : 0u);
        EXPECT_EQ(IsOpen(Constant::AppraiseDialog), answer == "Roast");
        Dialogs().DestroyAllDialog();
        RunFor(kSettle);

        Running().ShowFiveStarDialog();
        EXPECT_TRUE(Running().mDelayDialog.empty()) << answer;
    }
}

TEST_F(AppraiseTest, TheFormRefusesEmptyLongAndHastyTextsAndKeepsThem) {
    const std::string longest(200, 'a');
    const std::string withEmoji = std::string(198, 'a') + "\xF0\x9F\x9A\x9A";  // two UTF-16 units
    struct Case {
        std::string text;
        const char* tip;
    };
    for (const auto& [text, tip] : {Case{"", "请填写您的意见和建议"}, Case{longest + "a", "字数过长，请适当精简"},
                                    Case{withEmoji + "a", "字数过长，请适当精简"}}) {
        Send(text);
        EXPECT_TRUE(Shows(tip)) << text;
        EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
        EXPECT_EQ(Typed(), text);
    }
    EXPECT_EQ(Received(), 0u);

    Send(longest);
    AwaitAnswer();
    EXPECT_TRUE(Shows(kSent));
    EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
    EXPECT_EQ(Received(), 1u);

    RunFor(3);
    LetTimePass(55);
    Send("again");
    EXPECT_TRUE(Shows(kTooOften));
    EXPECT_EQ(Typed(), "again");
    RunFor(3);
    LetTimePass(2);
    Press("Send");
    AwaitAnswer();
    EXPECT_EQ(Received(), 2u);

    RestartGame();
    Send(withEmoji);
    AwaitAnswer();
    EXPECT_EQ(Received(), 3u);
}

TEST_F(AppraiseTest, TheFormCountsWhileTypingAndTakesNoMoreThanTheServer) {
    Open(Constant::AppraiseDialog);
    EXPECT_EQ(TextOf("Count"), "0/200");
    Press("Input");
    Input::PushText("abc");
    RunFor(0.1f);
    EXPECT_EQ(TextOf("Count"), "3/200");

    Input::PushText(std::string(250, 'a'));
    RunFor(0.1f);
    EXPECT_EQ(Typed(), "abc" + std::string(197, 'a'));
    EXPECT_EQ(TextOf("Count"), "200/200");
    // The server counts a character beyond the basic plane twice (this one, U+20BB7, is in the fonts, unlike an
    // emoji), so one does not fit into the last place.
    Input::PushKeyPress(Key::Backspace);
    Input::PushText("\xF0\xA0\xAE\xB7");
    RunFor(0.1f);
    EXPECT_EQ(Typed(), "abc" + std::string(196, 'a'));
    EXPECT_EQ(TextOf("Count"), "199/200");
    Input::PushKeyPress(Key::Backspace);
    Input::PushText("\xF0\xA0\xAE\xB7");
    RunFor(0.1f);
    EXPECT_EQ(TextOf("Count"), "200/200");

    Press("Send");
    AwaitAnswer();
    EXPECT_EQ(Received(), 1u);
}

TEST_F(AppraiseTest, OnlyASendingThatTheServerTookThanksAndClosesTheForm) {
    Settings().NetEnable = false;
    Send("too hard");
    EXPECT_TRUE(Shows(kFailed));
    EXPECT_EQ(Typed(), "too hard");

    UseServer();
    StopServer();
    RunFor(3);
    Press("Send");
    AwaitAnswer();
    EXPECT_TRUE(Shows(kFailed));
    EXPECT_TRUE(IsOpen(Constant::AppraiseDialog));
    EXPECT_EQ(Typed(), "too hard");
    // A failure starts no wait: the next try is sent at once.
    EXPECT_FALSE(Shows(kTooOften));
    TakeErrors();
}

TEST_F(AppraiseTest, ClosingTheFormWhileItsTextIsOnTheWayIsSafe) {
    Send("bye");
    Dialogs().DestroyAllDialog();
    RunFor(kSettle);
    EXPECT_TRUE(AwaitNetwork([this] { return Received() == 1; }));
    RunFor(1);
    EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
}

}  // namespace
}  // namespace keld
