#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "screens/station/core/dados_confirmacao.h"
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
    // The same, keeping the layouts it reads in `guardados` (the station's
    // DadosConfirmacao::LayoutsGuardados) for the boxes after it.
    EtiquetaCaixa(sql::Database& db, const ContextoConfirmacao& contexto,
                  std::map<qint64, DadosConfirmacao::LayoutGuardado>& guardados);

    // The box's labels, in two steps around the box's one call to the
    // database (DadosConfirmacao::GravaCaixa): the destination's label
    // (IMPRIME_ETIQUETA of the order's destinations is 1) and the line's
    // (the line's LOCALIZA_OP_SAID_PROD_CODBARRA is 1), for the order being
    // weighed. Prepara... decides which labels the box gets (a missing or
    // inactive layout is not composed: its message and failure marks come
    // back in Avisos() at once, the box is recorded without it) and, for a
    // layout kept from an earlier box, builds the statement that reads its
    // data; Pedido() is what the call takes; Conclui(answer) composes each
    // label from the rows the call read, or, when it read none (no layout
    // kept, a layout changed since), reads and composes it here. An error of
    // a layout's queries, in the call or here, throws.
    void PreparaEtiquetaDestino(const FatosConfirmacao& fatos, const std::optional<RegistroAbate>& registro);
    void PreparaEtiquetaLinha(qint64 idOrdemProducao);
    QJsonArray Pedido() const;
    // Some label's data is read inside the call (under the layouts' time limit).
    bool LeNaChamada() const;
    void Conclui(const QJsonArray& respostas);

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
    struct Preparada {
        QVariant idLayout;
        QVariant ativo;
        QString semLayout;
        QString nomeInativo;
        Vinculos vinculos;
        QJsonObject pedido;
    };
    void compoe(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout, const QString& nomeInativo,
                const Vinculos& vinculos, const QString& versao = {});
    void prepara(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout, const QString& nomeInativo,
                 const Vinculos& vinculos);
    void compoeDasLinhas(qint64 id, const QJsonObject& resposta);
    // The label's composed lines, or the box's warning that the layout gave none.
    void acrescenta(qint64 id, const QStringList& linhas);
    Vinculos vinculosDestino(const std::optional<RegistroAbate>& registro) const;

    sql::Database& db_;
    std::map<qint64, DadosConfirmacao::LayoutGuardado>* guardados_ = nullptr;
    std::vector<Preparada> preparadas_;
    const ContextoConfirmacao& contexto_;
    QStringList linhas_;
    int etiquetas_ = 0;
    std::vector<Recusa> avisos_;
};

} // namespace quelt::station
