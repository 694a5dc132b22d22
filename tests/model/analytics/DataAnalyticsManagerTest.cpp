/*
 * Checks what DataAnalyticsManager sends to the SDK for battles, prop changes, guide steps and
 * shop views. Each test prepares tables and player state, calls the static reporting methods and
 * reads the recorded reports back from Sdk(). Most expectations compare a whole payload as text,
 * so adding, renaming or reordering a property breaks them.
 */
#include "model/analytics/DataAnalyticsManager.h"

#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using Analytics = DataAnalyticsManager;

class DataAnalyticsManagerTest : public ModelTest {
protected:
    // Both chapters have two build groups, which makes wave 2 the last one. With the player at
    // chapter 5, chapter 3 counts as a replay.
    DataAnalyticsManagerTest() {
        SetTable("Chapter", "ID|BuildGroupIDs", {"3|a;b", "5|a;b"});
        User().mChapterID = 5;
    }

    /// The latest report of that name, as "key=value key=value".
    std::string Last(std::string_view name) {
        const auto reports = Sdk().Reports(name);
        std::vector<std::string> properties;
        // A fixed word for no report lets a test assert that nothing was sent.
        if (reports.empty()) return "none";
        for (const auto& [key, value] : reports.back().data) properties.push_back(key + "=" + value.ToString());
        return fmt::to_string(fmt::join(properties, " "));
    }
};

TEST_F(DataAnalyticsManagerTest, ALevelStartTellsWaveAttemptAndMode) {
    // Chapter 4 has no row, so an error is logged and no report goes out.
    Analytics::StartBattle(4, 1);
    EXPECT_TRUE(LoggedError("Chapter"));
    EXPECT_EQ(Last("OnGameLevelStart"), "none");

    Analytics::StartBattle(3, 1);
    EXPECT_EQ(Last("OnGameLevelStart"), "macro_level=3 is_last_wave=false attempt_count=1 wave_index=1 mode=replay");
    // The attempt count of the current chapter comes from this dictionary; the replay above
    // reported 1.
    User().mChapterRetryDic.Set(5, 4);
    Analytics::StartBattle(5, 2);
    EXPECT_EQ(Last("OnGameLevelStart"), "macro_level=5 is_last_wave=true attempt_count=4 wave_index=2 mode=normal");
}

TEST_F(DataAnalyticsManagerTest, ALevelEndCarriesTheLoadout) {
    AddRows("Skill", "SkillID|AnisySkillName", {"zip|ZipZip", "zap|Zap", "zop|Zop"});
    AddRows("Equip", "Id|AnysicName|Type", {"sword|Sword|1"});
    SetTable("Car", "ID|AnysName", {User().mOnWarCarID + "|Racer"});
    SetTable("CarEntry", "CarID", {});
    // Only zip carries the final true, hence unlocked_skills is 1. The equipped zap is not owned:
    // its key_b is left out, and zop keeps key_c.
    User().mSkillInfoDic = {{"zip", {"zip", 2, false, true}}, {"zop", {"zop", 1}}};
    User().mOnWarSkillIDs = {"zip", "zap", "zop"};
    User().OnWarEquip(EquipSlotType::Third, Found(User().GetEquip("sword", "3")).equipUid);
    // This piece has no Equip row, so its slot is reported as an empty object, just like a slot
    // without a piece.
    User().GetEquip(std::make_shared<EquipInfo>(EquipInfo{.equipUid = 8, .equipID = "unknown"}));
    User().OnWarEquip(EquipSlotType::Second, 8);

    Analytics::EndBattle(5, 2, true);
    Analytics::EndBattle(5, 1, false);

    // The score matches wave 1 of the lost battle, not wave 2 of the won one.
    EXPECT_EQ(Sdk().Reports("OnGameLevelFail").at(0).score, 1);
    const Bag report = Sdk().Reports("OnGameLevelFinished").at(0).data;
    EXPECT_EQ(report.Get("loadout").ToString(),
              R"({"unlocked_skills":1,"key_a":{"id":"zipzip","level":2},"key_c":{"id":"zop","level":1}})");
    EXPECT_EQ(report.Get("gear").ToString(),
              R"({"key_a":{},"key_b":{"id":"sword","level":1,"quality":"3"},"key_c":{},"key_d":{},"key_e":{}})");
    EXPECT_EQ(report.Get("car").ToString(),
              R"({"unlock_cars":1,"key_a":{"id":"racer","lv":1},"overall_pull_strength":"0%"})");
}

TEST_F(DataAnalyticsManagerTest, OnlyTrackedPropsAreReported) {
    SetTable("Prop", "Id|PropAnalyticsType", {"Gold|1", "Physical|0"});
    // Physical has analytics type 0 and unknown has no row; neither is reported.
    Analytics::PropChange(Analytics::kGain, "Physical", 1, PropPosType::other, "");
    Analytics::PropChange(Analytics::kGain, "unknown", 1, PropPosType::other, "");
    EXPECT_EQ(Last("OnItemTransaction"), "none");

    User().SetProp("Gold", 7);
    // The -3 is reported as 3, with the direction in transactionType. afterPropCount is the 7 held
    // at the time of the call, not 7 minus 3, so the amount must be changed before reporting.
    Analytics::PropChange(Analytics::kSpend, "Gold", -3, PropPosType::car_unlock, "racer");
    EXPECT_EQ(Last("OnItemTransaction"),
              "afterPropCount=7 dealPropCount=3 propAnalyticsType=1 soft_currency=0 transactionType=1 placement=37 "
              "level=5 subPlacement=racer");
    EXPECT_EQ(PropPosName(PropPosType::car_unlock), "car_unlock");
}

TEST_F(DataAnalyticsManagerTest, GuideStepsAndShopViewsAreCustomEvents) {
    Analytics::OnGuideEvent(12, 3, "pull");
    Analytics::ShopAutoShow("limit_shop");
    // Guide 12 and step 3 join into one number, 12 * 1000 + 3 = 12003.
    EXPECT_EQ(Last("ostrel_game_guide"), "guide_id=12003 guide_desc=pull");
    EXPECT_EQ(Last("shop_opened"), "level=5 shop_type=limit_shop isauto=true");
}

}  // namespace
}  // namespace keld
