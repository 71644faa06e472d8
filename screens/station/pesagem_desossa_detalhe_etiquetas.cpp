// The weighing station: a box label and a traceability label read, the
// pieces of a hook rack collected label by label in the label reading list,
// and how an accepted unit is weighed.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "platform/sql/query.h"
#include "platform/ui/dialog_service.h"
#include "screens/production/leitura_etiqueta.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/contexto_lista.h"
#include "screens/station/core/dados_confirmacao.h"
#include "screens/station/core/dados_leitura.h"
#include "screens/station/core/etiqueta_carcaca.h"
#include "screens/station/core/valores.h"
#include "screens/station/grupo_opcoes.h"
#include "screens/station/foco.h"
#include "screens/station/pesagem_desossa_detalhe.h"

namespace quelt::screens {

using station::EfeitoTela;
using station::FormaMensagem;
using station::MarcasFalha;
using station::Numero;
using station::Texto;
using station::ValorNumero;
using station::ValorTexto;

namespace {

// The marks of the box path's refusals: v_erro, the reader mark, and the
// rack mark where the refusal stops a hook rack.
const MarcasFalha kMarcasLeitor{true, true, false, false};
const MarcasFalha kMarcasLeitorGancheira{true, true, false, true};

} // namespace

// ---- the label reading list ----

TF_PesagemDesossaLeituraEtiqueta* TF_PesagemDesossaDetalhe::LeituraEtiquetas() const
{
    return leituraEtiquetas_.data();
}

void TF_PesagemDesossaDetalhe::AbreLeituraEtiquetas()
{
    if (!leituraEtiquetas_) {
        TF_PesagemDesossaLeituraEtiqueta::Estacao estacao;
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
    leituraEtiquetas_->qtd_registros = SpinGancheira->value();
    if (leituraEtiquetas_->isHidden())
        leituraEtiquetas_->show();
}

void TF_PesagemDesossaDetalhe::DescartaLeituraEtiquetas()
{
    if (!leituraEtiquetas_)
        return;
    TF_PesagemDesossaLeituraEtiqueta* lista = leituraEtiquetas_.data();
    leituraEtiquetas_.clear();
    lista->hide();
    lista->deleteLater();
}

bool TF_PesagemDesossaDetalhe::ListaEtiquetasAberta()
{
    return !leituraEtiquetas_.isNull();
}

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
        etiquetas.push_back(e);
    }
    return etiquetas;
}

void TF_PesagemDesossaDetalhe::LiberaLeituraEtiquetas()
{
    if (Extensao().liberaLeituraEtiquetas)
        Extensao().liberaLeituraEtiquetas(*this);
    DescartaLeituraEtiquetas();
}

// ---- a box label ----

station::EtiquetaValidada TF_PesagemDesossaDetalhe::ValidaCaixa(station::UnidadeLida& unidade,
                                                                const station::PassosLeituraCaixa* passos)
{
    Q_UNUSED(unidade);
    station::ContextoConfirmacao contexto;
    return ValidacaoDaEtiqueta(contexto)->validarEtiqueta(Edit3->text(), passos);
}

bool TF_PesagemDesossaDetalhe::AplicaPecasDaCaixa(double quantidade)
{
    // A count the spin box cannot hold would be clamped into another rack.
    const int pecas = int(quantidade);
    if (quantidade != double(pecas) || pecas < 1 || pecas > SpinGancheira->maximum()) {
        Recusa(FormaMensagem::Dialogo,
               tr("Operação não Permitida! A Quantidade de Peças da Etiqueta (%1) está fora da Quantidade de Peças da "
                  "Gancheira (1 a %2).")
                   .arg(quantidade)
                   .arg(SpinGancheira->maximum()),
               20, true, kMarcasLeitorGancheira, {EfeitoTela::ReiniciaCampoEtiqueta});
        return false;
    }
    // The option follows the box both ways: a single box after a rack
    // leaves the rack's tare behind.
    const bool rack = pecas > 1;
    if (cbGancheira->isChecked() != rack) {
        cbGancheira->setChecked(rack);
        cbGancheiraClick();
    }
    SpinGancheira->setValue(pecas);
    return true;
}

