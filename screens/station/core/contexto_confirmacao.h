#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace quelt::station {

class ContextoLista;
class DadosEstacao;

// What a confirmation reads from the production entry list, the company's
// parameters and the terminal, taken when it starts (the station's own
// fields are in EstadoEstacao, the box in InstantaneoPesagem).
struct ContextoConfirmacao {
    // The list's order row.
    qint64 idOrdemLista = 0;
    qint64 idTabelaPcpLista = 0;
    QString origem;
    QString operacao;
    QString formaMovimentacaoOrdem;
    qint64 idFamilia = 0;
    QString descFamilia;
    QVariant dataAbateOrdem;       // QDate or null
    int loteAbateEtiqueta = 0;

    // The list's line.
    qint64 idLinhaProducao = 0;
    qint64 codigoEmpresa = 0;
    qint64 codigoAlmoxarifadoProducao = 0;
    qint64 idEnderecoAlmoxarifadoLinha = 0;
    int localizaOpSaidProdCodbarra = 0;
    QVariant idLayoutLinha;        // ID_LAYOUT_ETQ_ENTRADA_DESOSSA; null when none
    QVariant etiquetaAtivaLinha;   // the line layout's ATIVO
    QString descricaoEtiquetaLinha;

    // The list.
    QDate dataProducao;
    bool parametroBalanca = false;
    bool usandoLocalProducao = false;
    int localProducao = 0;
    bool controlaProducaoTerminal = false;
    QString nomeTerminalLista;
    int reclassificaProdutos = 0;  // RECLAS_PRODUTOS_ENTR_DESOSSA

    // The company's production parameters (Q_Parametros).
    double limitePesoMinimo = 0;   // percent of the product's reference weight
    double limitePesoMaximo = 0;   // percent above it
    int utilizaQuebraFrioDesossa = 0;
    int exigeProdutoMateriaPrimaOP = 0;
    int dataAbateMercadoDestino = 0;
    int pecasMaximaGancheira = 0;
    QString horaInicioDia;         // "HH24:MI"; empty when none
    QString tipoMovQuarteioEntrada;
    QString especieRelacionadaQuarteio;
    int utilizaControleProducao = 0;

    // The terminal.
    QString tipoLeitor;            // TIPO_LEITOR: "S" serial, "L" keyboard-type
    int protocoloCapturaPeso = 0;  // 1: request/response scale
    QString portaImpressora;       // the port chosen in the station's printer dialog
};

// The context of the list as it stands and the parameters the station read
// at setup (Q_Parametros). The terminal's fields are the caller's.
ContextoConfirmacao LeContextoConfirmacao(const ContextoLista& lista, const DadosEstacao& dados);

} // namespace quelt::station
