#pragma once

namespace keld {

/// Starts the publisher's services and connects the game to them: SDK front, remote records, store catalogue,
/// translations and debugger. The start scene's managers must exist.
void ConnectPublisher();

}  // namespace keld