void TF_PesagemDesossaDetalhe::AceitaCaixa(const station::EtiquetaValidada& e)
{
    if (!e.codigoProduto.isEmpty() && !e.mantemProduto) {
        Edit3->setText(e.codigoProduto);
        Label13->setText(e.descricaoProduto);
    }
    if (e.pesoExibido)
        Edit2->setText(*e.pesoExibido);
    if (e.modo && *e.modo != Modo()) {
        cxRadioGroup1->SetItemIndex(*e.modo);
        cxRadioGroup1Click();
    }
    if (!AplicaPecasDaCaixa(e.quantidade > 0 ? e.quantidade : 1))
        return;
    if (Modo() == 3) {
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        if (estado_.v_erro) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
    }
    // The acceptance ending: the unit waits for its weight (or for its
    // pallet), or is confirmed now with its stored weight.
    if (Modo() == 3 || estado_.vLendoPallet) {
        pnlMensagem->show();
        desfecho_ = DesfechoLeitura::Aguarda;
        return;
    }
    B_Confirma->setEnabled(true);
    B_ConfirmaClick();
    desfecho_ = ultimoResultado_ == station::ResultadoConfirmacao::Gravada ? DesfechoLeitura::Gravada
                                                                           : DesfechoLeitura::Recusada;
}

void TF_PesagemDesossaDetalhe::LeituraEtiquetaCaixa()
{
    station::PassosLeituraCaixa passos;
    passos.somMateriaPrimaInativa = true;
    passos.gancheira = [this](const QString& numeroCaixa) {
        if (estado_.lendo_gancheira)
            return false;
        const auto gancheira = dadosLeitura_->GancheiraDaCaixa(numeroCaixa);
        if (!gancheira)
            return false;
        Recusa(FormaMensagem::Painel,
               tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira %1 !").arg(*gancheira), 24, true,
               kMarcasLeitor, {EfeitoTela::ReiniciaCampoEtiqueta});
        return true;
    };
    passos.rastreio = [this](const station::LoteEntrada& caixa) {
        const double rastreio = ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
        if (rastreio == 0 || rastreio == caixa.idRastreioOrigem)
            return false;
        Recusa(FormaMensagem::Dialogo, station::TextoRastreioDivergente(caixa.idRastreioOrigem), 20, false, MarcasFalha{},
               {EfeitoTela::ReiniciaEntrada});
        return true;
    };
    passos.antesDaAceitacao = [this](const station::LoteEntrada& caixa) {
        if (RecusaValidade(caixa) || RecusaBloqueio(caixa))
            return true;
        const double recepcaoOrdem = ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("ID_RECEPCAO_PRODUTO"));
        if (recepcaoOrdem == 0 || recepcaoOrdem == caixa.idRecepcaoProduto)
            return false;
        const QString texto =
            caixa.idRecepcaoProduto != 0
                ? tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) ")
                      .arg(qint64(caixa.idRecepcaoProduto))
                      .arg(qint64(recepcaoOrdem))
                : tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) ")
                      .arg(qint64(recepcaoOrdem));
        Recusa(FormaMensagem::Painel, texto, 12, true, kMarcasLeitorGancheira, {EfeitoTela::ReiniciaCampoEtiqueta});
        return true;
    };

    desfecho_ = DesfechoLeitura::Recusada;
    estado_.v_erro = false;
    const station::EtiquetaValidada e = ValidaCaixa(estado_.unidade, &passos);
    // A refusal that leaves v_erro clear is a refusal all the same.
    if (!e.aceita || estado_.v_erro) {
        desfecho_ = DesfechoLeitura::Recusada;
        return;
    }
    AceitaCaixa(e);
    // The weighing opens for the unit accepted in the reader-and-scale mode.
    if (desfecho_ == DesfechoLeitura::Aguarda && !ChkPesagemManual->isChecked() && Modo() == 3 && !estado_.v_erro &&
        !estado_.vLendoPallet) {
        SetBotaoLeitura(true);
        SpeedButton10Click();
    }
}

