#include "screens/station/core/regras_estacao.h"

#include <QCoreApplication>

#include "frame/terminal_parametros.h"

namespace quelt::station {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::station", text);
}

} // namespace

QString ValorModo(int modo)
{
    static const char* const valores[] = {"B", "M", "L", "A"};
    return modo >= 0 && modo <= 3 ? QLatin1String(valores[modo]) : QString();
}

QString DescricaoFormaEntrada(const QVariant& formaEntrada)
{
    const QString f = formaEntrada.isNull() ? QStringLiteral("B") : formaEntrada.toString().trimmed();
    if (f == QLatin1String("B") || f.isEmpty())
        return tr("Balança");
    if (f == QLatin1String("M"))
        return tr("Manual");
    if (f == QLatin1String("L"))
        return tr("Leitor");
    if (f == QLatin1String("A"))
        return tr("Leitor/Bal");
    return f;
}

int ModoPadrao(const QVariant& formaEntradaPadrao, bool ordemComDataAbate)
{
    const QString f = formaEntradaPadrao.isNull() ? QString() : formaEntradaPadrao.toString().trimmed();
    int modo = 0;
    if (f.isEmpty() || f == QLatin1String("B"))
        modo = ordemComDataAbate ? 2 : 0;
    else if (f == QLatin1String("M"))
        modo = ordemComDataAbate ? 2 : 1;
    else if (f == QLatin1String("L"))
        modo = 2;
    else if (f == QLatin1String("A"))
        modo = 3;
    if (ordemComDataAbate && modo < 2)
        modo = 2;
    return modo;
}

ManualNoModo ChkPesagemManualNoModo(int modo, const Funcionario& f, int versaoControleEstoque)
{
    if (modo == 0 || modo == 2)
        return ManualNoModo::EscondeEDesmarca;
    if (f.pesagemLeitor == 1 && modo == 3 && versaoControleEstoque == 1)
        return ManualNoModo::Mostra;
    if (f.pesagemLeitor == 0 && modo == 3)
        return ManualNoModo::EscondeEDesmarca;
    return ManualNoModo::Mantem;
}

std::optional<QString> VerificaConfiguracao(int modo, const frame::TParametrizacaoPeriferico& p,
                                            const QString& nomeTerminal)
{
    if (p.PortaComunicacao.isEmpty() && p.balancaComunicacao == QLatin1String("S") && ModoBalanca(modo) &&
        p.TerminalSemPortaSerial == 0)
        return tr("Terminal: %1. É necessário configurar a porta da Balança em Parâmetros de Produção!!").arg(nomeTerminal);
    if (p.balancaIP.isEmpty() && p.balancaComunicacao == QLatin1String("I") && ModoBalanca(modo))
        return tr("Terminal: %1. É necessário configurar o IP da Balança em Parâmetros de Produção!!").arg(nomeTerminal);
    if (p.PortaComunicacaoLeitor.isEmpty() && ModoLeitor(modo) && p.TipoLeitor != QLatin1String("L"))
        return tr("Terminal: %1. É necessário configurar a porta do Leitor em Parâmetros de Produção!!").arg(nomeTerminal);
    return std::nullopt;
}

SeletorBalanca RegraSeletorBalanca(int modo, int itensBalanca)
{
    SeletorBalanca s;
    s.visivel = ModoBalanca(modo);
    s.habilitado = s.visivel && itensBalanca != 1;
    return s;
}

ModoDaOrdem ModoDasFlags(int ignoraLeituraEtiqueta, int ignoraPesagemConferencia, const QString& formaMovimentacao)
{
    ModoDaOrdem m;
    if (ignoraLeituraEtiqueta != 1 && formaMovimentacao != QLatin1String("S")) {
        m.leitorVisivel = true;
        if (ignoraPesagemConferencia != 1) {
            m.modo = 3;
            m.aguardandoPesagem = true;
        } else {
            m.modo = 2;
            m.automaticaMarcadaDesabilitada = true;
        }
    }
    return m;
}

AcaoTecla AcaoDaTecla(int tecla, Qt::KeyboardModifiers mods, int modo, bool podeFocarLote, bool podeFocarProduto)
{
    const Qt::KeyboardModifiers m = mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (m == Qt::ControlModifier && tecla == Qt::Key_F2 && podeFocarLote)
        return AcaoTecla::FocaLote;
    if (m == Qt::ControlModifier && tecla == Qt::Key_F3 && podeFocarProduto)
        return AcaoTecla::FocaProduto;
    switch (tecla) {
    case Qt::Key_F1: return AcaoTecla::Abrir;
    case Qt::Key_F2: return AcaoTecla::Produto;
    case Qt::Key_F3: return AcaoTecla::Especie;
    case Qt::Key_F4: return AcaoTecla::Tipificacao;
    case Qt::Key_F5: return AcaoTecla::Confirma;
    case Qt::Key_F6: return AcaoTecla::Qualidade;
    case Qt::Key_F7: return AcaoTecla::Peso;
    case Qt::Key_F8: return AcaoTecla::Gancheira;
    case Qt::Key_F9: return AcaoTecla::Tara;
    case Qt::Key_F10: return m == Qt::AltModifier ? AcaoTecla::EstornaEtiquetas : AcaoTecla::EstornaUltima;
    case Qt::Key_F11: return AcaoTecla::Lote;
    case Qt::Key_F12: return m == Qt::AltModifier ? AcaoTecla::Parar : AcaoTecla::Digitacao;
    case Qt::Key_E:
        if (m == (Qt::ShiftModifier | Qt::ControlModifier) && ModoLeitor(modo))
            return AcaoTecla::CodigoBarras;
        return AcaoTecla::Nenhuma;
    default:
        return AcaoTecla::Nenhuma;
    }
}

} // namespace quelt::station
