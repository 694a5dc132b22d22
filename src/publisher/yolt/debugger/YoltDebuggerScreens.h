#pragma once

#include "publisher/debugger/CustomDebugger.h"

namespace keld {

/// The debugger's page of the ad network's plugin: its state, and its two developer switches.
class YoltDebuggerScreen : public Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override;
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Debugger::Screen& screen) override;

private:
    bool _isTestAdsEnabled = false;
    bool _isDebugModeEnabled = false;
};

/// The debugger's page of the context signals.
class YoltAmbrelDebuggerScreen : public Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override;
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Debugger::Screen& screen) override;
};

/// Adds both pages to the debugger.
void RegisterYoltDebuggerScreens();

}  // namespace keld
