#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace keld {

/// Opens the address of the <link=...> that is tapped in the label of its node.
class HyperLinkOpener : public Component, public PressHandler {
    void OnPointerClick(const PointerEvent& event) override {
        const Label* label = Sibling<Label>();
        if (!label) return;
        const Vec2 inBox = GetNode().ToLocal(event.position) - label->GetRect().LocalRect().Min();
        if (const std::string* address = label->Lines().LinkAt(inBox)) Device::OpenUrl(*address);
    }
};

REGISTER_CLASS(HyperLinkOpener);

}  // namespace keld
