/*
 * Lets a test write a skill as XML attributes, cast it and step the battle by hand. Define parses
 * the text and puts the asset in the cache, Cast has a unit use it, and Volley and Fire do both
 * and hand back the new bullets. Define therefore comes before Cast, and a later Define under the
 * same id replaces the asset.
 */
#pragma once

#include "battle/ai/BattleBaseAI.h"
#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/support/ArenaTest.h"

namespace keld {

using BulletPtr = std::shared_ptr<BattleBulletObjectData>;

/// An arena whose time passes only through `Step`, with a hero at the origin who casts skills written in the test.
/// Each of them deals 10.
class SkillTest : public ArenaTest {
public:
    static constexpr const char* kSkill = "Trial";
    static constexpr const char* kOtherSkill = "Other";
    // An exact binary fraction, so times add up without rounding: 8 steps are exactly 1.
    static constexpr float kStep = 0.125f;

    SkillTest() {
        AddRows("Skill", "SkillID|SkillName|SkillModel|SkillRatio", {"Trial|Trial|Trial|1", "Other|Other|Other|1"});
        // GetSkillDamage returns an entry it finds here and works out nothing, so hero stats
        // cannot shift the 10.
        controller.skillDamage[kSkill] = controller.skillDamage[kOtherSkill] = 10;
        // Keeps engine frames from stepping the battle on top of the test's own steps.
        arena.SetEnabled(false);
        hero = arena.AddHero();
        hero->mBattleBaseAI = std::make_unique<BattleBaseAI>(*hero);
        // AddHero puts him at kHeroPlace; from the origin, a target's place is also its offset
        // from him.
        hero->SetPos({});
    }

    /// `LOOK` in the text stands for a template.
    static Data Parse(const std::string& configClass, const std::string& attributes, const std::string& children) {
        std::string xml = fmt::format(
            "<Asset SkillCheckRange='5'><SkillTemplateConfig class='{}' {}>{}</SkillTemplateConfig></Asset>",
            configClass, attributes, children);
        // Ends because the inserted path does not contain LOOK. The path brings its quotes, so
        // tests write mHitRes=LOOK.
        for (size_t at; (at = xml.find("LOOK")) != std::string::npos;)
            xml.replace(at, 4, "'Common/Battle/Skills/Glint.prefab'");
        return ParseXmlData(xml, "test");
    }

    template <class Asset = SkillDataObject>
    static void Define(const std::string& configClass, const std::string& attributes, const std::string& children = "",
                       const std::string& id = kSkill) {
        const auto asset = std::make_shared<Asset>();
        FromData(*asset, Parse(configClass, attributes, children));
        // The asset type is part of the key, so a car skill has to be defined with the type it is
        // loaded as.
        CachedDataAsset(SkillAssetPath(id), typeid(Asset)) = asset;
    }

    /// The bag also counts the calls of "finishedCallBack".
    ExecutionPtr Cast(const UnitPtr& caster, Bag bag = {}, int level = 1) {
        bag.Set("finishedCallBack", std::function<void()>([this] { ++finishedCalls; }));
        caster->StartAttack(caster->CreateBattleSkillData(kSkill, level), false, std::move(bag));
        // The new execution is the last in the list, so this holds only if StartAttack really
        // added one.
        return caster->mCurActionList.back();
    }

    /// Fires a volley, whose bullets have not had an update yet. `bullets` are the <Item>s of the skill's list.
    std::vector<BulletPtr> Volley(const std::string& skill, const std::string& bullets, Bag bag = {}) {
        Define("SkillConfig_Common", "mBehindShakeTime='0' mAfterShakeTime='0' mDefaultBulletRes=LOOK " + skill,
               "<mBullets>" + bullets + "</mBullets>");
        const size_t older = Bullets().size();
        // Updates of 0 let the skill finish without time passing for the bullets. A skill that has
        // to wait for time would never leave this loop, which is why both shake times are 0.
        const ExecutionPtr execution = Cast(hero, std::move(bag));
        while (!execution->IsFinish()) execution->BattleUpdate(0);
        // New bullets come after the older ones, so skipping `older` entries leaves just this
        // volley.
        const std::vector<BulletPtr> all = Bullets();
        return {all.begin() + static_cast<ptrdiff_t>(older), all.end()};
    }

    // `followUps` are the <Item>s nested in the bullet's own list. If nothing was fired, at(0)
    // throws.
    BulletPtr Fire(const std::string& record, const std::string& followUps = "", Bag bag = {}) {
        return Volley("", fmt::format("<Item {}><mBullets>{}</mBullets></Item>", record, followUps), std::move(bag))
            .at(0);
    }

    std::vector<BulletPtr> Bullets() const {
        std::vector<BulletPtr> bullets;
        for (const ObjectPtr& object : controller.Objects()) {
            if (auto bullet = std::dynamic_pointer_cast<BattleBulletObjectData>(object)) bullets.push_back(bullet);
        }
        return bullets;
    }
    int Effects() const {
        return static_cast<int>(
            std::ranges::count(controller.Objects(), BattleBaseObjectType::EFFECT, &BattleBaseObjectData::mBaseType));
    }

    /// A dummy without extent, with 1000 hit points.
    UnitPtr Dummy(Vec2 place, float hp = 1000) {
        const UnitPtr dummy = arena.AddDummy(place, hp);
        dummy->mBattleBodyComponent.mBattleBodyType = BattleBodyType::Point;
        return dummy;
    }
    // Starts at 0 for a dummy, whose hit points begin at their maximum.
    static float Lost(const UnitPtr& unit) { return unit->Stat(AttributeType::MaxHp) - Hp(unit); }

    void Step(int count = 1, float dt = kStep) {
        for (int i = 0; i < count; ++i) arena.Step(dt);
    }
    // Also works after a cast, since SetSkillEffect empties the cache of summed effects.
    void Upgrade(AttributeType type, float value) { controller.SetSkillEffect(kSkill, type, value); }

    UnitPtr hero;
    int finishedCalls = 0;
};

// Compares x and y only, to within 0.001.
inline testing::AssertionResult IsAt(Vec3 pos, Vec2 expected) {
    if (Distance(pos.XY(), expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << pos.x << "," << pos.y;
}

}  // namespace keld
