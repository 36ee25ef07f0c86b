#pragma once
// A real HTTPS server on 127.0.0.1 for the HTTP clients' tests (cpp-httplib on its
// own thread). Its certificate, for the IP address 127.0.0.1, is signed by a
// throwaway CA made when the server starts; tests hand that CA to the client, so
// that certificate and host checks run as they would against a real server. It
// records every request (headers, body, and the parts of a multipart form in
// their order) and answers each with the status and body set last.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Testing {

class HttpsTestServer {
public:
    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int Port() const;
    // "https://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    // The PEM file of the CA that signed the server's certificate.
    const std::filesystem::path& CaFile() const;

    void SetResponse(int status, std::string body, std::string contentType = "application/json");
    // Each answer waits this long first (a slow server, for cancellation).
    void SetResponseDelay(int milliseconds);
    // Each answer sends its headers, the body's length among them, then waits this
    // long before the body.
    void SetBodyDelay(int milliseconds);
    // When above 0, each answer sends its body without a length, one byte this
    // often and over and over, until the client goes away: a peer that never ends.
    void SetDrip(int millisecondsPerByte);

    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };
    struct Received {
        std::string method;
        std::string path;
        // The request target as sent: the path still percent-encoded, and the query.
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::vector<Part> parts;
        bool HasHeader(const std::string& name) const;
        std::string Header(const std::string& name) const;
    };
    std::vector<Received> Requests() const;

    // When set, every request is answered by this function (on the server's
    // thread) in place of the status and body set last; the drip and the delay
    // still apply.
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    void SetHandler(std::function<Answer(const Received&)> handler);

    // A loopback port with nothing listening on it.
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Testing
