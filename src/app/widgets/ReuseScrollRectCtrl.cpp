/*
 * Shows a long run of data through a few cells that are used again and again. Setup and a full
 * refresh measure the content first, then make the cells still lacking, then share out the data,
 * since each step needs the numbers of the one before. A scroll does the last step alone. The
 * owner supplies sizes, counts and cells, and fills a cell whenever its data changes.
 */
#include "app/widgets/ReuseScrollRectCtrl.h"

#include "engine/core/Logging.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace keld {
namespace {

constexpr int kSpareLines = 2;
constexpr int kRefillNone = std::numeric_limits<int>::max();
constexpr Vec2 kTopLeft{0, 1};

// A view of 500 with lines of 120 needs 5 lines, and the spares make it 7. The lower limit of 1
// keeps an empty line size from dividing by zero.
int LinesFor(float viewLength, float lineLength) {
    return CeilToInt(viewLength / std::max(lineLength, 1.0f)) + kSpareLines;
}

}  // namespace

REGISTER_CLASS(ReuseScrollRectCtrl);

void ReuseScrollRectCtrl::InitComponent(IReuseScrollRect* owner) {
    scrollRect = Sibling<ScrollView>();
    // Exactly one axis must be on. Otherwise setup stops before the owner is stored, and without
    // an owner the refreshes do nothing.
    if (scrollRect->mHorizontal == scrollRect->mVertical) return LogWarn("该组件暂时只支持上下或者左右滑动");
    if (auto* layout = Content().Get<Layout>()) layout->SetEnabled(false);
    scrollRect->mOnValueChanged = WhileAlive(this, [this](Vec2) { OnScrollRectDrag(); });
    reuseScroll = owner;
    const auto* object = dynamic_cast<const Object*>(owner);
    mOwnerId = object ? std::optional(object->Id()) : std::nullopt;
    InitData();
}

Node& ReuseScrollRectCtrl::Content() const { return Sibling<ScrollView>()->Content().GetNode(); }

// An owner that is a scene object is checked by its id, which can be asked after the object has
// gone. For any other owner the pointer is all there is to go by.
bool ReuseScrollRectCtrl::HasOwner() const { return reuseScroll && (!mOwnerId || mOwnerId->IsAlive()); }

void ReuseScrollRectCtrl::InitData() {
    if (!HasOwner()) return;
    InitScrollSize();
    ClearUIItems();
    scrollRect->SetNormalizedPosition(kTopLeft);
    AddMissingItems();
    ShowWindow(0);
}

void ReuseScrollRectCtrl::RefreshScroll(int dataIndex) {
    if (!HasOwner()) return;
    InitScrollSize();
    AddMissingItems();
    ShowWindow(dataIndex);
}

void ReuseScrollRectCtrl::RefreshOneItem(int dataIndex) {
    if (!HasOwner()) return;
    // Walks a copy, so the loop holds even if the owner changes the list while it fills a cell.
    for (const ItemStruct& item : std::vector(itemStructs)) {
        if (item.dataIndex == dataIndex) UpdateUIData(item);
    }
}

void ReuseScrollRectCtrl::ClearUIItems() {
    // The list is emptied before the first cell is handed out, so a callback that comes back here
    // finds nothing to drop twice.
    for (const ItemStruct& item : std::exchange(itemStructs, {})) {
        if (!item.transform) continue;
        if (OnDestroyAction && HasOwner()) {
            OnDestroyAction(*item.transform);
        } else {
            item.transform->Destroy();
        }
    }
}

void ReuseScrollRectCtrl::InitScrollSize() {
    const Vec2 view = scrollRect->GetRect().Size();
    const Vec2 gap = reuseScroll->GetItemGap();
    itemSize = reuseScroll->GetItemSize();
    widthAndGap = itemSize.x + gap.x;
    heightAndGap = itemSize.y + gap.y;
    allDataCount = std::max(reuseScroll->GetAllDataCount(), 0);

    int cells = 0;
    if (scrollRect->mHorizontal) {
        scrollRect->Content().SetWidth(widthAndGap * allDataCount);
        cells = LinesFor(view.x, widthAndGap);
    } else {
        mColumns = std::max(reuseScroll->GetEachLineCount(), 1);
        topSpace = reuseScroll->GetTopSpace();
        // Rounds up, so a last row that is only partly filled still gets its height: 10 data in 3
        // columns make 4 rows.
        const int rows = (allDataCount + mColumns - 1) / mColumns;
        scrollRect->Content().SetHeight(rows * heightAndGap + reuseScroll->GetBottomSpace() + topSpace);
        startSpaceX = (widthAndGap - itemSize.x + view.x - widthAndGap * mColumns) / 2;
        cells = LinesFor(view.y, heightAndGap) * mColumns;
    }
    needCreateItemCount = std::min(cells, allDataCount);
}

