#include "platform/os/Processes.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <tuple>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform::Os {

namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe()
    {
        if (pipe(fd) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() { Close(); }
    void CloseEnd(int i)
    {
        if (fd[i] >= 0) {
            close(fd[i]);
            fd[i] = -1;
        }
    }
    void Close()
    {
        CloseEnd(0);
        CloseEnd(1);
    }
};

const char* TcpState(int code)
{
    // The kernel's numbering of the TCP states.
    static const char* const names[] = {"",           "ESTABLISHED", "SYN_SENT",  "SYN_RECEIVED",
                                        "FIN_WAIT_1", "FIN_WAIT_2",  "TIME_WAIT", "CLOSED",
                                        "CLOSE_WAIT", "LAST_ACK",    "LISTENING", "CLOSING"};
    return code > 0 && code < static_cast<int>(std::size(names)) ? names[code] : "UNKNOWN";
}

// Socket inode to the process holding it.
std::map<unsigned long, int> SocketOwners()
{
    std::map<unsigned long, int> owners;
    std::error_code ec;
    for (const auto& process : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = process.path().filename().string();
        int pid = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc() || pid <= 0) {
            continue;
        }
        std::error_code fdError;
        for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            const std::string target = std::filesystem::read_symlink(fd.path(), linkError).string();
            if (!linkError && target.rfind("socket:[", 0) == 0) {
                owners.emplace(std::stoul(target.substr(8)), pid);
            }
        }
    }
    return owners;
}

} // namespace

ProcessOutput Processes::Run(const std::string& program, const std::vector<std::string>& arguments)
{
    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    posix_spawn_file_actions_addclose(&actions, out.fd[0]);
    posix_spawn_file_actions_addclose(&actions, err.fd[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error(program + ": " + std::strerror(spawned));
    }
    out.CloseEnd(1);
    err.CloseEnd(1);

    ProcessOutput result;
    pollfd fds[2] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.error};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::optional<std::string> Processes::Name(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    if (pid <= 0 || !std::getline(in, name)) {
        return std::nullopt;
    }
    return name;
}

std::vector<SocketEntry> Processes::Sockets()
{
    if (!std::filesystem::exists("/proc/net/tcp")) {
        throw std::runtime_error("the system's socket tables cannot be read");
    }
    const auto owners = SocketOwners();
    std::vector<SocketEntry> entries;
    for (const auto& [table, protocol, ipv6] :
         {std::tuple{"/proc/net/tcp", "TCP", false}, std::tuple{"/proc/net/tcp6", "TCP", true},
          std::tuple{"/proc/net/udp", "UDP", false}, std::tuple{"/proc/net/udp6", "UDP", true}}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
            unsigned long inode = 0;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            const auto colon = local.rfind(':');
            if (!fields || colon == std::string::npos) {
                continue;
            }
            SocketEntry entry;
            entry.protocol = protocol;
            entry.ipv6 = ipv6;
            entry.localPort = static_cast<int>(std::stoul(local.substr(colon + 1), nullptr, 16));
            entry.state = entry.protocol == "TCP" ? TcpState(static_cast<int>(std::stoul(state, nullptr, 16))) : "";
            const auto owner = owners.find(inode);
            entry.pid = owner == owners.end() ? 0 : owner->second;
            entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace Platform::Os
