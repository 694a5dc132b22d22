/*
 * Checks the life of entities: timers, waits, parents and children, components and awaited
 * executions. Nothing moves by itself; a test sets up entities and then calls Step, which updates
 * the master entity, and from there time reaches timers, components and executions. The master and
 * the timer ids are shared by all entities, so the fixture resets the ids before a test and
 * destroys the master after it. What happened is read from trail strings, counters and the logged
 * errors.
 */
#include "combat/runtime/Entity.h"

#include "combat/unit/UnitComponents.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace QV::Combat {
namespace {

/// An entity that writes down what happens to it.
struct Probe : Entity {
    // May stay null for a probe whose end is of no interest. Otherwise the string must outlive the
    // probe, which writes to it while being destroyed.
    std::string* trail = nullptr;
    void OnDestroy() override {
        if (trail) *trail += "x" + Name;
    }
};

/// A component that fails as it is destroyed.
struct Brittle : Component {
    void OnDestroy() override { throw std::runtime_error("brittle"); }
};
struct Counter : Component {
    int updates = 0;
    bool destroyed = false;
    void Update(float) override { ++updates; }
    void OnDestroy() override { destroyed = true; }
};

class EntityTest : public keld::EngineTest {
public:
    // The ids come from one counter for all entities. Without the reset, the ids 2 and 3 expected
    // below would depend on which tests ran before.
    EntityTest() { Entity::ResetTimerIds(); }
    ~EntityTest() override { MasterEntity::Destroy(); }

    // Each round hands over dt in one piece, so a test picks exactly how much time an update sees.
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) MasterEntity::Create().Update(dt);
    }
};

