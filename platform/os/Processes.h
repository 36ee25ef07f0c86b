#pragma once
// What the system tells of its processes: running a program with its output
// taken, the name of a process, and the sockets in the system's tables with
// the processes that hold them.

#include <optional>
#include <string>
#include <vector>

namespace Platform::Os {

struct ProcessOutput {
    int exitCode = 0;
    std::string output;
    std::string error;
};

struct SocketEntry {
    std::string protocol; // "TCP" or "UDP"
    bool ipv6 = false;
    int localPort = 0;
    // The TCP state in netstat's words ("LISTENING", "ESTABLISHED", ...); empty for UDP.
    std::string state;
    // The holder's process id, 0 when no visible process holds it.
    int pid = 0;
};

class Processes {
public:
    // Runs the program (found on the PATH) with the arguments, no shell between,
    // and waits for its end. Both of its output streams are read as they come,
    // so that a full one never stalls it. Throws std::runtime_error when it
    // cannot be started.
    static ProcessOutput Run(const std::string& program, const std::vector<std::string>& arguments);
    // None when no such process can be seen.
    static std::optional<std::string> Name(int pid);
    // Throws std::runtime_error where the system keeps no socket tables that can be read.
    static std::vector<SocketEntry> Sockets();
};

} // namespace Platform::Os
