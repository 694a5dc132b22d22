#pragma once

#include "engine/ui/Label.h"

namespace keld {

/// Asks whether to buy a product. It lies above the busy spinner, which the game shows while it waits for the answer.
class PurchaseSheet : public Component {
public:
    /// `title` is a translation key.
    void Ask(const std::string& title, const std::string& price, std::function<void(bool buys)> answer);
    void Describe(Fields& fields) override;

private:
    Ref<Label> mTitle, mPrice;
    std::function<void(bool)> mAnswer;
};

}  // namespace keld
