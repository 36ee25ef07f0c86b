/*
 * Runs an HTTPS server on loopback for tests, with a certificate authority made afresh for each
 * instance. The constructor makes the keys, signs the server's certificate, writes the PEM files
 * to a temporary folder and listens on a thread of its own. Each request is described, recorded
 * and then answered, by the test's handler if one is set, else from the stored response. Test and
 * server threads share the requests, the handler and the response under one mutex, and the delays
 * as atomics. The destructor ends the thread before it removes the folder.
 */
#include "platform/testing/HttpsTestServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace Platform::Testing {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

void Require(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + what);
    }
}

Key NewKey()
{
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key generation failed");
    return key;
}

// The value is in OpenSSL's configuration syntax, such as "critical,CA:TRUE". The context carries
// both certificates because the key identifiers are worked out from their public keys.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    // Adds a copy at the end of the list (-1), so the extension made here is still ours to free.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// Without an issuer the result is a self-signed authority. With one it is a server certificate,
// and issuerKey must be the private key that belongs to that issuer.
Cert NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial)
{
    Cert cert(X509_new());
    Require(cert != nullptr, "certificate");
    // Versions count from zero: 2 means X.509 v3, the version that may carry extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from one hour ago until one day ahead, so a clock that runs slightly behind still
    // accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        // Hashes the public key, which must therefore be set before this point.
        AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients connect by address, and a host check on an address looks for an IP entry here.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
        // Copies the issuer's subject key identifier and fails if it has none, so the authority
        // needs the one added above.
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers everything set before. It returns the
    // signature's length, or zero on failure.
    Require(X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signing failed");
    return cert;
}

// Writes the certificate if one is given, else the private key, unencrypted since no cipher is
// passed.
void WritePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key)
{
    FILE* file = std::fopen(path.string().c_str(), "wb");
    Require(file != nullptr, "cannot write a PEM file");
    const bool ok = cert != nullptr ? PEM_write_X509(file, cert) == 1
                                    : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closed before the check, so that a failed write does not leave the file open when Require
    // throws.
    std::fclose(file);
    Require(ok, "PEM writing failed");
}

// Compares without regard to case, as HTTP header names demand. The casts matter: tolower is
// undefined for negative char values.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

struct HttpsTestServer::Impl {
    std::filesystem::path folder;
    std::filesystem::path caFile;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    // The three waits are in milliseconds and zero turns each off. Being atomic, they can be
    // changed while the server thread reads them without the lock.
    std::atomic<int> delay{0};
    std::atomic<int> drip{0};
    std::atomic<int> bodyDelay{0};
    std::vector<Received> requests;
    std::function<HttpsTestServer::Answer(const Received&)> handler;

    void Record(Received received)
    {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(std::move(received));
    }

    static Received Describe(const httplib::Request& request)
    {
        Received received;
        received.method = request.method;
        received.path = request.path;
        received.target = request.target;
        // A handler without a reader (GET, DELETE) finds any body read already.
        received.body = request.body;
        for (const auto& [name, value] : request.headers) {
            received.headers.emplace_back(name, value);
        }
        return received;
    }

    // Waits first if asked to, picks the answer, then sends it in one of three ways: dripped, with
    // a late body, or whole. Drip takes precedence over the body delay.
    void Answer(httplib::Response& response, const Received& received)
    {
        if (const int wait = delay.load(); wait > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
        std::function<HttpsTestServer::Answer(const Received&)> answering;
        HttpsTestServer::Answer answer;
        {
            // Copies are taken under the lock and the handler is called outside it, so a handler
            // may itself call Requests() or SetResponse() without deadlock.
            std::lock_guard<std::mutex> lock(mutex);
            answering = handler;
            answer = {status, body, contentType};
        }
        if (answering) {
            answer = answering(received);
        }
        response.status = answer.status;
        httplib::Server* owner = server.get();
        if (const int every = drip.load(); every > 0) {
            // An empty body becomes one space, since the index below is taken modulo the text's
            // size.
            const std::string text = answer.body.empty() ? std::string(" ") : answer.body;
            // The provider runs after this method has returned, so it holds its own copy of the
            // text and of its position.
            response.set_chunked_content_provider(answer.contentType, [text, every, owner, next = std::size_t{0}](
                                                                          size_t, httplib::DataSink& sink) mutable {
                std::this_thread::sleep_for(std::chrono::milliseconds(every));
                // Returning false ends the response once the server is stopping or the client has
                // gone; nothing else ends the drip.
                if (!owner->is_running() || !sink.is_writable()) {
                    return false;
                }
                // The text repeats: "ab" goes out as a, b, a, b, one byte per wait.
                const char byte = text[next++ % text.size()];
                return sink.write(&byte, 1);
            });
            return;
        }
        if (const int wait = bodyDelay.load(); wait > 0) {
            // The headers, with the length, go out first; the body only after the wait.
            response.set_content_provider(
                answer.body.size(), answer.contentType,
                [text = answer.body, wait, owner](size_t offset, size_t length, httplib::DataSink& sink) {
                    // The provider may be called several times for one body. Only the call for the
                    // first byte waits.
                    if (offset == 0) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
                    }
                    return owner->is_running() && sink.write(text.data() + offset, length);
                });
            return;
        }
        response.set_content(answer.body, answer.contentType.c_str());
    }
};

