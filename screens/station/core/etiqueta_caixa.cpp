/*
 * Turns label layouts into printable lines for one weighed box and sends them to a port.
 * PreparaEtiquetaDestino and PreparaEtiquetaLinha both go through prepara, which queues a label in
 * preparadas_ or leaves a warning in avisos_. The caller takes Pedido() to the database call and
 * hands the answers to Conclui, which matches them to the queue by position and fills linhas_.
 * Escreve comes last, as it prints only what Conclui gathered. When a map of kept layouts was
 * given, a later box can have its label data read within that call.
 */
#include "screens/station/core/etiqueta_caixa.h"

#include <QCoreApplication>

#include "labels/consulta_layout.h"
#include "labels/label_text.h"
#include "labels/layout_campos.h"
#include "labels/layout_select.h"
#include "labels/printer_output.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/param.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/statement_text.h"
#include "platform/text/format_float.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/formato_estacao.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

// With marcas the first two failure marks are set; without it none is, as for a box whose layout
// merely returned no data.
Recusa aviso(const QString& texto, bool marcas)
{
    Recusa r;
    r.mensagem = MensagemEstacao{FormaMensagem::Painel, texto, 15, false, {}, {}};
    r.marcas = marcas ? MarcasFalha{true, true, false, false} : MarcasFalha{false, false, false, false};
    return r;
}

using VinculosEtiqueta = std::vector<std::pair<QString, QVariant>>;

// Binds a parameter of a layout's data query from the box's values.
labels::VinculadorParametros vinculador(const VinculosEtiqueta& vinculos)
{
    // Captures the list by reference, so the returned function must not outlive vinculos. It gives
    // false for an unknown name and for a null value alike, leaving the parameter untouched for
    // its caller to deal with.
    return [&vinculos](sql::Param& p) {
        for (const auto& [nome, valor] : vinculos) {
            if (nome.compare(p.Name(), Qt::CaseInsensitive) != 0)
                continue;
            if (valor.isNull())
                return false;
            if (valor.typeId() == QMetaType::QDate)
                p.SetAsDate(valor.toDate());
            else
                p.SetValue(valor);
            return true;
        }
        return false;
    };
}

} // namespace

// guardados_ stays null here, so prepara adds no statement to the request and compoe keeps no
// layout for later boxes.
EtiquetaCaixa::EtiquetaCaixa(sql::Database& db, const ContextoConfirmacao& contexto) : db_(db), contexto_(contexto) {}

EtiquetaCaixa::EtiquetaCaixa(sql::Database& db, const ContextoConfirmacao& contexto,
                             std::map<qint64, DadosConfirmacao::LayoutGuardado>& guardados)
    : db_(db), guardados_(&guardados), contexto_(contexto)
{
}

// Without a slaughter record LOTE and DIA stay null, and so does DATA_ABATE when the order has no
// date; vinculador then reports those names as not bound.
EtiquetaCaixa::Vinculos EtiquetaCaixa::vinculosDestino(const std::optional<RegistroAbate>& registro) const
{
    QVariant dataAbate;
    if (!contexto_.dataAbateOrdem.isNull())
        dataAbate = contexto_.dataAbateOrdem.toDate();
    return Vinculos{
        {QStringLiteral("LOTE"), registro ? QVariant(registro->loteEtiqueta) : QVariant()},
        {QStringLiteral("DATA_PRODUCAO"), contexto_.dataProducao},
        {QStringLiteral("DATA_ABATE"), dataAbate},
        {QStringLiteral("DIA"), registro ? QVariant(registro->dia) : QVariant()},
    };
}

void EtiquetaCaixa::PreparaEtiquetaDestino(const FatosConfirmacao& fatos, const std::optional<RegistroAbate>& registro)
{
    // The text only names the layout in the inactive warning. For a null layout it stays empty,
    // and prepara stops at its missing-layout test before using it.
    const QString id = fatos.layoutDestino.isNull() ? QString() : text::FloatToStr(Numero(fatos.layoutDestino), FormatoEstacao());
    prepara(fatos.layoutDestino, fatos.ativoDestino,
            tr("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"), id,
            vinculosDestino(registro));
}

void EtiquetaCaixa::PreparaEtiquetaLinha(qint64 idOrdemProducao)
{
    prepara(contexto_.idLayoutLinha, contexto_.etiquetaAtivaLinha,
            tr("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"),
            contexto_.descricaoEtiquetaLinha, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}});
}

