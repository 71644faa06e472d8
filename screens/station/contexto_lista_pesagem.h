/*
 * Declares the adapter through which station code reaches the production list by the ContextoLista
 * interface, without depending on the form's own header. Reads are const, while moving to an order
 * and the stop calls act on the form.
 */
#pragma once

#include <QObject>

#include "screens/station/core/contexto_lista.h"

namespace quelt::screens {
// A forward declaration is enough here, since the class holds only a reference.
class TF_PesagemDesossa;
}

namespace quelt::station {

// The production entry list as the station reads it.
class ContextoListaPesagem : public QObject, public ContextoLista {
    Q_OBJECT
public:
    explicit ContextoListaPesagem(screens::TF_PesagemDesossa& lista, QObject* parent = nullptr);

    QVariant Linha(const QString& campo) const override;
    QVariant Ordem(const QString& campo) const override;
    QVariant Parametro(const QString& campo) const override;
    QVariant ParametroBalanca(const QString& campo) const override;
    qint64 IdProcesso() const override;
    QDate Data() const override;
    QString NomeTerminal() const override;
    QString AliasTerminal() const override;
    int LocalProducao() const override;
    bool UsandoLocalProducao() const override;
    double NumeroDecimais() const override;
    bool ParametroBalancaCarregado() const override;
    bool MoveParaOrdem(qint64 idOrdemProducao) override;
    void InformaTabelaParada(qint64 idTabelaPcp) override;
    void AtivaParada(qint64 idTabelaPcp) override;

private:
    // Not owned, and bound once at construction.
    screens::TF_PesagemDesossa& lista_;
};

} // namespace quelt::station
