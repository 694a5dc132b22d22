/*
 * Flies copies of pictures to their counters, and shows a badge that counts from one number to
 * another. Gold and diamond rewards go through two steps: planning makes the random draws, and
 * showing plays them without drawing again. Coins are moved by tweens, other icons by a coroutine
 * that steps them frame by frame, and each copy is destroyed on arrival. The badge runs on two
 * timers, one to count and one to hide, whose ids are kept so that a new count can cancel both.
 */
#include "app/widgets/ShowRewardComponent.h"

#include "app/audio/AudioManager.h"
#include "app/core/ConstantGoods.h"
#include "app/util/RandomHelper.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

constexpr float kCoinBurstScale = 1.1f;
/// Coins overshoot their counter by this much before they drop into it.
constexpr Vec2 kCoinOvershoot{-20, 10};

constexpr float kIconStagger = 0.03f;
constexpr float kIconRestSeconds = 0.5f;
constexpr float kIconSpeed = 2000;

constexpr float kBadgePopSeconds = 0.35f;
constexpr float kBadgeStaySeconds = 1;
constexpr float kLeastRisingStep = 0.11f;
constexpr Color kRisingColor = Color::Hex(0x40D46D);
constexpr Color kFallingColor = Color::Hex(0xD96440);

float Scatter(int from, int to) { return static_cast<float>(RandomHelper::RandomRange(from, to)); }

/// Coins burst out around their picture and are tossed to either side.
std::vector<FlightCourse> DrawCoinCourses(int64_t count) {
    std::vector<FlightCourse> courses(ShowRewardComponent::GetShowCount(count));
    for (FlightCourse& course : courses) {
        // The order of these draws decides which number lands in which field, so moving a line
        // changes the courses that a given random sequence yields.
        course.offset = {Scatter(-30, 30), Scatter(-100, 100)};
        course.reach = Scatter(50, 200);
        course.isLeft = RandomHelper::RandomRange(0, 2) != 0;
        course.fall = Scatter(-30, 30);
    }
    return courses;
}

/// Icons appear around their picture and fly straight.
std::vector<FlightCourse> DrawIconCourses(int64_t count) {
    std::vector<FlightCourse> courses(ShowRewardComponent::GetShowCount(count));
    for (FlightCourse& course : courses) course.offset = {Scatter(-100, 100), Scatter(-100, 100)};
    return courses;
}

// Places and sizes the copy before switching it on, so it does not appear at the model's own spot.
// The switch is needed because a model may itself be inactive.
Node& ShowCopy(const Node& model, Node* parent, Vec2 position, float scale) {
    Node& copy = Clone(model, parent);
    copy.SetXY(position);
    copy.SetLocalScale(scale);
    copy.SetActive(true);
    return copy;
}

}  // namespace

REGISTER_CLASS(ShowRewardComponent);

void ShowRewardComponent::Describe(Fields& fields) {
    FIELD(mGoldImage);
    FIELD(mDiamondImage);
    FIELD(mWoodImage);
    FIELD(mFoodImg);
    FIELD(mGoldDefaultEndPosition);
    FIELD(mDiamondDefaultEndPosition);
    FIELD(mWoodDefaultEndPosition);
    FIELD(mFoodDefaultEndPosition);
    FIELD(mFightPowerUpFlag);
    FIELD(mFightPowerDownFlag);
    FIELD(mFightPowerValue);
    FIELD(mChangeFightPowerValue);
}

void ShowRewardComponent::ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                                           Vec3) {
    ShowRewardEffect(PlanRewardEffect(propID, count, effectType));
}

RewardEffect ShowRewardComponent::PlanRewardEffect(const std::string& propID, int64_t count,
                                                   ShowRewardEffectType effectType) {
    RewardEffect effect{.propID = propID, .count = count, .type = effectType};
    // Returns before any draw, so a type that shows nothing leaves the random source untouched. A
    // flight of other goods likewise gets no courses.
    if (effectType != ShowRewardEffectType::Fly) return effect;
    if (propID == Constant::Gold_ID) effect.courses = DrawCoinCourses(count);
    if (propID == Constant::Diamond_ID) effect.courses = DrawIconCourses(count);
    return effect;
}

