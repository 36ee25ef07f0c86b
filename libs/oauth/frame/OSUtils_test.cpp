#include "libs/oauth/frame/OAuthHttpListener.h"
#include "libs/oauth/frame/OSUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace HLDN::Backend::OAuth {
namespace {

// As the Windows tool writes it, lines ending with "\r\n".
const char* const kNetstat = "\r\n"
                             "Active Connections\r\n"
                             "\r\n"
                             "  Proto  Local Address          Foreign Address        State           PID\r\n"
                             "  TCP    0.0.0.0:445            0.0.0.0:0              LISTENING       2147483643\r\n"
                             "  TCP    [::]:49664             [::]:0                 LISTENING       2147483646\r\n"
                             "  TCP    127.0.0.1:49700        127.0.0.1:49701        ESTABLISHED     2147483645\r\n"
                             "  UDP    0.0.0.0:5353           *:*                                    2147483644\r\n"
                             "  UDP    [fe80::1%7]:546        *:*                                    2147483644\r\n"
                             "  TCP    0.0.0.0:12             0.0.0.0:0              LISTENING       notapid\r\n";

TEST(OSUtils, ParsesNetstatLinesOfBothProtocolsAndFamilies)
{
    const auto ports = OSUtils::ParseNetstatOutput(kNetstat, {});
    struct Expected {
        int port;
        const char* protocol;
        const char* state;
        int pid;
    };
    const Expected expected[] = {
        {445, "TCPv4", "LISTENING", 2147483643},
        {49664, "TCPv6", "LISTENING", 2147483646},
        {49700, "TCPv4", "ESTABLISHED", 2147483645},
        {5353, "UDPv4", "", 2147483644},
        {546, "UDPv6", "", 2147483644},
    };
    ASSERT_EQ(ports.size(), std::size(expected)) << "headings and a line without a process id are skipped";
    for (std::size_t i = 0; i < ports.size(); ++i) {
        EXPECT_EQ(ports[i].port_number, expected[i].port) << i;
        EXPECT_EQ(ports[i].protocol, expected[i].protocol) << i;
        EXPECT_EQ(ports[i].state, expected[i].state) << i;
        EXPECT_EQ(ports[i].pid, expected[i].pid) << i;
        EXPECT_EQ(ports[i].process_name, "-") << "no such process";
    }
    EXPECT_EQ(ports[1].name(), "- (TCPv6 port 49664)");

    const auto listening = OSUtils::ParseNetstatOutput(kNetstat, {"2147483646", "LISTENING"});
    ASSERT_EQ(listening.size(), 1u);
    EXPECT_EQ(listening[0].port_number, 49664);
}

TEST(OSUtils, ContainsAllOfNothingIsTrue)
{
    EXPECT_TRUE(ContainsAll("", {}));
    EXPECT_TRUE(ContainsAll("TCP LISTENING 12", {"LISTENING", "12"}));
    EXPECT_FALSE(ContainsAll("TCP LISTENING 12", {"LISTENING", "13"}));
}

TEST(OSUtils, RunCommandTakesBothStreamsAndFailsOnAnExitCode)
{
    EXPECT_EQ(OSUtils::RunCommand("echo out; echo err >&2"), "out\nerr\n");
    // More than a pipe holds on the error stream before any output: read as it comes, nothing stalls.
    const std::string big = OSUtils::RunCommand("head -c 300000 /dev/zero | tr '\\0' e >&2; echo done");
    EXPECT_EQ(big.size(), 5u + 300000u);
    EXPECT_EQ(big.substr(0, 5), "done\n");
    try {
        OSUtils::RunCommand("exit 3");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed running command Failed running Netstat.exe 3");
    }
}

TEST(OSUtils, FindsTheListenersPortUnderThisProcess)
{
    OAuthHttpListener listener;
    listener.Initialize("http://127.0.0.1:0/cb", "");
    const std::string uri = listener.RedirectUri();
    const int port = std::stoi(uri.substr(uri.rfind(':') + 1));
    const int self = static_cast<int>(getpid());
    const auto ports = OSUtils::GetListeningNetStatPortsForProcess(self);
    const auto found = std::find_if(ports.begin(), ports.end(), [&](const Port& p) { return p.port_number == port; });
    ASSERT_NE(found, ports.end());
    EXPECT_EQ(found->protocol, "TCPv4");
    EXPECT_EQ(found->state, "LISTENING");
    EXPECT_EQ(found->process_name, OSUtils::LookupProcess(self));
    EXPECT_NE(found->process_name, "-");
    for (const Port& p : ports) {
        EXPECT_EQ(p.pid, self) << "only this process, compared whole";
    }
}

} // namespace
} // namespace HLDN::Backend::OAuth
