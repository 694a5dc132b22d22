#pragma once

#include "engine/scene/Component.h"

namespace keld {

/// The terms on which the game is played, to read and close.
class TermsWindow : public Component {
public:
    static void Open();
    void Describe(Fields& fields) override;
};

}  // namespace keld
