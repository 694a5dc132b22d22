#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Value.h"

namespace keld {

/// The routes of the app's own life. The game's routes are the `MSG_` fields of `Constant`.
struct CommonEventType {
    using Text = const char*;

    static constexpr Text COMMON_EVENT_TYPE_GAME_SHOW = "COMMON_EVENT_TYPE_GAME_SHOW";
    static constexpr Text COMMON_EVENT_TYPE_GAME_HIDE = "COMMON_EVENT_TYPE_GAME_HIDE";
    static constexpr Text COMMON_EVENT_TYPE_GAME_QUIT = "COMMON_EVENT_TYPE_GAME_QUIT";
    /// A new day has begun.
    static constexpr Text COMMON_EVENT_REFLASH_DATA = "COMMON_EVENT_REFLASH_DATA";
    static constexpr Text COMMON_DIALOG_CHANGED = "COMMON_DIALOG_CHANGED";
};

/// A listener of the event bus. Once destroyed it hears nothing more, whether or not it unregistered.
class IMessageHandler {
public:
    IMessageHandler() = default;
    /// A copy is registered for nothing, and an assignment changes no registration.
    IMessageHandler(const IMessageHandler&) {}
    IMessageHandler& operator=(const IMessageHandler&) { return *this; }
    virtual ~IMessageHandler() = default;

    virtual void MessageCallbackHandler(const std::string& route, const Value& msg) = 0;

private:
    friend class MessageManager;
    /// What the bus holds, weakly; made on the first registration.
    std::shared_ptr<IMessageHandler*> mLink;
};

/// The synchronous event bus.
class MessageManager : public Singleton<MessageManager> {
public:
    /// A handler is on a route at most once.
    void AddListener(std::string_view route, IMessageHandler* handler);
    void RemoveListener(std::string_view route, IMessageHandler* handler);
    void RemoveListenerAll(IMessageHandler* handler);

    /// Delivers before it returns, in order of registration. A handler added meanwhile waits for the next message,
    /// one removed meanwhile is skipped, and what one throws is logged.
    void EmitMessage(const std::string& route, const Value& msg = {});

private:
    using Handlers = std::vector<std::weak_ptr<IMessageHandler*>>;

    OrderedMap<std::string, Handlers> handlerLists;
};

}  // namespace keld
