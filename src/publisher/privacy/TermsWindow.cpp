/*
 * Shows the terms prefab as an overlay and destroys its node when the Close method is called.
 */
#include "publisher/privacy/TermsWindow.h"

#include "publisher/core/Overlay.h"

namespace keld {

REGISTER_CLASS(TermsWindow);

void TermsWindow::Open() { OpenOverlay<TermsWindow>("Publisher/TermsWindow.prefab"); }

void TermsWindow::Describe(Fields& fields) {
    fields.Method("Close", [this](const Value&) { GetNode().Destroy(); });
}

}  // namespace keld
