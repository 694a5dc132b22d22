/*
 * Shows a product's title and price, and reports the player's choice once through the callback
 * given with them.
 */
#include "publisher/store/PurchaseSheet.h"

#include "engine/core/Value.h"

namespace keld {

REGISTER_CLASS(PurchaseSheet);

void PurchaseSheet::Describe(Fields& fields) {
    fields("mTitle", mTitle)("mPrice", mPrice);
    fields.Method("ButtonClick", [this](const Value& action) {
        GetNode().Destroy();
        // The member is emptied before the call, so a second press finds no callback. Any action
        // other than "buy" answers false.
        if (const auto answer = std::exchange(mAnswer, nullptr)) answer(action.ToString() == "buy");
    });
}

void PurchaseSheet::Ask(const std::string& title, const std::string& price, std::function<void(bool)> answer) {
    mTitle->SetKey(title);
    mPrice->SetText(price);
    mAnswer = std::move(answer);
}

}  // namespace keld
