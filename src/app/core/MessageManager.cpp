/*
 * Keeps, for each route, a list of weak links to handlers and calls them in turn when a message is
 * emitted. The one strong reference to a link sits in the handler itself, so the link expires with
 * the handler and no destructor has to unregister. Dead links stay in a list until a later call
 * clears them.
 */
#include "app/core/MessageManager.h"

#include <algorithm>

#include "app/core/Log.h"
#include "engine/scene/Object.h"

namespace keld {
namespace {

using Link = std::weak_ptr<IMessageHandler*>;

/// Null once the handler is gone. A scene object is gone when destroyed, though its memory lasts out the frame.
IMessageHandler* Target(const Link& link) {
    const auto held = link.lock();
    if (!held) return nullptr;
    // A handler that is no scene object gives null here and counts as alive for as long as its
    // link holds.
    const auto* object = dynamic_cast<const Object*>(*held);
    return !object || object->IsAlive() ? *held : nullptr;
}

bool Holds(const std::vector<Link>& handlers, const IMessageHandler* handler) {
    return std::ranges::find(handlers, handler, Target) != handlers.end();
}

// With a null handler this removes the dead links, since those are the ones whose target is null.
void Erase(std::vector<Link>& handlers, const IMessageHandler* handler) {
    std::erase_if(handlers, [handler](const Link& link) { return Target(link) == handler; });
}

}  // namespace

void MessageManager::AddListener(std::string_view route, IMessageHandler* handler) {
    Handlers& handlers = handlerLists[route];
    Erase(handlers, nullptr);
    if (!handler || Holds(handlers, handler)) return;
    // Made once and then shared by all routes the handler joins.
    if (!handler->mLink) handler->mLink = std::make_shared<IMessageHandler*>(handler);
    handlers.push_back(handler->mLink);
}

void MessageManager::RemoveListener(std::string_view route, IMessageHandler* handler) {
    if (Handlers* handlers = handlerLists.Find(route)) Erase(*handlers, handler);
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
    for (auto& [route, handlers] : handlerLists) Erase(handlers, handler);
}

void MessageManager::EmitMessage(const std::string& route, const Value& msg) {
    const Handlers* live = handlerLists.Find(route);
    if (!live) return;
    // Callbacks may change the live list, so the loop walks a copy. With A, B and C registered, if
    // A removes B and adds D, then B fails the check against the live list, C is called, and D is
    // not in the copy.
    const Handlers snapshot = *live;
    for (const Link& link : snapshot) {
        IMessageHandler* handler = Target(link);
        if (!handler || !Holds(*live, handler)) continue;
        try {
            handler->MessageCallbackHandler(route, msg);
        } catch (const std::exception& error) {
            Log::Error(error);
        }
    }
}

}  // namespace keld
