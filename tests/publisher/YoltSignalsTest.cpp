/*
 * Raises the analytics events that a scripted ad causes and checks the signals document that
 * results. Play runs one ad through its events, RequestLoad raises one more load request so that a
 * newer document is sent, and Member reads a single value out of the latest one. Restart followed
 * by a second Start stands for the next run of the game: totals kept in the preference store carry
 * over, while the session's own figures begin again.
 */
#include "YoltTest.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Time.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/yolt/signals/YoltAdsSignalsCollector.h"
#include "publisher/yolt/signals/YoltAmbrel.h"
#include "publisher/yolt/signals/YoltPublisherSignals.h"
#include "support/Found.h"

namespace keld {
namespace {

AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

/// One ad as the services report it, from its load request to its close.
struct ScriptedAd {
    bool rewarded = true;
    std::string id;
    double revenue = 0;
    int durationMs = 0;
    bool clicked = false;
    // Left empty, the close event tells nothing of a reward, which is not the same input as a
    // plain false.
    std::optional<bool> reward;
    std::optional<double> cpm;
};

struct Signals : YoltTest {
    static void Play(const ScriptedAd& script) {
        AdEvents& events = script.rewarded ? Analytics().rewardedVideo : Analytics().interstitial;
        // The creative ID gets a prefix of nine characters, which the test of the list lengths
        // cuts off again with substr(9).
        const AdAnalyticsInfo ad{script.id, "", "Yolt", "creative-" + script.id};
        events.loadRequest.Raise(ad);
        // The price goes into the field of the ad's own format; the other format's field stays as
        // constructed.
        AdLoadedEventAnalyticsInfo loaded{ad};
        (script.rewarded ? loaded.RewardedVideoCpm : loaded.InterstitialCpm) = script.cpm;
        events.loaded.Raise(loaded);
        events.shown.Raise({ad});
        using enum ImpressionAdUnitFormat;
        // This event carries the format and the revenue but no ad ID. It is raised between the
        // shown and closed events of the ad it belongs to.
        Analytics().OnImpressionTrackedEvent.Raise({script.rewarded ? RewardedVideo : Interstitial, script.revenue});
        if (script.clicked) events.clicked.Raise({ad});
        events.closed.Raise({ad, script.durationMs, script.reward});
    }

    /// A load request, after which a document is sent.
    static void RequestLoad(const std::string& id = "next") {
        Analytics().rewardedVideo.loadRequest.Raise({id, "", "Yolt"});
    }

