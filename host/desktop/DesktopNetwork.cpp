/*
 * Walks the system's list of interfaces and stops at the first entry that qualifies; if the list
 * cannot be read, the answer is no network.
 */
#include "host/desktop/DesktopNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace mv {

bool DesktopNetwork::isAvailable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool available = false;
    for (ifaddrs* entry = interfaces; entry && !available; entry = entry->ifa_next) {
        // getifaddrs may leave the address null, so this must come before sa_family is read.
        if (!entry->ifa_addr)
            continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        available = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
                    !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return available;
}

}  // namespace mv
