#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "screens/station/core/confirmacao.h"
#include "screens/station/core/contexto_confirmacao.h"
#include "screens/station/core/estado_estacao.h"
#include "screens/station/core/gramas.h"
#include "screens/station/core/leitura_codigo.h"
#include "screens/station/core/posto_leitura.h"
#include "screens/station/core/tela_sem_operador.h"
#include "screens/station/core/unidade_materia_prima.h"

namespace quelt::sql {
class Database;
}

namespace quelt::station {

class ContextoListaOrdem;
class DadosConfirmacao;
class DadosEstacao;
class DadosLeitura;

// A weighing station without a screen, on one connection, weighing one
// order: what the stress driver, the benchmarks and the core's tests weigh
// boxes and read labels with. Its setup is the station's own loader; a box
// on the scale runs the station's own confirmation, and a label code the
// station's own code reading (a box, a hook rack, a stored pallet, a rail
// pallet, a traceability label), answering what that reading asks of a
// station with fields of its own. Messages are kept, never shown.
class EstacaoSemTela : public PostoLeitura {
public:
    // Throws SqlError when the order does not exist or the connection fails.
    EstacaoSemTela(sql::Database& db, qint64 idOrdemProducao, const QString& nomeTerminal,
                   const QString& portaImpressora);
    ~EstacaoSemTela() override;
    EstacaoSemTela(const EstacaoSemTela&) = delete;
    EstacaoSemTela& operator=(const EstacaoSemTela&) = delete;

    // One box on the scale in the scale mode, its settled net weight
    // accepted as a new weighing.
    SaidaConfirmacao ConfirmaBalanca(Gramas peso);

    // The entry mode (0 scale, 1 manual, 2 reader, 3 reader and scale).
    void DefineModo(int modo) { modo_ = modo; }
    // A label code read: in the reader mode a unit is recorded at once with
    // its stored weight; in the reader-and-scale mode it waits for ConfirmaPeso.
    SaidaLeitura LeEtiqueta(const QString& codigo);
    // The unit (or pallet) read in the reader-and-scale mode weighed at `peso`.
    SaidaConfirmacao ConfirmaPeso(Gramas peso);
    // What the last confirmation of a unit read came to.
    const SaidaConfirmacao& UltimaConfirmacao() const { return ultima_; }

    EstadoEstacao& Estado() { return estado_; }
    TelaSemOperador& Tela() { return tela_; }
    QString CodigoProduto() const { return produto_; }
    qint64 OrdemAtual() const;

    // ---- the station as its code reading sees it ----
    void Exibe(const MensagemEstacao& mensagem) override { tela_.Exibe(mensagem); }
    void TocarSom(int tipo) override { tela_.TocarSom(tipo); }
    void Aplica(EfeitoTela efeito) override;
    int Modo() const override { return modo_; }
    QString Produto() const override { return produto_; }
    bool ProdutoEditavel() const override { return true; }
    bool DigitacaoEtiqueta() const override { return false; }
    bool PesagemManual() const override { return false; }
    bool Gancheira() const override { return pecas_ > 1; }
    int PecasGancheira() const override { return pecas_; }
    int PecasMaximasGancheira() const override;
    bool BalancaEstavel() const override { return false; }
    InstantaneoPesagem Instantaneo() const override;
    ContextoConfirmacao Contexto() const override { return contexto_; }
    bool EntraProduto(const QString& codigo) override;
    void MostraProduto(const QString& codigo, const QString& descricao) override;
    void MostraEtiqueta(const QString& codigo) override { etiqueta_ = codigo; }
    void MostraPeso(const QString& peso) override;
    void MostraOrdem() override;
    void MudaModo(int modo) override { modo_ = modo; }
    void DefinePecas(int pecas) override { pecas_ = pecas; }
    void FixaClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade) override;
    void ZeraTarasDoGrupo() override {}
    void MostraPainelUnidade(bool) override {}
    void LiberaPesagem() override {}
    void AbrePesagem() override;
    void FocaPeso() override {}
    ResultadoConfirmacao ConfirmaUnidade() override;
    void EncerraEntrada() override;
    void Progresso(int, int) override {}
    void EscondeProgresso() override {}
    void MostraFimGrupo(bool gravado) override;
    void TestaNumeracaoPecas() override {}
    void Desarma() override;
    bool PecaLida(const QString& codigo) const override;
    int AbrePecasLidas() override { return int(pecasLidas_.size()); }
    void AcrescentaPeca(const EtiquetaGancheira& peca) override { pecasLidas_.push_back(peca); }
    void AtualizaResumoPecas() override {}
    void EscondePecasLidas() override {}
    void LiberaPecasLidas() override { pecasLidas_.clear(); }

private:
    sql::Database& db_;
    std::unique_ptr<ContextoListaOrdem> lista_;
    std::unique_ptr<DadosEstacao> dados_;
    std::unique_ptr<DadosConfirmacao> dadosConfirmacao_;
    std::unique_ptr<DadosLeitura> dadosLeitura_;
    EstadoEstacao estado_;
    TelaSemOperador tela_;
    ContextoConfirmacao contexto_;
    std::unique_ptr<LeituraCodigo> leitura_;
    bool encerrada_ = false;
    int modo_ = 0;
    QString produto_;
    QString descricao_;
    QString etiqueta_;
    Gramas peso_;
    int pecas_ = 1;
    std::vector<EtiquetaGancheira> pecasLidas_;
    SaidaConfirmacao ultima_;
    // The first species, typing and quality the station's lists offer (a
    // traced piece fixes its own).
    qint64 idEspecie_ = 0;
    qint64 idTipificacao_ = 0;
    qint64 idQualidade_ = 0;
};

} // namespace quelt::station
