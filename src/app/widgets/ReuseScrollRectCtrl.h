#pragma once

#include "engine/scene/Node.h"

namespace keld {

class ScrollView;

/// The owner of a recycling list: it makes the cells and fills them.
class IReuseScrollRect {
public:
    virtual Vec2 GetItemSize() = 0;
    virtual Vec2 GetItemGap() = 0;
    virtual int GetAllDataCount() = 0;
    /// Makes `count` more cells under the list's content. The list places each by its middle.
    virtual std::vector<Ref<Node>> CreateUIItems(int count) = 0;
    /// Fills the cell that was made as number `itemIndex` with the data at `dataIndex`.
    virtual void UpdateItem(int itemIndex, int dataIndex) = 0;
    /// Cells in a row of a vertical list.
    virtual int GetEachLineCount() { return 1; }
    virtual int GetTopSpace() { return 0; }
    virtual int GetBottomSpace() { return 0; }

protected:
    ~IReuseScrollRect() = default;
};

/// One cell of a recycling list.
struct ItemStruct {
    int itemIndex = 0;
    int dataIndex = 0;
    Ref<Node> transform;
};

/// Turns the `ScrollView` of its node into a list that keeps only the rows in view and two more, and moves those that
/// leave at one end to the other. It sizes the content and places the cells, so the content needs no layout.
class ReuseScrollRectCtrl : public Component {
public:
    /// Builds the list. The owner must outlive it or be a component.
    void InitComponent(IReuseScrollRect* owner);
    /// Drops all cells and starts again from the first data.
    void InitData();
    /// After the data has changed: measures again and refills the cells from `dataIndex` on.
    void RefreshScroll(int dataIndex = -1);
    void RefreshOneItem(int dataIndex);
    void ClearUIItems();

    /// Where the owner puts new cells.
    Node& Content() const;

    /// Takes the cells that the list drops, in place of their destruction.
    std::function<void(Node&)> OnDestroyAction;

private:
    void OnDestroy() override { ClearUIItems(); }

    void InitScrollSize();
    void AddMissingItems();
    void OnScrollRectDrag();
    /// Gives the cells the run of data that is in view, and refills those that moved or show `refillFrom` or later.
    void ShowWindow(int refillFrom);
    int FirstDataInWindow() const;
    Vec2 PositionOf(int dataIndex) const;
    void UpdateUIData(const ItemStruct& item);
    bool HasOwner() const;

    IReuseScrollRect* reuseScroll = nullptr;
    /// The owner as a scene object, when it is one.
    std::optional<ObjectId> mOwnerId;
    Ref<ScrollView> scrollRect;
    std::vector<ItemStruct> itemStructs;

    Vec2 itemSize;
    float widthAndGap = 0, heightAndGap = 0;
    float startSpaceX = 0, topSpace = 0;
    int mColumns = 1;
    int allDataCount = 0;
    int needCreateItemCount = 0;
};

}  // namespace keld
