#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/sql/database.h"
#include "tests/support/scratch_database.h"

namespace quelt::test {

// Work of another station on a connection of its own, run on a thread of
// its own so the test can interleave it with its own connections: started
// by the constructor, joined by Termina (and by the destructor). What it
// threw is kept as text.
class OutraConexao {
public:
    OutraConexao(const ScratchDatabase& banco, std::function<void(sql::Database&)> trabalho);
    ~OutraConexao();
    OutraConexao(const OutraConexao&) = delete;
    OutraConexao& operator=(const OutraConexao&) = delete;

    bool Terminou() const { return terminou_; }
    // Joins the thread; the error the work threw ("" when none).
    QString Termina();

private:
    std::thread thread_;
    std::atomic<bool> terminou_{false};
    QString erro_;
};

// Waits until `sessoes` sessions of the test's database wait for a lock
// held by another one, or `fim` holds. False when neither came in a minute
// (a bound against hanging, not a measurement).
bool EsperaTravas(ScratchDatabase& banco, int sessoes, const std::function<bool()>& fim);

} // namespace quelt::test