void ShowRewardComponent::ShowRewardEffect(const RewardEffect& effect) {
    if (effect.type != ShowRewardEffectType::Fly) return;
    if (effect.propID == Constant::Gold_ID) {
        ShowGetGoldTrain(mGoldImage->XY(), 1, effect.courses);
        AudioManager::Instance()->PlaySound("Sound/GetGold.mp3");
    }
    if (effect.propID == Constant::Diamond_ID) {
        ShowGet(*mDiamondImage, mDiamondDefaultEndPosition->XY(), effect.courses);
        AudioManager::Instance()->PlaySound("Sound/GetDiamond.mp3");
    }
}

// The number grows in steps, not in proportion: 99 gives 4, 100 gives 7, 1999 gives 10 and 2000
// gives 15. Zero and negative amounts also give 4.
int64_t ShowRewardComponent::GetShowCount(int64_t count) {
    if (count < 100) return 4;
    if (count < 500) return 7;
    return count < 2000 ? 10 : 15;
}

void ShowRewardComponent::ShowGoldGet(int64_t count) {
    ShowRewardEffect(PlanRewardEffect(Constant::Gold_ID, count, ShowRewardEffectType::Fly));
}

void ShowRewardComponent::ShowDiamondGet(int64_t count) {
    ShowRewardEffect(PlanRewardEffect(Constant::Diamond_ID, count, ShowRewardEffectType::Fly));
}

void ShowRewardComponent::ShowWoodGet(int64_t count) {
    // Wood and food skip the planning step: their courses are drawn at the moment they are shown.
    ShowGet(*mWoodImage, mWoodDefaultEndPosition->XY(), count);
    AudioManager::Instance()->PlaySound("Sound/GetWood.mp3");
}

void ShowRewardComponent::ShowFoodGet(int64_t count) {
    ShowGet(*mFoodImg, mFoodDefaultEndPosition->XY(), count);
    AudioManager::Instance()->PlaySound("Sound/GetFood.mp3");
}

void ShowRewardComponent::ShowGetGoldTrain(Vec2 start, float offsetRate, int64_t count) {
    ShowGetGoldTrain(start, offsetRate, DrawCoinCourses(count));
}

void ShowRewardComponent::ShowGetGoldTrain(Vec2 start, float offsetRate, const std::vector<FlightCourse>& courses) {
    for (size_t index = 0; index < courses.size(); ++index) {
        const FlightCourse& course = courses[index];
        FlyCoin(ShowCopy(*mGoldImage, &GetNode(), start + course.offset, kCoinBurstScale), static_cast<int>(index),
                offsetRate, course);
    }
}

void ShowRewardComponent::FlyCoin(Node& coin, int index, float offsetRate, const FlightCourse& course) {
    // First it is tossed up and to one side, and falls.
    const float reach = course.reach * offsetRate;
    // A reach of 100 to the left at rate 1, with a drawn fall of 0, goes first to (-50, 160) and
    // then to (-100, -200). Both are measured from where the coin stands now, since the targets
    // are worked out before it moves. The fall is negative, so its factor of -0.8 points up.
    const float sideways = course.isLeft ? -reach : reach;
    const float fall = (course.fall - 200) * offsetRate;
    Sequence(coin)
        .Append(Tweens::Move(coin, coin.XY() + Vec2(sideways / 2, -0.8f * fall), 0.4f).SetEase(Ease::OutQuad))
        .Append(Tweens::Move(coin, coin.XY() + Vec2(sideways, fall), 0.5f).SetEase(Ease::InSine))
        .SetTimeScale(2);

    // Then the counter draws it in, each coin a little later than the one before.
    const Vec2 end = mGoldDefaultEndPosition->XY();
    // This sequence starts together with the toss, which at double speed lasts 0.45 seconds, and
    // so waits for most of it. Coin 4 flies for 0.68 seconds and arrives after 0.4 + 0.68 + 0.3 =
    // 1.38. Its scaling ends at 1.28, before the coin is destroyed.
    const float flight = 0.6f + 0.02f * index;
    Sequence(coin)
        .AppendInterval(0.4f)
        .Append(Tweens::Move(coin, end + kCoinOvershoot, flight).SetEase(Ease::OutQuad))
        .Append(Tweens::Move(coin, end, 0.3f))
        .Insert(0.6f, Tweens::Scale(coin, 1, flight))
        .OnComplete([&coin] { coin.Destroy(); });
}

