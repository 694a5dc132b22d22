/*
 * Serves the clipboard, addresses and screen sleep through the desktop while Window::IsOnDesktop()
 * holds; otherwise it falls back on the shared DeviceState or does nothing. Language, model and
 * network state are asked of the system anew on each call. The frame rate is only stored and
 * handed back.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/platform/Window.h"

namespace keld {
namespace {

struct DeviceState {
    std::string clipboard;
    std::string lastUrl;
    int targetFrameRate = 60;
};

DeviceState& State() { return Global<DeviceState>(); }

/// Without a scheme the opener would take it for an option or a local file.
bool IsAddress(const std::string& url) {
    const auto inScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    const auto colon = std::ranges::find_if_not(url, inScheme);
    return colon != url.end() && *colon == ':' && std::isalpha(static_cast<unsigned char>(url.front())) &&
           SDL_strncasecmp(url.c_str(), "file:", 5) != 0 &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

// Takes a copy because the argument array needs writable characters. True means that the opener
// was started, not that it could show the address.
bool StartOpener(std::string url) {
    char program[] = "xdg-open";
    char* arguments[] = {program, url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

void Device::SetClipboard(const std::string& text) {
    // Kept on the desktop too, so that Clipboard() still has the game's last text once there is no
    // window.
    State().clipboard = text;
    if (Window::IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Device::Clipboard() {
    if (!Window::IsOnDesktop()) return State().clipboard;
    // SDL allocates this text, so SDL_free must release it, after the return has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsAddress(url) || (Window::IsOnDesktop() && !StartOpener(url))) {
        LogWarn("The address \"{}\" cannot be opened", url);
        return false;
    }
    State().lastUrl = url;
    return true;
}

const std::string& Device::LastOpenedUrl() { return State().lastUrl; }

std::string Device::Language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string language(value, std::strcspn(value, ".@:"));
        // "pt_BR.UTF-8" is cut to "pt_BR" and returned as "pt-BR". "C.UTF-8" becomes "C" and ends
        // the search, so a later variable cannot override it and the answer is "en".
        if (language.empty() || language == "C" || language == "POSIX") break;
        std::ranges::replace(language, '_', '-');
        return language;
    }
    return "en";
}

std::string Device::Model() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + " " + system.machine : "unknown";
}

bool Device::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        reachable |= isUp && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

void Device::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

int Device::TargetFrameRate() { return State().targetFrameRate; }

void Device::SetScreenSleepAllowed(bool allowed) {
    if (Window::IsOnDesktop()) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace keld
