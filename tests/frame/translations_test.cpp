// The interface translations: the committed Spanish and English files leave
// no text untranslated, and the module's compiled translations reach texts
// made in screens, station checks, the scan flow, the reversal dialog, the
// label module, the devices and the report, each in the context its code
// translates with at run time.
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

#include "frame/device_rotinas.h"
#include "frame/language_dispatcher.h"
#include "labels/printer_output.h"
#include "platform/core/app_error.h"
#include "platform/files/private_folder.h"
#include "platform/serial/tcp_link.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/base/detail_grid5.h"
#include "screens/station/leitura_etiqueta.h"
#include "screens/station/pesagem_desossa_detalhe_estorno.h"
#include "screens/production/report/relatorio_pesagem_desossa.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/estorno.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/regras_estacao.h"
#include "screens/station/core/tela_sem_operador.h"
#include "screens/station/core/validacao.h"
#include "screens/station/lista_balancas.h"
#include "screens/station/tcf_pesagem_desossa_detalhe.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;

namespace {

// ---- The committed .ts files ------------------------------------------------

struct Mensagem {
    QString contexto;
    QString origem;
    QString traducao;
    QString tipo;  // "unfinished", "vanished", "obsolete" or empty
};

// A source or translation text: lupdate writes control characters (the
// messages' carriage returns) as <byte value="xd"/>.
QString leTexto(QXmlStreamReader& xml)
{
    QString texto;
    // Stops at the closing tag of the element it was called on, so the caller reads on from there.
    // The end of a byte element is passed over, as more text may follow it. For value "xd", mid(1)
    // leaves "d", which is 13 in base 16: the carriage return.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            texto += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            texto += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return texto;
}

// Fills *erro on failure and leaves it alone otherwise, so it must come in empty. Broken XML still
// returns the messages read up to that point: look at *erro before using the list.
std::vector<Mensagem> leTs(const QString& caminho, QString* erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        *erro = arquivo.errorString();
        return {};
    }
    std::vector<Mensagem> mensagens;
    QXmlStreamReader xml(&arquivo);
    QString contexto;
    // atEnd() also turns true on an XML error, so a broken file ends the loop instead of hanging
    // it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Elements are taken in file order: a context's name comes once, before its messages, and
        // a message opens the entry that its source and translation then fill. The empty() checks
        // keep back() valid if either turns up before any message.
        if (xml.name() == QLatin1String("name"))
            contexto = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            mensagens.push_back({contexto, {}, {}, {}});
        else if (xml.name() == QLatin1String("source") && !mensagens.empty())
            mensagens.back().origem = leTexto(xml);
        else if (xml.name() == QLatin1String("translation") && !mensagens.empty()) {
            // Read before leTexto(), which moves the reader off the start tag and its attributes.
            mensagens.back().tipo = xml.attributes().value(QLatin1String("type")).toString();
            mensagens.back().traducao = leTexto(xml);
        }
    }
    if (xml.hasError())
        *erro = xml.errorString();
    return mensagens;
}

// What a translation must keep from its source: the placeholders and the
// line breaks the message boxes rely on.
QString forma(const QString& texto)
{
    // Matches %1, %12 and %n. Static, so the pattern is built once for all messages.
    static const QRegularExpression marcador(QStringLiteral("%(\\d+|n)"));
    QStringList marcadores;
    for (const auto& m : marcador.globalMatch(texto))
        marcadores << m.captured();
    // A translation may put its placeholders in another order: "%2 de %1" and "%1 of %2" both give
    // "%1 %2". Repeats are kept, so a placeholder used twice in the source must appear twice in
    // the translation.
    marcadores.sort();
    // arg() binds to the literal alone, before the +, so the %1 and %2 among the joined markers
    // are not filled in. "Lote %1\rOrdem %2" gives "%1 %2 | CR 1 LF 0".
    return marcadores.join(QLatin1Char(' ')) + QStringLiteral(" | CR %1 LF %2").arg(texto.count(QLatin1Char('\r'))).arg(texto.count(QLatin1Char('\n')));
}

