#pragma once

#include "app/core/CustomBehaviour.h"

namespace keld {

/// Puts the window's focus changes and the end of the program on the event bus.
class CommonEvent : public CustomBehaviour {
public:
    void OnGameShow();
    void OnGameHide();
    void OnGameQuit();

private:
    void OnFocus(bool focused) override { focused ? OnGameShow() : OnGameHide(); }
    void OnQuit() override { OnGameQuit(); }
};

}  // namespace keld
