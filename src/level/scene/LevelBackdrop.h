#pragma once

#include <array>

#include "engine/assets/Template.h"

namespace keld {

/// A piece of scenery that takes its picture from the chapter's theme, and hides once the camera has left it behind.
class ThemeCtr : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the picture "{prefix}_{theme}".
    void Init(int theme);
    /// Shows one of the pictures "{prefix}_{theme}_{variant}".
    void RandomInit(int theme);

private:
    void OnUpdate() override;
    void Show(const std::string& suffix);

    std::string mSpriteNameQianZui;
    std::vector<int> mRandomThemeIndexs{1, 2, 3};
    int mOldRandomIndex = -1;
    /// Shown with the one theme that needs more than a picture.
    Ref<Node> mTheme12SpecailObj;
};

/// What stands behind a wall. Outside a fight it hides once the camera has left it behind.
class EnemySign : public Component {
private:
    void OnFixedUpdate() override;
};

/// Builds the long strip on which a chapter is played: the floor with its pits and what stands behind each wall on the
/// upper storey, the ground and the theme's decorations on the lower.
class LevelBackdrop : public Component {
public:
    void Describe(Fields& fields) override;

    /// `wallInterval` is the distance from one level to the next.
    void Build(int theme, float wallInterval);
    /// Clears the place of a level for a gas station.
    void HideWallBackdrop(int index);

protected:
    /// A template that is repeated along the strip, from a start point on.
    struct Decoration {
        Template look;
        Ref<Node> start;
    };

    using ThemeDecorations = std::initializer_list<std::pair<int, const Decoration*>>;

    /// Null for a theme without one.
    virtual const Decoration* DecorationOf(int theme) const;
    /// The decoration that the list gives the theme; null when it gives none.
    static const Decoration* Find(ThemeDecorations decorations, int theme);

    Decoration mTheme2, mTheme3, mTheme6, mTheme7, mTheme8, mTheme10, mTheme11;

private:
    void CreateSpecialThemeAnim(int theme);
    void InitTheme(int theme);
    void InitDownTheme(int theme);

    Ref<Node> mUpPanelTran, mDownPanelTran;
    int mGenerateEnemyWallCount = 10;
    Template mWallColliderPrefab, mEnemyWallPrefab;
    Ref<Node> mWallColliderStartTran, mEnemyWallStartTran;
    std::vector<Ref<Node>> mEnemyWallObjs;
    /// The themed pieces outside the upper panel.
    std::vector<Ref<ThemeCtr>> mThemeCtrs;
    /// The first tile of the ground, which the others are copies of.
    Ref<ThemeCtr> mDownBgObj;
    Ref<Node> mDownBgParent;
    int mThemeCount = 30;
    float mTheme2Interval = 10;
    float mTheme8Interval = 15.8f;
};

}  // namespace keld
