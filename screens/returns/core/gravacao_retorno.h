#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "screens/station/core/gramas.h"

namespace quelt::sql {
class Database;
}

namespace quelt::returns {

// The box whose label was read: the stock unit weighed in the order that
// the returned material came from.
struct CaixaLida {
    qint64 idLoteEntrada = 0;
    qint64 sequencialProduto = 0;
    QString codigoProduto;
    QString descricao;
    QVariant idItemRecepcaoProduto;
    QVariant idLayoutExp;
    QVariant idIdioma;
    QVariant idIdiomaPcp;
    QString descricaoLinha;
    QVariant dataProgramacao;
    QVariant dataProducao;
    QVariant dataValidade;
    station::Gramas pesoDesossa;
    qint64 idTabelaPcpProducao = 0;
};

// What the order's production line gives a return.
struct LinhaRetorno {
    qint64 idLinhaProducao = 0;
    qint64 codigoEmpresa = 0;
    QString codigoFabrica;
    QString tipoMovimento;    // TP_MOV_ENTRADA_RETORNO_DES
    QString especieMovimento; // ESPECIE_RELACIONADA of that movement type
    QVariant codigoAlmoxarifado;
    QVariant idEnderecoAlmoxarifado;
};

// One confirmation, as the screen showed it when the operator confirmed.
struct PedidoRetorno {
    station::Gramas tara;
    QString etiqueta;      // the label field
    QString codigoProduto; // the product field
    station::Gramas liquido;
    int pecas = 1;
    std::optional<CaixaLida> caixa;
    qint64 idOrdemProducao = 0;
    LinhaRetorno linha;
    QString nomeTerminal;
};

// Why a confirmation was refused, in the order the checks run.
enum class Recusa {
    Nenhuma,
    TaraNegativa,
    SemEtiqueta,
    SemProduto,
    PesoZerado,
    CaixaInexistente, // the box read is gone
    PesoExcedido,     // more than the box weighed would have come back
};

// Every refusal but the zero weight concerns the label field.
bool RecusaDaEtiqueta(Recusa recusa);

struct ResultadoRetorno {
    enum class Estado {
        Gravado,  // both rows are committed
        Recusado, // a check refused it; nothing was written
        Falhou,   // the write failed and was rolled back; nothing was written
    };
    Estado estado = Estado::Recusado;
    Recusa recusa = Recusa::Nenhuma;
    QString mensagem; // what the operator reads when not recorded
    qint64 idLoteEntrada = 0;
    qint64 idEntradaDesossaRetorno = 0;
    QString numeroCaixa;
    bool imprimeEtiqueta = false; // the product's boxes get a production label
};

// The checks that need no database, in order: the first refusal and its
// message, or Recusa::Nenhuma.
Recusa VerificaPedido(const PedidoRetorno& pedido, QString& mensagem);

// Records a return: the checks, then in one transaction the box read is
// locked (so two stations returning from it take turns and each sees what
// the other returned), re-checked under the lock as still consumed by a
// weighing of the order (a reversal meanwhile refuses it as
// CaixaInexistente), the weight already returned is checked, a new box
// number is made, and the new stock unit and the return row are written.
// A refusal or a failure leaves nothing written; a failure to make the box
// number is a failure. Only Gravado means committed. A lost connection is
// raised as such (its outcome is unknown).
ResultadoRetorno GravaRetorno(sql::Database& db, const PedidoRetorno& pedido);

} // namespace quelt::returns
