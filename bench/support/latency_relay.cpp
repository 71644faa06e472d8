/*
 * Puts a delay between the program and its PostgreSQL server and counts the traffic that passes.
 * One thread accepts clients on a loopback port, opens a server connection for each, and moves
 * bytes both ways through queues of timed pieces. Bytes are forwarded unchanged; a small parser
 * follows message boundaries on the side to count requests and completed statements.
 * StartRelayFromEnvironment creates the single relay and points the PG variables at it, so it has
 * to run before the program connects.
 */
#include "bench/support/latency_relay.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quelt::bench {
namespace {

using Clock = std::chrono::steady_clock;

// For calls that report through errno. getaddrinfo returns its own code instead, so its failure is
// thrown without this.
[[noreturn]] void falha(const std::string& what)
{
    throw std::runtime_error("latency relay: " + what + ": " + std::strerror(errno));
}

// One thread serves every connection: a blocking recv or send on one socket would stall all the
// others. The flags already set are kept.
void semBloqueio(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        falha("fcntl");
}

// The server's end: its Unix socket in the folder `host`, or TCP.
int conectaServidor(const std::string& host, int port)
{
    // As in libpq, a host starting with a slash is a socket folder: /var/run/postgresql with port
    // 5432 gives /var/run/postgresql/.s.PGSQL.5432.
    if (!host.empty() && host.front() == '/') {
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        const std::string caminho = host + "/.s.PGSQL." + std::to_string(port);
        // Equal length is refused too, because the copy below includes the terminating zero.
        if (caminho.size() >= sizeof(endereco.sun_path))
            throw std::runtime_error("latency relay: socket path too long: " + caminho);
        std::memcpy(endereco.sun_path, caminho.c_str(), caminho.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            falha("socket");
        if (::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) < 0) {
            ::close(fd);
            falha("connect " + caminho);
        }
        return fd;
    }
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &dica, &lista) != 0 || !lista)
        throw std::runtime_error("latency relay: cannot resolve " + host);
    int fd = -1;
    // Tries the resolved addresses in order and keeps the first that connects. The socket still
    // blocks here, so connect returns with a final result; the caller makes it non-blocking
    // afterwards.
    for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) < 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(lista);
    if (fd < 0)
        falha("connect " + host);
    // Without this, small messages could be held back to be merged, adding a wait on top of the
    // chosen delay.
    const int um = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof(um));
    return fd;
}

