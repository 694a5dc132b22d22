#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace keld {

/// A button that shows the chosen one of several options, and opens a list of them when clicked.
class DropDown : public Button {
public:
    const std::vector<std::string>& Options() const { return mOptions; }
    /// The options are shown as they are, not translated.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Chosen() const { return mChosen; }
    /// Clamps the index, and tells nobody.
    void SetChosen(int index);

    void OnFieldsRead() override;
    void Describe(Fields& fields) override;

    /// Hears the player's changes.
    std::function<void(int index)> mOnChanged;

protected:
    void OnClicked() override;
    void OnDisable() override;

private:
    void Choose(int index);
    void CloseList();
    /// Moves the open list up when it would leave the screen.
    void KeepListOnScreen();

    std::vector<std::string> mOptions;
    int mChosen = 0;
    Ref<Label> mCaption;
    /// Shown while the list is open.
    Ref<Node> mPopup;
    /// A hidden button with a label, copied beside itself for each option.
    Ref<Node> mOptionTemplate;
    std::vector<Ref<Node>> mOptionNodes;
};

}  // namespace keld
