/*
 * Sets a panel's height to a base height plus one row height for each row its active items fill.
 */
#include "cells/AutoCaluteSize.h"

#include "engine/ui/UiRect.h"

namespace keld {

REGISTER_CLASS(AutoCaluteSize);

void AutoCaluteSize::Describe(Fields& fields) {
    FIELD(mRectTran), FIELD(mShowObjs), FIELD(mDefaultRectY), FIELD(mShowObjRectY), FIELD(mLineCount);
}

void AutoCaluteSize::Init() {
    const auto shown = std::ranges::count_if(mShowObjs, [](const Node* item) { return item && item->IsActiveSelf(); });
    const int inRow = std::max(1, mLineCount);
    // Rounds up, so 7 items with 3 in a row give (7 + 3 - 1) / 3 = 3 rows.
    const int rows = std::max(1, (static_cast<int>(shown) + inRow - 1) / inRow);
    mRectTran->SetHeight(mDefaultRectY + mShowObjRectY * static_cast<float>(rows));
}

}  // namespace keld
