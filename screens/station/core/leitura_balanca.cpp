/*
 * Decodes the strings a scale sends and decides when a settled weight counts as a new box. The
 * fixed-layout routine cuts the stability mark and the weight out of the text itself and wants two
 * equal settled readings in a row; the generic one takes both from a decoder and accepts a single
 * settled reading. Both work on the caller's EstadoPesagem, where Nova_Pesagem gates acceptance:
 * the start of a confirmation clears it and an empty or unsettled scale sets it again. Neither
 * touches the screen; the caller applies the result returned.
 */
#include "screens/station/core/leitura_balanca.h"

#include <QCoreApplication>
#include <exception>

#include "devices/balanca.h"
#include "platform/text/copy_text.h"

namespace quelt::station {
namespace {

constexpr Gramas kUmQuilo = Quilos(1);

// 1-based position of a character, 0 when absent.
int posicao(const QString& texto, QChar c)
{
    return int(texto.indexOf(c)) + 1;
}

// The text between the last complete pair of start and end characters.
QString ultimoParLider(QString resto, QChar inicio, QChar fim)
{
    QString ultimo;
    for (;;) {
        const qsizetype i = resto.indexOf(inicio);
        const qsizetype f = resto.indexOf(fim);
        if (i < 0 || f < 0)
            break;
        // An end character ahead of the start closes a string whose beginning was lost, so it is
        // dropped with what precedes it. With < and > as the pair, "5><12.50E><13" loses "5>",
        // yields "12.50E" and stops at the unfinished "<13".
        if (f < i) {
            resto.remove(0, f + 1);
            continue;
        }
        ultimo = resto.mid(i + 1, f - i - 1);
        resto.remove(0, f + 1);
    }
    return ultimo;
}

// The DIGITRON weight field: digits, and its sign when it has one.
QString digitosComSinal(const QString& campo)
{
    // A minus counts only before the first digit, and anything else is dropped, a decimal point
    // included: "- 0123" gives "-0123" and "12-3" gives "123".
    QString digitos;
    bool negativo = false;
    for (const QChar c : campo) {
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
        else if (c == QLatin1Char('-') && digitos.isEmpty())
            negativo = true;
    }
    return negativo && !digitos.isEmpty() ? QLatin1Char('-') + digitos : digitos;
}

CorPeso corDoBruto(Gramas bruto, Gramas minimo, bool estavel)
{
    if (bruto < minimo)
        return CorPeso::Vermelho;
    return estavel ? CorPeso::Verde : CorPeso::Amarelo;
}

} // namespace

// The two slots are filled in turn, so two equal readings in a row match wherever they fall: 500,
// 520, 520 leaves 500/520 after the second and 520/520 after the third.
void ParEstabilizacao::Registra(Gramas peso)
{
    ++contador;
    if (contador == 1) {
        nPeso1 = peso;
    } else if (contador == 2) {
        nPeso2 = peso;
        contador = 0;
    }
}

void EstadoPesagem::InicioConfirmacao(Gramas total)
{
    Nova_Pesagem = false;
    balancaVaziaDesdeConfirmacao = false;
    ultimaConfirmacao = total;
}

void EstadoPesagem::VistaVaziaOuInstavel()
{
    Nova_Pesagem = true;
    balancaVaziaDesdeConfirmacao = true;
}

void EstadoPesagem::ArmaAposTrocaDeModo(bool pesaNaBalanca)
{
    Nova_Pesagem = !pesaNaBalanca || balancaVaziaDesdeConfirmacao;
}

std::optional<CorteFixo> CortaLeituraFixa(const QString& linha, const ConfiguracaoLeituraFixa& config)
{
    const QString modelo = config.modelo.trimmed().toUpper();
    const bool digitron = modelo == QLatin1String("DIGITRON");
    const int pI = posicao(linha, config.inicio);
    const int pF = posicao(linha, config.fim);
    // The end character must be there and come after the start. Only DIGITRON may lack the start
    // character, which leaves pI at 0.
    if (!(pI < pF && (pI > 0 || digitron)))
        return std::nullopt;

    CorteFixo corte;
    if (modelo == QLatin1String("TOLEDO")) {
        corte.estabilidade = text::Copia(linha, pI + 2, 1);
        corte.textoPeso = text::Copia(text::Copia(linha, pI + 4, pF - pI - 2), 1, 6);
    } else if (modelo == QLatin1String("LIDER")) {
        const QString par = ultimoParLider(linha, config.inicio, config.fim);
        corte.estabilidade = par.right(1);
        // The mark is the last character of the pair, and the weight is what stands before its
        // first occurrence: "12,50E" gives mark "E" and weight "12.50".
        const qsizetype fimPeso = corte.estabilidade.isEmpty() ? 0 : par.indexOf(corte.estabilidade);
        corte.textoPeso = par.left(fimPeso).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    } else if (digitron) {
        corte.estabilidade = text::Copia(linha, config.posicoesEstab, 1);
        const QString campo = text::Copia(text::Copia(linha, pI, pF - 1), config.posicoesPeso, config.tamanhoString);
        corte.textoPeso = digitosComSinal(campo.trimmed());
    }
    return corte;
}

ResultadoLeitura LeituraFixa(EstadoPesagem& estado, const QString& str, const ConfiguracaoLeituraFixa& config,
                             const ContextoLeitura& contexto)
{
    ResultadoLeitura r;
    if (!estado.Pesando)
        return r;
    const auto corte = CortaLeituraFixa(str, config);
    if (!corte)
        return r;

    const bool estavel = corte->estabilidade == config.caracterEstab;
    const std::optional<Gramas> bruto = Gramas::DeDecimal(corte->textoPeso.trimmed(), config.decimais);
    if (bruto)
        r.exibicao = ExibicaoPeso{*bruto, *bruto - contexto.taraTotal,
                                  corDoBruto(*bruto, contexto.pesoMinimoBalanca, estavel)};

    // An unsettled reading breaks the pair, so the two equal readings have to follow each other
    // with nothing unsettled between them.
    if (!estavel) {
        r.aplicaRegraConfirma = true;
        estado.par.Reseta();
        estado.VistaVaziaOuInstavel();
        return r;
    }

    const Gramas v = bruto.value_or(Gramas());
    // A settled weight between zero and one kilo resets the pair and is then registered alone in
    // nPeso1, so nPeso2 stays at its reset value and the box is not accepted however often the
    // reading repeats.
    if (v < kUmQuilo) {
        estado.par.Reseta();
        // A weight text that does not read as a number shows nothing
        // about the scale.
        if (bruto)
            estado.VistaVaziaOuInstavel();
        else
            estado.Nova_Pesagem = true;
        r.aplicaRegraConfirma = true;
    }
    Gramas liquido;
    if (v > Gramas(0)) {
        liquido = v - contexto.taraTotal;
        estado.Peso_Gravar = liquido;
        estado.par.Registra(v);
    }
    // The pair compares gross weights, while the net must be above zero. Acceptance leaves
    // Nova_Pesagem set; InicioConfirmacao is what clears it.
    if (estado.Nova_Pesagem && liquido > Gramas(0) && estado.par.Iguais())
        r.aceito = true;
    else
        r.aplicaRegraConfirma = true;
    return r;
}

ResultadoLeitura LeituraGenerica(EstadoPesagem& estado, devices::TBalanca& decodificador, const QString& str,
                                 const ContextoLeitura& contexto)
{
    ResultadoLeitura r;
    try {
        decodificador.processarString(str);
        const Gramas bruto = Gramas::DeQuilos(decodificador.FPeso);

        // With the reading closed the string is still decoded, so that a scale emptied meanwhile
        // is noticed. Nothing is shown or accepted.
        if (!estado.Pesando) {
            const Gramas liquido = bruto - contexto.taraSemRecipiente;
            if (liquido <= contexto.pesoMinimoBalanca)
                estado.VistaVaziaOuInstavel();
            return r;
        }

        if (decodificador.FPesoEstavel) {
            const Gramas liquido = bruto - contexto.taraTotal;
            r.exibicao = ExibicaoPeso{bruto, liquido, liquido < Gramas(0) ? CorPeso::Vermelho : CorPeso::Verde};
            // Settled with nothing but the carriers on it: the scale is
            // empty, for an indicator that sends settled readings only as
            // for any other (a settled reading with a net above zero is a
            // box, and is never taken for an empty scale).
            if (liquido <= Gramas(0))
                estado.VistaVaziaOuInstavel();
            // The display is already filled, but Peso_Gravar keeps its value and a pending check
            // after a label scan waits for a settled reading above zero.
            if (bruto <= Gramas(0))
                return r;
            estado.Peso_Gravar = liquido;
            if (estado.v_validar_nova_pesagem) {
                // Only a scale emptied since the last confirmation may hold
                // a new box, and never one weighing what that confirmation took.
                const bool outroPeso =
                    !estado.ultimaConfirmacao || !IguaisEmCentesimos(estado.Peso_Gravar, *estado.ultimaConfirmacao);
                estado.Nova_Pesagem = estado.balancaVaziaDesdeConfirmacao && outroPeso;
                estado.v_validar_nova_pesagem = false;
            }
            if (estado.Nova_Pesagem && liquido > Gramas(0) &&
                (contexto.versaoControleEstoque != 2 || contexto.pnlMensagemVisivel))
                r.aceito = true;
            else
                r.aplicaRegraConfirma = true;
            return r;
        }

        const Gramas liquido = bruto - contexto.taraTotal;
        r.exibicao = ExibicaoPeso{bruto, liquido, corDoBruto(bruto, contexto.pesoMinimoBalanca, false)};
        // Unlike LeituraFixa, an unsettled reading re-arms here only when the net is low; a heavy
        // box that merely sways does not count as a new one.
        if (liquido <= kUmQuilo || liquido <= contexto.pesoMinimoBalanca)
            estado.VistaVaziaOuInstavel();
        r.aplicaRegraConfirma = true;
    } catch (const std::exception& e) {
        r.erro = QCoreApplication::translate("TF_PesagemDesossaDetalhe", "Erro na Rotina de Pesagem Genérica. Erro:") +
                 QString::fromLocal8Bit(e.what());
        estado.Nova_Pesagem = false;
    }
    return r;
}

} // namespace quelt::station