std::uint32_t bigEndian(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Follows the messages of one direction. A client begins with untyped
// packets (SSL and GSS requests, each answered by the server with a single
// byte, then the startup message) and sends typed messages after; a server
// sends typed messages only, after those single bytes.
class Mensagens {
public:
    explicit Mensagens(bool cliente) : tipado_(!cliente) {}

    // Hands `visto` the type of each typed message that starts in these bytes.
    template <class F>
    void alimenta(const char* dados, std::size_t n, Mensagens& outroSentido, F visto)
    {
        // All progress is kept in the fields, so a message or even its header may be split over
        // several reads and is still counted once.
        const auto* p = reinterpret_cast<const unsigned char*>(dados);
        while (n > 0) {
            if (crus_ > 0) {
                --crus_;
                ++p;
                --n;
                continue;
            }
            // Skips the rest of a body in steps of what has arrived: with 100 bytes left and 60
            // here, 40 remain for the next call.
            if (pular_ > 0) {
                const std::size_t k = std::size_t(std::min<unsigned long long>(pular_, n));
                pular_ -= k;
                p += k;
                n -= k;
                continue;
            }
            // A typed header is one type byte and a four-byte length; an untyped one is a
            // four-byte length and a four-byte code.
            const std::size_t cabecalho = tipado_ ? 5 : 8;
            const std::size_t k = std::min(cabecalho - tem_, n);
            std::memcpy(cab_ + tem_, p, k);
            tem_ += k;
            p += k;
            n -= k;
            if (tem_ < cabecalho)
                break;
            tem_ = 0;
            if (tipado_) {
                visto(char(cab_[0]));
                const std::uint32_t tamanho = bigEndian(cab_ + 1);
                // The length counts its own four bytes but not the type. A query of "select 1" has
                // length 13, leaving 9 bytes to skip: the text and its final zero. A sync has
                // length 4 and leaves none.
                pular_ = tamanho >= 4 ? tamanho - 4 : 0;
            } else {
                const std::uint32_t tamanho = bigEndian(cab_);
                const std::uint32_t codigo = bigEndian(cab_ + 4);
                // Here the length covers the whole packet, including the 8 bytes already read.
                pular_ = tamanho >= 8 ? tamanho - 8 : 0;
                constexpr std::uint32_t kSsl = 80877103, kGss = 80877104, kCancel = 80877102;
                // The client's parser tells the server's to expect one bare byte. This happens
                // before the request is forwarded, so the count is in place when the answer comes.
                // More untyped packets may follow; only a startup message switches to typed ones.
                if (codigo == kSsl || codigo == kGss)
                    ++outroSentido.crus_;
                else if (codigo != kCancel)
                    tipado_ = true;
            }
        }
    }

private:
    bool tipado_;
    unsigned char cab_[8] = {};
    // Header bytes gathered so far in cab_, back to 0 once the header is complete.
    std::size_t tem_ = 0;
    unsigned long long pular_ = 0;
    int crus_ = 0;  // single bytes answering an encryption request
};

// A run of bytes as received, with the time it may be passed on. enviados marks how far a partial
// send got.
struct Pedaco {
    Clock::time_point quando;
    std::string bytes;  // empty: the sender closed its side
    std::size_t enviados = 0;
};

// One direction of a relayed connection.
struct Sentido {
    int de = -1, para = -1;
    // Each piece gets the same delay from a steady clock, so due times never go down and the front
    // is always the next one due.
    std::deque<Pedaco> fila;
    bool leituraFechada = false;  // the sender closed its side
    bool entregue = false;        // and that was passed on
};

// Owns the two sockets. Each appears in both directions with its role swapped, so the destructor
// closes them through subida alone.
struct Conexao {
    Sentido subida;   // client to server
    Sentido descida;  // server to client
    Mensagens doCliente{true};
    Mensagens doServidor{false};
    // Starts true so that the client's first bytes count as a round trip.
    bool respondida = true;  // the server answered since the client last sent
    bool quebrada = false;
    ~Conexao()
    {
        ::close(subida.de);
        ::close(subida.para);
    }
};

} // namespace

struct LatencyRelay::Loop {
    // Queues what `s.de` sent, due `atraso` from now, and counts it.
    static void le(Sentido& s, Clock::time_point agora, std::chrono::microseconds atraso, Conexao& c, bool subida,
                   LatencyRelay& relay)
    {
        char buffer[65536];
        // Reads until the socket has nothing more, queueing each piece before counting what it
        // holds.
        for (;;) {
            const ssize_t n = ::recv(s.de, buffer, sizeof(buffer), 0);
            if (n > 0) {
                s.fila.push_back({agora + atraso, std::string(buffer, std::size_t(n)), 0});
                if (subida) {
                    c.doCliente.alimenta(buffer, std::size_t(n), c.doServidor, [&](char tipo) {
                        // A simple query, or the sync that ends an extended one.
                        if (tipo == 'Q' || tipo == 'S')
                            ++relay.requests_;
                    });
                    // Sends in a row without an answer between them are one round trip: three
                    // client pieces, a reply, then one more client piece make 2.
                    if (c.respondida) {
                        ++relay.roundTrips_;
                        c.respondida = false;
                    }
                } else {
                    c.doServidor.alimenta(buffer, std::size_t(n), c.doCliente, [&](char tipo) {
                        // One statement run to its end (CommandComplete).
                        if (tipo == 'C')
                            ++relay.statements_;
                    });
                    c.respondida = true;
                }
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n < 0 && errno == EINTR)
                continue;
            // End of stream and read errors are treated alike. The close is queued as an empty
            // piece, so it arrives after the data ahead of it and with the same delay.
            s.leituraFechada = true;
            s.fila.push_back({agora + atraso, std::string(), 0});
            return;
        }
    }

