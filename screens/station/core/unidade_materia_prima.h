#pragma once

#include <QString>
#include <QVariant>

#include "screens/station/core/gramas.h"

namespace quelt::station {

// The live stock unit of a box number (Q_LoteEntrada's current row): the
// raw-material box read at the station.
struct LoteEntrada {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    qint64 sequencialProduto = 0;
    QString codigoProduto;
    QString descProduto;
    QString especieMovimento;
    QString tipoMovimento;
    Gramas peso;
    qint64 idParametroLote = 0;
    double quantidade = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    QVariant idItemTabelaPcp;        // null when the box is not of a plan item
    QVariant idItemRecepcaoProduto;  // null when the box was not received
    QVariant idQuarteio;             // null when the box is not a quarter
    QVariant dataAbate;              // QDate or null
    QString codigoSif;
    QString procedencia;
    bool produtoComposto = false;    // the reception item names an origin product
    int liberado = 0;
    int expedido = 0;
    int cancelado = 0;
    int apuracaoQuantidadeExpedida = 0;
    QString tipoClassificacao;
    // What the scan flow checks before it takes the box.
    QString formaMovimentacao;       // the product's FORMA_MOVIMENTACAO
    QString movimentacaoProducao;    // the product's MOVIMENTACAO_PRODUCAO ("M": moved by hand only)
    qint64 idRecepcaoProduto = 0;    // the reception item's reception; 0 when none
    qint64 idPallet = 0;
    int desmontarAutomatico = 0;     // the pallet is taken apart when one of its boxes is read
    int bloqueado = 0;
    qint64 idRastreioOrigem = 0;
    QVariant dataValidade;           // QDate or null
    qint64 idGancheira = 0;          // the hook rack it hangs on; 0 when none
};

// The slaughter record of a carcass (Q_RegistroAbate's first row).
struct RegistroAbate {
    qint64 idRegistroAbate = 0;
    qint64 idCarcacaPesagem = 0;
    qint64 idLoteAbate = 0;
    QVariant idDestinoProcedencia;  // the origin market; null when unknown
    QString numeroLote;
    double sequencia = 0;
    QString loteEtiqueta;           // the slaughter sequence with the mask '0000'
    QString dia;                    // the day number, or the ear tag without one
    double idadeMinima = 0;         // months
    double idadeMaxima = 0;
    QString classificacaoChileA;
    QString classificacaoChileB;
    QVariant dataAbate;             // QDate or null
    QString sequenciaAbate;
    qint64 idEspecie = 0;
    qint64 idTipificacao = 0;
    qint64 idQualidade = 0;
    QString resultadoClassificacao;
};

// One label of a hook rack read label by label (a row of the label reading
// list): the piece it names and where it goes.
struct EtiquetaGancheira {
    int idEtiqueta = 0;                 // 1-based position in the list
    QString codbarEtiqueta;
    qint64 sequencialProduto = 0;
    qint64 idOrdemProducao = 0;
    qint64 idQualidadeCarcaca = 0;
    qint64 idTipificacaoGado = 0;
    qint64 idEspecieGado = 0;
    qint64 idCarcacaPesagem = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    qint64 idRegistroAbate = 0;         // 0: none
    int banda = 0;
    int tipoPeca = 0;
};

} // namespace quelt::station
