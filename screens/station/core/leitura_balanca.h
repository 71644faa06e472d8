#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "screens/station/core/gramas.h"

namespace quelt::devices {
class TBalanca;
}

namespace quelt::station {

// The pair of consecutive settled readings the fixed-layout routine
// compares. A reset pair holds values no reading can take (readings enter
// the pair only when above zero), so two equal settled readings are always
// needed after a reset.
struct ParEstabilizacao {
    static constexpr Gramas kVazio1{-1};
    static constexpr Gramas kVazio2{-2};
    static constexpr Gramas kVazio3{-3};

    int contador = 0;
    Gramas nPeso1 = kVazio1;
    Gramas nPeso2 = kVazio2;
    Gramas nPeso3 = kVazio3;

    void Reseta() { *this = ParEstabilizacao(); }
    // Counts one settled reading above zero.
    void Registra(Gramas peso);
    bool Iguais() const { return nPeso1 > Gramas(0) && nPeso1 == nPeso2; }
};

// What the weighing keeps between scale strings.
struct EstadoPesagem {
    bool Pesando = false;        // the reading is open (F1)
    bool Nova_Pesagem = false;   // the next settled weight is a new box
    Gramas Peso_Gravar;          // net of the last settled reading
    ParEstabilizacao par;        // the fixed-layout routine's pair
    bool v_validar_nova_pesagem = false;  // after a label scan
    // The scale has been seen empty or unsettled (as the routine reading
    // it counts that) since the last confirmation started: what stands on
    // it now is not the box taken then. Only then may a label scan or a
    // change of entry mode re-arm the weighing.
    bool balancaVaziaDesdeConfirmacao = true;
    // Net weight of the last confirmation (all its units together).
    std::optional<Gramas> ultimaConfirmacao;

    // A confirmation starts writing this box: the weight is taken.
    void InicioConfirmacao(Gramas total);
    // The scale was seen empty or unsettled: the next settled weight is a
    // new box.
    void VistaVaziaOuInstavel();
    // The entry mode changed. In a mode that weighs by the scale the next
    // settled weight is a new box exactly when the scale was seen empty or
    // unsettled since the last box was taken, so a box left on the scale
    // is never taken twice; in the others the weight typed or stored is
    // the box's.
    void ArmaAposTrocaDeModo(bool pesaNaBalanca);
};

// What the routines read from the station when a string arrives.
struct ContextoLeitura {
    Gramas taraTotal;            // every tare, container included (the tare shown)
    Gramas taraSemRecipiente;    // reel + hook-rack + rocker
    Gramas pesoMinimoBalanca;
    int versaoControleEstoque = 1;
    bool pnlMensagemVisivel = false;
};

enum class CorPeso { Vermelho, Amarelo, Verde };

struct ExibicaoPeso {
    Gramas bruto;
    Gramas liquido;
    CorPeso cor = CorPeso::Vermelho;
};

// What one scale string led to; the screen applies it.
struct ResultadoLeitura {
    std::optional<ExibicaoPeso> exibicao;
    // "Confirm" enabled only for manual weighing or the request/response
    // scale (the routine did not accept a box).
    bool aplicaRegraConfirma = false;
    // A new box's settled weight was accepted: Peso_Gravar is its net.
    bool aceito = false;
    // The generic routine failed: the message for the operator.
    std::optional<QString> erro;
};

// The terminal's fixed-layout scale (TOLEDO, LIDER, DIGITRON).
struct ConfiguracaoLeituraFixa {
    QChar inicio;             // character with code INICIO_STRING
    QChar fim;                // character with code FIM_STRING
    QString modelo;           // BALANCA
    QString caracterEstab;    // CARACTER_ESTAB
    int posicoesEstab = 0;    // POSICOES_ESTAB (DIGITRON)
    int posicoesPeso = 0;     // POSICOES_PESO (DIGITRON)
    int tamanhoString = 0;    // TAMANHO_STRING (DIGITRON)
    int decimais = 2;         // implied decimals
};

// The cut of one fixed-layout string: the stability text and the weight
// text, or nothing when the string is not decoded at all.
struct CorteFixo {
    QString estabilidade;
    QString textoPeso;
};
std::optional<CorteFixo> CortaLeituraFixa(const QString& linha, const ConfiguracaoLeituraFixa& config);

// A scale's weight text reads as a number ("." decimals, optional sign).
inline bool TestaReal(QStringView linha)
{
    return Gramas::DeDecimal(linha).has_value();
}

// The fixed-layout routine for one string (does nothing while the reading
// is closed).
ResultadoLeitura LeituraFixa(EstadoPesagem& estado, const QString& str, const ConfiguracaoLeituraFixa& config,
                             const ContextoLeitura& contexto);

// The generic routine for one string, through the scale decoder.
ResultadoLeitura LeituraGenerica(EstadoPesagem& estado, devices::TBalanca& decodificador, const QString& str,
                                 const ContextoLeitura& contexto);

} // namespace quelt::station
