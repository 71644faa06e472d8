// The raw-material return screen: the confirmation, the label of the new
// box, its second copy and the reversal dialog.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "labels/gera_etiqueta_testeira.h"
#include "screens/labels/impressao_2via.h"
#include "platform/serial/serial_link.h"
#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/base/mensagem_padrao.h"
#include "screens/base/modal_result.h"
#include "screens/base/num_edit.h"
#include "screens/base/sounds.h"
#include "screens/production/verifica_senha.h"
#include "screens/returns/core/etiqueta_retorno.h"
#include "screens/returns/pesagem_desossa_retorno.h"
#include "screens/returns/pesagem_desossa_retorno_estorno.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/valores.h"

namespace quelt::screens {

using station::Gramas;
using station::Numero;
using station::Id;
using station::Texto;

namespace {

// Size passed with refusals by the checks and with the notice of an order without returns; a
// failed write uses the smaller size below.
const int kFonteVerificacao = 24;
const int kFonteFalha = 12;

// A row of the order's returns, as a second copy prints it.
returns::CaixaRetorno caixaDaGrade(const sql::Query& q)
{
    // Reads a column of the query's current row by name. Ids and dates are passed on as
    // station::Valor returns them; only the texts, the weight and the pieces are converted.
    auto v = [&q](const char* campo) { return station::Valor(q, QLatin1String(campo)); };
    returns::CaixaRetorno c;
    c.idLoteEntrada = v("ID_LOTE_ENTRADA");
    c.numeroCaixa = Texto(v("NUMERO_CAIXA"));
    c.codigoProduto = Texto(v("CODIGO_PRODUTO"));
    // PESO is in kilos and becomes Gramas here, so a stored 1.5 is carried as 1500 grams.
    c.peso = Gramas::DeQuilos(Numero(v("PESO")));
    // The cast drops any fraction: a QUANTIDADE of 3.9 would give 3 pieces.
    c.pecas = int(Numero(v("QUANTIDADE")));
    c.dataProducao = v("DATA_PRODUCAO");
    c.dataValidade = v("DATA_VALIDADE");
    c.idLayoutExp = v("ID_LAYOUT_EXP");
    c.idIdioma = v("ID_IDIOMA");
    c.idIdiomaPcp = v("ID_IDIOMA_PCP");
    return c;
}

} // namespace

// Reads the production list's current line at the moment of the call, so a confirmation carries
// the line that is current then. The warehouse and its address go on unconverted.
returns::LinhaRetorno TF_PesagemDesossaRetorno::linha() const
{
    returns::LinhaRetorno l;
    l.idLinhaProducao = Id(lista_.Linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    l.codigoEmpresa = Id(lista_.Linha(QStringLiteral("CODIGO_EMPRESA")));
    l.codigoFabrica = Texto(lista_.Linha(QStringLiteral("CODIGO_FABRICA")));
    l.tipoMovimento = Texto(lista_.Linha(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES")));
    l.especieMovimento = Texto(lista_.Linha(QStringLiteral("ESPECIE_RELACIONADA")));
    l.codigoAlmoxarifado = lista_.Linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
    l.idEnderecoAlmoxarifado = lista_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    return l;
}

// Snapshot of what the operator and the scale have entered so far. It has to be taken before
// Reinicia(), which forgets the box read and zeroes the weights. The net weight is the one kept
// from the last scale string; it is not worked out again from the tare field.
returns::PedidoRetorno TF_PesagemDesossaRetorno::pedido() const
{
    returns::PedidoRetorno p;
    p.tara = Gramas::DeQuilos(edtTara->Value());
    p.etiqueta = edtManualID->text();
    p.codigoProduto = edtProduto->text();
    p.liquido = pesoLiquido_;
    p.pecas = edtPecas->value();
    p.caixa = caixa_;
    p.idOrdemProducao = OrdemAtual();
    p.linha = linha();
    p.nomeTerminal = nomeTerminal;
    return p;
}

QString TF_PesagemDesossaRetorno::portaImpressora() const
{
    return portaImpressora_.trimmed();
}

// Outside PRIX mode this confirms at once. In PRIX mode the first call only asks the scale for a
// weight, and the call made with the serial scale link as sender does the confirming.
void TF_PesagemDesossaRetorno::btnConfirmaClick(QObject* sender)
{
    // The null check matters: without it, a call with no sender would match a scale link that was
    // never created and would confirm without asking for the weight.
    const bool daBalanca = sender && sender == ComDataPacketBalanca.get();
    if (!ModoPrix() || daBalanca) {
        confirma();
        return;
    }
    // The request/response scale: a confirmation asks it for the weight;
    // its answer confirms.
    if (!PesagemAberta()) {
        ExibeMensagemPadrao(tr("É Necessário abrir a pesagem! "), 27, true);
        erro = true;
        erro_codigo_barras = true;
        return;
    }
    // A weighing is now pending; confirma() clears both flags once its write has given a result.
    Nova_Pesagem = true;
    Pesando = true;
    if (ComDataPacketBalanca && ComDataPacketBalanca->isOpen())
        ComDataPacketBalanca->write(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

void TF_PesagemDesossaRetorno::confirma()
{
    // The scale's answer gets here without going through the button, so the button's disabled
    // state has to be checked here too. A return at this point leaves the error flags as they
    // were.
    if (!btnConfirma->isEnabled() || Estorno)
        return;
    erro = false;
    erro_codigo_barras = false;
    if (ModoPrix())
        lblAguardandoPesagem->hide();

    // Kept for the whole method: after Reinicia() the label below can take the weight, the pieces
    // and the box read only from this copy.
    const returns::PedidoRetorno p = pedido();
    returns::ResultadoRetorno r;
    try {
        r = returns::GravaRetorno(Dados().DB(), p);
    } catch (...) {
        // A lost connection: the error presenter says so; the screen waits
        // for the next label.
        Reinicia();
        throw;
    }
    // A refusal is about the label only when RecusaDaEtiqueta() says so; a failed write sets just
    // erro, leaving erro_codigo_barras false from the reset above.
    switch (r.estado) {
    case returns::ResultadoRetorno::Estado::Recusado:
        ExibeMensagemPadrao(r.mensagem, kFonteVerificacao, true);
        erro = true;
        erro_codigo_barras = returns::RecusaDaEtiqueta(r.recusa);
        break;
    case returns::ResultadoRetorno::Estado::Falhou:
        ExibeMensagemPadrao(r.mensagem, kFonteFalha, true);
        erro = true;
        break;
    case returns::ResultadoRetorno::Estado::Gravado:
        break;
    }

    segueModo();
    Nova_Pesagem = false;
    // A refused label brings the operator back to the label field whatever the reader type.
    // Otherwise the field must accept typing and the reader type must be "L"; with another type, a
    // refusal for some other reason does not move the focus here.
    const bool focaEtiqueta = erro_codigo_barras ||
        (edtManualID->isVisible() && edtManualID->isEnabled() && !edtManualID->isReadOnly() &&
         parametroPeriferico.TipoLeitor == QLatin1String("L"));
    Reinicia();
    Pesando = false;
    // The next label is read where the operator (or a keyboard reader) types.
    if (focaEtiqueta) {
        edtManualID->clear();
        Foca(edtManualID);
    }
    if (r.estado != returns::ResultadoRetorno::Estado::Gravado)
        return;

    // Committed: the label of the new box is printed from what is stored.
    PlayerOK->Play();
    Mensagem(tr("Retorno gravado na caixa %1.").arg(r.numeroCaixa));
    returns::CaixaRetorno caixa;
    caixa.idLoteEntrada = r.idLoteEntrada;
    caixa.numeroCaixa = r.numeroCaixa;
    // Relies on GravaRetorno() reporting Gravado only when a box was read, since p.caixa is
    // dereferenced without a check. Product, dates, layout and languages come from that box;
    // number, weight and pieces belong to the new one.
    caixa.codigoProduto = p.caixa->codigoProduto;
    caixa.peso = p.liquido;
    caixa.pecas = p.pecas;
    caixa.dataProducao = p.caixa->dataProducao;
    caixa.dataValidade = p.caixa->dataValidade;
    caixa.idLayoutExp = p.caixa->idLayoutExp;
    caixa.idIdioma = p.caixa->idIdioma;
    caixa.idIdiomaPcp = p.caixa->idIdiomaPcp;
    imprime(returns::EtiquetaDoRetorno(
        caixa, {r.imprimeEtiqueta, portaImpressora(), nomeTerminal, lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))}));
}

// Takes a finished label request, from a confirmation or a second copy, and keeps it in etq before
// handing it to the label generator.
void TF_PesagemDesossaRetorno::imprime(const labels::TEtiqueta& pedido)
{
    etq = pedido;
    // The worker tells what went wrong; the screen keeps saying that the
    // box has no label yet, so it is reprinted rather than forgotten.
    QPointer<TF_PesagemDesossaRetorno> tela(this);
    const QString numero = pedido.numeroCaixa;
    const bool imprimir = pedido.imprimeTesteira;
    // The callback may run after the screen has closed, so it holds a QPointer, which turns null
    // then, and its own copies of the number and the print flag. With 2 labels asked and 1 printed
    // it warns; with 1 of 1, or when no label was wanted, it stays silent.
    labels::TGeraEtiquetaTesteira::CriarEtq(etq, Dados().DB(), [tela, numero, imprimir](int impressas, int pedidas) {
        if (tela && imprimir && impressas < pedidas)
            tela->Mensagem(tr("A etiqueta da caixa %1 não foi impressa. O retorno está gravado: imprima a etiqueta com "
                              "F10-2ª Via.")
                               .arg(numero),
                           true);
    });
}

// True means the operator has been told and the caller must stop. It looks at the returns query as
// it is loaded, without running it again.
bool TF_PesagemDesossaRetorno::semRetornos()
{
    if (!Dados().Q_PesagemRetorno->IsEmpty())
        return false;
    ExibeMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), kFonteVerificacao, true);
    return true;
}

void TF_PesagemDesossaRetorno::comPesagemSuspensa(const std::function<void()>& dialogo)
{
    // Closing the weighing re-applies the label mode, which opens the
    // reader: it is closed after, so the dialog can have it.
    const bool aberta = PesagemAberta();
    // The same handler closes and opens the weighing, so it is called only when the weighing is
    // open, and once more at the end to open it again.
    if (aberta)
        btnAbrirPesagemClick();
    fechaLeitor();
    std::exception_ptr falha;
    try {
        dialogo();
    } catch (...) {
        falha = std::current_exception(); // reported once the screen is back as it was
    }
    // In manual mode the reader stays closed after the dialog.
    if (!chkManual->isChecked())
        abreLeitor();
    Reinicia();
    // Comes after Reinicia(), so the weighing reopens on a cleared screen. One that was closed on
    // entry stays closed.
    if (aberta)
        btnAbrirPesagemClick();
    if (falha)
        std::rethrow_exception(falha);
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (semRetornos())
        return;
    // Copied before any dialog opens, so the reprint keeps to the row that was current at the
    // click. The lambda may hold it by reference because comPesagemSuspensa() runs it before
    // returning.
    const returns::CaixaRetorno caixa = caixaDaGrade(*Dados().Q_PesagemRetorno);
    comPesagemSuspensa([this, &caixa] {
        TF_VerificaSenha login(this);
        ui::DialogService::instance().exec(login);
        // This and the returns below leave only the lambda; comPesagemSuspensa() still restores
        // the reader and the weighing.
        if (!login.Conectou)
            return;
        // The permission checked is that of the user who has just logged in to this dialog.
        if (!Dados().PermiteSegundaVia(login.Usuario->text())) {
            ExibeMensagemPadrao(tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as "
                                   "permissões no cadastro de funcionário!"),
                                27, true);
            return;
        }
        const bool imprimir = Dados().ImprimeEtiquetaProducao(caixa.codigoProduto);
        const returns::DestinoEtiqueta destino{imprimir, portaImpressora(), nomeTerminal,
                                               lista_.Linha(QStringLiteral("CODIGO_EMPRESA"))};
        labels::TF_Impressao2Via motivo(this);
        motivo.idLoteEntrada = caixa.idLoteEntrada;
        // The dialog shows the label this reprint sends, drawn from its printer commands.
        motivo.etiquetaReimpressa = returns::EtiquetaSegundaVia(caixa, destino, 0);
        if (ui::DialogService::instance().exec(motivo) != mrOk)
            return;
        // The label is built again with the reason typed, in place of the 0 used for the preview.
        // Text that is not a number converts to 0: "12" gives 12, "abc" gives 0.
        imprime(returns::EtiquetaSegundaVia(caixa, destino, motivo.edtMotivo->text().trimmed().toDouble()));
    });
}

// Runs the reversal dialog with the weighing suspended. Its result is not looked at: the grid is
// refreshed by Reinicia() afterwards whether or not something was reversed.
void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!btnEstorno->isEnabled() || semRetornos())
        return;
    comPesagemSuspensa([this] {
        TF_PesagemDesossaRetornoEstorno estorno(*this);
        ui::DialogService::instance().exec(estorno);
    });
}

} // namespace quelt::screens
