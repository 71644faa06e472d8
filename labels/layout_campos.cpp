/*
 * Loads a field layout, renders it through the database and prints the result. RenderizarLayout
 * builds a select over the layout's own query and returns rows of named texts. Printing reserves a
 * file name, renders, and then either sends Unicode text straight to the port or writes the lines
 * to the file and sends that. A std::exception while rendering becomes an operator message and the
 * result false, and the file is removed whether or not the label was printed.
 */
#include "labels/layout_campos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <map>
#include <mutex>

#include "labels/etiqueta_queries.h"
#include "labels/consulta_layout.h"
#include "labels/label_messages.h"
#include "labels/printer_output.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "platform/core/app_error.h"
#include "platform/files/private_folder.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

// lupdate files a free function's tr() under its namespace: translate in that context.
QString tr(const char* text)
{
    return QCoreApplication::translate("quelt::labels", text);
}

QString mensagemErroLayout(const QString& id, const LayoutEtiqueta& layout, const QString& detalhe)
{
    return tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + QLatin1Char('\n') + id
           + QStringLiteral(" - ") + layout.descricao + QStringLiteral("!\n\n") + detalhe;
}

void removerArquivo(const QString& arquivo)
{
    // An empty name means that no file was reserved.
    if (!arquivo.isEmpty())
        QFile::remove(arquivo);
}

// Thrown by the stops that show their own message before the generic one.
struct Interrompido {};

} // namespace

bool LerLayoutEtiqueta(sql::Database& db, qint64 idLayout, LayoutEtiqueta& layout)
{
    sql::Query q(db);
    q.SetSQL(EtiquetaQueries::LayoutComCampos());
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsInteger(idLayout);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Starts empty, or the fields of an earlier read would stay in front of the new ones. When no
    // row was found, the caller's object is left untouched.
    layout = LayoutEtiqueta{};
    layout.id = q.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsInteger();
    layout.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    layout.sql = q.FieldByName(QStringLiteral("SQL")).AsString();
    // Kept as a variant because null has a meaning: printing treats it as inactive.
    layout.ativo = q.FieldByName(QStringLiteral("ATIVO")).Value();
    layout.novoLayout = int(q.FieldByName(QStringLiteral("NOVO_LAYOUT")).AsInteger());
    for (q.First(); !q.Eof(); q.Next()) {
        // The layout's own columns came from the first row, and each row can add one field. A null
        // field id adds none, so a layout without fields is still found, with campos empty.
        if (q.FieldByName(QStringLiteral("ID_LAYOUT_EXP_CAMPO")).IsNull())
            continue;
        CampoLayout c;
        c.ordemRegistro = int(q.FieldByName(QStringLiteral("ORDEM_REGISTRO")).AsInteger());
        c.tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
        c.formato = q.FieldByName(QStringLiteral("FORMATO")).AsString();
        c.tamanho = q.FieldByName(QStringLiteral("TAMANHO")).Value();
        c.conteudo = q.FieldByName(QStringLiteral("CONTEUDO")).AsString();
        c.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        c.eliminaEspacoVazio = q.FieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).AsString().trimmed() == QLatin1String("1");
        c.fixo = q.FieldByName(QStringLiteral("FIXO")).AsInteger() == 1;
        layout.campos.push_back(std::move(c));
    }
    return true;
}

void EsquecerTiposColunas()
{
    ConsultaLayout::Esquecer();
}

