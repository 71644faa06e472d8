#include "labels/layout_campos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <map>
#include <mutex>

#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "platform/core/app_error.h"
#include "platform/print/device_output.h"
#include "platform/print/print_error.h"
#include "platform/print/spooler.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/text/format_date_time.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Etiqueta", text);
}

// Column types of data queries by database and query text.
std::mutex tiposMutex;
std::map<QString, std::vector<ColunaDados>>& tiposConhecidos()
{
    static std::map<QString, std::vector<ColunaDados>> tipos;
    return tipos;
}

QString chaveTipos(sql::Database& db, const QString& sql)
{
    QString key;
    for (const auto& [k, v] : db.ConnectionParameters())
        if (k == QLatin1String("host") || k == QLatin1String("port") || k == QLatin1String("dbname"))
            key += k + QLatin1Char('=') + v + QLatin1Char(';');
    return key + QLatin1Char('\n') + sql;
}

void vincularTodos(sql::Query& q, const VinculadorParametros& vincular, QStringList* descricao)
{
    sql::Params& params = q.Params();
    for (int i = 0; i < params.Count(); ++i) {
        if (!vincular || !vincular(params[i]))
            params[i].Clear(sql::ParamType::Text);  // unknown to the label: null
        if (descricao)
            *descricao << params[i].Name() + QStringLiteral(" = ") +
                              (params[i].IsNull() ? QString() : TextoDoValor(params[i].Value()));
    }
}

std::vector<ColunaDados> colunasDe(const sql::Query& q)
{
    std::vector<ColunaDados> colunas;
    for (const sql::FieldDef& d : q.FieldDefs())
        colunas.push_back({d.serverName, d.kind, d.typeOid});
    return colunas;
}

// Thrown by the stops that show their own message before the generic one.
struct Interrompido {};

} // namespace