void ShowRewardComponent::ShowGet(Node& icon, Vec2 end, int64_t count, std::optional<Vec2> start) {
    ShowGet(icon, end, DrawIconCourses(count), start);
}

void ShowRewardComponent::ShowGet(Node& icon, Vec2 end, const std::vector<FlightCourse>& courses,
                                  std::optional<Vec2> start) {
    for (size_t index = 0; index < courses.size(); ++index) {
        // Each icon gets its own coroutine, and the delay spaces them out: the tenth starts 0.27
        // seconds after the first.
        FlyIcon(icon, start.value_or(icon.XY()) + courses[index].offset, end, kIconStagger * static_cast<float>(index));
    }
}

Routine ShowRewardComponent::FlyIcon(Ref<Node> icon, Vec2 start, Vec2 end, float delay) {
    co_await WaitSeconds(delay);
    // The picture may be gone after the wait, so it is checked before it is copied. The copy is
    // checked again in each frame for the same reason.
    if (!icon) co_return;
    const Ref<Node> copy = ShowCopy(*icon, icon->Parent(), start, 1);
    co_await WaitSeconds(kIconRestSeconds);
    // `MoveTowards` stops at the target instead of passing it, so the distance does fall below 1
    // and the loop ends.
    while (copy && Distance(copy->XY(), end) >= 1) {
        copy->SetXY(MoveTowards(copy->XY(), end, kIconSpeed * Time::Delta()));
        co_await WaitFrame();
    }
    if (copy) copy->Destroy();
}

void ShowRewardComponent::ShowEffectByFightPower(float oldFightPower, float newFightPower) {
    // A badge already on show keeps its size and goes on to the new count, and only a hidden one
    // pops up from nothing.
    if (!Badge().IsActiveSelf()) {
        Badge().SetLocalScale(0);
        Tweens::Scale(Badge(), 1, kBadgePopSeconds).SetEase(Ease::OutBack);
    }
    const float change = newFightPower - oldFightPower;
    // A change below 1 would be cut down to 0 in the text, so no count starts for it.
    if (std::abs(change) < 1) return;
    mFightPowerUpFlag->SetActive(change > 0);
    mFightPowerDownFlag->SetActive(change < 0);
    Badge().SetActive(true);
    mChangeFightPowerValue->SetText(Figures::Current().Percent(TruncToLong(std::abs(change))));
    mChangeFightPowerValue->SetColor(change > 0 ? kRisingColor : kFallingColor);
    CountFightPower(oldFightPower, newFightPower);
}

void ShowRewardComponent::CountFightPower(float from, float to) {
    // Both timers must go first. An old count would keep writing its own numbers, and an old hide
    // timer would switch the badge off in the middle of the new count.
    RemoveScheduler(mFightPowerScheduleID);
    RemoveScheduler(mFightPowerScheduleOnceID);
    float step = std::abs(to - from) / mFightPowerChangeTime;
    // A rise of 600 goes by 10 a run and takes 60 runs. A rise of 6 would go by 0.1, so it goes by
    // 1 and takes 6. Falls use whole steps sooner: a fall of 30 goes by 1, while a rise of 30
    // keeps its 0.5.
    if (step < (to > from ? kLeastRisingStep : 1)) step = 1;
    // `shown` lives inside the callback and carries the count from one run to the next.
    const auto count = [this, shown = from, to, step]() mutable {
        const float next = MoveTowards(shown, to, step);
        // A step too small to change so large a number would never arrive.
        shown = next == shown ? to : next;
        mFightPowerValue->SetText(Figures::Current().Percent(TruncToLong(shown)));
        // An exact comparison works here because the last step lands on `to` itself. The count
        // then removes its own endless timer and leaves the badge up a moment longer.
        if (shown != to) return;
        RemoveScheduler(mFightPowerScheduleID);
        mFightPowerScheduleOnceID = StartSchedulerOnce([this] { Badge().SetActive(false); }, kBadgeStaySeconds);
    };
    mFightPowerScheduleID = StartScheduler(count, 0, kForever);
}

}  // namespace keld