LayoutRenderizado RenderizarLayout(sql::Database& db, const LayoutEtiqueta& layout,
                                   const VinculadorParametros& vincular, OpcoesLayout opcoes)
{
    LayoutRenderizado resultado;
    sql::Params valores = ParametrosDaConsulta(layout.sql);
    // Each parameter ends up with a value or null, and its "NAME = value" text is kept for the
    // message shown when no row comes back.
    for (int i = 0; i < valores.Count(); ++i) {
        sql::Param& p = valores[i];
        if (!vincular || !vincular(p))
            p.Clear(sql::ParamType::Text);  // unknown to the label: null
        resultado.parametros << p.Name() + QStringLiteral(" = ") + (p.IsNull() ? QString() : TextoDoValor(p.Value()));
    }
    // Declared outside the lambda, because its rows are read after ComDireitosDeLeitura has
    // returned.
    sql::Query render(db);
    try {
        ComDireitosDeLeitura(db, [&] {
            const ConsultaLayout consulta = ConsultaLayout::De(db, layout.sql, valores);
            MontadorSelectLayout montador(
                consulta.Colunas(), [&db](const QString& n) { return db.QuoteIdentifier(n); },
                [&db](const QString& t) { return db.QuoteLiteral(t); }, opcoes);
            for (const CampoLayout& campo : layout.campos)
                montador.Adiciona(campo);
            resultado.unicode = montador.UsaUnicode();
            render.SetSQL(montador.ComandoSobre(consulta.Origem(QStringLiteral("DADOS_LAYOUT"))));
            consulta.Vincular(render, valores);
            render.Open();
        });
    } catch (...) {
        ConsultaLayout::Esquecer();  // the query or the schema may have changed: describe again next time
        throw;
    }
    for (render.First(); !render.Eof(); render.Next()) {
        LinhaRenderizada linha;
        for (int c = 0; c < render.FieldCount(); ++c)
            linha.append({render.FieldDefs()[c].name, render.Fields(c).AsString()});
        resultado.linhas.append(std::move(linha));
    }
    return resultado;
}

// Gives the lines without touching a file or a printer. One row can add several lines, as its
// columns are split by key, and errors go to the caller with no message shown here.
QStringList LinhasLayoutEstacao(sql::Database& db, const LayoutEtiqueta& layout, const VinculadorParametros& vincular)
{
    const LayoutRenderizado r = RenderizarLayout(db, layout, vincular, OpcoesLayout{false, false});
    QStringList linhas;
    for (const LinhaRenderizada& linha : r.linhas)
        linhas << LinhasDaLinhaRenderizada(linha);
    return linhas;
}

// Ends in "/", since ReservarArquivoEtiqueta appends the file name to it directly.
QString PastaEtiquetas()
{
    return files::PrivateSubfolder(QStringLiteral("QUELT")) + QLatin1Char('/');
}

// Creates an empty file to claim the name, so that two label jobs cannot both take it. Attempt 0
// uses the plain name, such as etiqueta_12 for box 12, and attempts 1 to 11 append the current
// time, 12 attempts in all. A taken name leads to the next attempt, any other failure throws, and
// an empty result means that no attempt found a free name.
QString ReservarArquivoEtiqueta(const QString& pasta, const QString& numeroCaixa, const std::function<QDateTime()>& agora)
{
    const QString base = pasta + QStringLiteral("etiqueta_") + NomeArquivoSeguro(numeroCaixa);
    QString nome = base;
    for (int tentativa = 0; tentativa <= 11; ++tentativa) {
        if (tentativa > 0)
            nome = base + text::FormatDateTime(QStringLiteral("DDMMYY_HH_NN_SS"), agora());
        QString erro;
        switch (files::CreateFileExclusively(nome, {}, &erro)) {
        case files::ExclusiveCreate::Created:
            return nome;
        case files::ExclusiveCreate::AlreadyExists:
            // Leaves only the switch; the loop goes on to the next attempt.
            break;
        case files::ExclusiveCreate::Failed:
            throw AppError(tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(nome) + QLatin1Char('\n') + erro);
        }
    }
    return {};
}

bool ImprimirLayoutCampos(sql::Database& db, const TEtiqueta& etiqueta, const LayoutEtiqueta& layout,
                          const FonteParametrosEtiqueta& fonte, bool& impressaoDll)
{
    // Gives false when the label has no value for the parameter or it cannot be bound;
    // RenderizarLayout then sets it to null.
    auto vincular = [&](sql::Param& p) {
        const auto valor = ParametroDaEtiqueta(p.Name(), etiqueta, MotorEtiqueta::Campos, fonte);
        return valor && VincularParametro(p, *valor);
    };
    return ImprimirLayoutCampos(db, layout, etiqueta.numeroCaixa, etiqueta.portaImpressora, vincular, impressaoDll);
}

