#pragma once

#include <QDateTime>
#include <limits>
#include <optional>
#include <vector>

namespace quelt::production {

// Moments are counted in whole minutes of wall-clock time since
// 01/01/1970 00:00 (the server's local time taken as it reads, no time zone
// applied): the rows of a day compare and group as plain integers, without
// a time-zone lookup per row.
inline constexpr qint64 kSemMomento = std::numeric_limits<qint64>::min();
// The minute a moment falls in; kSemMomento for an invalid moment.
qint64 MinutoDoMomento(const QDateTime& momento);
// The local moment a minute starts at.
QDateTime MomentoDoMinuto(qint64 minuto);

// The weighings of one product of an order in one minute. A weighing
// without a moment comes in a row whose minute is kSemMomento (it counts in
// the totals and in no hour).
struct PesagensMinuto {
    qint64 idOrdemProducao = 0;
    qint64 sequencialProduto = 0;
    qint64 minuto = kSemMomento;
    double quilos = 0;
    int pesagens = 0;
};

// The raw material the live weighings of one product of an order consumed:
// the stored weight of the units they read (each unit once), and what was
// returned to stock from those units in that order.
struct MateriaPrimaConsumida {
    qint64 idOrdemProducao = 0;
    qint64 sequencialProduto = 0;
    double quilosLidos = 0;
    double quilosRetornados = 0;
};

// An order as the list reads it: planned and realized in the order's unit
// (kilograms for 'KG', weighings counted otherwise).
struct OrdemDoDia {
    qint64 idOrdemProducao = 0;
    bool emQuilos = false;
    double programada = 0;
    double realizada = 0;
};

enum class SituacaoMeta {
    SemPlano,   // nothing planned: no progress, no estimate
    AAtingir,   // on its way: `previsao` says when at the last hour's pace
    SemRitmo,   // nothing weighed in the last hour: no estimate
    Atingida,   // realized reached or passed the plan
};

struct FigurasOrdem {
    qint64 idOrdemProducao = 0;
    double programada = 0;
    double realizada = 0;
    std::optional<double> progresso;  // realized / planned (1 = plan met, may pass 1); none without a plan
    double ritmoHora = 0;             // order's unit weighed in the last hour
    SituacaoMeta meta = SituacaoMeta::SemPlano;
    QDateTime previsao;               // only when meta is AAtingir
    double quilos = 0;                // kilograms recorded in boxes
    double quilosMateriaPrima = 0;    // raw material consumed, net of returns
    std::optional<double> rendimento;  // quilos / quilosMateriaPrima; none where no raw material was consumed
};

struct QuilosHora {
    QDateTime hora;  // the hour's start
    double quilos = 0;
    int pesagens = 0;
};

struct RendimentoProduto {
    qint64 sequencialProduto = 0;
    double quilos = 0;
    int pesagens = 0;
    double quilosMateriaPrima = 0;
    std::optional<double> rendimento;
};

// The day at a glance, computed from rows: each order's progress against
// its plan, the pace of the last hour and when the plan will be met at that
// pace, kilograms per hour, and the yield (kilograms recorded in boxes over
// the raw material consumed, net of what went back to stock). The last hour
// is the 60 minutes ending at `agora`: the minutes whose start lies in
// (agora - 60 min, agora]. A reversed weighing is gone from the rows, so it
// is in no figure.
class ResumoDia {
public:
    ResumoDia(std::vector<OrdemDoDia> ordens, std::vector<PesagensMinuto> minutos,
              std::vector<MateriaPrimaConsumida> consumo, QDateTime agora);

    // One per order given, in the order given.
    const std::vector<FigurasOrdem>& Ordens() const { return figuras_; }
    // The figures of one order; null when it was not given.
    const FigurasOrdem* Ordem(qint64 idOrdemProducao) const;
    // Every hour from the first to the last with weighings, empty hours
    // included; at most the last 24 of them. Empty on a day without weighings.
    std::vector<QuilosHora> QuilosPorHora() const;
    // Kilograms weighed in the last hour, every order together.
    double QuilosUltimaHora() const;
    // One per product weighed, by product id, whether or not an order was given.
    std::vector<RendimentoProduto> RendimentoPorProduto() const;
    // Every product together (the order's line of the report's yield table).
    RendimentoProduto RendimentoTotal() const;

    const QDateTime& Agora() const { return agora_; }

private:
    bool naUltimaHora(qint64 minuto) const;

    std::vector<PesagensMinuto> minutos_;
    std::vector<MateriaPrimaConsumida> consumo_;
    QDateTime agora_;
    qint64 minutoAgora_ = kSemMomento;
    std::vector<FigurasOrdem> figuras_;
};

// Yield of kilograms over raw material; none where no raw material is left
// consumed (nothing read, or everything returned).
std::optional<double> Rendimento(double quilos, double quilosMateriaPrima);

} // namespace quelt::production