HttpsTestServer::HttpsTestServer() : m_Impl(std::make_unique<Impl>())
{
    std::random_device device;
    // Process id and random number keep servers of parallel test runs in separate folders.
    m_Impl->folder = std::filesystem::temp_directory_path() /
                     ("zov-test-ca-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(m_Impl->folder);

    const Key caKey = NewKey();
    const Cert ca = NewCertificate(caKey.get(), "Zovudedu throwaway test CA", nullptr, nullptr, 1);
    const Key serverKey = NewKey();
    const Cert serverCert = NewCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2);
    m_Impl->caFile = m_Impl->folder / "ca.pem";
    const auto certFile = m_Impl->folder / "server.pem";
    const auto keyFile = m_Impl->folder / "server-key.pem";
    WritePem(m_Impl->caFile, ca.get(), nullptr);
    WritePem(certFile, serverCert.get(), nullptr);
    WritePem(keyFile, nullptr, serverKey.get());

    m_Impl->server = std::make_unique<httplib::SSLServer>(certFile.string().c_str(), keyFile.string().c_str());
    Require(m_Impl->server->is_valid(), "the server rejected its certificate");
    // The handlers and the thread keep this raw pointer. It stays valid because the destructor
    // joins the thread before Impl goes.
    Impl* impl = m_Impl.get();
    const auto withBody = [impl](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& reader) {
        Received received = Impl::Describe(request);
        if (request.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& header) {
                    // Each part's header arrives before its data, which may come in several
                    // pieces; these are appended to the part opened last.
                    received.parts.push_back({header.name, header.filename, header.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t length) {
                    received.parts.back().content.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t length) {
                received.body.append(data, length);
                return true;
            });
        }
        // Recorded before answering, so a client that gives up during a delay still leaves its
        // request in Requests().
        impl->Record(received);
        impl->Answer(response, received);
    };
    const auto withoutBody = [impl](const httplib::Request& request, httplib::Response& response) {
        const Received received = Impl::Describe(request);
        impl->Record(received);
        impl->Answer(response, received);
    };
    // One request per connection, so that stopping never waits on an idle keep-alive.
    m_Impl->server->set_keep_alive_max_count(1);
    m_Impl->server->Post(".*", withBody);
    m_Impl->server->Put(".*", withBody);
    m_Impl->server->Get(".*", withoutBody);
    m_Impl->server->Delete(".*", withoutBody);
    // Binding happens here rather than on the thread, so the port is known before the constructor
    // returns.
    m_Impl->port = m_Impl->server->bind_to_any_port("127.0.0.1");
    Require(m_Impl->port > 0, "cannot bind a loopback port");
    m_Impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    // Polls up to 500 times, 2 ms apart, so for about one second, until the thread reports that it
    // is listening.
    for (int i = 0; i < 500 && !m_Impl->server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

HttpsTestServer::~HttpsTestServer()
{
    // Stopping makes listen_after_bind return, without which the join would wait forever.
    m_Impl->server->stop();
    if (m_Impl->thread.joinable()) {
        m_Impl->thread.join();
    }
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_Impl->folder, ignored);
}

int HttpsTestServer::Port() const
{
    return m_Impl->port;
}

std::string HttpsTestServer::Url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(m_Impl->port) + path;
}

const std::filesystem::path& HttpsTestServer::CaFile() const
{
    return m_Impl->caFile;
}

void HttpsTestServer::SetResponse(int status, std::string body, std::string contentType)
{
    // All three change under one lock, so no answer mixes an old status with a new body. A
    // handler, while set, takes the place of these values.
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->status = status;
    m_Impl->body = std::move(body);
    m_Impl->contentType = std::move(contentType);
}

void HttpsTestServer::SetHandler(std::function<Answer(const Received&)> handler)
{
    // An empty function brings the stored response back.
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->handler = std::move(handler);
}

void HttpsTestServer::SetResponseDelay(int milliseconds)
{
    m_Impl->delay = milliseconds;
}

void HttpsTestServer::SetBodyDelay(int milliseconds)
{
    m_Impl->bodyDelay = milliseconds;
}

void HttpsTestServer::SetDrip(int millisecondsPerByte)
{
    m_Impl->drip = millisecondsPerByte;
}

std::vector<HttpsTestServer::Received> HttpsTestServer::Requests() const
{
    // Returns a copy, which later requests do not alter.
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->requests;
}

bool HttpsTestServer::Received::HasHeader(const std::string& name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

std::string HttpsTestServer::Received::Header(const std::string& name) const
{
    // The first match wins when a header is repeated. A missing header and an empty one both give
    // an empty string; HasHeader tells them apart.
    for (const auto& h : headers) {
        if (SameName(h.first, name)) {
            return h.second;
        }
    }
    return {};
}

// Binds to port 0 so that the system picks a free port, reads its number and closes the socket
// without listening. Connections to it are then refused as long as no other program takes the
// port. Returns 0 on failure.
int HttpsTestServer::ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        // The port is in network byte order: 8080 is 0x1F90, which a little-endian machine would
        // read as 0x901F.
        port = ntohs(address.sin_port);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

} // namespace Platform::Testing
