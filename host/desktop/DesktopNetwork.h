#pragma once

namespace mv {

// Whether the computer has a network: some interface other than loopback is up and running with
// an address. It says nothing about reaching the internet, as a phone's check does not either.
class DesktopNetwork {
public:
    static bool isAvailable();
};

}  // namespace mv