// Queues a label whose layout is set and active. Its request holds at least LAYOUT; the statement
// and its values join only when the layout is kept, its query is remembered and the statement
// built has the expected parameters. Failing one of these, the label is still queued and left for
// Conclui to compose.
void EtiquetaCaixa::prepara(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout,
                            const QString& nomeInativo, const Vinculos& vinculos)
{
    // A configuration problem leaves the box without this label, as compoe says.
    if (idLayout.isNull() || Numero(idLayout) == 0) {
        avisos_.push_back(aviso(semLayout, true));
        return;
    }
    if (Numero(ativo) == 0) {
        avisos_.push_back(aviso(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(nomeInativo), true));
        return;
    }
    Preparada p{idLayout, ativo, semLayout, nomeInativo, vinculos, {}};
    const qint64 id = Id(idLayout);
    p.pedido.insert(QStringLiteral("LAYOUT"), QString::number(id));
    // Without a map this is a default iterator, which must not be compared with a real one; the
    // next condition tests guardados_ first for that reason.
    const auto guardado = guardados_ ? guardados_->find(id) : decltype(guardados_->end())();
    if (guardados_ && guardado != guardados_->end()) {
        const labels::LayoutEtiqueta& layout = guardado->second.layout;
        sql::Params valores = labels::ParametrosDaConsulta(layout.sql);
        const labels::VinculadorParametros vincular = vinculador(p.vinculos);
        // A parameter the box cannot fill becomes a text null, so each one has a defined state
        // before the remembered query is looked up with these values.
        for (int i = 0; i < valores.Count(); ++i)
            if (!vincular(valores[i]))
                valores[i].Clear(sql::ParamType::Text);
        if (const auto consulta = labels::ConsultaLayout::Lembrada(db_, layout.sql, valores)) {
            try {
                labels::MontadorSelectLayout montador(
                    consulta->Colunas(), [this](const QString& n) { return db_.QuoteIdentifier(n); },
                    [this](const QString& t) { return db_.QuoteLiteral(t); }, labels::OpcoesLayout{false, false});
                for (const labels::CampoLayout& campo : layout.campos)
                    montador.Adiciona(campo);
                const QString comando = montador.ComandoSobre(consulta->Origem(QStringLiteral("DADOS_LAYOUT")));
                sql::Query render(db_);
                render.SetSQL(comando);
                consulta->Vincular(render, valores);
                const sql::ParsedStatement texto = sql::ParseStatement(comando);
                // The request carries values for just these two parameters, so a statement with
                // others, or with them in another order, is left out of it.
                if (texto.paramNames == QStringList{QStringLiteral("SQL_LAYOUT"), QStringLiteral("VALORES_LAYOUT")}) {
                    p.pedido.insert(QStringLiteral("VERSAO"), guardado->second.versao);
                    p.pedido.insert(QStringLiteral("COMANDO"), QString::fromStdString(texto.serverText));
                    p.pedido.insert(QStringLiteral("SQL"), render.ParamByName(QStringLiteral("SQL_LAYOUT")).Value().toString());
                    p.pedido.insert(QStringLiteral("VALORES"),
                                    render.ParamByName(QStringLiteral("VALORES_LAYOUT")).Value().toString());
                }
            } catch (const AppError&) {
                // Composed here after the call instead, where the same error stops the box.
            }
        }
    }
    // Refused labels returned earlier, so positions count queued labels only: with the
    // destination's layout inactive, the line's label is entry 0 in Pedido() and its answer must
    // be entry 0 too.
    preparadas_.push_back(std::move(p));
}

QJsonArray EtiquetaCaixa::Pedido() const
{
    QJsonArray pedido;
    for (const Preparada& p : preparadas_)
        pedido.append(p.pedido);
    return pedido;
}

// prepara adds COMANDO only together with its values, so the key alone tells that the label has a
// statement for the call to run.
bool EtiquetaCaixa::LeNaChamada() const
{
    for (const Preparada& p : preparadas_)
        if (p.pedido.contains(QStringLiteral("COMANDO")))
            return true;
    return false;
}