class ArquivoTraducao : public ::testing::TestWithParam<const char*> {};

TEST_P(ArquivoTraducao, EveryTextIsTranslatedKeepingPlaceholdersAndLineBreaks)
{
    const QString caminho = QStringLiteral(QUELT_SOURCE_DIR "/translations/quelt_%1.ts").arg(QLatin1String(GetParam()));
    QString erro;
    const std::vector<Mensagem> mensagens = leTs(caminho, &erro);
    ASSERT_TRUE(erro.isEmpty()) << caminho.toStdString() << ": " << erro.toStdString();
    // Without messages the loop below would find nothing wrong, so a file that holds none must
    // fail here.
    ASSERT_FALSE(mensagens.empty());
    QStringList faltam;
    for (const Mensagem& m : mensagens) {
        const QString onde = m.contexto + QStringLiteral(": \"") + m.origem + QLatin1Char('"');
        // One complaint per message, the first that applies: a type still set, then a missing
        // translation, then a changed form. An empty source may have an empty translation. The
        // two-argument arg() fills both places at once, so a %2 inside the first form is not
        // replaced by the second.
        if (!m.tipo.isEmpty())
            faltam << onde + QStringLiteral(" is ") + m.tipo;
        else if (m.traducao.isEmpty() && !m.origem.isEmpty())
            faltam << onde + QStringLiteral(" has no translation");
        else if (forma(m.traducao) != forma(m.origem))
            faltam << onde + QStringLiteral(" keeps [%1], its source [%2]").arg(forma(m.traducao), forma(m.origem));
    }
    EXPECT_TRUE(faltam.isEmpty()) << faltam.size() << " message(s) of " << caminho.toStdString()
                                  << " (scripts/update-translations, then translate them):\n"
                                  << faltam.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ArquivoTraducao, ::testing::Values("es", "en"));

// ---- The compiled translations at run time ------------------------------

// The refusal a station check makes without touching the database: the
// order's raw material came in a reception that did not bring this product.
QString recusaProdutoNaoRecepcionado()
{
    sql::Database db{QStringLiteral("Traducao")};
    station::DadosConfirmacao dados(db);
    station::EstadoEstacao estado;
    station::UnidadeLida unidade;
    station::ContextoConfirmacao contexto;
    // 7 and 3 here and the 12 below come back in the expected texts of amostras(): lot 7, order 3,
    // receipt [12].
    contexto.idOrdemLista = 7;
    contexto.idTabelaPcpLista = 3;
    station::TelaSemOperador tela(estado);
    station::Validacao validacao(dados, estado, unidade, contexto, station::CondicoesEstacao{}, 7, tela);
    station::FatosConfirmacao fatos;
    fatos.recepcoes = QStringLiteral("12");
    fatos.produtoRecepcionado = false;
    validacao.ValidaProdutoRecepcao(fatos);
    // value(0) gives an empty text if nothing was refused, so the sample fails on the comparison
    // and not on an index.
    return tela.Textos().value(0);
}

// Why a temporary folder that is a link is refused.
QString recusaPastaLigacao()
{
    QTemporaryDir raiz;  // private (0700): it stands for the user's runtime folder
    // An empty variable and an unset one are different, so whether it was set is kept beside its
    // value.
    const bool tinha = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray anterior = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(raiz.path()));
    // The link leads to the private folder itself, which exists, so a missing or open target
    // cannot be the reason for the refusal.
    QFile::link(raiz.path(), raiz.filePath(QStringLiteral("ligacao")));
    QString mensagem;
    try {
        files::PrivateSubfolder(QStringLiteral("ligacao"));
    } catch (const AppError& e) {
        // Kept rather than let out, so that the variable is put back below before the text is
        // returned.
        mensagem = e.message();
    }
    if (tinha)
        qputenv("XDG_RUNTIME_DIR", anterior);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    // Keeps the last parenthesis, which holds the reason, and drops what comes before it: the
    // temporary folder has another name on each run, so a path could not stand in a fixed expected
    // text.
    return mensagem.mid(mensagem.lastIndexOf(QLatin1Char('(')));
}

