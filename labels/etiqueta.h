#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace quelt::labels {

// A label request: what a screen hands to the label worker (by value).
// Variants start unassigned (null), numbers at 0, texts empty and moments
// invalid (bound as null).
struct TEtiqueta {
    int iteracaoEtiquetas = 0;        // label being produced within the request, kept by the worker
    bool seta2ViaImpressa = false;    // a second copy of an existing box label
    QVariant idMotivoSegundaVia;      // quelt_pcp.segunda_via.id_motivo_segunda_via
    bool imprimeTesteira = false;     // print at all
    int qtdEtiquetas = 0;             // labels to produce; below 1 counts as 1
    qint64 sequencialProduto = 0;
    QString codigoProduto;
    QString portaImpressora;          // port, device or file, "GENERIC" or "TSPRN"
    int qtdPC = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao;
    QDateTime dataImpressa;
    QDateTime dataValidade;
    QVariant dataAbate;
    int banda = 0;
    QString numeroCaixa;              // "ISENTO" (any case): the box is not numbered
    double numeroLote = 0;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    qint64 idLinhaProducao = 0;       // 0 = none
    QVariant codigoEmpresa;           // used when idLinhaProducao is 0
    QVariant idIdioma;
    qint64 idLayoutImpressao = 0;     // quelt_ven.layout_exp.id_layout_exp
    QString codigoFabricaCodBar;      // factory code of the line, filled when a number is generated
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    QString nomeTerminal;
    QString rastreabilidade;
};

} // namespace quelt::labels
