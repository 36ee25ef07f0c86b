#include "libs/oauth/frame/OSUtils.h"

#include "platform/core/Log.h"
#include "platform/os/Processes.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <stdexcept>

namespace HLDN::Backend::OAuth {

namespace {

int ToInt(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: " + text);
    }
    return value;
}

} // namespace

std::string Port::name() const
{
    return process_name + " (" + protocol + " port " + std::to_string(port_number) + ")";
}

bool ContainsAll(const std::string& text, const std::vector<std::string>& values)
{
    return std::all_of(values.begin(), values.end(),
                       [&](const std::string& value) { return text.find(value) != std::string::npos; });
}

std::vector<Port> OSUtils::GetNetStatPorts()
{
    try {
        std::vector<Port> ports;
        for (const auto& socket : Platform::Os::Processes::Sockets()) {
            Port port;
            port.port_number = socket.localPort;
            port.protocol = socket.protocol + (socket.ipv6 ? "v6" : "v4");
            port.state = socket.state;
            port.pid = socket.pid;
            port.process_name = LookupProcess(socket.pid);
            ports.push_back(std::move(port));
        }
        return ports;
    } catch (const std::exception& e) {
        Platform::Core::LogError(e.what());
        throw std::runtime_error(std::string("Failed running Netstat.exe ") + e.what());
    }
}

std::vector<Port> OSUtils::GetListeningNetStatPortsForProcess(int PID)
{
    std::vector<Port> ports = GetNetStatPorts();
    // The process id is compared whole: as a text filter "12" would also take 123's ports.
    std::erase_if(ports, [PID](const Port& port) { return port.pid != PID || port.state != "LISTENING"; });
    return ports;
}

std::string OSUtils::RunCommand(const std::string& command)
{
    try {
        const std::string program = "sh";
        const std::vector<std::string> arguments{"-c", command};
        Platform::Core::Log("Starting " + program + " " + arguments[0] + " " + arguments[1]);
        const auto result = Platform::Os::Processes::Run(program, arguments);
        const std::string text = result.output + result.error;
        if (result.exitCode != 0) {
            Platform::Core::LogError("Command failed " + std::to_string(result.exitCode));
            Platform::Core::Log(text);
            throw std::runtime_error("Failed running Netstat.exe " + std::to_string(result.exitCode));
        }
        return text;
    } catch (const std::exception& e) {
        Platform::Core::LogError(e.what());
        throw std::runtime_error(std::string("Failed running command ") + e.what());
    }
}

std::vector<Port> OSUtils::ParseNetstatOutput(const std::string& output, const std::vector<std::string>& filters)
{
    static const std::regex blanks("\\s+");
    static const std::regex bracketed("\\[(.*?)\\]");
    std::vector<Port> ports;
    std::size_t start = 0;
    while (start <= output.size()) {
        const std::size_t end = output.find("\r\n", start);
        const std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? output.size() + 1 : end + 2;
        if (!ContainsAll(line, filters)) {
            continue;
        }
        std::vector<std::string> fields(std::sregex_token_iterator(line.begin(), line.end(), blanks, -1),
                                        std::sregex_token_iterator());
        if (fields.size() <= 4 || (fields[1] != "UDP" && fields[1] != "TCP")) {
            continue;
        }
        const bool udp = fields[1] == "UDP";
        if (!udp && fields.size() <= 5) {
            continue;
        }
        try {
            const std::string local = std::regex_replace(fields[2], bracketed, "1.1.1.1");
            Port port;
            port.pid = ToInt(udp ? fields[4] : fields[5]);
            port.state = udp ? "" : fields[4];
            port.protocol = fields[1] + (local.find("1.1.1.1") != std::string::npos ? "v6" : "v4");
            const auto colon = local.find(':');
            port.port_number = ToInt(colon == std::string::npos ? "" : local.substr(colon + 1));
            port.process_name = LookupProcess(port.pid);
            ports.push_back(std::move(port));
        } catch (const std::invalid_argument&) {
            // A line that only looks like a socket's.
        }
    }
    return ports;
}

std::string OSUtils::LookupProcess(int pid)
{
    return Platform::Os::Processes::Name(pid).value_or("-");
}

} // namespace HLDN::Backend::OAuth
