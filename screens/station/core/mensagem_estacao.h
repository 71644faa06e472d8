#pragma once

#include <QString>
#include <vector>

namespace quelt::station {

// The ways the station shows an operator message.
enum class FormaMensagem {
    Dialogo,     // the message screen's multi-line layout (ExibeMensagem)
    Painel,      // the message screen's top panel, only its first button
    Registrada,  // the weighing message form: closing it with "Cancela&r" logs the weighing
    CaixaErro,   // a standard error box
    CaixaInformacao,  // a standard information box
};

struct MensagemEstacao {
    FormaMensagem forma = FormaMensagem::Dialogo;
    QString texto;
    int tamanho = 20;
    bool somErro = false;  // the error sound plays before the message
    QString titulo;        // standard boxes only
    QString textoLog;      // Registrada: the weighing log row's text (the station's Mensagem)
};

// What a refusal or a confirmation asks of the screen besides a message.
enum class EfeitoTela {
    FechaPesagem,           // SpeedButton10 is clicked: the open weighing closes
    FocaLote,               // Edit4 takes the focus
    ReiniciaCampoEtiqueta,  // with CheckBox2 checked: Edit6 enabled and cleared, CodBarra cleared, Edit6 focused
    LimpaCampoEtiqueta,     // the same whatever CheckBox2 says
    ReiniciaEntrada,        // Edit6 and CodBarra cleared, Edit6 enabled, LimpaDados, Edit3 cleared when read-only
    HabilitaFocaEtiqueta,   // Edit6 enabled and focused
    FocaProduto,            // Edit3 takes the focus
    FocaTaraGancheira,      // edtTaraGancheira takes the focus when enabled
    FocaTaraCarretilha,     // NumEdit1 takes the focus when enabled
    PesoConfirmado,         // "Peso Confirmado!" for three seconds, pnlMensagem hidden
    DesabilitaConfirma,     // B_Confirma disabled: nothing to confirm until a new weight
};

// The marks a refusal sets on the station: v_erro, and erroUSB and
// erroEtqGancheira under their conditions (the label field re-arms for a
// keyboard-type reader; the hook rack being read is failed).
struct MarcasFalha {
    bool vErro = true;
    bool erroUSB = false;           // when CheckBox2 is checked, the mode reads labels and TIPO_LEITOR is "L"
    bool erroUSBSempre = false;     // whatever the conditions
    bool erroEtqGancheira = false;  // when lendo_gancheira
};

// A refusal of a check: the message as the check shows it, the marks it
// sets and what the screen does afterwards, in order.
struct Recusa {
    MensagemEstacao mensagem;
    MarcasFalha marcas;
    std::vector<EfeitoTela> efeitos;
};

// The failure marks of the confirmation: v_erro, erroUSB and erroEtqGancheira
// under their conditions.
inline MarcasFalha MarcasConfirmacao()
{
    return MarcasFalha{true, true, false, true};
}

// What a confirmation or a check asks of the station in front of the
// operator. The station's screen shows real dialogs and moves its
// controls; headless drivers (tools, benchmarks, tests) record or ignore.
class TelaEstacao {
public:
    virtual ~TelaEstacao() = default;
    // Shows the message and returns when the operator closed it. A logged
    // message leaves the station's Cancelou set as the form closed.
    virtual void Exibe(const MensagemEstacao& mensagem) = 0;
    // 0 the confirmation sound, 1 the error sound.
    virtual void TocarSom(int tipo) = 0;
    virtual void Aplica(EfeitoTela efeito) = 0;
};

} // namespace quelt::station