// The question a record screen asks before deleting a record.
QString perguntaExclusao()
{
    test::ScriptedDialogs dialogos;
    // Queued before the call that asks. No declines the deletion, as registro has no SQL set.
    dialogos.thenButton(ui::DialogButton::No);
    sql::Database db{QStringLiteral("Traducao")};
    sql::Query registro(db);
    screens::TF_DetailGrid5 tela;
    tela.ExcluiRegistro(registro, true);
    return dialogos.texts().value(0);
}

// The warning a network scale without an address gives when opened.
QString avisoBalancaSemEndereco()
{
    test::ScriptedDialogs dialogos;
    dialogos.thenButton(ui::DialogButton::Ok);
    serial::TcpLink balanca;
    // Left as constructed, with no address filled in, which is what the warning is about.
    frame::TParametrizacaoPeriferico parametro;
    frame::AbreBalanca(&balanca, parametro);
    // front() on an empty list is undefined, so with no dialog asked the result is empty and the
    // comparison fails. section() from 1 drops the text up to the first carriage return and keeps
    // the rest.
    return dialogos.asked().empty() ? QString()
                                    : dialogos.asked().front().caption + QLatin1Char('|') +
                                          dialogos.asked().front().text.section(QLatin1Char('\r'), 1);
}

// The reversal dialog as the station opens it: its caption and the lamp of
// its reader, closed until the dialog shows.
QString dialogoEstorno()
{
    struct Estacao : station::EstacaoEstorno {
        station::TEtiqueta etiqueta;
        station::TEtiqueta& Etiqueta() override { return etiqueta; }
        void TocarSom(int) override {}
        station::DesfechoEstorno estornarEtiquetas(const std::vector<station::TEtiqueta>&) override { return {}; }
    } estacao;
    // The dialog keeps the list to read it when a label is processed; none is here.
    struct Lista : station::ContextoLista {
        QVariant Linha(const QString&) const override { return {}; }
        QVariant Ordem(const QString&) const override { return {}; }
        QVariant Parametro(const QString&) const override { return {}; }
        QVariant ParametroBalanca(const QString&) const override { return {}; }
        qint64 IdProcesso() const override { return 0; }
        QDate Data() const override { return {}; }
        QString NomeTerminal() const override { return {}; }
        QString AliasTerminal() const override { return {}; }
        int LocalProducao() const override { return 0; }
        bool UsandoLocalProducao() const override { return false; }
        double NumeroDecimais() const override { return 3; }
        bool ParametroBalancaCarregado() const override { return false; }
        bool MoveParaOrdem(qint64) override { return false; }
        void InformaTabelaParada(qint64) override {}
        void AtivaParada(qint64) override {}
    } lista;
    // Not passed to the dialog, but declared before it and so destroyed after it. The same holds
    // for estacao and lista, which the dialog is given.
    sql::Database db{QStringLiteral("Data_Base")};
    screens::TF_PesagemDesossaDetalheEstorno dialogo(estacao, lista);
    // The dialog is built but not shown, so the tool tip is the one of a closed reader. The bar
    // joins both texts into one sample.
    return dialogo.windowTitle() + QLatin1Char('|') + dialogo.ComLed3->toolTip();
}

struct Amostra {
    const char* onde;
    // A function and not a text: it is called after the language is set, so the text is made, and
    // translated, in that language.
    std::function<QString()> texto;
    const char* espanhol;
    const char* ingles;
};

