// A crowd reads attributes and tests for hits tens of thousands of times a frame, so neither may touch the heap.

#include <cstdlib>
#include <new>

#include "battle/bullet/BattleBulletObjectUnit.h"
#include "battle/object/BattleKeys.h"
#include "battle/support/SkillTest.h"

namespace {

thread_local size_t gAllocations = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own allocator, and calls this for each block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++gAllocations; }

#else

void* operator new(size_t size) {
    ++gAllocations;
    if (void* block = std::malloc(std::max<size_t>(size, 1))) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

#endif

namespace keld {
namespace {

class AllocationTest : public ArenaTest {
public:
    static size_t AllocationsOf(const std::function<void()>& work) {
        const size_t before = gAllocations;
        work();
        return gAllocations - before;
    }

    /// Without this, a counter that counts nothing would pass every test.
    void SetUp() override {
        arena.AddDummy({-20, 0});
        ASSERT_GT(AllocationsOf([&] { controller.GetAppointCampUnitList(BattleObjectCampType::ENEMY); }), 0u);
    }
};

TEST_F(AllocationTest, AttributesAreReadInPlaceEvenJustAfterAWrite) {
    const UnitPtr hero = arena.AddHero();
    const auto& types = AllAttributeTypes();
    const auto writeAndRead = [&] {
        for (AttributeType type : types) {
            hero->mAttributeComponent.ChangeAbilityByType(type, 1);
            hero->Stat(type);
        }
    };
    EXPECT_EQ(AllocationsOf(writeAndRead), 0u);
}

TEST_F(AllocationTest, ATargetQueryAllocatesOnlyTheListItReturns) {
    for (int i = 0; i < 40; ++i) arena.AddDummy({static_cast<float>(i), 0});
    const auto query = [&] {
        const UnitList found =
            controller.GetCanAttackBattleEnemyListInRangeWithoutTarget(Vec3{}, 1000, {}, BattleObjectCampType::ENEMY);
        EXPECT_EQ(found.size(), 41u);
    };
    query();
    EXPECT_EQ(AllocationsOf(query), 1u);
}

// Each hit raises events without parameters for its dealer and its target.
TEST_F(AllocationTest, AnEventWithoutParametersIsRaisedInALentBag) {
    const UnitPtr hero = AddIdleHero();
    const auto raise = [&] { hero->mEventComponent.TriggerEvent(EventTriggerBaseType::OnHurt); };
    raise();
    EXPECT_EQ(AllocationsOf(raise), 0u);
}

// A crowd's bullets hit hundreds of times a frame: the roll and the event of a hit fill bags lent from the last one.
TEST_F(AllocationTest, ABulletFliesThroughACrowdAndHitsWithoutAllocating) {
    const auto skill = std::make_shared<SkillConfig_Common>();
    // Too long for a string to hold in itself, so that a copy of the id would count.
    skill->Name = "ASkillWithARatherLongId";
    skill->mDefaultBulletRes = Template::Load(BattleTemplatePath("EffectDead"));
    controller.SetSkillEffect(skill->Name, AttributeType::BulletShapeAdditionPct, 0.5f);
    const auto record = std::make_shared<CommonBulletConfig>();
    record->mStartSpeed = 1;
    record->mBulletCanAttackEnemyNum = 9;
    const UnitPtr hero = AddIdleHero();
    const auto hurt = std::make_shared<BattleHurtData>(BattleHurtData{hero, 10});
    // A hit of the hero's skill rolls its damage again, in his name.
    hurt->param = SharedParams(
        std::make_shared<const Bag>(Bag{Param::HitCreater(hero), Param::SkillID(skill->Name), Param::DamageRate(1)}));
    const ViewPtr view = arena.AddBattleUnit(BattleBulletObjectUnit::Create(hurt, record, skill, 0));

    // Most are out of reach; of those within it, three have been hit already and one cannot be. Three, so that the
    // lists of units hit and of damage shown have room for a fourth.
    for (int i = 0; i < 20; ++i) arena.AddDummy({static_cast<float>(i), 5});
    for (int i = 0; i < 3; ++i) arena.AddDummy({});
    const UnitPtr immune = arena.AddDummy({});
    immune->mIsInvincible = true;
    arena.Step(kFrame);
    ASSERT_EQ(arena.damageNumbers.size(), 3u);

    const auto fly = [&] { view->mBaseObjectData->BattleUpdate(kFrame); };
    EXPECT_EQ(AllocationsOf(fly), 0u);
    immune->mIsInvincible = false;
    EXPECT_EQ(AllocationsOf(fly), 0u);
    EXPECT_EQ(arena.damageNumbers.size(), 4u);
}

class ThrowAllocations : public SkillTest {};

size_t AllocationsOf(const std::function<void()>& work) {
    const size_t before = gAllocations;
    work();
    return gAllocations - before;
}

// A crowd's hero throws hundreds of bullets a frame. While a bullet of the same throw is in the air and a node of its
// look is back in the pool, a throw allocates only the plan of its volley: not its execution's parameters, those that
// its bullet shares with the bullets in the air, the bullet's halves, its damage or its list of units hit.
TEST_F(ThrowAllocations, AThrowAllocatesOnlyThePlanOfItsVolley) {
    Define("SkillConfig_Common", "mBehindShakeTime='0' mAfterShakeTime='0' mDefaultBulletRes=LOOK",
           "<mBullets><Item mStartSpeed='0' mDurationTime='-1'/></mBullets>");
    const SkillPtr skill = hero->CreateBattleSkillData(kSkill);
    // Up to the bullet's start, before the throw ends.
    const auto throwOnce = [&] {
        const size_t objects = controller.Objects().size();
        hero->StartAttack(skill, false, {});
        const ExecutionPtr& execution = hero->mCurActionList.back();
        while (controller.Objects().size() == objects && !execution->IsFinish()) execution->BattleUpdate(0);
    };
    const auto throwAndLand = [&] {
        const size_t allocations = AllocationsOf(throwOnce);
        Bullets().back()->End();
        Step();
        return allocations;
    };
    throwOnce();
    const size_t first = throwAndLand(), second = throwAndLand();
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_GT(first, second) << "the first that lands makes its node";
    EXPECT_EQ(second, 1u);
}

}  // namespace
}  // namespace keld
