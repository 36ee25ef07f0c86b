#pragma once
// The system's TCP and UDP ports with the processes that hold them, to find
// which process holds a port. Netstat's text is parsed as the Windows tool
// writes it; on this system the ports come from the socket tables.

#include <cstdint>
#include <string>
#include <vector>

namespace HLDN::Backend::OAuth {

struct Port {
    std::int32_t port_number = 0;
    std::string process_name;
    // "TCP" or "UDP" followed by "v4" or "v6".
    std::string protocol;
    // Empty for UDP.
    std::string state;
    std::int32_t pid = 0;

    // "{0} ({1} port {2})": process name, protocol and port number.
    std::string name() const;
};

class OSUtils {
public:
    // Each throws std::runtime_error "Failed running Netstat.exe " + the failure.
    static std::vector<Port> GetNetStatPorts();
    // The listening ports of that process only.
    static std::vector<Port> GetListeningNetStatPortsForProcess(int PID);
    // Standard output then standard error of the command, run by the system's
    // command interpreter; throws std::runtime_error "Failed running command " +
    // the failure, also when the command ends with a code other than 0.
    static std::string RunCommand(const std::string& command);
    // Netstat's lines ("\r\n") that contain every filter, as ports.
    static std::vector<Port> ParseNetstatOutput(const std::string& output, const std::vector<std::string>& filters);
    // "-" when the process cannot be found.
    static std::string LookupProcess(int pid);
};

// True when the text contains every value (also for no values).
bool ContainsAll(const std::string& text, const std::vector<std::string>& values);

} // namespace HLDN::Backend::OAuth
