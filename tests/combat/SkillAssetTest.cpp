/*
 * Covers two stages of skill data: the registry that pairs a config class with its execution
 * class, and the assets that are read from XML into typed records. The fixture fills the shared
 * registry before a test body runs, and the tests then create executions or configs from it by
 * class or by name. The asset tests write a small .xml file, load it under the .asset name and
 * compare the fields.
 */
#include "combat/FrameworkAssets.h"
#include "engine/assets/DataAsset.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

struct ThrowConfig : SkillConfigBase {};
// Derives from a registered config but is not registered by the fixture, which makes it the probe
// for whether a registration carries over to derived classes.
struct LobConfig : ThrowConfig {};
struct HealConfig : SkillConfigBase {};
struct ThrowExecution : Execution {};
struct HealExecution : Execution {};

class SkillAssetTest : public EngineTest {
public:
    SkillAssetTest() {
        registry.Register<ThrowConfig, ThrowExecution>("throw");
        registry.Register<HealConfig, HealExecution>("heal");
    }

    SkillRegistry& registry = SkillRegistry::Instance();
};

// The result is empty in three cases: the registered execution is not of the type asked for, the
// config's own class has no entry even though its base has one, or there is no config.
TEST_F(SkillAssetTest, OnlyARecordsOwnClassNamesItsExecution) {
    const ThrowConfig thrown;
    const LobConfig lobbed;
    EXPECT_TRUE(registry.CreateExecution<ThrowExecution>(&thrown));
    EXPECT_FALSE(registry.CreateExecution<HealExecution>(&thrown));
    EXPECT_FALSE(registry.CreateExecution<Execution>(&lobbed));
    EXPECT_FALSE(registry.CreateExecution<Execution>(nullptr));
}

TEST_F(SkillAssetTest, ChoosingAClassKeepsARecordThatAlreadyFits) {
    registry.Register<LobConfig, ThrowExecution>("lob", 1);
    // The 1 given with "lob" puts it ahead of the two names registered earlier without a number,
    // which keep their order.
    EXPECT_EQ(SkillDataObject::SkillTypeSelect(), (std::vector<std::string>{"lob", "throw", "heal"}));

    SkillDataObject asset;
    asset.CreateSkillConfig();
    EXPECT_FALSE(asset.SkillTemplateConfig);
    asset.SkillTypeName = "lob";
    asset.CreateSkillConfig();
    const auto first = asset.SkillTemplateConfig;
    // Repeating the call with an unchanged name must keep the same record, so values already
    // entered in it are not lost.
    asset.CreateSkillConfig();
    EXPECT_EQ(asset.SkillTemplateConfig, first);
    // A LobConfig is also a ThrowConfig by inheritance, but that is not enough to fit "throw": the
    // class must match exactly, so a new record is made.
    asset.SkillTypeName = "throw";
    asset.CreateSkillConfig();
    EXPECT_NE(asset.SkillTemplateConfig, first);
}

TEST_F(SkillAssetTest, EffectsAreReadByNameAndAMisspeltOneNamesItsLine) {
    WriteAsset("Slow.xml",
               "<Asset><mAttributeBuffDataList>\n"
               "<Item mAttributeType='MoveSpeedPct' mEffectTargetType='HitUnit'/>\n"
               "</mAttributeBuffDataList></Asset>");
    const auto slow = LoadDataAsset<SpecialBuffDataObject>("Slow.asset");
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->mAttributeBuffDataList.at(0).mAttributeType, AttributeType::MoveSpeedPct);
    EXPECT_EQ(slow->mAttributeBuffDataList.at(0).mEffectTargetType, EffectTargetType::HitUnit);

    // The unknown name stands on the second line of the file, hence Bad.xml:2 in the log. One bad
    // value makes the whole load fail.
    WriteAsset("Bad.xml",
               "<Asset><mAttributeBuffDataList>\n<Item mAttributeType='Sped'/>\n</mAttributeBuffDataList></Asset>");
    EXPECT_FALSE(LoadDataAsset<SpecialBuffDataObject>("Bad.asset"));
    EXPECT_TRUE(LoggedError("Bad.xml:2"));
}

TEST_F(SkillAssetTest, AUnitAssetHoldsItsSkillsAndBuffsAndKeepsTheDefaultAttributes) {
    WriteAsset("Ogre.xml",
               "<Asset Id='Ogre'><DefaultNormalAttack Id='Club' ColdTime='2'/>"
               "<BuffList><Item StatusType='ImmuneDamage'><ParameterList><Item Value='3' Grow='1'/></ParameterList>"
               "</Item></BuffList></Asset>");
    const auto ogre = LoadDataAsset<UnitDataObject>("Ogre.asset");
    ASSERT_TRUE(ogre && ogre->DefaultNormalAttack);
    EXPECT_EQ(ogre->DefaultNormalAttack->ColdTime, 2);
    EXPECT_EQ(ogre->BuffList.at(0)->StatusType, StatusType::ImmuneDamage);
    EXPECT_EQ(ogre->BuffList.at(0)->ParameterList.at(0).Value, 3);
    // The XML says nothing about attributes, so the six that a unit asset starts with must still
    // be there after loading.
    EXPECT_EQ(ogre->mUnitAttributeList.size(), 6u);
}

}  // namespace
}  // namespace keld