// ---- a traceability label ----

void TF_PesagemDesossaDetalhe::LeituraEtiquetaRastreabilidade()
{
    station::UnidadeLida& unidade = estado_.unidade;
    const int modo = Modo();
    auto recusaLeitor = [&](FormaMensagem forma, const QString& texto, int tamanho, bool som = true) {
        Recusa(forma, texto, tamanho, som, kMarcasLeitor, {EfeitoTela::ReiniciaCampoEtiqueta});
    };
    // 1. The side written as a letter reads as its digit.
    QString codigo = unidade.CodBarra.trimmed();
    if (codigo.size() >= 15 && (codigo.at(14) == QLatin1Char('A') || codigo.at(14) == QLatin1Char('B'))) {
        codigo[14] = codigo.at(14) == QLatin1Char('A') ? QLatin1Char('1') : QLatin1Char('2');
        unidade.CodBarra = codigo;
    }
    estado_.LeuEtiquetaRastreabilidade = true;
    // 2.
    if (station::ModoLeitor(modo)) {
        if (codigo.size() != 16) {
            Recusa(FormaMensagem::Dialogo, tr("Etiqueta inválida!"), 27, true, MarcasFalha{false, true, false, false},
                   {EfeitoTela::ReiniciaCampoEtiqueta});
            pnlMensagem->hide();
            return;
        }
        if (!codigo.at(15).isDigit())
            throw station::EtiquetaInvalida(codigo);
        unidade.tipo_peca = codigo.at(15).digitValue();
    }
    // 3. The unit's inspection number against the order's.
    if (unidade.loteEntrada) {
        station::ContextoConfirmacao contexto;
        if (!ValidacaoDaEtiqueta(contexto)->ValidaSif(*unidade.loteEntrada, MarcasFalha{true, false, true, false})) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
    }
    // 4. The label checked and collected itself.
    if (estado_.ProcessoEtiqueta || modo == 0 || modo == 1) {
        if (modo != 3) {
            recusaLeitor(FormaMensagem::Dialogo,
                         tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário informar a forma "
                            "entrada \"Leitor e Balança\"!"),
                         20);
            return;
        }
        // 4.1
        if (codigo.size() != 16 || !codigo.startsWith(QLatin1Char('R'))) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27, false);
            return;
        }
        // 4.2, 4.3
        const QChar origem = codigo.at(15);
        if (origem != QLatin1Char('1') && origem != QLatin1Char('2') && origem != QLatin1Char('3')) {
            recusaLeitor(FormaMensagem::Painel, tr("Código de Barras com Origem (%1) Inválida!").arg(origem), 23);
            return;
        }
        const QChar lado = codigo.at(14);
        if (lado != QLatin1Char('1') && lado != QLatin1Char('2')) {
            recusaLeitor(FormaMensagem::Painel, tr("Código de Barras com Banda (%1) Inválida!").arg(lado), 23);
            return;
        }
        // 4.5 (read before 4.4, which needs the record of this label)
        const double registro = station::RegistroDaEtiqueta(codigo);
        const int banda = lado.digitValue();
        // 4.4 The piece's flag: side 1 is "A", side 2 is "B", then the piece.
        bool lida = dadosLeitura_->PecaJaLida(registro, station::CampoPecaLida(banda, origem.digitValue()));
        if (!lida) {
            for (const QString& referencia :
                 dadosLeitura_->ReferenciasComposicao(Edit3->text().trimmed(), QString(origem))) {
                bool ok = false;
                const int peca = referencia.trimmed().toInt(&ok);
                const QString campo = ok ? station::CampoPecaLida(banda, peca) : QString();
                if (!campo.isEmpty() && dadosLeitura_->PecaJaLida(registro, campo)) {
                    lida = true;
                    break;
                }
            }
        }
        if (lida) {
            recusaLeitor(FormaMensagem::Painel, tr("A Etiqueta já foi lida!"), 23);
            return;
        }
        unidade.id_registro_abate = registro;
        // 4.6
        unidade.banda = banda;
        // 4.7
        if (dadosLeitura_->EtiquetaNaOrdem(OrdemAtual(), Edit6->text().trimmed())) {
            recusaLeitor(FormaMensagem::Painel, tr("Etiqueta já Lida!"), 30);
            return;
        }
        // 4.8
        if (leituraEtiquetas_ && leituraEtiquetas_->Contem(unidade.CodBarra)) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Etiqueta já Lida!"), 30, false);
            return;
        }
        // 4.9
        const auto abate = dadosLeitura_->RegistroAbateEtiqueta(registro);
        if (!abate) {
            recusaLeitor(FormaMensagem::Painel, tr("Registro Abate (%1) não encontrado!").arg(qint64(registro)), 20);
            return;
        }
        // 4.10
        unidade.id_carcaca_pesagem = abate->idCarcacaPesagem;
        if (unidade.id_carcaca_pesagem == 0) {
            const QString tipo =
                unidade.loteEntrada ? dadosLeitura_->TipoRecepcao(unidade.loteEntrada->idLoteEntrada) : QString();
            const QString t = tipo.isEmpty() ? QStringLiteral("X") : tipo;
            if (t == QLatin1String("R") || t == QLatin1String("E") || t == QLatin1String("C"))
                unidade.id_carcaca_pesagem = 1;
        }
        estado_.minimoMesesCronologia = abate->idadeMinima;
        estado_.maximoMesesCronologia = abate->idadeMaxima;
        // 4.11
        if (unidade.id_carcaca_pesagem == 0) {
            recusaLeitor(FormaMensagem::Dialogo, tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
            return;
        }
        // 4.12
        const QVariant dataOrdem = lista_.Ordem(QStringLiteral("DATA_ABATE"));
        if (!dataOrdem.isNull() && dataOrdem.toDate().isValid() && !abate->dataAbate.isNull() &&
            dataOrdem.toDate() != abate->dataAbate.toDate()) {
            const QChar q(QLatin1Char('"'));
            recusaLeitor(FormaMensagem::Dialogo,
                         tr("Operação não permitida!\rEsta etiqueta pertence ao abate de %1, diferente da data de abate "
                            "informada no lote %2!")
                             .arg(q + abate->dataAbate.toDate().toString(QStringLiteral("dd/MM/yyyy")) + q,
                                  q + dataOrdem.toDate().toString(QStringLiteral("dd/MM/yyyy")) + q),
                         20);
            return;
        }
        // 4.13
        if (!ValidaExigenciasDestino(QString::number(banda))) {
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
        // 4.14
        if (Edit3->text().trimmed().isEmpty()) {
            ui::DialogService::instance().information(tr("É necessário informar o produto!"));
            Edit3->setFocus();
            if (CheckBox2->isChecked()) {
                Edit6->setEnabled(true);
                Edit6->clear();
                unidade.CodBarra.clear();
            }
            estado_.v_erro = true;
            desfecho_ = DesfechoLeitura::Recusada;
            return;
        }
        // 4.15 Several pieces: one label each, weighed once all are read.
        if (cbGancheira->isChecked() && SpinGancheira->value() > 1) {
            AbreLeituraEtiquetas();
            if (leituraEtiquetas_->Linhas() >= SpinGancheira->value()) {
                leituraEtiquetas_->AtualizaResumoEtiquetas();
                Recusa(FormaMensagem::Dialogo,
                       tr("Já foram lidas todas as %1 etiquetas informadas na Gancheira!\rPese o Produto ou aumente a "
                          "quantidade de Peças da Gancheira.")
                           .arg(leituraEtiquetas_->Linhas()),
                       20, false, kMarcasLeitor);
                return;
            }
            EtiquetaLida linha;
            linha.ID_REGISTRO_ABATE = unidade.id_registro_abate;
            linha.ID_ESPECIE = abate->idEspecie;
            linha.ID_TIPIFICACAO = abate->idTipificacao;
            linha.ID_QUALIDADE = abate->idQualidade;
            linha.ID_ENDERECO_ALMOXARIFADO = abate->idEnderecoAlmoxarifado;
            linha.CODBAR_ETIQUETA = unidade.CodBarra;
            linha.BANDA = unidade.banda;
            linha.TIPO_PECA = unidade.tipo_peca;
            linha.ID_CARCACA_PESAGEM = unidade.id_carcaca_pesagem;
            linha.SEQUENCIAL_PRODUTO = ValorNumero(*dados_->Q_OrdemProducao, QStringLiteral("SEQUENCIAL_PRODUTO"));
            linha.ID_ORDEM_PRODUCAO = OrdemAtual();
            leituraEtiquetas_->Acrescenta(linha);
            desfecho_ = DesfechoLeitura::Coletada;
            // The weighing opens only when every piece has its label.
            if (leituraEtiquetas_->Linhas() >= SpinGancheira->value())
                ConcluiLeituraEtiqueta();
            return;
        }
        // 4.16 One piece.
        if (unidade.id_registro_abate != 0) {
            auto escolhe = [](QComboBox* c, double id) {
                const int i = c->findData(id);
                if (i >= 0)
                    c->setCurrentIndex(i);
                c->setEnabled(false);
            };
            escolhe(DBLookupComboBox1, abate->idEspecie);
            escolhe(DBLookupComboBox2, abate->idTipificacao);
            escolhe(DBLookupComboBox3, abate->idQualidade);
        }
        ConcluiLeituraEtiqueta();
        return;
    }
    // 5. The stock unit made from the quarter, read as a box.
    unidade.id_registro_abate = station::RegistroDaEtiqueta(codigo);
    unidade.banda = station::LadoDaEtiqueta(codigo);
    const auto quarteio = dadosLeitura_->RegistroQuarteio(unidade.id_registro_abate, unidade.tipo_peca, unidade.banda,
                                                          unidade.CodBarra);
    if (!quarteio) {
        Recusa(FormaMensagem::Dialogo, tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20,
               true, MarcasFalha{false, true, false, false}, {EfeitoTela::ReiniciaCampoEtiqueta});
        return;
    }
    unidade.CodBarra = quarteio->numeroCaixa;
    if (!unidade.CodBarra.isEmpty())
        LeituraEtiquetaCaixa();
}

void TF_PesagemDesossaDetalhe::ConcluiLeituraEtiqueta()
{
    // 1.
    if (estado_.versaoControleEstoque == 2)
        pnlMensagem->show();
    // 2.
    if (leituraEtiquetas_)
        leituraEtiquetas_->hide();
    desfecho_ = DesfechoLeitura::Aguarda;
    // 3.
    if (!ChkPesagemManual->isChecked() && Modo() == 3) {
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        SetBotaoLeitura(true);
        SpeedButton10Click();
        return;
    }
    // 4.
    if (ChkPesagemManual->isChecked() && Modo() == 3) {
        if (PodeFocar(Edit2))
            Edit2->setFocus();
        estado_.pesagem.Nova_Pesagem = true;
    } else if (estado_.lendo_gancheira) {
        B_Confirma->setEnabled(true);
        B_ConfirmaClick();
        desfecho_ = ultimoResultado_ == station::ResultadoConfirmacao::Gravada ? DesfechoLeitura::Gravada
                                                                               : DesfechoLeitura::Recusada;
    }
}

} // namespace quelt::screens
