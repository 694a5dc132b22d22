/*
 * Shows the stored consent on a switch, writes each change back, and calls the opener's callback
 * on closing or when the overlay fails to open.
 */
#include "publisher/privacy/ConsentWindow.h"

#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/core/Overlay.h"

namespace keld {

REGISTER_CLASS(ConsentWindow);

void ConsentWindow::Open(std::function<void()> onClosed) {
    if (auto* window = OpenOverlay<ConsentWindow>("Publisher/ConsentWindow.prefab")) {
        window->mOnClosed = std::move(onClosed);
    } else if (onClosed) {
        onClosed();
    }
}

void ConsentWindow::Describe(Fields& fields) {
    FIELD(mConsent);
    fields.Method("Close", [this](const Value&) {
        GetNode().Destroy();
        // Emptying the member first means a second Close finds no callback to run.
        if (const auto onClosed = std::exchange(mOnClosed, nullptr)) onClosed();
    });
}

void ConsentWindow::OnCreate() {
    // Set before the handler is attached, so showing the stored value does not write it again.
    mConsent->SetOn(AnalyticsStorageHelper::Instance().Get().consent);
    mConsent->mOnChanged = [](bool on) {
        AnalyticsStorageHelper::Instance().Update([on](AnalyticsCounters& counters) { counters.consent = on; });
    };
}

}  // namespace keld
