#pragma once

#include "engine/scene/Node.h"

namespace keld {

class Graphic;
class Label;
struct IntensifyData;

/// The icon of an upgrade in effect, with the rounds that it has left.
class BufferItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const IntensifyData& upgrade);

private:
    Ref<Graphic> mSignImg;
    Ref<Label> mRoundTxt;
};

}  // namespace keld