bool LerLayoutEtiqueta(sql::Database& db, double idLayout, LayoutEtiqueta& layout)
{
    sql::Query q(db);
    q.SetSQL(QStringLiteral(
        "select l.id_layout_exp, l.descricao, l.prefixo, l.extensao, l.tipo as tipo_layout, l.id_idioma, l.sql,"
        "       l.ativo, coalesce(l.novo_layout, 0) as novo_layout,\n"
        "       r.ordem as ordem_registro, c.id_layout_exp_campo, c.id_layout_exp_registro, c.ordem, c.tipo,"
        "       c.formato, c.tamanho, c.conteudo, c.nome, c.elimina_espaco_vazio, r.fixo\n"
        "  from quelt_ven.layout_exp l\n"
        "  left join quelt_ven.layout_exp_registro r on r.id_layout_exp = l.id_layout_exp\n"
        "  left join quelt_ven.layout_exp_campo c on c.id_layout_exp_registro = r.id_layout_exp_registro\n"
        " where l.id_layout_exp = :ID_LAYOUT\n"
        " order by r.ordem, c.ordem"));
    q.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(idLayout);
    q.Open();
    if (q.IsEmpty())
        return false;
    layout = LayoutEtiqueta{};
    layout.id = q.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat();
    layout.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    layout.sql = q.FieldByName(QStringLiteral("SQL")).AsString();
    layout.ativo = q.FieldByName(QStringLiteral("ATIVO")).Value();
    layout.novoLayout = int(q.FieldByName(QStringLiteral("NOVO_LAYOUT")).AsInteger());
    for (q.First(); !q.Eof(); q.Next()) {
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
    std::lock_guard lock(tiposMutex);
    tiposConhecidos().clear();
}

LayoutRenderizado RenderizarLayout(sql::Database& db, const LayoutEtiqueta& layout,
                                   const VinculadorParametros& vincular, OpcoesLayout opcoes)
{
    LayoutRenderizado resultado;
    const QString chave = chaveTipos(db, layout.sql);
    std::vector<ColunaDados> colunas;
    bool conhecidas = false;
    {
        std::lock_guard lock(tiposMutex);
        auto it = tiposConhecidos().find(chave);
        if (it != tiposConhecidos().end()) {
            colunas = it->second;
            conhecidas = true;
        }
    }
    if (!conhecidas) {
        sql::Query dados(db);
        dados.SetSQL(layout.sql);
        vincularTodos(dados, vincular, nullptr);
        dados.Open();
        colunas = colunasDe(dados);
    }

    MontadorSelectLayout montador(
        colunas, [&db](const QString& n) { return db.QuoteIdentifier(n); },
        [&db](const QString& t) { return db.QuoteLiteral(t); }, opcoes);
    for (const CampoLayout& campo : layout.campos)
        montador.Adiciona(campo);
    resultado.unicode = montador.UsaUnicode();

    sql::Query render(db);
    render.SetSQL(montador.Comando(layout.sql));
    vincularTodos(render, vincular, &resultado.parametros);
    try {
        render.Open();
    } catch (...) {
        std::lock_guard lock(tiposMutex);
        tiposConhecidos().erase(chave);  // the query may have changed: read its types again next time
        throw;
    }
    if (!conhecidas) {
        std::lock_guard lock(tiposMutex);
        tiposConhecidos()[chave] = colunas;
    }
    for (render.First(); !render.Eof(); render.Next()) {
        LinhaRenderizada linha;
        for (int c = 0; c < render.FieldCount(); ++c)
            linha.append({render.FieldDefs()[c].name, render.Fields(c).AsString()});
        resultado.linhas.append(std::move(linha));
    }
    return resultado;
}

QStringList LinhasLayoutEstacao(sql::Database& db, const LayoutEtiqueta& layout, const VinculadorParametros& vincular)
{
    const LayoutRenderizado r = RenderizarLayout(db, layout, vincular, OpcoesLayout{false, false});
    QStringList linhas;
    for (const LinhaRenderizada& linha : r.linhas)
        linhas << LinhasDaLinhaRenderizada(linha);
    return linhas;
}

QString PastaEtiquetas()
{
    const QString pasta = QDir::tempPath() + QStringLiteral("/QUELT/");
    QDir().mkpath(pasta);
    return pasta;
}

QString NomeArquivoEtiqueta(const QString& pasta, const QString& numeroCaixa, const std::function<QDateTime()>& agora)
{
    const QString base = pasta + QStringLiteral("etiqueta_") + NomeArquivoSeguro(numeroCaixa);
    if (!QFileInfo::exists(base))
        return base;
    for (int tentativa = 0; tentativa < 11; ++tentativa) {
        const QString nome = base + text::FormatDateTime(QStringLiteral("DDMMYY_HH_NN_SS"), agora());
        if (!QFileInfo::exists(nome))
            return nome;
    }
    return {};
}

bool EnviarArquivoPorta(const QString& arquivo, const QString& porta)
{
    auto falha = [](const QString& mensagem) {
        ExibeMensagemEtiqueta(mensagem, 20, true);
        return true;
    };
    if (!QFileInfo::exists(arquivo))
        return true;

    QByteArray conteudo;
    bool erroLeitura = false;
    {
        QFile file(arquivo);
        if (!file.open(QIODevice::ReadOnly)) {
            erroLeitura = true;
            ExibeMensagemEtiqueta(tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo), 20, true);
        } else {
            const QByteArray all = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                erroLeitura = true;
                ExibeMensagemEtiqueta(tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(arquivo), 20, true);
            }
            for (char ch : all)
                if (ch != '\r' && ch != '\n')
                    conteudo.append(ch);
        }
    }
    if (conteudo.isEmpty())
        return erroLeitura;

    const QString outraFalha = tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
    if (porta.toUpper() == QLatin1String("GENERIC")) {
        QString erro;
        if (!ImprimirRaw(porta, conteudo, &erro)) {
            qWarning().noquote() << "raw job for" << porta << "failed:" << erro;
            return falha(outraFalha);
        }
        return erroLeitura;
    }
    if (porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN")) {
        try {
            print::PrintTextOnCurrentPrinter(QString::fromLocal8Bit(conteudo));
        } catch (const std::exception& e) {
            qWarning().noquote() << "printing on the current printer failed:" << e.what();
            return falha(outraFalha);
        }
        return erroLeitura;
    }

    print::DeviceWriter writer;
    bool falhou = erroLeitura;
    try {
        writer.Open(porta);
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what();
        return falha(tr("Problemas ao abrir a porta %1 da impressora !").arg(porta));
    }
    try {
        writer.Write(conteudo + "\r\n");
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what();
        falhou = falha(tr("Problemas ao enviar dados para a impressora !"));
    }
    try {
        writer.Close();
    } catch (const std::exception& e) {
        qWarning().noquote() << e.what();
        falhou = falha(tr("Problemas ao fechar a conexão com a impressora !"));
    }
    return falhou;
}