void EtiquetaCaixa::Conclui(const QJsonArray& respostas)
{
    for (std::size_t i = 0; i < preparadas_.size(); ++i) {
        const Preparada& p = preparadas_[i];
        // A list shorter than the queue gives an empty object, whose estado matches neither text
        // below, so that label goes to compoe with an empty versao.
        const QJsonObject resposta = i < std::size_t(respostas.size()) ? respostas[qsizetype(i)].toObject() : QJsonObject();
        const QString estado = resposta.value(QStringLiteral("estado")).toString();
        if (estado == QLatin1String("ok")) {
            compoeDasLinhas(Id(p.idLayout), resposta);
        } else if (estado == QLatin1String("erro")) {
            labels::ConsultaLayout::Esquecer();  // the query or the schema may have changed: describe again next time
            sql::SqlError::raise(resposta.value(QStringLiteral("mensagem")).toString(),
                            resposta.value(QStringLiteral("sqlstate")).toString(),
                            sql::SqlError::firstLine(p.pedido.value(QStringLiteral("COMANDO")).toString()));
        } else {
            compoe(p.idLayout, p.ativo, p.semLayout, p.nomeInativo, p.vinculos,
                   resposta.value(QStringLiteral("versao")).toString());
        }
    }
    // Emptied so that another Conclui on this object does not add the same labels twice.
    preparadas_.clear();
}

// Counts labels, not lines: a layout whose rows give 3 and 2 lines adds 5 to linhas_ and 1 to
// etiquetas_.
void EtiquetaCaixa::acrescenta(qint64 id, const QStringList& linhas)
{
    if (linhas.isEmpty()) {
        avisos_.push_back(aviso(tr("A caixa foi gravada sem etiqueta: o Layout (%1) não retornou dados para imprimir!")
                                    .arg(text::FloatToStr(id, FormatoEstacao())),
                                false));
        return;
    }
    linhas_ << linhas;
    ++etiquetas_;
}

void EtiquetaCaixa::compoeDasLinhas(qint64 id, const QJsonObject& resposta)
{
    const QJsonArray nomes = resposta.value(QStringLiteral("nomes")).toArray();
    QStringList linhas;
    for (const QJsonValue& valores : resposta.value(QStringLiteral("linhas")).toArray()) {
        labels::LinhaRenderizada linha;
        const QJsonArray colunas = valores.toArray();
        // Column c takes its name from the same index of nomes. QJsonArray::at past the end gives
        // an undefined value, so a missing name becomes an empty string.
        for (qsizetype c = 0; c < colunas.size(); ++c)
            linha.append({nomes.at(c).toString(), colunas.at(c).toString()});
        linhas << labels::LinhasDaLinhaRenderizada(linha);
    }
    acrescenta(id, linhas);
}

// Reads the layout and runs its query on this connection, for a label the call did not read. It
// also brings the kept layouts up to date: one that cannot be read is dropped from the map.
void EtiquetaCaixa::compoe(const QVariant& idLayout, const QVariant& ativo, const QString& semLayout,
                           const QString& nomeInativo, const Vinculos& vinculos, const QString& versao)
{
    // A configuration problem leaves the box without this label.
    if (idLayout.isNull() || Numero(idLayout) == 0) {
        avisos_.push_back(aviso(semLayout, true));
        return;
    }
    const qint64 id = Id(idLayout);
    if (Numero(ativo) == 0) {
        avisos_.push_back(aviso(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(nomeInativo), true));
        return;
    }
    // Every row of the layout's query, composed before anything is written.
    labels::LayoutEtiqueta layout;
    if (!labels::LerLayoutEtiqueta(db_, id, layout)) {
        if (guardados_)
            guardados_->erase(id);
        avisos_.push_back(aviso(semLayout, true));
        return;
    }
    // Kept for the next boxes under the text the box's call read before this read.
    if (guardados_) {
        // With no version text there is nothing to keep the layout under, so an older entry goes
        // too and prepara finds none for the next box.
        if (versao.isEmpty())
            guardados_->erase(id);
        else
            (*guardados_)[id] = DadosConfirmacao::LayoutGuardado{layout, versao};
    }
    const QStringList linhas = labels::LinhasLayoutEstacao(db_, layout, vinculador(vinculos));
    acrescenta(id, linhas);
}

// Leaves linhas_ as it is, so a second call sends the same labels again.
void EtiquetaCaixa::Escreve(const QString& porta) const
{
    EscreveLinhas(linhas_, porta);
}

void EtiquetaCaixa::EscreveLinhas(const QStringList& linhas, const QString& porta)
{
    // Returns before the port is touched, so a box without labels cannot fail on a port that is
    // missing.
    if (linhas.isEmpty())
        return;
    labels::EnviarTextoPorta(linhas.join(QStringLiteral("\r\n")), porta);
}

} // namespace quelt::station
