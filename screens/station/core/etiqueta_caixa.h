#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "screens/station/core/mensagem_estacao.h"
#include "screens/station/core/unidade_materia_prima.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

struct ContextoConfirmacao;
struct FatosConfirmacao;

// The box label of a confirmation: the destination's layout and the line's
// layout, each composed in full (every row of its data query) inside the
// confirmation's transaction, so it sees the rows just written; written to
// the printer only once every database step of the confirmation succeeded.
class EtiquetaCaixa {
    Q_DECLARE_TR_FUNCTIONS(quelt::station::EtiquetaCaixa)

public:
    EtiquetaCaixa(sql::Database& db, const ContextoConfirmacao& contexto);

    // Composes the destination's label (IMPRIME_ETIQUETA of the order's
    // destinations is 1). A missing or inactive layout is not composed: its
    // message (and the failure marks) come back in Avisos(), the box is
    // recorded without it. An error of the layout's queries throws.
    void ImprimeEtiquetaDestino(const FatosConfirmacao& fatos, const std::optional<RegistroAbate>& registro);
    // The line's label (the line's LOCALIZA_OP_SAID_PROD_CODBARRA is 1),
    // for the order being weighed.
    void ImprimeEtiquetaLinha(qint64 idOrdemProducao);

    // The lines composed so far, destination first, each to end with a line break.
    const QStringList& Linhas() const { return linhas_; }
    int Etiquetas() const { return etiquetas_; }
    // Messages for the operator once the transaction is over.
    const std::vector<Recusa>& Avisos() const { return avisos_; }

    // Writes the lines, in order, to the port chosen in the printer dialog
    // ("TSPRN"/"PRN" the current printer, "GENERIC" the spooler, anything
    // else a device or file). Throws AppError when the port does not take
    // them; nothing is written when there is no line.
    void Escreve(const QString& porta) const;
    // Writes composed lines (of one or several labels) the same way.
    static void EscreveLinhas(const QStringList& linhas, const QString& porta);

private:
    using Vinculos = std::vector<std::pair<QString, QVariant>>;
    void compoe(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout, const QString& nomeInativo,
                const Vinculos& vinculos);

    sql::Database& db_;
    const ContextoConfirmacao& contexto_;
    QStringList linhas_;
    int etiquetas_ = 0;
    std::vector<Recusa> avisos_;
};

} // namespace quelt::station
