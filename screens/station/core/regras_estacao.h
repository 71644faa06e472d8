#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <optional>

namespace quelt::frame {
struct TParametrizacaoPeriferico;
}

namespace quelt::station {

// The entry modes, in the order of the mode selector.
enum class Modo { Balanca = 0, Manual = 1, Leitor = 2, LeitorBalanca = 3 };

inline bool ModoLeitor(int modo) { return modo == 2 || modo == 3; }
inline bool ModoBalanca(int modo) { return modo == 0 || modo == 3; }
// FORMA_ENTRADA written with a weighing of the mode ("B", "M", "L", "A").
QString ValorModo(int modo);
// What the weighing grid shows for a FORMA_ENTRADA (null counts as "B").
QString DescricaoFormaEntrada(const QVariant& formaEntrada);

// The mode a station opens in: the line's default entry form, but a
// reader mode when the order has a slaughter date.
int ModoPadrao(const QVariant& formaEntradaPadrao, bool ordemComDataAbate);

// The employee's weighing rights (absent employee: none).
struct Funcionario {
    int permiteManual = 0;   // PERMITE_PESAGEM_DESOSSA_MANUAL
    int permiteAut = 0;      // PERMITIR_PESAGEM_DESOSSA_AUT
    int pesagemManual = 0;   // PESAGEM_DESOSSA_MANUAL
    int pesagemLeitor = 0;   // PESAGEM_DESOSSA_LEITOR

    bool ModoManualPermitido() const { return permiteManual == 1 && pesagemManual == 1; }
    bool PesagemAutomaticaVisivel(int protocoloPrix) const { return permiteAut == 1 && protocoloPrix != 1; }
};

// The check box of manual weighing in the mode switch.
enum class ManualNoModo { Mostra, EscondeEDesmarca, Mantem };
ManualNoModo ChkPesagemManualNoModo(int modo, const Funcionario& f, int versaoControleEstoque);

// The configuration the mode needs and the terminal lacks: the message,
// or nothing when it is complete.
std::optional<QString> VerificaConfiguracao(int modo, const frame::TParametrizacaoPeriferico& p,
                                            const QString& nomeTerminal);

// The scale selector: shown in the scale modes, enabled when there is a
// choice.
struct SeletorBalanca {
    bool visivel = false;
    bool habilitado = false;
};
SeletorBalanca RegraSeletorBalanca(int modo, int itensBalanca);

// Second generation: the mode an order's flags choose for its product.
struct ModoDaOrdem {
    int modo = 0;
    bool leitorVisivel = false;        // B_ConfLeitor
    bool aguardandoPesagem = false;    // lblMensagem "Aguardando Pesagem"
    bool automaticaMarcadaDesabilitada = false;  // mode 2: automatic confirmation forced
};
ModoDaOrdem ModoDasFlags(int ignoraLeituraEtiqueta, int ignoraPesagemConferencia, const QString& formaMovimentacao);

// What a function key does at the station.
enum class AcaoTecla {
    Nenhuma,
    FocaLote,        // Ctrl+F2
    FocaProduto,     // Ctrl+F3
    Abrir,           // F1  SpeedButton10
    Produto,         // F2  SpeedButton9
    Especie,         // F3  SpeedButton8
    Tipificacao,     // F4  SpeedButton7
    Confirma,        // F5  B_Confirma
    Qualidade,       // F6  SpeedButton6
    Peso,            // F7  SpeedButton5
    Gancheira,       // F8  SpeedButton4
    Tara,            // F9  SpeedButton2
    EstornaUltima,   // F10 SpeedButton11
    EstornaEtiquetas,// Alt+F10 btnEstornarEtiquetas
    Lote,            // F11 SpeedButton13
    Parar,           // Alt+F12 b_parar
    Digitacao,       // F12 toggles CheckBox2
    CodigoBarras,    // Shift+Ctrl+E, reader modes only
};
// `podeFocarLote` / `podeFocarProduto`: the edit can take the focus (else
// Ctrl+F2 / Ctrl+F3 fall through to F2 / F3).
AcaoTecla AcaoDaTecla(int tecla, Qt::KeyboardModifiers mods, int modo, bool podeFocarLote, bool podeFocarProduto);

} // namespace quelt::station
