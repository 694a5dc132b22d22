/*
 * Settles the kind of connection from three sources in order: a simulated kind, the game-server
 * switch, and the device's own answer.
 */
#include "app/net/NetworkChecker.h"

#include "app/core/GameSettings.h"
#include "engine/platform/Device.h"

namespace keld {

NetworkKind NetworkChecker::Kind() {
    if (const auto simulated = Global<std::optional<NetworkKind>>()) return *simulated;
    const bool reachable = !GameSettings::Instance()->NetEnable || Device::IsNetworkReachable();
    // The device only tells reachable from unreachable, so CarrierData comes from a simulation
    // alone.
    return reachable ? NetworkKind::LocalArea : NetworkKind::NotReachable;
}

void NetworkChecker::Simulate(std::optional<NetworkKind> kind) { Global<std::optional<NetworkKind>>() = kind; }

std::string NetworkChecker::GetNetworkStatusText() {
    switch (Kind()) {
        case NetworkKind::NotReachable: return "未连接网络";
        case NetworkKind::CarrierData: return "使用移动数据网络";
        case NetworkKind::LocalArea: return "使用WiFi网络";
    }
    return "未知网络状态";
}

}  // namespace keld
