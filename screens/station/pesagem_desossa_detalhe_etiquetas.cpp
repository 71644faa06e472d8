// The weighing station: the pieces of a hook rack collected label by label
// in the label reading list ("Etiquetas Lidas").
#include <QCheckBox>
#include <QSpinBox>

#include "screens/station/leitura_etiqueta.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

// ---- the label reading list ----

TF_PesagemDesossaLeituraEtiqueta* TF_PesagemDesossaDetalhe::LeituraEtiquetas() const
{
    return leituraEtiquetas_.data();
}

// The list window is created on the first call and kept afterwards, so pieces already collected
// survive a hide; later calls only refresh the expected count and show the window again.
void TF_PesagemDesossaDetalhe::AbreLeituraEtiquetas()
{
    if (!leituraEtiquetas_) {
        TF_PesagemDesossaLeituraEtiqueta::Estacao estacao;
        // A code read in the list takes the same way as one from the reader:
        // LerCodigoBarraAcumulado passes it through Executa to DataPacketLeitorPacket.
        estacao.lerCodigoBarra = [this](const QString& codigo) { LerCodigoBarraAcumulado(codigo); };
        estacao.manualForcado = [this] {
            return CheckBox2->isChecked() && station::ModoLeitor(Modo()) &&
                   parametroPeriferico.TipoLeitor == QLatin1String("L");
        };
        // Cancel gives the collected pieces up at once: the next
        // confirmation never records them.
        estacao.cancelada = [this] {
            Executa([this] {
                DescartaLeituraEtiquetas();
                Desarma();
            });
        };
        leituraEtiquetas_ = new TF_PesagemDesossaLeituraEtiqueta(std::move(estacao), this);
    }
    // Set on every call and not only at creation, because the rack's number of pieces may have
    // changed while the window was hidden.
    leituraEtiquetas_->qtd_registros = SpinGancheira->value();
    if (leituraEtiquetas_->isHidden())
        leituraEtiquetas_->show();
}

// Gives the collected pieces up together with their window. The member is cleared before the hide,
// so from then on the station sees no list, and deletion is left to deleteLater because the call
// can come from the window's own cancel callback.
void TF_PesagemDesossaDetalhe::DescartaLeituraEtiquetas()
{
    if (!leituraEtiquetas_)
        return;
    TF_PesagemDesossaLeituraEtiqueta* lista = leituraEtiquetas_.data();
    leituraEtiquetas_.clear();
    lista->hide();
    lista->deleteLater();
}

// Open means that the list exists: one hidden by EscondePecasLidas still counts, a discarded one
// does not.
bool TF_PesagemDesossaDetalhe::ListaEtiquetasAberta()
{
    return !leituraEtiquetas_.isNull();
}

// Copies the collected rows into the station's own records, in the order of the list, so the
// result stays valid after the window is discarded. Without a list the result is empty.
std::vector<station::EtiquetaGancheira> TF_PesagemDesossaDetalhe::EtiquetasDaLista()
{
    std::vector<station::EtiquetaGancheira> etiquetas;
    if (!leituraEtiquetas_)
        return etiquetas;
    for (const EtiquetaLida& l : leituraEtiquetas_->qEtq()) {
        station::EtiquetaGancheira e;
        e.idEtiqueta = l.ID_ETIQUETA;
        e.codbarEtiqueta = l.CODBAR_ETIQUETA;
        e.sequencialProduto = l.SEQUENCIAL_PRODUTO;
        e.idOrdemProducao = l.ID_ORDEM_PRODUCAO;
        e.idQualidadeCarcaca = l.ID_QUALIDADE;
        e.idTipificacaoGado = l.ID_TIPIFICACAO;
        e.idEspecieGado = l.ID_ESPECIE;
        e.idCarcacaPesagem = l.ID_CARCACA_PESAGEM;
        e.idEnderecoAlmoxarifado = l.ID_ENDERECO_ALMOXARIFADO;
        e.idRegistroAbate = l.ID_REGISTRO_ABATE;
        e.banda = l.BANDA;
        e.tipoPeca = l.TIPO_PECA;
        etiquetas.push_back(e);
    }
    return etiquetas;
}

void TF_PesagemDesossaDetalhe::LiberaLeituraEtiquetas()
{
    DescartaLeituraEtiquetas();
}

// ---- the pieces as the code reading sees them ----

bool TF_PesagemDesossaDetalhe::PecaLida(const QString& codigo) const
{
    return leituraEtiquetas_ && leituraEtiquetas_->Contem(codigo);
}

// Returns how many pieces the list already holds, creating the window when needed; a new list
// starts the collection.
int TF_PesagemDesossaDetalhe::AbrePecasLidas()
{
    AbreLeituraEtiquetas();
    return leituraEtiquetas_->Linhas();
}

// The list must exist, since it is used here without a test: AbrePecasLidas comes first.
void TF_PesagemDesossaDetalhe::AcrescentaPeca(const station::EtiquetaGancheira& peca)
{
    EtiquetaLida linha;
    linha.ID_REGISTRO_ABATE = peca.idRegistroAbate;
    linha.ID_ESPECIE = peca.idEspecieGado;
    linha.ID_TIPIFICACAO = peca.idTipificacaoGado;
    linha.ID_QUALIDADE = peca.idQualidadeCarcaca;
    linha.ID_ENDERECO_ALMOXARIFADO = peca.idEnderecoAlmoxarifado;
    linha.CODBAR_ETIQUETA = peca.codbarEtiqueta;
    linha.BANDA = peca.banda;
    linha.TIPO_PECA = peca.tipoPeca;
    linha.ID_CARCACA_PESAGEM = peca.idCarcacaPesagem;
    linha.SEQUENCIAL_PRODUTO = peca.sequencialProduto;
    linha.ID_ORDEM_PRODUCAO = peca.idOrdemProducao;
    leituraEtiquetas_->Acrescenta(linha);
}

void TF_PesagemDesossaDetalhe::AtualizaResumoPecas()
{
    if (leituraEtiquetas_)
        leituraEtiquetas_->AtualizaResumoEtiquetas();
}

// Only hides the window: the rows stay for EtiquetasDaLista and PecaLida until LiberaPecasLidas
// discards them.
void TF_PesagemDesossaDetalhe::EscondePecasLidas()
{
    if (leituraEtiquetas_)
        leituraEtiquetas_->hide();
}

void TF_PesagemDesossaDetalhe::LiberaPecasLidas()
{
    LiberaLeituraEtiquetas();
}

} // namespace quelt::screens
