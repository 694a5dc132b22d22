#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace keld {

class Label;

/// A perk of a skill card in its detail: the level that brings it, what it does, and a lock until it is reached.
class UpGradeItem : public Component {
public:
    void Init(const std::string& skillID, const std::string& skillEntryID);
    void Describe(Fields& fields) override;

private:
    Ref<Label> mLvTxt, mDesTxt, mDesText;
    Ref<Node> mLockObj;
};

}  // namespace keld
