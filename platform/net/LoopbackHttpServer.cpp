#include "platform/net/LoopbackHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Platform::Net {

// The server only lets go of its socket from a running listen loop, and a stop
// that comes before the loop runs is lost: Stop waits for the loop, and a server
// that never served runs its loop once to close.
struct LoopbackHttpServer::Impl {
    httplib::Server server;
    Handler handler;
    int port = 0;
    std::mutex lock;
    bool stopRequested = false;
    bool served = false;
    std::atomic<bool> serving{false};

    void Serve()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (stopRequested || served) {
                return;
            }
            served = true;
            serving = true;
        }
        server.listen_after_bind();
        serving = false;
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            stopRequested = true;
        }
        while (serving && !server.is_running()) {
            std::this_thread::yield();
        }
        server.stop();
    }

    ~Impl()
    {
        bool close = false;
        {
            std::lock_guard<std::mutex> guard(lock);
            close = !served && port > 0;
            served = true;
            serving = close;
        }
        if (close) {
            std::thread loop([this] {
                server.listen_after_bind();
                serving = false;
            });
            while (serving && !server.is_running()) {
                std::this_thread::yield();
            }
            server.stop();
            loop.join();
        }
    }
};

bool LoopbackHttpServer::Supported()
{
    return true;
}

LoopbackHttpServer::LoopbackHttpServer(int port, Handler handler) : m_Impl(std::make_unique<Impl>())
{
    m_Impl->handler = std::move(handler);
    Impl* impl = m_Impl.get();
    m_Impl->server.Get(".*", [impl](const httplib::Request& in, httplib::Response& out) {
        Request request;
        request.path = in.path;
        for (const auto& [name, value] : in.params) {
            request.query.emplace(name, value);
        }
        const Response answer = impl->handler(request);
        out.status = answer.status;
        out.set_content(answer.body, answer.contentType.c_str());
        if (answer.last) {
            impl->server.stop();
        }
    });
    // The loopback address only: nothing off this machine can reach the listener.
    if (port == 0) {
        m_Impl->port = m_Impl->server.bind_to_any_port("127.0.0.1");
    } else if (m_Impl->server.bind_to_port("127.0.0.1", port)) {
        m_Impl->port = port;
    }
    if (m_Impl->port <= 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1 port " + std::to_string(port));
    }
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    Stop();
}

int LoopbackHttpServer::Port() const
{
    return m_Impl->port;
}

void LoopbackHttpServer::Serve()
{
    m_Impl->Serve();
}

void LoopbackHttpServer::Stop()
{
    m_Impl->Stop();
}

} // namespace Platform::Net
