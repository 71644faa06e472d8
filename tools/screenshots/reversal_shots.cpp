// The label reversal dialog of the demo terminal, a box of the demo's scale
// order typed and found.
#include "tools/screenshots/reversal_shots.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "screens/station/pesagem_desossa_detalhe_estorno.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/core/estorno.h"
#include "tools/screenshots/operador.h"
#include "tools/screenshots/station_shots.h"

namespace quelt::tools {
namespace {

// A station that only holds the record: the picture reverses nothing.
class EstacaoDaFoto : public station::EstacaoEstorno {
public:
    station::TEtiqueta& Etiqueta() override { return etiqueta_; }
    void TocarSom(int) override {}
    station::DesfechoEstorno estornarEtiquetas(const std::vector<station::TEtiqueta>&) override { return {}; }

private:
    station::TEtiqueta etiqueta_;
};

} // namespace

void FotografaEstorno(const std::function<void(QWidget&, const QString&)>& salva)
{
    Operador operador;
    NaListaDemo([&](station::ContextoListaPesagem& contexto) {
        EstacaoDaFoto estacao;
        screens::TF_PesagemDesossaDetalheEstorno dialogo(estacao, contexto);
        dialogo.show();
        QCoreApplication::processEvents();
        dialogo.chkManual->setChecked(true);
        dialogo.chkManualClick();
        dialogo.edtEtiqueta->setText(QStringLiteral("0006900107"));
        dialogo.edtEtiquetaExit();
        dialogo.edtEtiqueta->setText(QStringLiteral("0006900107"));
        salva(dialogo, QStringLiteral("TF_PesagemDesossaDetalheEstorno"));
        dialogo.close();
    });
}

} // namespace quelt::tools
