/*
 * Answers the station's questions about the production list by forwarding each call to the list
 * form. The column readers fetch the form's current source and pick a field by name, while the
 * others return form values directly. Nothing is copied into this object, so two calls can differ
 * if the form changes between them.
 */
#include "screens/station/contexto_lista_pesagem.h"

#include "screens/production/controle_parada_producao.h"
#include "platform/sql/query.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/station/core/valores.h"

namespace quelt::station {

// The parent governs only this object's lifetime; the form is borrowed and must outlive it.
ContextoListaPesagem::ContextoListaPesagem(screens::TF_PesagemDesossa& lista, QObject* parent)
    : QObject(parent), lista_(lista)
{
}

QVariant ContextoListaPesagem::Linha(const QString& campo) const
{
    return Valor(lista_.Linha(), campo);
}

QVariant ContextoListaPesagem::Ordem(const QString& campo) const
{
    return Valor(lista_.PesagemDesossa(), campo);
}

QVariant ContextoListaPesagem::Parametro(const QString& campo) const
{
    return Valor(lista_.Parametros(), campo);
}

QVariant ContextoListaPesagem::ParametroBalanca(const QString& campo) const
{
    return Valor(lista_.ParametroBalanca(), campo);
}

qint64 ContextoListaPesagem::IdProcesso() const
{
    return ValorNumero(lista_.Processo(), QStringLiteral("ID_PROCESSO"));
}

QDate ContextoListaPesagem::Data() const
{
    return lista_.Data();
}

QString ContextoListaPesagem::NomeTerminal() const
{
    return lista_.NomeTerminal;
}

QString ContextoListaPesagem::AliasTerminal() const
{
    return lista_.AliasTerminal;
}

int ContextoListaPesagem::LocalProducao() const
{
    return lista_.LocalProducao;
}

bool ContextoListaPesagem::UsandoLocalProducao() const
{
    return lista_.UsandoLocalProducao;
}

double ContextoListaPesagem::NumeroDecimais() const
{
    return lista_.numero_decimais;
}

bool ContextoListaPesagem::ParametroBalancaCarregado() const
{
    return lista_.parametro_balanca;
}

bool ContextoListaPesagem::MoveParaOrdem(qint64 idOrdemProducao)
{
    return lista_.MoveParaOrdem(idOrdemProducao);
}

// Hands over the plan id without starting a stop.
void ContextoListaPesagem::InformaTabelaParada(qint64 idTabelaPcp)
{
    lista_.F_ControleParadaProducao().setIdTabelaPCP(idTabelaPcp);
}

void ContextoListaPesagem::AtivaParada(qint64 idTabelaPcp)
{
    // The id goes first because ativaParadaProducao takes no argument and relies on what was set
    // before it.
    lista_.F_ControleParadaProducao().setIdTabelaPCP(idTabelaPcp);
    lista_.F_ControleParadaProducao().ativaParadaProducao();
}

} // namespace quelt::station
