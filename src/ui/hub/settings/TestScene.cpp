#include "app/core/Constant.h"
#include "app/net/WorldTimeManager.h"
#include "app/resource/SceneHelper.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace keld {
namespace {

constexpr float kCheckInterval = 2;
constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

/// The debug scene of the GM tools: it watches the trusted clock run, logging every two seconds how far it has gone
/// since the scene began, in whole seconds (a negative number that grows by about two each time).
class TestScene : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Method("Back", [](const Value&) { SceneHelper::Instance()->LoadSceneAsync(Constant::MainScene); });
    }

private:
    void OnStart() override { mCurTimeStamp = WorldTimeManager::Instance()->TimestampNow(); }

    void OnUpdate() override {
        time -= Time::Delta();
        if (time > 0) return;
        LogWarn("{}", (mCurTimeStamp - WorldTimeManager::Instance()->TimestampNow()) / kMillisecondsPerSecond);
        time = kCheckInterval;
    }

    int64_t mCurTimeStamp = 0;
    float time = kCheckInterval;
};

REGISTER_CLASS(TestScene);

}  // namespace keld