void ReuseScrollRectCtrl::AddMissingItems() {
    // Cells are only ever added here. When the data shrinks, the surplus stays in the list and is
    // hidden by `UpdateUIData`.
    const int missing = needCreateItemCount - static_cast<int>(itemStructs.size());
    if (missing <= 0) return;
    for (const Ref<Node>& cell : reuseScroll->CreateUIItems(missing)) {
        UiRect& rect = cell->GetOrAdd<UiRect>();
        rect.SetAnchors(kTopLeft, kTopLeft);
        rect.SetPivot(Vec2::All(0.5f));
        // The data number -1 matches no data, so the first `ShowWindow` sees the cell as moved and
        // fills it.
        itemStructs.push_back({static_cast<int>(itemStructs.size()), -1, cell});
    }
}

void ReuseScrollRectCtrl::OnScrollRectDrag() {
    if (HasOwner()) ShowWindow(kRefillNone);
}

// A line leaves the front of the window only once its middle is more than a whole line and gap past the edge of the
// view, so a small scroll back and forth moves no cells.
int ReuseScrollRectCtrl::FirstDataInWindow() const {
    // With cells 100 high, a gap of 10, no top space and 400 scrolled past, the line is (400 - 110
    // - 50) / 110 = 2.18, rounded up to 3.
    const Vec2 position = scrollRect->NormalizedPosition();
    const Vec2 hidden = scrollRect->Content().Size() - scrollRect->GetRect().Size();
    const int line =
        scrollRect->mHorizontal
            ? CeilToInt((Clamp01(position.x) * hidden.x - widthAndGap - itemSize.x / 2) / widthAndGap)
            : CeilToInt((Clamp01(1 - position.y) * hidden.y - heightAndGap - itemSize.y / 2 - topSpace) / heightAndGap);
    // Stops the window where its last cell shows the last data. This start may fall in mid-row,
    // which is fine because `PositionOf` goes by the data number alone.
    const int lastStart = std::max(allDataCount - static_cast<int>(itemStructs.size()), 0);
    return std::min(Clamp(line, 0, allDataCount) * mColumns, lastStart);
}

void ReuseScrollRectCtrl::ShowWindow(int refillFrom) {
    // Data number d always goes to cell d mod count, so a cell keeps its data until that leaves the window.
    const int first = FirstDataInWindow();
    // With 7 cells and a window from 3 to 9, data 7 sits in cell 0. One step on, only cell 3
    // changes, from data 3 to data 10.
    for (int dataIndex = first; dataIndex < first + static_cast<int>(itemStructs.size()); ++dataIndex) {
        ItemStruct& item = itemStructs[dataIndex % itemStructs.size()];
        const bool moved = std::exchange(item.dataIndex, dataIndex) != dataIndex;
        // Cells past the end of the data are updated every time, which hides them after the data
        // shrinks. A `refillFrom` of -1 refills them all.
        if (moved || dataIndex >= std::min(refillFrom, allDataCount)) UpdateUIData(item);
    }
}

Vec2 ReuseScrollRectCtrl::PositionOf(int dataIndex) const {
    if (scrollRect->mHorizontal) return {widthAndGap * dataIndex + itemSize.x / 2, -scrollRect->Content().Height() / 2};
    // Measured from the top left corner to the middle of the cell, so y runs negative downwards.
    // Data 7 in 3 columns stands in column 1 of row 2, both counted from 0.
    return {startSpaceX + widthAndGap * (dataIndex % mColumns) + widthAndGap / 2,
            -(itemSize.y / 2 + heightAndGap * (dataIndex / mColumns) + topSpace)};
}

void ReuseScrollRectCtrl::UpdateUIData(const ItemStruct& item) {
    const bool hasData = item.dataIndex < allDataCount;
    item.transform->SetActive(hasData);
    if (!hasData) return;
    item.transform->Get<UiRect>()->SetAnchoredPosition(PositionOf(item.dataIndex));
    reuseScroll->UpdateItem(item.itemIndex, item.dataIndex);
}

}  // namespace keld
