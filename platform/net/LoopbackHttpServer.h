#pragma once
// An embedded HTTP server bound to 127.0.0.1 only, for redirects that a
// browser on this machine sends back to the app. It binds at once (port 0 lets
// the system choose) and takes requests once Serve runs, on the thread that
// calls it, until Stop; each request is answered on one of the server's own
// threads by the handler.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform::Net {

class LoopbackHttpServer {
public:
    struct Request {
        std::string path;
        // The query's parameters, percent-decoded; the first of a repeated name.
        std::map<std::string, std::string> query;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/html; charset=utf-8";
        // The server stops once this answer is sent.
        bool last = false;
    };
    using Handler = std::function<Response(const Request&)>;

    // Whether this system can run the server.
    static bool Supported();

    // Throws std::runtime_error when the port cannot be bound.
    LoopbackHttpServer(int port, Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const;
    // Blocks until Stop (from any thread, or by a last answer).
    void Serve();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Net