// A count of 1 gives two firings. With steps of 0.6 and an interval of 1, nothing is due at 0.6,
// the first firing comes at 1.2 and the second by 2.4; then the timer is gone, and four more steps
// add nothing.
TEST_F(EntityTest, TimersFireOneMoreTimeThanTheirCountAndIdsAreShared) {
    const auto first = Entity::Create<Probe>();
    const auto second = Entity::Create<Probe>();
    int fired = 0;
    EXPECT_EQ(first->StartScheduler([&] { ++fired; }, 1, 1), 2);
    EXPECT_EQ(second->StartSchedulerOnce([] {}, 5), 3);
    Step(0.6f);
    EXPECT_EQ(fired, 0);
    Step(0.6f);
    EXPECT_EQ(fired, 1);
    Step(0.6f, 2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(first->SchedulerCount(), 0u);
    Step(0.6f, 4);
    EXPECT_EQ(fired, 2);
}

TEST_F(EntityTest, AWaitCompletesInEntityTimeAndAFrozenEntityWaits) {
    const auto entity = Entity::Create<Probe>();
    const keld::Task wait = entity->WaitAsync(2L);
    // Disabling the update component stops the entity's clock: the three seconds stepped here do
    // not count, and the wait still needs its full two afterwards.
    keld::Found(entity->GetComponent<UpdateComponent>()).SetEnable(false);
    Step(1, 3);
    EXPECT_FALSE(wait.IsDone());
    keld::Found(entity->GetComponent<UpdateComponent>()).SetEnable(true);
    Step(1);
    EXPECT_FALSE(wait.IsDone());
    Step(1);
    EXPECT_TRUE(wait.IsDone() && wait.Result());
}

TEST_F(EntityTest, DestroyingAParentTakesItsLastChildFirst) {
    std::string trail;
    const auto parent = Entity::Create<Probe>();
    parent->Name = "P";
    parent->trail = &trail;
    for (const char* name : {"A", "B"}) {
        const auto child = parent->CreateChild<Probe>();
        child->Name = name;
        child->trail = &trail;
    }
    // Holding the last child keeps the object in memory, so its state can be read after the
    // disposal.
    const auto last = std::static_pointer_cast<Probe>(parent->Children.back());
    Entity::Destroy(parent);
    // The second call must be harmless: the trail shows each name once, the parent before its
    // children and B before A.
    Entity::Destroy(parent);
    EXPECT_EQ(trail, "xPxBxA");
    EXPECT_TRUE(parent->IsDisposed && last->IsDisposed);
    EXPECT_EQ(last->Parent(), &Entity::Master());
    EXPECT_EQ(parent->Parent(), &Entity::Master());
    EXPECT_FALSE(Entity::IsVaild(last));
}

TEST_F(EntityTest, ComponentsAreFoundByBaseRefusedTwiceAndUpdatedNewestFirst) {
    const auto entity = Entity::Create<Probe>();
    ASSERT_TRUE(entity->AddComponent<DefaultAIComponent>());
    EXPECT_NE(entity->GetComponent<AIComponent>(), nullptr);
    EXPECT_FALSE(entity->AddComponent<DefaultAIComponent>());
    EXPECT_TRUE(LoggedError("holds a"));
    entity->RemoveComponent<Counter>();
    EXPECT_TRUE(LoggedError("holds no"));

    const auto counter = entity->AddComponent<Counter>();
    Step(0.1f, 2);
    EXPECT_EQ(counter->updates, 2);
    entity->RemoveComponent<Counter>();
    EXPECT_TRUE(counter->destroyed && counter->IsDisposed);
    // Removal destroys the component at once but leaves it in the master's list; the next update
    // drops it without calling its Update.
    const size_t listed = MasterEntity::Create().AllComponents.size();
    Step(0.1f);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(MasterEntity::Create().AllComponents.size(), listed - 1);
}

TEST_F(EntityTest, AFailingComponentStillLetsTheDisposalFinish) {
    const auto entity = Entity::Create<Probe>();
    entity->AddComponent<Brittle>();
    const auto counter = entity->AddComponent<Counter>();
    // No time passes before the Destroy, so this timer is still pending and the disposal itself
    // has to clear it, despite the component that throws.
    entity->StartScheduler([] {}, 1, -1);
    Entity::Destroy(entity);
    EXPECT_TRUE(LoggedError("brittle"));
    EXPECT_TRUE(entity->IsDisposed);
    EXPECT_TRUE(counter->destroyed);
    EXPECT_EQ(entity->SchedulerCount(), 0u);
    EXPECT_EQ(entity->ComponentCount(), 0u);
}

TEST_F(EntityTest, AnEntityDestroysItselfInsideItsOwnTimerAndAFailingTimerIsLogged) {
    const auto entity = Entity::Create<Probe>();
    int later = 0;
    entity->StartSchedulerOnce([] { throw std::runtime_error("timer broke"); }, 0);
    // The raw pointer keeps the timer from owning its own entity. All three timers are due in the
    // same step, and neither the exception nor the destruction costs the last one its run.
    entity->StartSchedulerOnce([raw = entity.get()] { Entity::Destroy(raw); }, 0);
    entity->StartSchedulerOnce([&] { ++later; }, 0);
    Step(0.1f);
    EXPECT_TRUE(LoggedError("timer broke"));
    EXPECT_TRUE(entity->IsDisposed);
    EXPECT_EQ(later, 1);
}

TEST_F(EntityTest, TheMasterIsOneAndAWaitOnADestroyedEntityIsFreed) {
    EXPECT_EQ(&MasterEntity::Create(), &MasterEntity::Create());
    const auto entity = Entity::Create<Probe>();
    const keld::Task wait = entity->WaitAsync(1.f);
    Entity::Destroy(entity);
    // Two seconds exceed the wait of one, yet the task stays undone: destruction drops the timer
    // without completing the wait.
    Step(2);
    EXPECT_FALSE(wait.IsDone());
    EXPECT_EQ(entity->SchedulerCount(), 0u);
}

struct OneRun : ExecutionEntity {
    int runs = 0;
    void Executing() override { ++runs; }
};

// The execution is taken by value so that the suspended coroutine keeps it alive, while the trail
// is a reference and must outlive it. Callers discard the returned task, and the coroutine still
// resumes and writes its letter.
keld::Task AwaitRun(std::shared_ptr<OneRun> run, std::string& trail) {
    const bool result = co_await run->BeginExecute();
    trail += result ? "T" : "F";
    co_return result;
}

// BeginExecute alone runs nothing; the first Step does. CompleteExecution hands its result to the
// waiter but leaves the entity undisposed, whereas EndExecute gives false and disposes it. A
// second EndExecute adds no letter.
TEST_F(EntityTest, AnExecutionRunsFromItsNextUpdateAndEndsOnce) {
    std::string trail;
    const auto finished = Entity::Create<OneRun>();
    AwaitRun(finished, trail);
    EXPECT_EQ(finished->runs, 0);
    Step(0.1f);
    EXPECT_EQ(finished->runs, 1);
    EXPECT_FALSE(finished->mIsEnded);
    finished->CompleteExecution(true);
    EXPECT_EQ(trail, "T");
    EXPECT_FALSE(finished->IsDisposed);

    const auto ended = Entity::Create<OneRun>();
    AwaitRun(ended, trail);
    Step(0.1f);
    ended->EndExecute();
    ended->EndExecute();
    EXPECT_EQ(trail, "TF");
    EXPECT_TRUE(ended->IsDisposed && ended->mIsEnded);
}

}  // namespace
}  // namespace QV::Combat