    // Passes on what is due; false when the receiver is gone.
    static bool entrega(Sentido& s, Clock::time_point agora)
    {
        while (!s.fila.empty() && s.fila.front().quando <= agora) {
            Pedaco& p = s.fila.front();
            // Only the sending half is shut, so the opposite direction can still finish.
            if (p.bytes.empty()) {
                ::shutdown(s.para, SHUT_WR);
                s.entregue = true;
                s.fila.pop_front();
                continue;
            }
            // MSG_NOSIGNAL turns a vanished receiver into an error return; a SIGPIPE would by
            // default end the whole program.
            const ssize_t n = ::send(s.para, p.bytes.data() + p.enviados, p.bytes.size() - p.enviados, MSG_NOSIGNAL);
            if (n < 0) {
                // A full receiver is not a failure: the piece stays at the front, and run asks for
                // POLLOUT to resume it.
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return true;
                if (errno == EINTR)
                    continue;
                return false;
            }
            p.enviados += std::size_t(n);
            if (p.enviados == p.bytes.size())
                s.fila.pop_front();
        }
        return true;
    }
};

LatencyRelay::LatencyRelay(std::string host, int port, std::chrono::microseconds delay)
    : host_(std::move(host)), targetPort_(port), delay_(delay)
{
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listen_ < 0)
        falha("socket");
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname reads it back for Port().
    endereco.sin_port = 0;
    socklen_t tamanho = sizeof(endereco);
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) < 0 || ::listen(listen_, 64) < 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) < 0) {
        ::close(listen_);
        falha("listen");
    }
    port_ = ntohs(endereco.sin_port);
    if (::pipe2(wake_, O_CLOEXEC) < 0) {
        ::close(listen_);
        falha("pipe");
    }
    // Started last, once the sockets and the pipe it uses exist. A constructor that throws earlier
    // leaves no thread to join.
    thread_ = std::thread([this] { run(); });
}

LatencyRelay::~LatencyRelay()
{
    const char fim = 0;
    // Wakes the poll so that run returns. The descriptors are closed only after the join, since
    // the thread uses them until then.
    [[maybe_unused]] const ssize_t n = ::write(wake_[1], &fim, 1);
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::close(listen_);
}

void LatencyRelay::run()
{
    std::vector<std::unique_ptr<Conexao>> conexoes;
    std::vector<pollfd> fds;
    for (;;) {
        Clock::time_point agora = Clock::now();
        // The earliest time a waiting piece falls due on any connection; unset when none is
        // waiting, and the poll then has no time limit.
        std::optional<Clock::time_point> proxima;
        fds.clear();
        fds.push_back({wake_[0], POLLIN, 0});
        fds.push_back({listen_, POLLIN, 0});
        // The events for one socket: reading serves the direction that starts there, writing the
        // one that ends there. POLLOUT is asked only for a piece already due, because a writable
        // socket would otherwise end the wait at once.
        auto eventos = [&](const Sentido& leitura, const Sentido& escrita) {
            short e = leitura.leituraFechada ? 0 : POLLIN;
            if (!escrita.fila.empty()) {
                if (escrita.fila.front().quando <= agora)
                    e |= POLLOUT;
                else if (!proxima || escrita.fila.front().quando < *proxima)
                    proxima = escrita.fila.front().quando;
            }
            return e;
        };
        // Adds two entries per connection after the two fixed ones, client first. Connection k is
        // therefore at 2 + 2k and 3 + 2k, which the reading loop below relies on.
        for (const auto& c : conexoes) {
            const short cliente = eventos(c->subida, c->descida);
            const short servidor = eventos(c->descida, c->subida);
            // A socket with nothing asked of it stays out: a hung-up one would wake the loop at once.
            fds.push_back({cliente ? c->subida.de : -1, cliente, 0});
            fds.push_back({servidor ? c->descida.de : -1, servidor, 0});
        }
        timespec espera{};
        timespec* prazo = nullptr;
        if (proxima) {
            // A piece due in 2.5 ms gives 0 s and 2,500,000 ns. ppoll takes nanoseconds, where
            // poll would round the delay to whole milliseconds.
            const auto ns = std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(*proxima - agora).count());
            espera.tv_sec = time_t(ns / 1000000000);
            espera.tv_nsec = long(ns % 1000000000);
            prazo = &espera;
        }
        if (::ppoll(fds.data(), nfds_t(fds.size()), prazo, nullptr) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            return;
        // Read again after the wait, so that pieces that fell due meanwhile go out now and new
        // arrivals are timed from here.
        agora = Clock::now();
        // Connections accepted below are added after these and have no poll entry until the next
        // pass.
        const std::size_t vistas = conexoes.size();  // those the poll watched
        if (fds[1].revents & POLLIN) {
            for (;;) {
                const int cliente = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (cliente < 0)
                    break;
                const int um = 1;
                ::setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &um, sizeof(um));
                int servidor = -1;
                try {
                    servidor = conectaServidor(host_, targetPort_);
                    semBloqueio(servidor);
                } catch (const std::exception& e) {
                    // A server that cannot be reached costs this client its connection; the relay
                    // goes on serving the others.
                    std::fprintf(stderr, "%s\n", e.what());
                    if (servidor >= 0)
                        ::close(servidor);
                    ::close(cliente);
                    continue;
                }
                auto c = std::make_unique<Conexao>();
                c->subida.de = cliente;
                c->subida.para = servidor;
                c->descida.de = servidor;
                c->descida.para = cliente;
                conexoes.push_back(std::move(c));
            }
        }
        for (std::size_t k = 0; k < vistas; ++k) {
            Conexao& c = *conexoes[k];
            const short cliente = fds[2 + 2 * k].revents;
            const short servidor = fds[3 + 2 * k].revents;
            // Hang-ups and errors also lead to a read, which is where the end of the stream is
            // noticed and queued.
            if (cliente & (POLLIN | POLLHUP | POLLERR))
                Loop::le(c.subida, agora, delay_, c, true, *this);
            if (servidor & (POLLIN | POLLHUP | POLLERR))
                Loop::le(c.descida, agora, delay_, c, false, *this);
        }
        // Follows the reads, so with a delay of 0 what was just received leaves in the same pass.
        for (auto& c : conexoes)
            if (!Loop::entrega(c->subida, agora) || !Loop::entrega(c->descida, agora))
                c->quebrada = true;
        conexoes.erase(std::remove_if(conexoes.begin(), conexoes.end(),
                                      [](const auto& c) {
                                          // A connection goes when both closes were passed on or a
                                          // receiver failed; destroying it closes both sockets.
                                          return c->quebrada || (c->subida.entregue && c->descida.entregue);
                                      }),
                       conexoes.end());
    }
}

