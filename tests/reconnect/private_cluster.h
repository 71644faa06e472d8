#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quelt::test {

// A PostgreSQL cluster of the test's own (private_cluster.sh): the test may
// restart or stop it while the module holds connections to it. The shared
// test cluster serves other tests at the same time and is never touched.
// The schema is loaded into the database "quelt"; the role quelt_test
// (superuser) reaches it on the Unix socket without a password, every other
// role with its password, also over loopback TCP.
class PrivateCluster {
public:
    PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    // Each throws std::runtime_error with the script's output on failure.
    void start();    // created and loaded on first use; the same port again
    void restart();  // every session ends; waits until the server accepts again
    void stop();
    void remove();   // stops it and removes its folder

    // Keywords that reach the database as quelt_test over the socket.
    std::vector<std::pair<QString, QString>> keywords() const;
    // The same over loopback TCP as another role, with its password.
    std::vector<std::pair<QString, QString>> tcpKeywords(const QString& user, const QString& password) const;
    // Its port on loopback TCP.
    const QString& port() const { return port_; }
    // What the server wrote to its log so far.
    QString serverLog() const;

private:
    QString run(const QString& command);

    QString dir_;
    QString port_;
};

} // namespace quelt::test
