#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "screens/station/core/mensagem_estacao.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

// The terminal's scan-to-verify setting.
enum class ModoVerificacao {
    Desligada = 0,  // labels are not read back
    Avisa = 1,      // a swapped label is refused loudly; the next box is free
    Exige = 2,      // the next box waits for the last label or a supervisor
};

// A box whose printed label waits to be read back.
struct EtiquetaEsperada {
    std::vector<qint64> idsPesagem;  // the box's weighings
    qint64 numero = 0;               // the weighing number shown on the grid
    QString codigo;                  // what its label's barcode carries
};

// What a code read came to for verification.
enum class DesfechoVerificacao {
    NaoEhEtiqueta,  // not a label this terminal printed today: the scan flow reads it
    Verificada,     // the label of its own box: the box's rows are verified
    Trocada,        // another box's label: refused, both boxes marked
    JaVerificada,   // a label read back before: nothing changes
};

struct SaidaVerificacao {
    DesfechoVerificacao desfecho = DesfechoVerificacao::NaoEhEtiqueta;
    std::optional<MensagemEstacao> mensagem;
};

// Scan-to-verify at the weighing station, without widgets. After a box is
// recorded and its label printed, the station expects the label's code
// (the data of its barcode) from a reader: the operator's or a fixed one at
// the end of the bench. The right code marks the box's weighings verified,
// with the time; the label of another box of this terminal is a swapped
// label, refused with both boxes named and both marked. Any code that is a
// label this terminal printed today is taken here and never reaches the
// scan flow, so a label read back is never consumed as raw material. With
// Exige the next box is not confirmed until the last label was verified
// or a supervisor released it.
//
// The expectations live with the weighings in the database, so a station
// opened again still waits for the label it printed last.
class VerificacaoEtiqueta {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::VerificacaoEtiqueta)

public:
    VerificacaoEtiqueta(sql::Database& db, QString terminal, ModoVerificacao modo);

    // The terminal's setting (quelt_pcp.parametro_balanca.verifica_etiqueta).
    static ModoVerificacao ModoDoTerminal(sql::Database& db, const QString& terminal);
    // A weighing's label as the grid shows it: read back at a time, swapped,
    // waiting, released; empty where no label was expected.
    static QString TextoSituacao(const QString& situacao, const QDateTime& quando);
    // The code a label carries: the data of its first barcode field (hex
    // escapes read); empty for a label without a barcode, which cannot be
    // read back.
    static QString CodigoDaEtiqueta(const QStringList& linhas);

    ModoVerificacao Modo() const { return modo_; }
    bool Ligada() const { return modo_ != ModoVerificacao::Desligada; }

    // Picks up the terminal's last box still waiting for its label.
    void Carrega();

    // A box was recorded with its label written: its weighings expect the
    // label's code (written with them; its own transaction). A label
    // without a barcode leaves nothing expected.
    void Espera(const std::vector<qint64>& idsPesagem, qint64 numero, const QStringList& linhasEtiqueta);

    // A code read at the station, before the scan flow sees it.
    SaidaVerificacao Le(const QString& codigo);

    // The box whose label waits; none when every label was read back.
    const std::optional<EtiquetaEsperada>& Pendente() const { return pendente_; }
    // Exige with a label waiting: the next box is refused with this message.
    std::optional<MensagemEstacao> Bloqueio() const;
    // A supervisor released the waiting label: on the supervisor's own
    // connection, the release is recorded (the server checks the
    // supervisor) and the box marked released, in one transaction.
    void Libera(sql::Database& supervisor, qint64 idOrdemProducao);

private:
    void marca(const std::vector<qint64>& ids, const QString& situacao, sql::Database& db);
    static QString numeroTexto(qint64 numero);

    sql::Database& db_;
    QString terminal_;
    ModoVerificacao modo_;
    std::optional<EtiquetaEsperada> pendente_;
};

} // namespace quelt::station
