#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace quelt::station {

// What the station reads from the production entry list that opened it:
// the current rows of the list's line, order, company parameters and
// terminal parameters, the production date and the terminal. The station
// only moves the list's current order; it never changes the list's rows.
class ContextoLista {
public:
    virtual ~ContextoLista() = default;

    virtual QVariant Linha(const QString& campo) const = 0;
    virtual QVariant Ordem(const QString& campo) const = 0;
    virtual QVariant Parametro(const QString& campo) const = 0;
    virtual QVariant ParametroBalanca(const QString& campo) const = 0;
    // The list's current process (0 when none is chosen).
    virtual qint64 IdProcesso() const = 0;
    virtual QDate Data() const = 0;
    virtual QString NomeTerminal() const = 0;
    virtual QString AliasTerminal() const = 0;
    virtual int LocalProducao() const = 0;
    // The weighings are recorded with the production place.
    virtual bool UsandoLocalProducao() const = 0;
    // Implied decimals of the terminal's fixed-layout scale strings.
    virtual double NumeroDecimais() const = 0;
    // The terminal has a parameter row.
    virtual bool ParametroBalancaCarregado() const = 0;

    // Makes the order the list's current row; false when the list does not
    // hold it.
    virtual bool MoveParaOrdem(qint64 idOrdemProducao) = 0;
    // Tells the production stop control which plan is being weighed.
    virtual void InformaTabelaParada(qint64 idTabelaPcp) = 0;
    // The operator signals a production stop of that plan.
    virtual void AtivaParada(qint64 idTabelaPcp) = 0;
};

} // namespace quelt::station
