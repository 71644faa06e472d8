// Labels read at the demo terminal's station, on the demo's order of raw
// material read by label (db/demo/670_scan_flow.sql): a stored pallet in
// progress, the label reading list, and each refusal of a label.
#include "tools/screenshots/scan_shots.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

#include "screens/labels/port_dialogs.h"
#include "screens/station/leitura_etiqueta.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "tools/screenshots/fotografo.h"
#include "tools/screenshots/station_shots.h"

namespace quelt::tools {

using screens::TF_PesagemDesossaDetalhe;

namespace {

constexpr double kOrdemPorEtiqueta = 67;

void leitor(TF_PesagemDesossaDetalhe& e)
{
    e.findChild<labels::TF_PesagemQuarteioImpressora*>()->ComboBox1->setEditText(QStringLiteral("/dev/null"));
    e.cxRadioGroup1->SetItemIndex(2);
    e.Executa([&e] { e.cxRadioGroup1Click(); });
}

} // namespace

void FotografaLeitura(const std::function<void(QWidget&, const QString&)>& salva)
{
    Fotografo fotografo(salva);
    NaEstacaoDemo(
        [&](TF_PesagemDesossaDetalhe& e) {
            leitor(e);

            // A stored pallet while its boxes are checked.
            bool fotografado = false;
            const auto conexao = QObject::connect(&e, &TF_PesagemDesossaDetalhe::progressoGrupo, &e,
                                                  [&](int feitos, int) {
                                                      if (feitos == 3 && !fotografado) {
                                                          fotografado = true;
                                                          salva(e, QStringLiteral("TF_PesagemDesossaDetalhe_pallet"));
                                                      }
                                                  });
            e.LerCodigoBarraAcumulado(QStringLiteral("P67"));
            QObject::disconnect(conexao);

            // Each refusal of a label, as the operator sees it.
            const std::pair<const char*, const char*> recusas[] = {
                {"00067010", "Recusa_bloqueada"},         {"00067011", "Recusa_vencida"},
                {"00067012", "Recusa_devolucao"},         {"00069999", "Recusa_fora_do_estoque"},
                {"00067021", "Recusa_caixa_de_gancheira"}, {"R123456789012X1", "Recusa_etiqueta_invalida"},
            };
            for (const auto& [codigo, nome] : recusas) {
                fotografo.proximo = QString::fromLatin1(nome);
                e.LerCodigoBarraAcumulado(QString::fromLatin1(codigo));
            }
        },
        kOrdemPorEtiqueta);

    // The label reading list of a traced hook rack of three pieces, two read.
    screens::TF_PesagemDesossaLeituraEtiqueta lista({});
    for (const char* codigo : {"R000000000670111", "R000000000670112"}) {
        screens::EtiquetaLida linha;
        linha.CODBAR_ETIQUETA = QString::fromLatin1(codigo);
        lista.Acrescenta(linha);
    }
    lista.qtd_registros = 3;
    lista.AtualizaResumoEtiquetas();
    lista.show();
    QCoreApplication::processEvents();
    salva(lista, QStringLiteral("TF_PesagemDesossaLeituraEtiqueta"));
}

} // namespace quelt::tools
