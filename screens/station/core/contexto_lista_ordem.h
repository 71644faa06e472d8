#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "screens/station/core/contexto_lista.h"

namespace quelt::sql {
class Database;
class Query;
}

namespace quelt::station {

// What a station reads from the production entry list, read from the
// database for one order instead (drivers without the list screen: the
// stress driver, the benchmark, the core's tests). The production date is
// the order's date; production places are not used.
class ContextoListaOrdem : public ContextoLista {
public:
    // Throws SqlError when the order does not exist.
    ContextoListaOrdem(sql::Database& db, qint64 idOrdemProducao, QString nomeTerminal);
    ~ContextoListaOrdem() override;

    QVariant Linha(const QString& campo) const override;
    QVariant Ordem(const QString& campo) const override;
    QVariant Parametro(const QString& campo) const override;
    QVariant ParametroBalanca(const QString& campo) const override;
    qint64 IdProcesso() const override { return 0; }
    QDate Data() const override;
    QString NomeTerminal() const override { return nomeTerminal_; }
    QString AliasTerminal() const override { return nomeTerminal_; }
    int LocalProducao() const override { return 0; }
    bool UsandoLocalProducao() const override { return false; }
    double NumeroDecimais() const override { return 3; }
    bool ParametroBalancaCarregado() const override { return false; }
    bool MoveParaOrdem(qint64 idOrdemProducao) override;
    void InformaTabelaParada(qint64) override {}
    void AtivaParada(qint64) override {}

private:
    sql::Database& db_;
    QString nomeTerminal_;
    std::unique_ptr<sql::Query> ordem_;
    std::unique_ptr<sql::Query> linha_;
    std::unique_ptr<sql::Query> parametros_;
};

} // namespace quelt::station
