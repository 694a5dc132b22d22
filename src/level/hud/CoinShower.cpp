/*
 * Makes coins at random around a point and moves them to one end node on a single timeline. Both
 * public methods lead to Scatter and differ in the rest time and in whether the point must first
 * be turned from world to screen coordinates.
 */
#include "level/hud/CoinShower.h"

#include "app/util/RandomHelper.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace keld {
namespace {

constexpr float kScatter = 80;
constexpr float kRestTime = 0.5f;
constexpr float kFlightTime = 0.8f;

}  // namespace

REGISTER_CLASS(CoinShower);

void CoinShower::Describe(Fields& fields) {
    FIELD(mGoldPrefab);
    FIELD(mGoldEndTran);
}

void CoinShower::CreateGoldsByScreenPos(int count, Vec2 screenPos, std::function<void()> onArrival) {
    Scatter(count, screenPos, kRestTime, std::move(onArrival));
}

void CoinShower::CreateGolds(int count, Vec2 worldPos, std::function<void()> onArrival) {
    Scatter(count, Camera::MainWorldToScreen().Apply(worldPos), 0, std::move(onArrival));
}

void CoinShower::Scatter(int count, Vec2 screenPos, float restTime, std::function<void()> onArrival) {
    // A parent for this shower alone lets its coins go in one step, without touching another
    // shower in flight.
    const Ref<Node> coins = Node::Create("Coins", &GetNode());
    const Sequence flight(*this);
    for (int i = 0; i < count; ++i) {
        Node* coin = mGoldPrefab.Instantiate(coins);
        // The callback below is still added, so onArrival runs even with few coins or none.
        if (!coin) break;
        const float x = RandomHelper::RandomRange(-kScatter, kScatter);
        coin->SetXY(screenPos + Vec2(x, RandomHelper::RandomRange(-kScatter, kScatter)));
        // Inserted at the same time rather than appended, so that the coins fly together.
        flight.Insert(restTime, Tweens::Move(*coin, mGoldEndTran->XY(), kFlightTime).SetEase(Ease::InQuad));
    }
    // Falls at the end of the flight: 1.3 seconds after the start with the rest, 0.8 without.
    flight.InsertCallback(restTime + kFlightTime, [coins, onArrival = std::move(onArrival)] {
        coins->Destroy();
        if (onArrival) onArrival();
    });
}

}  // namespace keld
