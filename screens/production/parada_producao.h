#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace quelt::production {

// The program whose orders a stop belongs to; this module runs only the
// production entry.
enum class TPrograma { EntradaProducao, SaidaProducao };

// One row of quelt_pcp.controle_parada_producao as the stop screen shows it.
struct Parada {
    qint64 idControleParadaProducao = 0;
    qint64 idLinhaProducao = 0;
    qint64 idTabelaPcp = 0;
    QString estacaoTrabalho;
    QDateTime dataHoraInicio;
    QString operador;
    QString descricaoLinhaProducao;
    QString descricaoEstacaoTrabalho;
};

// The plan a new stop refers to.
struct PlanoAtivo {
    qint64 codigoEmpresa = 0;
    qint64 idLinhaProducao = 0;
    qint64 idTabelaPcp = 0;
    QString descricaoLinhaProducao;
};

// A stop category or reason offered to the operator.
struct OpcaoParada {
    qint64 id = 0;
    QString descricao;
};

// Idle interval in milliseconds from the company's idle time in minutes
// (fractions allowed): 30 s when the value is null, not a number, 0 or
// less; never more than a timer can hold.
int IntervaloOciosoMs(const QVariant& minutos);

// The stopwatch text "hh:nn:ss" for a stop that has lasted that many
// seconds. Hours keep counting past 24 so that a stop left open over a
// night still reads as long as it was; a negative span (clocks apart) reads
// as zero.
QString TextoCronometro(qint64 segundos);

// ORIGEM_PARADA as stored: 0 for the production entry, 1 for the exit.
QString OrigemParada(TPrograma programa);

} // namespace quelt::production
