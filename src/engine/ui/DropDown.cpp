/*
 * Keeps the chosen index within the options and shows them as buttons cloned from a template. Each
 * click rebuilds the list, and each clone calls Choose, which closes it and reports only a real
 * change.
 */
#include "engine/ui/DropDown.h"

#include "engine/assets/Template.h"

namespace keld {

REGISTER_CLASS(DropDown);

void DropDown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("options", mOptions)("chosen", mChosen)("caption", mCaption)("popup", mPopup);
    fields("optionTemplate", mOptionTemplate);
    fields.Method("CloseList", [this](const Value&) { CloseList(); });
}

void DropDown::OnFieldsRead() {
    Button::OnFieldsRead();
    SetChosen(mChosen);
}

void DropDown::SetOptions(std::vector<std::string> options) {
    mOptions = std::move(options);
    CloseList();
    SetChosen(mChosen);
}

void DropDown::SetChosen(int index) {
    // With three options, index 7 becomes 2. Without options the index is 0, which the caption
    // must not look up.
    mChosen = Clamp(index, 0, std::max(0, static_cast<int>(mOptions.size()) - 1));
    if (mCaption) mCaption->SetText(mOptions.empty() ? "" : mOptions[mChosen]);
}

void DropDown::OnClicked() {
    // Without this, a second click would add the options again.
    CloseList();
    for (int i = 0; i < std::ssize(mOptions); ++i) {
        Node& option = Clone(*mOptionTemplate, mOptionTemplate->Parent());
        option.SetName(mOptions[i]);
        option.GetInChildren<Label>()->SetText(mOptions[i]);
        // Choosing destroys the button whose handler is running; Button::OnClicked runs a copy for
        // such cases.
        option.GetOrAdd<Button>().mOnClick = [this, i] { Choose(i); };
        option.SetActive(true);
        mOptionNodes.emplace_back(option);
    }
    mPopup->SetActive(true);
    KeepListOnScreen();
}

void DropDown::KeepListOnScreen() {
    UiRect& list = mOptionTemplate->Parent()->GetOrAdd<UiRect>();
    // Starts from the unshifted place, so that shifts do not add up over several openings.
    list.SetAnchoredY(0);
    // The screen's bottom is at 0: a list whose lower edge is at -30 moves up by 30.
    const float overhang = std::max(0.0f, -list.WorldRect().y);
    list.GetNode().SetXY(list.GetNode().XY() + Vec2(0, overhang));
}

void DropDown::Choose(int index) {
    CloseList();
    if (index == mChosen) return;
    SetChosen(index);
    if (const auto onChanged = mOnChanged) onChanged(mChosen);
}

void DropDown::CloseList() {
    for (Node* option : std::exchange(mOptionNodes, {})) {
        if (!option) continue;
        option->SetActive(false);
        option->Destroy();
    }
    if (mPopup) mPopup->SetActive(false);
}

void DropDown::OnDisable() {
    Button::OnDisable();
    CloseList();
}

}  // namespace keld