const std::vector<Amostra>& amostras()
{
    // Built once, on the first call. Only functions and literals are stored, so the language
    // active at that moment does not matter.
    static const std::vector<Amostra> lista{
        {"station screen caption",
         [] { return screens::TCF_PesagemDesossaDetalhe::tr("Detalhes Entrada Produção"); },
         "Detalles Entrada Producción", "Production Entry Details"},
        {"entry mode of the station rules", [] { return station::DescricaoFormaEntrada(QStringLiteral("A")); },
         "Lector/Bal", "Reader/Scale"},
        {"scale state of the device list", [] { return station::ListaBalancas().Estado(); },
         "Balanza: ninguna en uso", "Scale: none in use"},
        {"refusal of a station check", recusaProdutoNaoRecepcionado,
         "¡Producto no permitido!\r¡El lote de materia prima 7 de la Orden de Producción 3 está relacionado con la "
         "recepción [12] y este producto no fue recibido!",
         "Product not allowed!\rRaw material lot 7 of Production Order 3 is linked to receipt [12] and this product "
         "was not received!"},
        {"label module", [] { return labels::MensagemImpressoraNaoRespondeu(QStringLiteral("/dev/usb/lp0")); },
         "¡La impresora del puerto /dev/usb/lp0 no respondió!", "The printer on port /dev/usb/lp0 did not respond!"},
        {"terminal devices", avisoBalancaSemEndereco,
         ".:: Advertencia ::.|Dirección IP de la balanza no informada.", ".:: Warning ::.|Scale IP address not specified."},
        {"private folder", recusaPastaLigacao, "(es un enlace).", "(is a link)."},
        {"scan flow refusal of a blocked label",
         [] {
             // Sector and reason are data put into the translated sentence, so "12-Análise" stays
             // as it is in both languages.
             const station::BloqueioLote bloqueio{QStringLiteral("3"), QStringLiteral("SIF"), QStringLiteral("12"),
                                                  QStringLiteral("Análise")};
             return station::TextoBloqueio(bloqueio, false);
         },
         "¡Operación no permitida! ¡Este producto fue bloqueado por el Sector: 3-SIF! ¡Por el motivo: 12-Análise! "
         "¡Verifique!",
         "Operation not allowed! This product was blocked by Sector: 3-SIF! For reason: 12-Análise! Check!"},
        {"label reading list caption",
         [] { return screens::TF_PesagemDesossaLeituraEtiqueta({}).windowTitle(); },
         "Etiquetas Leídas", "Labels Read"},
        {"reversal dialog", dialogoEstorno, "Informe el Número de la Etiqueta....|Lector desconectado",
         "Enter the Label Number....|Reader disconnected"},
        {"record screen's delete question", perguntaExclusao, "Desea borrar el registro?", "Do you delete record?"},
        {"record screen's save question",
         [] { return screens::TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"); },
         "Desea gravar el registro?", "Do you save record?"},
        {"weighing report title",
         [] {
             // The lambda returns its own copy of the title, taken before the temporary report and
             // then db are destroyed.
             sql::Database db{QStringLiteral("Traducao")};
             return production::RelatorioPesagemDesossa(db, {}).ppReportAnalitico.title;
         },
         "Resumen de Pesaje para Deshuese - Analítico", "Deboning Weighing Summary - Detailed"},
    };
    return lista;
}

TEST(TraducaoDoModulo, TextsTranslateInTheContextTheirCodeUses)
{
    frame::LanguageDispatcher idioma;
    for (const auto& [codigo, nome] : {std::pair{frame::LanguageDispatcher::Spanish, "Spanish"},
                                       std::pair{frame::LanguageDispatcher::English, "English"}}) {
        // Must come before the samples are called: each pass makes the texts again under the
        // language set here.
        idioma.SetActiveLanguage(codigo);
        for (const Amostra& a : amostras()) {
            const char* esperado = codigo == frame::LanguageDispatcher::Spanish ? a.espanhol : a.ingles;
            EXPECT_EQ(a.texto(), QString::fromUtf8(esperado)) << nome << ", " << a.onde;
        }
    }
    // Back to the source language: the text in the code must return, which it would not if the
    // English translation stayed in place. Tests run later in the same program also start from it.
    idioma.SetActiveLanguage(frame::LanguageDispatcher::Portuguese);
    EXPECT_EQ(station::DescricaoFormaEntrada(QStringLiteral("A")), QStringLiteral("Leitor/Bal"));
}

} // namespace