namespace {

std::unique_ptr<LatencyRelay>& relay()
{
    static std::unique_ptr<LatencyRelay> r;
    return r;
}

} // namespace

LatencyRelay* Relay()
{
    return relay().get();
}

void StartRelayFromEnvironment()
{
    const char* ms = std::getenv("QUELT_BENCH_LATENCY_MS");
    // Does nothing without a delay, or when a relay already runs: a second one would take the
    // first for its server.
    if (!ms || !*ms || relay())
        return;
    char* fim = nullptr;
    const double atraso = std::strtod(ms, &fim);
    // The whole text must be a number: "5ms" is refused, and the negated comparison refuses NaN as
    // well. A delay of 0 is accepted and still counts traffic.
    if (fim == ms || *fim != '\0' || !(atraso >= 0) || atraso > 10000)
        throw std::runtime_error("QUELT_BENCH_LATENCY_MS is not a delay in milliseconds");
    const char* host = std::getenv("PGHOST");
    const char* port = std::getenv("PGPORT");
    // Reads the real host and port before the lines below overwrite them. A delay of 2.5 becomes
    // 2500 microseconds each way. The two encryption settings are only defaults: a value already
    // set stays.
    relay() = std::make_unique<LatencyRelay>(host && *host ? host : "/var/run/postgresql", port && *port ? std::atoi(port) : 5432,
                                             std::chrono::microseconds(std::llround(atraso * 1000.0)));
    ::setenv("PGHOST", "127.0.0.1", 1);
    ::setenv("PGPORT", std::to_string(relay()->Port()).c_str(), 1);
    // No encryption to negotiate: every round trip is the job's own.
    ::setenv("PGSSLMODE", "disable", 0);
    ::setenv("PGGSSENCMODE", "disable", 0);
    std::printf("# database through a relay delaying each direction by %g ms\n", atraso);
}

// The counters read 0 without a relay, so callers that take differences need no check; Relay()
// tells a true 0 from an absent one.
unsigned long long RelayStatements()
{
    return relay() ? relay()->Statements() : 0;
}

unsigned long long RelayRequests()
{
    return relay() ? relay()->Requests() : 0;
}

unsigned long long RelayRoundTrips()
{
    return relay() ? relay()->RoundTrips() : 0;
}

} // namespace quelt::bench
