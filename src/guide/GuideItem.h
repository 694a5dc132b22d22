#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace keld {

struct Static_Guide_t;

/// The moments of a level that a tutorial step can wait for.
enum class GuideCommand { None, AppearProp, AppearSkillProp, FinishedPullForce };
DESCRIBE_ENUM(GuideCommand, None, AppearProp, AppearSkillProp, FinishedPullForce)

/// What a step asks of the player. A `Custom` step shows only its tip and ends by `FinishedCommand`.
enum class GuideType { Click, Draw, Dialogue, Custom };
DESCRIBE_ENUM(GuideType, Click, Draw, Dialogue, Custom)

enum class GuideShape { Circle, Rect };
DESCRIBE_ENUM(GuideShape, Circle, Rect)

enum class GuidePosition { Top, Center, Bottom };
DESCRIBE_ENUM(GuidePosition, Top, Center, Bottom)

/// Whether a click step ends on its target alone, or anywhere.
enum class GuideContinueType { ClickMask, ClickAll };
DESCRIBE_ENUM(GuideContinueType, ClickMask, ClickAll)

/// One step of the tutorial. Its Guide row gives its place, its conditions and its text.
///
/// What it points at is often made while the scene runs, so it names nodes by path, as `World::Find` takes them.
struct GuideItem {
    std::string mGuideID;
    /// Only for the log, when the row is missing.
    int mGuideGroupID = 0;
    int mGuideInx = 0;

    /// The step starts only within a moment of this command.
    GuideCommand mTriggerCommand = GuideCommand::None;
    /// When set, only `GuideManager::FinishedCommand` ends the step.
    GuideCommand mFinishedCommand = GuideCommand::None;
    /// The step waits until this node is active.
    std::string mWaitFor;
    /// Seconds with touches blocked before it shows, and after.
    float mDelayTime = 0;
    float mMaskTouchDelayTime = 0;

    GuideType mGuideType = GuideType::Click;
    GuideShape mGuideShape = GuideShape::Circle;
    GuidePosition mGuideTipsPosition = GuidePosition::Center;
    bool mIsMaskBlack = false;
    bool mIsShowHand = true;
    int mHandAngle = 0;

    /// What to click or drag. The step waits until the player can reach it.
    std::string mClickImage;
    /// The target is a hidden area of the overlay, which is laid over the world sprite while the step shows.
    bool mIsTempArea = false;
    std::string mSceneFixSpriteRenderer;
    /// A click on the target also reaches what lies beneath it.
    bool mEnablePass = false;
    GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;

    std::string mDrawStart, mDrawEnd;
    /// Any drag will do.
    bool mIsNotCheckDrawLen = false;

    /// Sent from the node `mWaitFor`, or else from the guide's overlay.
    Event mOnGuideStart, mOnGuideEnd;

    /// Null when the table lacks it.
    const Static_Guide_t* Row() const;
    void Describe(Fields& fields);
};

/// A place for a hint that blocks nothing.
struct UnforceGuideItem {
    int mRequireGuideGroupID = 0;
    int mRequireStageMin = 0;
    int mRequireStageMax = 0;
    Ref<Node> mPositionObj;

    void Describe(Fields& fields);
};

/// The active node at a step's path; null for the empty path.
Node* FindGuideNode(const std::string& path);

}  // namespace keld
