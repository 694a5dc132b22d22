/*
 * Lists the machine's network interfaces, turns a host name into numeric addresses, and gives the
 * machine's own name. The system reports one entry for each address of an interface, so
 * ListNetworkInterfaces merges entries by name and AddEntry adds what each one tells.
 */
#include "engine/net/Addresses.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include "engine/net/Resolve.h"

namespace keld {
namespace {

void AddEntry(NetworkInterface& interface, const ifaddrs& entry) {
    // An entry can come without an address. Such an interface, like the loopback, is still listed,
    // but with its name alone.
    if (entry.ifa_addr == nullptr || (entry.ifa_flags & IFF_LOOPBACK) != 0) {
        return;
    }
    const int family = entry.ifa_addr->sa_family;
    if (family == AF_PACKET) {
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        // The reported length is capped at the size of the array so that the span stays inside it.
        // Bytes 0A 1B 2C print as "0A1B2C", and a length of 0 leaves the text empty.
        const std::span bytes(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
        interface.hardwareAddress = fmt::format("{:02X}", fmt::join(bytes, ""));
    } else if ((family == AF_INET || family == AF_INET6) && (entry.ifa_flags & IFF_RUNNING) != 0) {
        // The flag is set and never cleared, so one running IP entry is enough, in whatever order
        // the entries come.
        interface.connected = true;
    }
}

}  // namespace

std::vector<NetworkInterface> ListNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return interfaces;
    }
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
        if (known == interfaces.end()) {
            // Inserting may move the elements, so the iterator is taken anew from insert.
            known = interfaces.insert(known, {entry->ifa_name});
        }
        AddEntry(*known, *entry);
    }
    // The names were copied into strings above, so nothing returned points into the freed list.
    freeifaddrs(first);
    return interfaces;
}

std::vector<std::string> LookUpAddresses(const std::string& host) {
    std::vector<std::string> addresses;
    const AddressList list = Resolve(host, 0);
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST asks for the address in digits, without a reverse look-up of a name. An
        // entry that cannot be printed is skipped.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text);
        }
    }
    return addresses;
}

std::string OwnHostName() {
    char name[NI_MAXHOST] = {};
    // The last byte is held back and stays zero, so a name that fills the buffer still ends inside
    // it.
    gethostname(name, sizeof name - 1);
    return name;
}

}  // namespace keld
