#pragma once

// The client of the game's own server, which the game does not need to be played. A reply whose "code" is not 0, or no
// usable reply, ends in `fail`. Callbacks run in a later frame, and may be left empty.

#include <functional>
#include <string>

#include "engine/core/Data.h"

namespace keld::NetAPI {

using Callback = std::function<void()>;

/// Fetches the server's configuration, which is null when the reply has none.
void LoadConfig(std::function<void(const Data& config)> success, Callback fail);

/// Sends the player's feedback. While the server is switched off, neither callback runs.
void commitIssue(const std::string& content, Callback success, Callback fail);

void Lottery(int lotteryCount, std::function<void(int rewardType)> success, Callback fail);

/// Says where a lottery prize is to be sent.
void CommitAddress(const std::string& name, const std::string& phone, const std::string& qq, const std::string& address,
                   Callback success, Callback fail);

}  // namespace keld::NetAPI
