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
    double idLoteEntrada = 0;        // the box the weighing consumed (0: none)
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    Gramas peso;
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double sequencialProduto = 0;
    int flagDesossa = 0;
    double idQuarteio = 0;           // the quarter whose box is the weighing's (0: none)
    double idPesagemDesossa = 0;     // the weighing to undo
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
