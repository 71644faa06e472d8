#include "labels/gera_etiqueta_testeira.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtDebug>
#include <condition_variable>

#include "labels/etiqueta_zpl.h"
#include "labels/label_messages.h"
#include "labels/label_routines.h"
#include "frame/shared_routines.h"
#include "frame/terminal_parametros.h"
#include "labels/layout_campos.h"
#include "labels/numero_caixa.h"
#include "labels/parametros_etiqueta.h"
#include "labels/segunda_via.h"
#include "platform/core/app_error.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_error.h"
#include "platform/text/format_float.h"

namespace quelt::labels {
namespace {

std::atomic<int> ativos{0};
std::atomic<int> aguardandoTrava{0};
std::atomic<int> sequenciaConexao{0};
std::atomic<unsigned long> pausaMs{800};

// Ends the request at once (after a message that was already shown).
struct FimDoPedido {};

} // namespace

std::mutex& TGeraEtiquetaTesteira::TravaImpressao()
{
    static std::mutex trava;
    return trava;
}

int TGeraEtiquetaTesteira::Ativos() { return ativos; }
int TGeraEtiquetaTesteira::AguardandoTrava() { return aguardandoTrava; }
void TGeraEtiquetaTesteira::DefinirPausaEntreEtiquetas(unsigned long ms) { pausaMs = ms; }

void TGeraEtiquetaTesteira::AguardarTodos()
{
    while (ativos > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
}

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna)
{
    return CriarEtq(etq, etqInterna, sql::Database::ByName(QStringLiteral("Data_Base")));
}

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool, sql::Database& modulo)
{
    auto* worker = new TGeraEtiquetaTesteira(etq, modulo);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    return worker;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, sql::Database& modulo)
    : etiqueta(etq),
      dataBaseNameThread(QStringLiteral("data_base_etiqueta_%1").arg(++sequenciaConexao)),
      keywords_(modulo.ConnectionParameters()),
      params_(modulo.Params()),
      afterConnect_(modulo.AfterConnect),
      estacao_(frame::NomeEstacao())
{
    ++ativos;
    // The session company lives in the module's session; the worker's own
    // session gets the same one.
    try {
        empresa_ = frame::EmpresaAtual(modulo);
    } catch (const std::exception& e) {
        qWarning().noquote() << "label worker: session company not read:" << e.what();
    }
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    wait();
    --ativos;
}

void TGeraEtiquetaTesteira::run()
{
    Execute();
    db_.reset();
}

void TGeraEtiquetaTesteira::abrirConexao()
{
    db_ = std::make_unique<sql::Database>(dataBaseNameThread);
    db_->SetParams(params_);
    db_->AfterConnect = afterConnect_;
    db_->OpenWith(keywords_);
    if (!empresa_.isNull() && empresa_.toDouble() != 0)
        frame::SetEmpresa(*db_, empresa_.toDouble());
}

void TGeraEtiquetaTesteira::ExibirMensagem(const QString& texto, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    ExibeMensagemEtiqueta(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

void TGeraEtiquetaTesteira::Execute()
{
    ++aguardandoTrava;
    std::unique_lock trava(TravaImpressao());
    --aguardandoTrava;
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas < 1)
        etiqueta.qtdEtiquetas = 1;
    try {
        abrirConexao();
    } catch (const std::exception& e) {
        ExibirMensagem(TextoDoErro(e), 20, true);
        FprocessoTerminado = true;
        return;
    }
    try {
        for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
            ++etiqueta.iteracaoEtiquetas;
            if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO")
                && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
                etiqueta.numeroCaixa = GerarNumeroCaixa();
            bool impresso = false;
            if (etiqueta.imprimeTesteira) {
                if (etiqueta.seta2ViaImpressa)
                    RegistrarSegundaVia(*db_, etiqueta.numeroCaixa, etiqueta.idLoteEntrada, etiqueta.idMotivoSegundaVia,
                                        etiqueta.nomeTerminal);
                impresso = ImprimirLayout();
                if (!impresso && etiqueta.seta2ViaImpressa)
                    DesmarcarSegundaVia(*db_, etiqueta.numeroCaixa);
            }
            if (impresso || !etiqueta.imprimeTesteira)
                QThread::msleep(pausaMs);
        }
    } catch (const FimDoPedido&) {
    } catch (const std::exception& e) {
        qWarning().noquote() << "label request ended:" << TextoDoErro(e);
    }
    FprocessoTerminado = true;
}

bool TGeraEtiquetaTesteira::ImprimirLayout()
{
    const QString id = text::FloatToStr(etiqueta.idLayoutImpressao);
    LayoutEtiqueta layout;
    if (!LerLayoutEtiqueta(*db_, etiqueta.idLayoutImpressao, layout)) {
        ExibirMensagem(tr("Verifique a existência do Layout Informado(%1)!").arg(id), 20, true);
        throw FimDoPedido{};
    }
    const FonteParametrosEtiqueta fonte = FonteParametrosEtiqueta::DoBanco(*db_, estacao_);
    bool resultado = false;
    if (layout.novoLayout == 1) {
        try {
            TParametrosEtiquetaList lista;
            sql::Query declarados(*db_);
            declarados.SetSQL(layout.sql);
            sql::Params& params = declarados.Params();
            for (int i = 0; i < params.Count(); ++i)
                if (auto p = ParametroDaEtiqueta(params[i].Name(), etiqueta, MotorEtiqueta::Modelo, fonte))
                    lista.Add(std::move(*p));
            resultado = ImprimirEtiquetaZPL(lista, etiqueta.portaImpressora, etiqueta.idLayoutImpressao, *db_, estacao_);
        } catch (const std::exception& e) {
            ExibirMensagem(TextoDoErro(e), 20, true);
            resultado = false;
        }
    } else {
        resultado = ImprimirLayoutCampos(*db_, etiqueta, layout, fonte, Impressaodll);
        Impressaodll = false;
    }
    etiquetaImpressa = resultado;
    return resultado;
}

QString TGeraEtiquetaTesteira::GerarNumeroCaixa()
{
    try {
        QString codigo;
        if (LerCodigoFabrica(*db_, etiqueta.idLinhaProducao, codigo))
            etiqueta.codigoFabricaCodBar = codigo;
    } catch (const std::exception&) {
        // the factory code stays as it was
    }
    try {
        const ParametroNumeroEtiqueta p = LerParametroNumeroEtiqueta(*db_, etiqueta.idLinhaProducao);
        const double n = frame::ProximoSequencial(*db_, QStringLiteral("QUELT_PCP.SQ_NUMERO_CAIXA"));
        return FormatarNumeroCaixa(n, p.formatoNumeroCaixa, p.imprimeEmpresa, etiqueta.codigoFabricaCodBar);
    } catch (const std::exception& e) {
        qWarning().noquote() << "box number not generated:" << TextoDoErro(e);
        return {};
    }
}

} // namespace quelt::labels
