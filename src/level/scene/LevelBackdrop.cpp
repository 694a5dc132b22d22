/*
 * Lays out a chapter's scenery once, in Build, and afterwards only hides pieces. Templates are
 * repeated along the strip, and ThemeCtr pieces then pick their pictures by the theme's number.
 * The walls have to exist before InitTheme runs, because it searches the upper panel for pieces.
 * The wall backdrops are kept in a list, through which HideWallBackdrop later finds them by index.
 */
#include "level/scene/LevelBackdrop.h"

#include "app/util/RandomHelper.h"
#include "app/util/ViewHelper.h"
#include "battle/level/ActiveLevel.h"
#include "engine/core/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace keld {
namespace {

constexpr float kThemePieceHiddenBehind = 15;
constexpr float kSignHiddenBehind = 12;
constexpr int kGroundVariants = 3;
constexpr int kGroundTiles = 50;
constexpr float kGroundTileWidth = 14.6f;
constexpr int kThemeWithSpecialObject = 11;
constexpr int kDenselyDecoratedTheme = 2;

void HideWhenBehind(Node& node, float distance) {
    const Camera* camera = Camera::Main();
    // Works for a camera that travels right: with a distance of 15, a camera at 40 hides a node at
    // 24 but not one at 26. A node ahead gives a negative difference and stays, and nothing here
    // shows a hidden node again.
    if (camera && camera->GetNode().XY().x - node.XY().x > distance) node.SetActive(false);
}

/// `count` nodes of the template, `spacing` apart from `start` to the right.
std::vector<Ref<Node>> Repeat(const Template& look, Node& parent, const Node& start, int count, float spacing) {
    std::vector<Ref<Node>> nodes;
    // An empty template gives an empty list.
    for (int i = 0; look && i < count; ++i) {
        const Vec3 place = start.Position() + Vec3(static_cast<float>(i) * spacing, 0, 0);
        // A node that could not be made still takes its slot, so an index in the list stays the
        // place on the strip.
        nodes.emplace_back(look.Instantiate(&parent, [&](Node& node) { node.SetPosition(place); }));
    }
    return nodes;
}

}  // namespace

REGISTER_CLASS(ThemeCtr);
REGISTER_CLASS(EnemySign);
REGISTER_CLASS(LevelBackdrop);

void ThemeCtr::Describe(Fields& fields) {
    FIELD(mSpriteNameQianZui);
    FIELD(mRandomThemeIndexs);
    FIELD(mOldRandomIndex);
    FIELD(mTheme12SpecailObj);
}

void ThemeCtr::Init(int theme) { Show(std::to_string(theme)); }

void ThemeCtr::RandomInit(int theme) {
    const int drawn = RandomHelper::RandomItem(mRandomThemeIndexs);
    // The first draw is used as it is. Once the piece has an index, a draw is shifted within the
    // three variants: 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    mOldRandomIndex = mOldRandomIndex < 0 ? drawn : drawn % kGroundVariants + 1;
    // Theme 4 with index 2 gives the suffix "4_2".
    Show(fmt::format("{}_{}", theme, mOldRandomIndex));
    if (theme == kThemeWithSpecialObject && mTheme12SpecailObj) mTheme12SpecailObj->SetActive(true);
}

void ThemeCtr::Show(const std::string& suffix) {
    SpriteRenderer* sprite = Sibling<SpriteRenderer>();
    // A piece without a sprite or a prefix keeps the look it has.
    if (!sprite || mSpriteNameQianZui.empty()) return;
    ViewHelper::UpdateSprite(fmt::format("Scene/BattleScene/Res/{0}_{1}.png", mSpriteNameQianZui, suffix), sprite);
}

void ThemeCtr::OnUpdate() { HideWhenBehind(GetNode(), kThemePieceHiddenBehind); }

void EnemySign::OnFixedUpdate() {
    const BattleController* level = ActiveController();
    if (level && level->mBattleState != BattleState::Battle) HideWhenBehind(GetNode(), kSignHiddenBehind);
}

