#pragma once

#include "engine/scene/Node.h"

namespace keld {

class UiRect;

/// Makes a panel as tall as the rows that its shown items need, and at least one row. For a panel whose items are
/// placed by hand: a `<Grid>` does this by itself.
class AutoCaluteSize : public Component {
public:
    /// Runs at the start; call it again after showing or hiding items.
    void Init();
    void Describe(Fields& fields) override;

private:
    void OnStart() override { Init(); }

    Ref<UiRect> mRectTran;
    std::vector<Ref<Node>> mShowObjs;
    /// The height without any row, and that of one row.
    float mDefaultRectY = 0;
    float mShowObjRectY = 0;
    /// Items in a row.
    int mLineCount = 1;
};

}  // namespace keld
