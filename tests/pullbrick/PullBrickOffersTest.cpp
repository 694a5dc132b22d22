/*
 * Builds small skill, card and investment tables and checks which cards a choice of three offers
 * in this mode. The scene must be opened first, as that sets the chapter's skills.
 */
#include <gmock/gmock.h>

#include "pullbrick/PullBrickManager.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

using testing::UnorderedElementsAre;

using PullBrickOffersTest = ModelTest;

TEST_F(PullBrickOffersTest, CardsForAdsAreOfferedAsAnyOther) {
    AddRows("Skill", "SkillID|GroupID", {"Fire|", "Ice|"});
    for (const char* id : {"Fire", "Ice"}) User().mSkillInfoDic.Set(id, {.skillID = id, .level = 2});
    LevelController& mode = PullBrickManager::Instance();
    mode.OpenBattleScene({.chapterID = 1, .onWarSkillIDs = {"Fire", "Ice"}}, false);
    // Against plain, the shop row differs only in its IntensifyType of 2, and taken only in being
    // held already, so each shows one reason for leaving a card out.
    SetTable("Intensify",
             "ID|IntensifyType|AppearType|UnlockType|UnlockFactor|FactorIds|Preconditions|IsCanMultAdd|IsCanByAdGet|"
             "AdGetConditional",
             {"plain|3|0|0|0|||0|0|0", "adOnly|3|2|0|0|Ice||0|0|0", "adLater|3|1|0|0|Fire||0|1|1",
              "shop|2|0|0|0|||0|0|0", "taken|3|0|0|0|||0|0|0"});
    mode.mAllIntensifyIDs = {"taken"};
    SetTable("Investment", "ID|TypeT|InvestmentTypes|IntensifyIDs", {"1|2|4;4;4;4;4|"});

    EXPECT_THAT(mode.GetRandomIntensifyIDs(OfferKind::ThreeChoose), UnorderedElementsAre("plain", "adOnly", "adLater"));
}

}  // namespace
}  // namespace keld
