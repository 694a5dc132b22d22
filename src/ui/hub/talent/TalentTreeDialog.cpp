#include <algorithm>
#include <cmath>

#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "config/TalentTables.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "model/record/UserModel.h"
#include "ui/hub/talent/TreePoint.h"

namespace keld {
namespace {

constexpr float kRowPitch = 291;
/// Room below the first row and above the last.
constexpr float kContentMargin = 50;
/// Rows further than this from the window's centre are hidden.
constexpr float kWindowReach = 10;
/// The travel, in rows, after which the window moves.
constexpr float kWindowSlack = 5;
/// The row around which the window is first centred.
constexpr float kFirstWindowCentre = 3;
/// The first talent to buy sits this far up the view.
constexpr float kStayRowHeight = 0.35f;
/// Talents of this level and above are scrolled to, nearer ones are shown at once.
constexpr int kFarLevel = 6;
constexpr float kFarSlideTime = 0.02f;
/// With every talent bought, the tree slides this far up to its top.
constexpr float kTopSlideRows = 2;
constexpr float kTopSlideTime = 0.2f;
constexpr float kFadeInDelay = 0.3f;
constexpr float kStretchDelay = 0.1f;
constexpr float kStretchTime = 0.2f;

}  // namespace

/// The talent tab's page: the talent tree as a tall scroll with one row a level, the first level at the bottom.
/// Only the rows near the part in view are built and shown, so the page stays light however tall the tree is.
class TalentTreeDialog : public BaseDialog, public IMessageHandler {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mRowParent), FIELD(mRowRoot), FIELD(mContent), FIELD(mScroll), FIELD(mPoint), FIELD(mCanvasGroup);
    }

    void OnStart() override {
        GetNode().SetSiblingIndex(0);
        const int levels = StaticDataInterface::Drill().GetMaxLevel();
        mContent->SetHeight(kRowPitch * static_cast<float>(levels) + 2 * kContentMargin);
        for (int i = 0; i < levels; ++i) MakeRow(i);
        mScroll->mOnValueChanged = [this](Vec2) { OnChangeValue(); };
        CreateTreePoint();
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_TALENT_TREE_POINT, this);
        OpenAim();
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void MakeRow(int index) {
        Node* row = mRowParent.Instantiate(mRowRoot ? &mRowRoot->GetNode() : nullptr);
        if (!row) return;
        row->Get<UiRect>()->SetAnchoredPosition({0, kContentMargin + kRowPitch * static_cast<float>(index)});
        row->SetActive(false);
        mRowParents.emplace_back(row);
    }

    Routine OpenAim() {
        mCanvasGroup->SetAlpha(0);
        co_await WaitSeconds(kFadeInDelay);
        mCanvasGroup->SetAlpha(1);
        for (Node* row : mRowParents) row->SetLocalScale({0, 1});
        co_await WaitSeconds(kStretchDelay);
        for (Node* row : mRowParents) Tweens::Scale(*row, 1, kStretchTime).SetEase(Ease::OutBack);
    }

    Routine CreateTreePoint() {
        const auto& all = StaticDataInterface::Drill().GetAllDrill();
        const auto stay = std::ranges::find_if(
            all, [](const Static_Drill_t* node) { return !UserModel::Instance().IsUnLockDrill(node->ID); });
        co_await WaitFrame();
        UpdateRowParent(kFirstWindowCentre);
        UiRect::RebuildLayouts();
        if (stay == all.end()) {
            SetTravel(MaxTravel() - kTopSlideRows * kRowPitch);
            SlideTo(MaxTravel(), kTopSlideTime);
        } else if ((*stay)->Level >= kFarLevel) {
            SlideTo(TravelToLevel((*stay)->Level), kFarSlideTime);
        } else {
            SetTravel(TravelToLevel((*stay)->Level));
        }
        mStartCheck = true;
    }

    void UpdateRowParent(float curLevel) {
        for (int i = 0; i < std::ssize(mRowParents); ++i) {
            const auto row = static_cast<float>(i);
            if (row < curLevel - kWindowReach || row > curLevel + kWindowReach) {
                mRowParents[i]->SetActive(false);
            } else {
                CreateTreePointByLine(i);
            }
        }
        mCurLevel = curLevel;
        mCurContentV = Travel();
    }

    Routine CreateTreePointByLine(int index) {
        Node& row = *mRowParents[index];
        row.SetActive(true);
        if (row.ChildCount() > 0) co_return;
        for (const Static_Drill_t* node : StaticDataInterface::Drill().GetDataByLevel(index + 1)) {
            if (mPointDic.contains(node->ID)) continue;
            Node* made = mPoint.Instantiate(&row);
            TreePoint* point = made ? made->Get<TreePoint>() : nullptr;
            if (!point) continue;
            made->SetName(node->ID);
            point->Init(node->ID);
            mPointDic.emplace(node->ID, point);
        }
        co_await WaitFrame();
        CreateLine(index);
    }

    /// Links the nodes of a level to the nodes they need, and to the built nodes that need them, so that a level
    /// built after those above it is joined to them too.
    void CreateLine(int index) {
        for (const std::string& id : StaticDataInterface::Drill().GetKeyByLevel(index + 1)) {
            TreePoint* point = PointOf(id);
            if (!point) continue;
            for (const std::string& frontID : Drill(id)->FrontID) {
                if (TreePoint* front = PointOf(frontID)) front->AddChildPoint(*point);
            }
            for (const auto& [otherID, other] : mPointDic) {
                const auto& needs = Drill(otherID)->FrontID;
                if (other && std::ranges::find(needs, id) != needs.end()) point->AddChildPoint(*other);
            }
        }
    }

    void OnChangeValue() {
        if (!mStartCheck) return;
        const float rows = (Travel() - mCurContentV) / kRowPitch;
        if (std::abs(rows) > kWindowSlack) UpdateRowParent(mCurLevel + rows);
    }

    void MessageCallbackHandler(const std::string& route, const Value& msg) override {
        if (route != Constant::MSG_NOTIFY_TALENT_TREE_POINT) return;
        if (TreePoint* point = PointOf(msg.ToString())) point->LockTreePoint();
    }

    TreePoint* PointOf(const std::string& id) const {
        const auto found = mPointDic.find(id);
        return found == mPointDic.end() ? nullptr : found->second.Get();
    }

    static const Static_Drill_t* Drill(const std::string& id) { return StaticDataInterface::Drill().GetDrillData(id); }

    // The travel is how far the content has been scrolled up from its first row.

    float MaxTravel() const { return std::max(0.0f, mContent->Size().y - mScroll->GetRect().Size().y); }
    float Travel() const { return mScroll->NormalizedPosition().y * MaxTravel(); }
    void SetTravel(float travel) const {
        if (MaxTravel() > 0) mScroll->SetNormalizedPosition(Axis::Y, travel / MaxTravel());
    }
    void SlideTo(float travel, float seconds) {
        Tweens::Number(*this, Travel(), travel, seconds, [this](float now) { SetTravel(now); });
    }
    float TravelToLevel(int level) const {
        const float rowCentre = kContentMargin + kRowPitch * (static_cast<float>(level) - 0.5f);
        return std::clamp(rowCentre - mScroll->GetRect().Size().y * kStayRowHeight, 0.0f, MaxTravel());
    }

    std::vector<Ref<Node>> mRowParents;
    Template mRowParent;
    Ref<UiRect> mRowRoot, mContent;
    Ref<ScrollView> mScroll;
    Template mPoint;
    std::map<std::string, Ref<TreePoint>> mPointDic;
    float mCurLevel = 0;
    float mCurContentV = 0;
    bool mStartCheck = false;
    Ref<CanvasGroup> mCanvasGroup;
};

REGISTER_CLASS(TalentTreeDialog);

}  // namespace keld
