#pragma once

#include <algorithm>

#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "app/sdk/AdManager.h"
#include "app/sdk/SDKManager.h"
#include "app/widgets/ShowRewardComponent.h"
#include "engine/platform/DiskWriter.h"

namespace keld {

/// Notes what would be shown. A dialog counts as made, though none comes to exist.
struct RecordedDialogs : DialogManager {
    struct Dialog {
        std::string path;
        Bag parameters;
    };
    struct Box {
        std::string text;
        std::function<void()> ok, cancel;
    };

    bool HasTemplate(const std::string&) const override { return true; }
    void CreateDialog(const std::string& path, Bag parameters = {}, Completion complete = {}) override {
        dialogs.push_back({path, std::move(parameters)});
        if (complete) complete(true);
    }
    void AddPopDialog(const std::string& text, std::function<void()> ok = {},
                      std::function<void()> cancel = {}) override {
        boxes.push_back({text, std::move(ok), std::move(cancel)});
    }
    void AddTipDialog(const std::string& text, bool = false) override { tips.push_back(text); }
    void ShowTip(const std::string& text) override { tips.push_back(text); }
    void AddLoadingCricle(float) override { spinner = true; }
    void RemoveLoadingCricle() override { spinner = false; }

    std::vector<Dialog> dialogs;
    std::vector<Box> boxes;
    std::vector<std::string> tips;
    bool spinner = false;
};

/// Notes the reward effects that were asked for.
struct RecordedRewards : ShowRewardComponent {
    struct Flight {
        std::string propID;
        int64_t count;
        ShowRewardEffectType type;
    };

    /// Draws nothing from the game's random source, so that what a test draws does not hang on the effects it asks for.
    RewardEffect PlanRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType type) override {
        return {.propID = propID, .count = count, .type = type};
    }
    void ShowRewardEffect(const RewardEffect& effect) override {
        flights.push_back({effect.propID, effect.count, effect.type});
    }

    std::vector<Flight> flights;
};

/// Answers a request at once with `answer`; when that is empty, keeps it for `Answer`.
struct ScriptedAnswer {
    void Take(std::function<void(bool)> callback) {
        waiting = std::move(callback);
        if (answer) Answer(*answer);
    }
    /// Then waits for the disk, so that what the answer granted and the caller's answer are there when it returns.
    void Answer(bool result) {
        if (const auto callback = std::exchange(waiting, nullptr)) callback(result);
        DiskWriter::Finish();
    }

    std::optional<bool> answer = true;
    std::function<void(bool)> waiting;
};

/// An SDK that notes reports, and sells whatever is asked for unless `store` is scripted otherwise.
struct FakeSdk : SDKInterfaceDefault {
    /// `name` is the operation's, or the event's for `ReportEvent`; `subject` the level or placement.
    struct Report {
        std::string name;
        Bag data = {};
        std::string subject = {};
        int score = 0;
    };

    std::vector<Report> Reports(std::string_view name) const {
        std::vector<Report> found = reports;
        std::erase_if(found, [name](const Report& report) { return report.name != name; });
        return found;
    }

    void OnGameLoadingShow() override { reports.push_back({"OnGameLoadingShow"}); }
    bool InAppRating() override {
        reports.push_back({"InAppRating"});
        return true;
    }
    void OnGameAppShow() override { reports.push_back({"OnGameAppShow"}); }
    void OnGameInteractable() override { reports.push_back({"OnGameInteractable"}); }
    void OnGameLevelStart(const std::string& level, const Bag& data) override {
        reports.push_back({"OnGameLevelStart", data, level});
    }
    void OnGameLevelFinished(const std::string& level, int score, const Bag& data) override {
        reports.push_back({"OnGameLevelFinished", data, level, score});
    }
    void OnGameLevelFail(const std::string& level, int score, const Bag& data) override {
        reports.push_back({"OnGameLevelFail", data, level, score});
    }
    void ReportEvent(const std::string& name, const Bag& data) override { reports.push_back({name, data}); }
    void OnItemTransaction(const Bag& data) override { reports.push_back({"OnItemTransaction", data}); }
    void OnRewardedVideoButtonShown(const std::string& place) override {
        reports.push_back({"OnRewardedVideoButtonShown", {}, place});
    }
    void EnablePremium() override { premium = true; }
    void DisEnablePremium() override { premium = false; }
    bool IsPremium() override { return premium; }
    void RemoveInterstitialAds() override { ++interstitialRemovals; }
    std::string GetLocalizedProductPrice(const std::string& productId) override { return prices.Get(productId); }
    void Purchase(const std::string& shopId, std::function<void(bool)> callback) override {
        purchases.push_back(shopId);
        store.Take(std::move(callback));
    }

    std::vector<Report> reports;
    std::vector<std::string> purchases;
    OrderedMap<std::string, std::string> prices;
    ScriptedAnswer store;
    bool premium = false;
    int interstitialRemovals = 0;
};

/// An ad provider whose ads are watched to the end unless `viewer` is scripted otherwise.
struct FakeAds : AdInterfaceDefault {
    bool IsReadying(const std::string&) override { return true; }
    void LoadAd(Answer callback) override {
        ++loads;
        loader.Take(std::move(callback));
    }
    void ShowAd(const std::string& adPosition, Answer callback) override {
        rewarded.push_back(adPosition);
        viewer.Take(std::move(callback));
    }
    void ShowInterstitial(Answer onComplete, bool, const std::string& type) override {
        interstitials.push_back(type);
        viewer.Take(std::move(onComplete));
    }

    /// The placements and types that were shown.
    std::vector<std::string> rewarded, interstitials;
    int loads = 0;
    ScriptedAnswer viewer, loader;
};

/// Hears the given routes for as long as it lives.
struct MessageProbe : IMessageHandler {
    MessageProbe(std::initializer_list<std::string_view> listenTo) {
        for (std::string_view route : listenTo) MessageManager::Instance().AddListener(route, this);
    }
    void MessageCallbackHandler(const std::string& route, const Value& msg) override {
        routes.push_back(route);
        payloads.push_back(msg);
    }
    int Count(std::string_view route) const { return static_cast<int>(std::ranges::count(routes, route)); }

    std::vector<std::string> routes;
    std::vector<Value> payloads;
};

}  // namespace keld
