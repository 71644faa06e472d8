#pragma once

#include <QDate>
#include <functional>

#include "screens/base/print_form5.h"
#include "screens/production/report/impressao_pesagem_desossa.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace quelt::production {

// What the report reads from the production entry list when a button is
// pressed: the current order's company and id, and the list's date.
struct ContextoListaPesagem {
    qint64 codigoEmpresa = 0;
    qint64 ordemProducao = 0;
    QDate dataDesossa;
};

// Layout of the weighing report screen: the report kind and the quality break.
class TCF_PesagemDesossaImpressao : public screens::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaImpressao(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1 = nullptr;  // "Tipo de Impressão do Relatório"
    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;
    QCheckBox* ckBoxQuebra = nullptr;

    // 0 analytic, 1 summary.
    int RadioGroup1ItemIndex() const;
    void SetRadioGroup1ItemIndex(int index);

private:
    QButtonGroup* tipos_ = nullptr;
};

// "Impressão Pesagens Desossa": previews or prints the weighing report of
// the order selected in the production entry list.
class TF_PesagemDesossaImpressao : public TCF_PesagemDesossaImpressao {
    Q_OBJECT
public:
    using Contexto = std::function<ContextoListaPesagem()>;

    TF_PesagemDesossaImpressao(Contexto contexto, sql::Database& database, RelatorioPesagemDesossa::Logotipo logotipo,
                               QWidget* owner = nullptr);

    // The one handler of "&Visualiza" and "&Imprime"; `sender` tells which.
    void B_VisualizaClick(QObject* sender);

    ImpressaoPesagemDesossa& Impressao() { return impressao_; }

private:
    Contexto contexto_;
    ImpressaoPesagemDesossa impressao_;
};

} // namespace quelt::production
