#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include "screens/station/core/gramas.h"

namespace quelt::station {

// How a reversal was asked for.
enum class TTipoEstorno : quint8 {
    Etiqueta = 0,       // a label read or typed in the reversal dialog
    UltimaPesagem = 1,  // the last weighing of the order (F10)
};

// The station's reversal record: one weighing to undo, with the box it
// consumed and that box's values for the stock ledger. Filled from the
// weighing by the reversal dialog or by the last-weighing reversal, and
// reversed only while ConfimadoEstorno is set.
struct TEtiqueta {
    TTipoEstorno tipoEstorno = TTipoEstorno::Etiqueta;
    QString CodigoBarras;            // the weighing's traceability label
    int flagProdutoComposto = 0;     // 1: the box is a composite product of another producer
    qint64 idLoteEntrada = 0;        // the box the weighing consumed (0: none)
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    Gramas peso;
    qint64 idParametroLote = 0;
    double quantidade = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 sequencialProduto = 0;
    int flagDesossa = 0;
    qint64 idQuarteio = 0;           // the quarter whose box is the weighing's (0: none)
    qint64 idPesagemDesossa = 0;     // the weighing to undo
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    Gramas pesoBruto;
    Gramas taraTotal;
    bool ConfimadoEstorno = false;
};

// Every field back to empty, zero or false.
inline void LimparEtiqueta(TEtiqueta& etiqueta)
{
    etiqueta = TEtiqueta();
}

} // namespace quelt::station
