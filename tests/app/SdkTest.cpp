/*
 * Drives rewarded ads, purchases, the device id, the join link and remote config in a running test
 * app and checks what callers get back. Ad requests go through AdManager to a scripted viewer: a
 * set answer comes at once, while a reset one leaves the request waiting until Answer is called.
 * Remote config is fed JSON records through a lookup callback and then read through its accessors.
 */
#include <gmock/gmock.h>

#include "app/sdk/PlatformHelper.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "support/AppTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using testing::ElementsAre;
using enum AdCloseType;

class AdTest : public AppTest {
protected:
    void Request() {
        AdManager::Instance()->ShowRewardAd("place", [this](AdCloseType result) { results.push_back(result); });
    }

    // Answers in order of arrival, so one given twice or to a replaced request shows up as an
    // extra element.
    std::vector<AdCloseType> results;
};

TEST_F(AdTest, EveryModeAnswersAndOnlyTheRealOneShowsAnAd) {
    Ads().viewer.answer = false;
    for (int mode : {0, 1, 2, 9}) {
        Settings().SetAdType(mode);
        Request();
    }
    // Modes 0 and 1 finish although the viewer would refuse. Modes 2 and 9 give NONE, and the
    // single entry in rewarded shows that just one of the four modes reached the viewer.
    EXPECT_THAT(results, ElementsAre(FINISHED, FINISHED, NONE, NONE));
    EXPECT_THAT(Shown().tips, ElementsAre("广告模式：跳过", "广告模式：模拟"));
    EXPECT_THAT(Ads().rewarded, ElementsAre("place"));
}

TEST_F(AdTest, OnlyTheNewestRequestIsAnsweredAndOneMadeInAnAnswerSurvives) {
    Ads().viewer.answer.reset();
    Request();
    // Replaces the first request, whose callback would have added to results. Its own callback
    // makes a third request while being answered, which must not be wiped when that answer is
    // finished with.
    AdManager::Instance()->ShowRewardAd("newer", [this](AdCloseType) { Request(); });
    Ads().viewer.Answer(false);
    EXPECT_THAT(results, ElementsAre());
    // A copy, so that the same answer can be called twice whatever the first call does to waiting.
    const auto providersAnswer = Ads().viewer.waiting;
    providersAnswer(true);
    providersAnswer(true);
    EXPECT_THAT(results, ElementsAre(FINISHED));
}

TEST_F(AdTest, ThePreloadRetriesAfterItsTimeOutUntilAnAdIsReady) {
    Ads().loader.answer.reset();
    RunFor(30);
    EXPECT_EQ(Ads().loads, 1);
    // The time-out falls between 30 and 45 seconds, so a second load has begun by now.
    RunFor(15);
    EXPECT_EQ(Ads().loads, 2);
    Ads().loader.Answer(true);
    RunFor(60);
    EXPECT_EQ(Ads().loads, 2);
}

TEST_F(AdTest, WithoutAPublisherEveryRequestIsRefusedRatherThanLeftWaiting) {
    Node& bare = Node::Create("Bare");
    SDKManager& sdk = bare.Add<SDKManager>();
    AdManager& ads = bare.Add<AdManager>();
    std::vector<int> answers;
    const auto note = [&](int answer) { answers.push_back(answer); };
    sdk.Purchase("gift", note);
    sdk.RestorePurchases(note);
    ads.ShowInterstitial(note, false, "");
    Request();
    EXPECT_THAT(answers, ElementsAre(false, SDKInterface::kRestoreFailed, false));
    EXPECT_THAT(results, ElementsAre(NONE));
}

using SdkTest = AppTest;

TEST_F(SdkTest, TheDeviceIdIsMadeOnceAndKept) {
    const std::string id = SDKManager::Instance()->GetDeviceId();
    EXPECT_EQ(id.size(), 16u);
    RestartApp();
    // Another seed, so that a match cannot come from drawing the same random id again.
    SeedGameRandom(2);
    EXPECT_EQ(SDKManager::Instance()->GetUserID(), id);
}

