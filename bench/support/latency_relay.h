#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace quelt::bench {

// A relay on a loopback TCP port that holds every chunk it receives for a
// fixed time before passing it on, in each direction, so that a program on
// this machine talks to the server as a terminal on a plant's network
// would (these machines have no kernel traffic shaping). The far end is the
// server's Unix socket (a folder, as PGHOST names it) or a TCP host.
//
// It also follows the protocol both ways and counts the statements the
// server ran (each CommandComplete it sends: a BEGIN, a SAVEPOINT, a SET
// and a SELECT are one each, also when they came in one message), the
// requests the client made (a simple query, or an extended one up to its
// sync) and the round trips (a client's send after the server answered).
class LatencyRelay {
public:
    LatencyRelay(std::string host, int port, std::chrono::microseconds delay);
    ~LatencyRelay();
    LatencyRelay(const LatencyRelay&) = delete;
    LatencyRelay& operator=(const LatencyRelay&) = delete;

    // The loopback port clients connect to.
    int Port() const { return port_; }
    std::chrono::microseconds Delay() const { return delay_; }
    unsigned long long Statements() const { return statements_.load(); }
    unsigned long long Requests() const { return requests_.load(); }
    unsigned long long RoundTrips() const { return roundTrips_.load(); }

private:
    struct Loop;
    void run();

    std::string host_;
    int targetPort_;
    std::chrono::microseconds delay_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<unsigned long long> statements_{0};
    std::atomic<unsigned long long> requests_{0};
    std::atomic<unsigned long long> roundTrips_{0};
    std::thread thread_;
};

// The relay of this program, started by StartRelayFromEnvironment when
// QUELT_BENCH_LATENCY_MS is set (a delay of that many milliseconds each
// way, 0 included); null otherwise.
LatencyRelay* Relay();

// Starts the relay toward the server PGHOST and PGPORT name and points
// PGHOST and PGPORT at it, so that every connection the program opens from
// then on goes through it. Does nothing without QUELT_BENCH_LATENCY_MS.
void StartRelayFromEnvironment();

// Statements, requests and round trips through the relay so far (0
// without one).
unsigned long long RelayStatements();
unsigned long long RelayRequests();
unsigned long long RelayRoundTrips();

} // namespace quelt::bench