    static Data Parsed() { return ParseJson(Document()); }
    static std::string Member(std::string_view key) {
        // Held in a local, because the member found is a pointer into the document and must not
        // outlive it.
        const Data document = Parsed();
        const Data* member = document.Find(key);
        // A bare absent cannot be mistaken for a string member, since WriteJson puts quotes around
        // those.
        return member ? WriteJson(*member) : "absent";
    }
};

TEST_F(Signals, WithoutConsentOneKeyIsSentAndNothingIsCollected) {
    Start(false);
    Deliver();
    Play({.id = "a", .revenue = 0.5, .clicked = true, .reward = true});
    // The golden file ends with a line break that the document itself lacks.
    EXPECT_EQ(Document() + "\n", AssetFiles::ReadText("Publisher/Golden/SignalsWithoutConsent.json"));
    EXPECT_EQ(Library().SignalsText(), Document());
    // The ad played above brought revenue, a click and a reward, and still none of these keys may
    // be stored.
    for (const char* key : {"session_start_date_key", "prev_ad_session_key", "first_ad_sessions_key",
                            "total_ads_revenue_key", "rv_click_count_key"}) {
        EXPECT_FALSE(PreferenceStore::Instance().HasKey(key)) << key;
    }
}

TEST_F(Signals, TheDocumentOfASecondRunHoldsTheFirstRunsAdsInKeyOrder) {
    Start(true);
    Play({.rewarded = true, .id = "first", .revenue = 0.25, .durationMs = 30500, .clicked = true, .reward = true});
    Play({.rewarded = false, .id = "second", .revenue = 0.125, .durationMs = 5000});
    Restart();
    // The second run begins an hour later, so the two session start dates differ.
    WallClock::Advance(3600);
    Analytics().attributionProviders.push_back([] { return AnalyticsManager::AttributionData{"partner-42"}; });
    Start(true);
    Kestrum::OnGameStarted("1", {});
    RunFor(2.5f);
    Kestrum::OnGameFinished(true, 120, "1", {});
    Analytics().OnTrackPerformanceMetricsEvent.Raise({3, 1});
    Analytics().OnAttributionChangedEvent.Raise({.Network = "organic", .CostAmount = 0.5});
    Play({.rewarded = true, .id = "third", .revenue = 0.5, .durationMs = 2000, .cpm = 0.75});
    // The third ad has closed before this request, so the document sent here can show it complete.
    RequestLoad("fourth");
    // Whole texts are compared, so the order of the members and the way numbers are written count
    // too.
    EXPECT_EQ(Document() + "\n", AssetFiles::ReadText("Publisher/Golden/SignalsWithConsent.json"));
}

TEST_F(Signals, TheAdHistoryCountsFollowAScriptedSeries) {
    Start(true);
    const ScriptedAd series[] = {
        {.rewarded = true, .id = "r1", .revenue = 0.5, .durationMs = 30999, .clicked = true, .reward = true},
        {.rewarded = true, .id = "r2", .revenue = 0.25, .durationMs = 4000},
        {.rewarded = false, .id = "i1", .revenue = 0.125, .durationMs = 15000, .clicked = true},
        {.rewarded = true, .id = "r3", .revenue = 1, .durationMs = 1000, .reward = false},
    };
    std::string skips;
    for (const ScriptedAd& ad : series) {
        Play(ad);
        RequestLoad();
        skips += Member("has_skip_prior_rv");
    }
    // After r1, which paid its reward, the flag is 0. r2 closes without a reward and sets it to 1,
    // the interstitial i1 leaves it alone, and r3 closes with an explicit false.
    EXPECT_EQ(skips, "0111");
    // Rewarded ads sum to 0.5 + 0.25 + 1 = 1.75; the one interstitial gives 0.125.
    EXPECT_EQ(Member("rev_gen"), R"({"fs":0.125,"rv":1.75})");
    // Only the latest ad of each format counts: i1 was clicked, while r3 was not, although r1 was.
    EXPECT_EQ(Member("has_last_click"), R"({"fs":1,"rv":0})");
    EXPECT_EQ(Member("rv_click_count_since_install") + Member("fs_click_count_since_install"), "11");
    // Each of the four rounds raises two load requests, one in Play and one in RequestLoad.
    EXPECT_EQ(Member("count_req"), "8");
    // Copied out as a value, since the parsed document is a temporary that is gone after this
    // statement.
    const Data ads = Found(Parsed().Find("last_x_session_desc"));
    std::string durations;
    for (const Data& ad : ads.Items()) durations += Found(ad.Find("duration")).AsText() + " ";
    // Milliseconds are cut down to whole seconds, not rounded: 30999 becomes 30.
    EXPECT_EQ(durations, "30 4 15 1 ");

    Restart();
    Start(true);
    // The session's revenue starts from zero again, while the revenue since install outlasts the
    // restart.
    EXPECT_EQ(Member("rev_gen") + Member("rev_gen_since_install"), R"({"fs":0.0,"rv":0.0}{"fs":0.125,"rv":1.75})");
    EXPECT_EQ(Member("rv_click_count_since_install") + Member("fs_click_count_since_install"), "11");
    // The ads that were requested as "next" but never shown are not in the list.
    EXPECT_EQ(Found(Parsed().Find("prev_x_session_desc")).Items().size(), 4u);
    // With a single earlier session of fewer than twenty ads, both lists hold the same records.
    EXPECT_EQ(Member("first_x_session_desc"), Member("prev_x_session_desc"));
}

TEST_F(Signals, TheListsKeepTwentyAdsAndAnAdSeenAgainIsUpdatedInPlace) {
    Start(true);
    for (int ad = 1; ad <= 21; ++ad) Play({.id = std::to_string(ad)});
    // Ad 1 has left the list of the latest ads by now but is still in the list of the first ones,
    // so this one call tries both cases.
    Play({.id = "1", .durationMs = 7000});
    RequestLoad();
    const auto ids = [](std::string_view key) {
        std::string text;
        const Data document = Parsed();
        for (const Data& ad : Found(document.Find(key)).Items())
            text += Found(ad.Find("crea_id")).AsText().substr(9) + ",";
        return text;
    };
    // The 21st ad pushed out 1; playing 1 again appends it and pushes out 2.
    EXPECT_EQ(ids("last_x_session_desc"), "3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,1,");
    // This list takes no more once it is full, so 21 is missing, and 1 keeps its place instead of
    // being added twice.
    EXPECT_EQ(ids("first_x_session_desc"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,");
}

TEST_F(Signals, AKeptRecordTakesOnlyWhatItLacks) {
    using Text = std::optional<std::string>;
    struct Case {
        Text kept, newer, result;
    };
    // An empty string counts as a value and is kept; only a missing one is filled. A newer record
    // without a value does not clear the old one.
    const Case cases[] = {{std::nullopt, "new", "new"}, {"", "new", ""}, {"old", "new", "old"}, {"old", {}, "old"}};
    for (const Case& c : cases) {
        YoltAdData kept{.CreativeId = c.kept, .Date = "then"};
        kept.Update({.CreativeId = c.newer, .IsShown = true, .Date = "now"});
        EXPECT_EQ(kept.CreativeId, c.result);
        // These two do not follow that rule: the newer date replaces the one that was already
        // there.
        EXPECT_EQ(std::tuple(kept.IsShown, kept.Date), std::tuple(true, Text("now")));
    }
}

TEST_F(Signals, DamagedSavedTextsCountAsEmptyAndAreSavedAnew) {
    // The first text cannot be parsed at all; the second is valid JSON but not the object that the
    // revenue needs. Both must be stored before Start.
    PreferenceStore::Instance().SetString("first_ad_sessions_key", "[{oops");
    PreferenceStore::Instance().SetString("total_ads_revenue_key", "7");
    Start(true);
    TakeErrors();
    EXPECT_EQ(Member("first_x_session_desc") + Member("rev_gen_since_install"), R"([]{"fs":0.0,"rv":0.0})");
    Play({.id = "a", .revenue = 0.5});
    EXPECT_EQ(PreferenceStore::Instance().GetString("first_ad_sessions_key")->substr(0, 11), R"([{"Id":"a",)");
}

TEST_F(Signals, OnlyAKnownUserDefinedAppIsPromoted) {
    Start(true);
    // Each of the first three incidents misses one condition: the app ID, the category, the ad
    // format. In the fourth the category comes second in its list, so the whole list has to be
    // searched.
    const std::pair<AdIncidentAnalyticsInfo, std::string> cases[] = {
        {{{"USER_DEFINED_APP"}, "unknown", "c", "Rewarded"}, "absent"},
        {{{"OTHER"}, "com.game", "c", "Rewarded"}, "absent"},
        {{{"USER_DEFINED_APP"}, "com.game", "c", "Banner"}, "absent"},
        {{{"SPAM", "USER_DEFINED_APP"}, "com.game", "c", "Rewarded"}, R"("com.game")"},
    };
    for (const auto& [incident, promoted] : cases) {
        Analytics().OnAdIncident.Raise(incident);
        Play({.id = "x"});
        RequestLoad();
        const Data last = Found(Parsed().Find("last_x_session_desc")).Items().back();
        EXPECT_EQ(last.Find("promoted_app_id") ? WriteJson(Found(last.Find("promoted_app_id"))) : "absent", promoted);
    }
}

TEST_F(Signals, ASecondStartSendsNothing) {
    Start(true);
    const std::string first = Document();
    // The refused consent passed here must not replace the one the run started with.
    YoltPublisherSignals::Initialize(false, {});
    EXPECT_EQ(Document(), first);
    // Both load indexes stand at 1 before any ad was requested, while the request count is still
    // 0.
    EXPECT_EQ(Member("fs_load_index") + Member("rv_load_index") + Member("count_req"), "110");
    EXPECT_EQ(Member("prev_session_start_date") + Member("quon_impression_id"), "absentabsent");
}

}  // namespace
}  // namespace keld