TEST_F(SdkTest, AGroupKeyCannotAddToTheJoinLink) {
    Settings().QQLinkPrefix = "chat://join?url=";
    Settings().QQGroupHost = "groups.test";
    PlatformHelper::AddQQClub("1", "a&b=$(c)");
    EXPECT_THAT(Device::LastOpenedUrl(),
                testing::StartsWith("chat://join?url=http%3A%2F%2Fgroups.test%2Fcgi-bin%2Fqm%2Fqr%3F"));
    // The inner address is encoded as one value: the key's & becomes %26 and its = becomes %3D, so
    // neither starts a new parameter of the outer link.
    EXPECT_THAT(Device::LastOpenedUrl(), testing::EndsWith("%26k%3Da%26b%3D%24%28c%29"));
}

class RemoteConfigTest : public AppTest {
protected:
    static void Load(const std::string& json) {
        const Data records = ParseJson(json);
        Remote().Load([&](const std::string& name) {
            // An empty optional marks a record that was not delivered. The lambda refers to the
            // local records, so it must not be kept beyond this call.
            return records.Find(name) ? std::optional(Found(records.Find(name))) : std::nullopt;
        });
    }
};

TEST_F(RemoteConfigTest, DeliveredRecordsStartFromZeroAndOthersKeepTheirDefaults) {
    Load(R"({"RemoteConfigAd": {"EnableInBattleRV": true, "Newer": 1}, "RemoteConfigDataGroup": {"DataGroup": 4},
             "RemoteConfigShopChest": {"IsOpenNewBrickChest": true}, "RemoteConfigAdFreeCard": {"RvSkipTicketEnable": []}})");
    EXPECT_TRUE(LoggedError("RemoteConfigAdFreeCard"));
    Load(R"({"RemoteConfigDataGroup": {"DataGroup": 1}})");
    EXPECT_TRUE(Remote().IsInitialized());
    EXPECT_TRUE(Remote().RemoteConfigAd().IsOpenAd());
    // The ad record was delivered without this flag, so it reads as off, while the ad-free card
    // record, which failed to load, still answers with its default.
    EXPECT_FALSE(Remote().RemoteConfigAd().IsOpenRebirdAd());
    EXPECT_TRUE(Remote().RemoteConfigShop().GetIsOpenNewSkillBox());
    EXPECT_TRUE(Remote().RemoteConfigAdFreeCard().GetLifetimeAdFreeCardEnable());
    EXPECT_EQ(ABTestManager::Instance().GetStaticDataPath(), "CSV_Test_4");
    EXPECT_EQ(RemoteConfigDataGroup{11}.GetTestGroup(), ABTestGroup::Default);
}

TEST_F(RemoteConfigTest, CurvesStepByChapterAndMismatchedOnesGiveZero) {
    RemoteConfigLevelReward reward;
    reward.LevelRewardAdjust_LevelArray = {1, 5, 10};
    reward.LevelRewardAdjust_ValueArray = {0.125f, 0.25f, 0.5f};
    reward.LevelRewardGoldAdjust_LevelArray = {7};
    reward.LevelRewardGoldAdjust_ValueArray = {1};
    // Each curve gives the value of the last level reached, and the two are added: chapter 7 gets
    // 0.25 + 1 = 1.25, chapter 0 nothing. The values are exact in binary, so they can be compared
    // with EXPECT_EQ.
    for (const auto& [chapter, gold] : {std::pair(0, 0.0f), {1, 0.125f}, {6, 0.25f}, {7, 1.25f}, {12, 1.5f}}) {
        EXPECT_EQ(reward.GetRewardGold(chapter), gold) << chapter;
    }
    for (const std::vector<int>& levels : {std::vector{1, 5}, {1, 2, 3, 4}}) {
        reward.LevelRewardAdjust_LevelArray = levels;
        EXPECT_EQ(reward.GetLevelReward(5), 0);
        EXPECT_TRUE(LoggedError("curve"));
    }
    const IAPGiftRewardController tables{{"A", "B"}, {"C"}};
    EXPECT_EQ(tables.GetNewExecl("A") + tables.GetNewExecl("B") + tables.GetNewExecl("Z"), "C");
}

}  // namespace
}  // namespace keld
