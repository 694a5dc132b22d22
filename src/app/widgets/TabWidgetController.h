#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace keld {

/// A strip of tabs: one selection mark a tab, of which only the chosen one shows. Tab 0 is chosen at the start.
class TabWidgetController : public Component {
public:
    using Chosen = std::function<void(int index)>;

    /// `callBack` hears of every tab chosen from now on.
    void Init(Chosen callBack) { mCallBack = std::move(callBack); }
    /// A tap on a tab: the tab sound, then the choice.
    void ButtonClick(int index);
    int Selected() const { return mSelected; }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Select(int index);

    std::vector<Ref<Node>> mSelctBgs;
    Chosen mCallBack;
    int mSelected = 0;
};

/// A screen part that other code addresses by its number; showing and closing it do nothing yet.
class UIAnimCtrl : public Component {
public:
    void Init(int index) { UIIndex = index; }
    void ShowUI() {}
    void CloseUI() {}

    int UIIndex = 0;

    void Describe(Fields& fields) override { FIELD(UIIndex); }
};

}  // namespace keld
