#pragma once

#include <QString>
#include <QUuid>
#include <optional>

#include "screens/station/core/gramas.h"
#include "screens/station/core/leitura_balanca.h"
#include "screens/station/core/unidade_materia_prima.h"

namespace quelt::station {

// The raw-material unit whose label was read last (cleared whenever the
// station is disarmed, so a refused unit is never weighed afterwards).
struct UnidadeLida {
    qint64 id_lote_entrada = 0;
    qint64 id_registro_abate = 0;
    qint64 id_carcaca_pesagem = 0;
    qint64 id_item_recepcao_produto = 0;
    qint64 id_endereco_almoxarifado = 0;
    int banda = 0;
    int tipo_peca = 0;
    QString CodBarra;  // the label code being processed
    std::optional<LoteEntrada> loteEntrada;      // the box of the label (Q_LoteEntrada)
    std::optional<RegistroAbate> registroAbate;  // the carcass of the label (Q_RegistroAbate)
};

// What the station read when it was set up (CarregaEstacao and the
// station's setup).
struct ConfiguracaoEstacao {
    int versaoControleEstoque = 1;     // the stock-control generation, 1 or 2
    int utiliza_rendimento = 0;        // lots (yield parameters) chosen at the station
    int exigeMateriaPrimaOP = 0;
    int utiliza_controle_producao = 0;
    bool habilitadoUE = false;
    bool ProcessoEtiqueta = true;
    QString Usuario_conectado;
    QString nomeTerminal;
    QString arquivo_balanca;
    qint64 FpLayout = 0;
    bool utiliza_rfid = false;
};

// The order and product being weighed, with the tares beyond what the tare
// controls show.
struct OrdemEmPesagem {
    bool AtualizouOrdem = false;       // the order was marked in production
    double numero_carcaca = 1;
    qint64 id_parametro_lote = 0;
    double codigoProdutoOld = 0;
    QString vFormaMovimentacao;
    Gramas PesoMedioProduto;
    Gramas PesoMinimo;
    Gramas PesoMinimoBalanca;

    bool tara_fixa = false;
    Gramas tara_carretilha_produto;
    Gramas tara_gancheira_produto;
    Gramas vTaraCarretilha;
    Gramas vTaraBalancim;
    Gramas vTaraTotalRecipiente;
    Gramas vtaraVara;
    Gramas vTaraTotalVara;
};

// The unit in hand: the weighing of the scale, the label read, and the
// group (hook rack, pallet) being read.
struct UnidadeEmMao {
    EstadoPesagem pesagem;
    bool verifica_forma_entrada = false;
    bool leitor_usb = false;
    QString Linha;  // the raw string the fixed-layout routine is cutting

    UnidadeLida unidade;
    QString vUltimoCodigoBarraConfirmado;
    bool lendo_gancheira = false;
    bool lendo_pallet = false;
    bool vLendoPallet = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    bool ValidandoPallet = false;
    qint64 id_tabela_pcp_tendal = 0;
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    QString UltimaTag;                   // the last RFID tag read
    double minimoMesesCronologia = 0;    // the carcass's age range, months
    double maximoMesesCronologia = 0;
    QString v_tipo_recepcao;
    int sobraProducao = 0;
    // The key of the box in hand (chave_operacao.h): made at its first
    // write, kept until it is recorded or given up; `chaveEmDuvida` while a
    // commit of it was lost with the connection and no session has said
    // yet whether it was kept.
    QUuid chaveOperacao;
    bool chaveEmDuvida = false;
};

// How the last check or confirmation ended: the failure marks.
struct MarcasEstacao {
    bool v_erro = false;
    bool erroUSB = false;
    bool erroEtqGancheira = false;
    bool PermiteGravar = false;
    bool Cancelou = false;
    QString Mensagem;                    // the weighing log row's text (250 characters at most)
    // A confirmation's write failed: the box is still there to confirm again,
    // by the operator (automatic confirmation waits for F5 meanwhile).
    bool gravacaoFalhou = false;
};

// What the weighing station keeps while it is open, apart from its
// controls. Names are those the rest of the module knows them by.
struct EstadoEstacao : ConfiguracaoEstacao, OrdemEmPesagem, UnidadeEmMao, MarcasEstacao {};

} // namespace quelt::station