bool ImprimirLayoutCampos(sql::Database& db, const TEtiqueta& etiqueta, const LayoutEtiqueta& layout,
                          const FonteParametrosEtiqueta& fonte, bool& impressaoDll)
{
    auto vincular = [&](sql::Param& p) {
        const auto valor = ParametroDaEtiqueta(p.Name(), etiqueta, MotorEtiqueta::Campos, fonte);
        return valor && VincularParametro(p, *valor);
    };
    return ImprimirLayoutCampos(db, layout, etiqueta.numeroCaixa, etiqueta.portaImpressora, vincular, impressaoDll);
}

bool ImprimirLayoutCampos(sql::Database& db, const LayoutEtiqueta& layout, const QString& numeroCaixa,
                          const QString& porta, const VinculadorParametros& vincular, bool& impressaoDll)
{
    const QString id = text::FloatToStr(layout.id);
    QString arquivo;
    bool renderizado = false;
    LayoutRenderizado r;
    try {
        if (layout.ativo.isNull() || layout.ativo.toInt() == 0) {
            ExibeMensagemEtiqueta(tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), 20, true);
            throw Interrompido{};
        }
        arquivo = NomeArquivoEtiqueta(PastaEtiquetas(), numeroCaixa);
        if (arquivo.isEmpty())
            throw Interrompido{};
        r = RenderizarLayout(db, layout, vincular);
        impressaoDll = r.unicode;
        renderizado = true;
    } catch (const std::exception& e) {
        const QString detalhe = TextoDoErro(e);
        ExibeMensagemEtiqueta(tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + QLatin1Char('\n') + id +
                                  QStringLiteral(" - ") + layout.descricao + QStringLiteral("!\n\n") + detalhe,
                              9, true);
    } catch (const Interrompido&) {
        ExibeMensagemEtiqueta(tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + QLatin1Char('\n') + id +
                                  QStringLiteral(" - ") + layout.descricao + QStringLiteral("!\n\n") +
                                  tr("Operação cancelada"),
                              9, true);
    }

    bool impresso = false;
    bool temLinhas = renderizado && !r.linhas.isEmpty();
    if (renderizado && !temLinhas)
        ExibeMensagemEtiqueta(tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ").arg(id) +
                                  r.parametros.join(QLatin1Char('\n')) + (r.parametros.isEmpty() ? QString() : QStringLiteral("\n")) +
                                  tr("Total parametros: ") + QString::number(r.parametros.size()),
                              20, true);

    QString textoDireto;
    bool arquivoEscrito = false;
    if (temLinhas) {
        if (r.unicode) {
            textoDireto = TextoDireto(r.linhas);
        } else {
            QFile file(arquivo);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                for (const LinhaRenderizada& linha : r.linhas)
                    for (const QString& l : LinhasDaLinhaRenderizada(linha))
                        file.write(l.toLocal8Bit() + "\r\n");
                arquivoEscrito = file.flush();
                file.close();
            }
            if (!arquivoEscrito)
                ExibeMensagemEtiqueta(tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo), 20, true);
        }
    }

    if (layout.id != 0)
        frame::SetarDataUtilizacaoLayout(db, layout.id);

    if (temLinhas && r.unicode) {
        try {
            EnviarTextoPorta(textoDireto, porta);
            impresso = true;
        } catch (const AppError& e) {
            // A label that did not reach the printer is said so.
            ExibeMensagemEtiqueta(e.message(), 20, true);
        }
    } else if (arquivoEscrito) {
        impresso = !EnviarArquivoPorta(arquivo, porta);
        QFile::remove(arquivo);
    }
    return impresso;
}

} // namespace quelt::labels