void LevelBackdrop::Describe(Fields& fields) {
    FIELD(mUpPanelTran);
    FIELD(mDownPanelTran);
    FIELD(mGenerateEnemyWallCount);
    FIELD(mWallColliderPrefab);
    FIELD(mWallColliderStartTran);
    FIELD(mEnemyWallPrefab);
    FIELD(mEnemyWallStartTran);
    FIELD(mThemeCtrs);
    FIELD(mDownBgObj);
    FIELD(mDownBgParent);
    FIELD(mThemeCount);
    FIELD(mTheme2Interval);
    FIELD(mTheme8Interval);
    fields("mTheme2AnimObj", mTheme2.look)("mTheme2StartTran", mTheme2.start);
    fields("mTheme3AnimObj", mTheme3.look)("mTheme3StartTran", mTheme3.start);
    fields("mTheme6AnimObj", mTheme6.look)("mTheme6StartTran", mTheme6.start);
    fields("mTheme7AnimObj", mTheme7.look)("mTheme7StartTran", mTheme7.start);
    fields("mTheme8AnimObj", mTheme8.look)("mTheme8StartTran", mTheme8.start);
    fields("mTheme10AnimObj", mTheme10.look)("mTheme10StartTran", mTheme10.start);
    fields("mTheme11AnimObj", mTheme11.look)("mTheme11StartTran", mTheme11.start);
}

void LevelBackdrop::Build(int theme, float wallInterval) {
    // The list of colliders is dropped, so hiding a wall backdrop later leaves its collider in
    // place.
    Repeat(mWallColliderPrefab, *mUpPanelTran, *mWallColliderStartTran, mGenerateEnemyWallCount, wallInterval);
    mEnemyWallObjs =
        Repeat(mEnemyWallPrefab, *mUpPanelTran, *mEnemyWallStartTran, mGenerateEnemyWallCount, wallInterval);
    CreateSpecialThemeAnim(theme);
    InitTheme(theme);
    InitDownTheme(theme);
}

void LevelBackdrop::HideWallBackdrop(int index) {
    // The list is empty until Build has run, so an early call ends in the warning too.
    if (index < 0 || index >= std::ssize(mEnemyWallObjs) || !mEnemyWallObjs[index]) {
        return LogWarn("There is no wall backdrop {} to hide", index);
    }
    mEnemyWallObjs[index]->SetActive(false);
}

// The fields are not numbered as the themes are.
const LevelBackdrop::Decoration* LevelBackdrop::DecorationOf(int theme) const {
    // Theme 4 uses mTheme7, for instance, while 1, 3 and 8 have no decoration. The list lives only
    // for this call, but the pointer handed back is to a member and stays valid with the object.
    return Find(
        {{2, &mTheme2}, {4, &mTheme7}, {5, &mTheme11}, {6, &mTheme3}, {7, &mTheme6}, {9, &mTheme8}, {10, &mTheme10}},
        theme);
}

const LevelBackdrop::Decoration* LevelBackdrop::Find(ThemeDecorations decorations, int theme) {
    for (const auto& [number, decoration] : decorations) {
        if (number == theme) return decoration;
    }
    return nullptr;
}

void LevelBackdrop::CreateSpecialThemeAnim(int theme) {
    const Decoration* decoration = DecorationOf(theme);
    if (!decoration || !decoration->start) return;
    // Theme 2 sets its pieces 10 apart by default and the other decorated themes 15.8, so 30 of
    // them reach 290 or about 458 units from the start.
    const float spacing = theme == kDenselyDecoratedTheme ? mTheme2Interval : mTheme8Interval;
    Repeat(decoration->look, *mDownPanelTran, *decoration->start, mThemeCount, spacing);
}

void LevelBackdrop::InitTheme(int theme) {
    for (ThemeCtr* piece : mThemeCtrs) piece->Init(theme);
    for (ThemeCtr* piece : mUpPanelTran->GetAllInChildren<ThemeCtr>()) piece->Init(theme);
}

void LevelBackdrop::InitDownTheme(int theme) {
    mDownBgObj->RandomInit(theme);
    const Node& first = mDownBgObj->GetNode();
    // Starts at 1 because the first tile already stands in the scene. The last one, 49, is 49 *
    // 14.6 = 715.4 units to its right.
    for (int i = 1; i < kGroundTiles; ++i) {
        Node& tile = Clone(first, mDownBgParent);
        tile.SetPosition(first.Position() + Vec3(static_cast<float>(i) * kGroundTileWidth, 0, 0));
        // Each copy draws for itself; otherwise the ground would repeat the first tile's picture.
        tile.Get<ThemeCtr>()->RandomInit(theme);
    }
}

}  // namespace keld