namespace {

// The steps are render, prepare the output, record the layout's use, send. The arquivo reference
// is set as soon as the name is reserved, so the caller can remove the file even when a later step
// throws.
bool imprimirCampos(sql::Database& db, const LayoutEtiqueta& layout, const QString& numeroCaixa, const QString& porta,
                    const VinculadorParametros& vincular, bool& impressaoDll, QString& arquivo)
{
    const QString id = QString::number(layout.id);
    // Tells a failed render, whose message was already shown, from a query that gave no rows.
    bool renderizado = false;
    LayoutRenderizado r;
    try {
        if (layout.ativo.isNull() || layout.ativo.toInt() == 0) {
            ExibeMensagemEtiqueta(tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), 20, true);
            // Not a std::exception, so it passes the first handler and reaches the second: the
            // operator sees the inactive notice and then the cancelled one.
            throw Interrompido{};
        }
        arquivo = ReservarArquivoEtiqueta(PastaEtiquetas(), numeroCaixa);
        if (arquivo.isEmpty())
            throw Interrompido{};
        r = RenderizarLayout(db, layout, vincular);
        // Set only when rendering succeeded; after a failure the caller's value is unchanged.
        impressaoDll = r.unicode;
        renderizado = true;
    } catch (const std::exception& e) {
        ExibeMensagemEtiqueta(mensagemErroLayout(id, layout, TextoDoErro(e)), 9, true);
    } catch (const Interrompido&) {
        ExibeMensagemEtiqueta(mensagemErroLayout(id, layout, tr("Operação cancelada")), 9, true);
    }

    const bool temLinhas = renderizado && !r.linhas.isEmpty();
    if (renderizado && !temLinhas)
        ExibeMensagemEtiqueta(MensagemEtiquetaSemDados(id, r.parametros), 20, true);

    QString textoDireto;
    bool arquivoEscrito = false;
    if (temLinhas) {
        if (r.unicode) {
            textoDireto = TextoDireto(r.linhas);
        } else {
            // Lines are converted to the local 8-bit encoding and each ends in CR LF.
            QByteArray conteudo;
            for (const LinhaRenderizada& linha : r.linhas)
                for (const QString& l : LinhasDaLinhaRenderizada(linha))
                    conteudo += l.toLocal8Bit() + "\r\n";
            // The reserved name is ours in a folder nobody else may write to.
            QString erro;
            // The exclusive create refuses an existing file, so the empty reserved one has to go
            // first.
            QFile::remove(arquivo);
            arquivoEscrito = files::CreateFileExclusively(arquivo, conteudo, &erro) == files::ExclusiveCreate::Created;
            if (!arquivoEscrito) {
                // There is no return here: the layout's use is still recorded, and arquivoEscrito,
                // being false, stops the sending at the end.
                qWarning().noquote() << "label file" << arquivo << "not written:" << erro;
                ExibeMensagemEtiqueta(tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo), 20, true);
            }
        }
    }

    // Runs after a failed render or an empty result as well, and before sending; a layout with id
    // 0 is left out.
    if (layout.id != 0) {
        try {
            frame::SetarDataUtilizacaoLayout(db, layout.id);
        } catch (const std::exception& e) {
            // The label is not sent: the operator hears why, and a second
            // copy is not recorded for it.
            ExibeMensagemEtiqueta(mensagemErroLayout(id, layout, TextoDoErro(e)), 9, true);
            return false;
        }
    }

    if (temLinhas && r.unicode) {
        // Only an AppError becomes a message here; other exceptions go on to ImprimirLayoutCampos,
        // which removes the file and rethrows them.
        try {
            EnviarTextoPorta(textoDireto, porta);
            return true;
        } catch (const AppError& e) {
            // A label that did not reach the printer is said so.
            ExibeMensagemEtiqueta(e.message(), 20, true);
            return false;
        }
    }
    // Without a written file, EnviarArquivoPorta is not called. A result other than Enviado counts
    // as not printed.
    return arquivoEscrito && EnviarArquivoPorta(arquivo, porta) == ResultadoEnvio::Enviado;
}

} // namespace

bool ImprimirLayoutCampos(sql::Database& db, const LayoutEtiqueta& layout, const QString& numeroCaixa,
                          const QString& porta, const VinculadorParametros& vincular, bool& impressaoDll)
{
    // The label file goes whatever happens to the label.
    QString arquivo;
    bool impresso = false;
    // The file is removed on both ways out, but not before imprimirCampos has finished, because it
    // is sent by its path.
    try {
        impresso = imprimirCampos(db, layout, numeroCaixa, porta, vincular, impressaoDll, arquivo);
    } catch (...) {
        removerArquivo(arquivo);
        throw;
    }
    removerArquivo(arquivo);
    return impresso;
}

} // namespace quelt::labels
