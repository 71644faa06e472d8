/*
 * Turns the rows of a production day into figures per order, per hour and per product. The
 * constructor takes the rows over, sums them by order and fixes the order figures once; the hourly
 * series and the yields are computed from the kept rows on each call. Moments become whole
 * wall-clock minutes first, so grouping and the last-hour test are integer arithmetic, with
 * kSemMomento marking a row that has no moment.
 */
#include "screens/production/resumo_dia.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quelt::production {

namespace {

constexpr qint64 kHora = 3600;

} // namespace

// The wall-clock reading is relabelled as UTC, so no offset or daylight-saving change enters the
// count. Division rounds down on both sides of 1970: 59 s gives minute 0, -1 s gives -(60 / 60) =
// -1, where plain integer division would give 0 and merge the two minutes.
qint64 MinutoDoMomento(const QDateTime& momento)
{
    if (!momento.isValid())
        return kSemMomento;
    const QDateTime parede(momento.date(), momento.time(), Qt::UTC);
    const qint64 segundos = parede.toSecsSinceEpoch();
    return segundos >= 0 ? segundos / 60 : -((-segundos + 59) / 60);
}

// Undoes MinutoDoMomento: the minute is read as UTC, and its date and time are then taken over
// unchanged as local time.
QDateTime MomentoDoMinuto(qint64 minuto)
{
    const QDateTime parede = QDateTime::fromSecsSinceEpoch(minuto * 60, Qt::UTC);
    return QDateTime(parede.date(), parede.time());
}

std::optional<double> Rendimento(double quilos, double quilosMateriaPrima)
{
    if (quilosMateriaPrima <= 0)
        return std::nullopt;
    return quilos / quilosMateriaPrima;
}

// minutoAgora_ is computed from the member agora_, not from the parameter, which has been moved
// from by then. This relies on agora_ being declared before minutoAgora_ in the class.
ResumoDia::ResumoDia(std::vector<OrdemDoDia> ordens, std::vector<PesagensMinuto> minutos,
                     std::vector<MateriaPrimaConsumida> consumo, QDateTime agora)
    : minutos_(std::move(minutos)), consumo_(std::move(consumo)), agora_(std::move(agora)),
      minutoAgora_(MinutoDoMomento(agora_))
{
    struct Soma {
        double quilos = 0;
        double quilosHora = 0;
        int pesagensHora = 0;
        double lidos = 0;
        double retornados = 0;
    };
    std::map<qint64, Soma> porOrdem;
    for (const PesagensMinuto& m : minutos_) {
        Soma& s = porOrdem[m.idOrdemProducao];
        s.quilos += m.quilos;
        if (naUltimaHora(m.minuto)) {
            s.quilosHora += m.quilos;
            s.pesagensHora += m.pesagens;
        }
    }
    for (const MateriaPrimaConsumida& c : consumo_) {
        Soma& s = porOrdem[c.idOrdemProducao];
        s.lidos += c.quilosLidos;
        s.retornados += c.quilosRetornados;
    }

    figuras_.reserve(ordens.size());
    for (const OrdemDoDia& o : ordens) {
        // An order without rows gets a zeroed sum here, so it still yields a figure.
        const Soma& s = porOrdem[o.idOrdemProducao];
        FigurasOrdem f;
        f.idOrdemProducao = o.idOrdemProducao;
        f.programada = o.programada;
        f.realizada = o.realizada;
        f.ritmoHora = o.emQuilos ? s.quilosHora : double(s.pesagensHora);
        // Without a plan, progress stays empty and meta keeps SemPlano, which also avoids dividing
        // by zero.
        if (o.programada > 0) {
            f.progresso = o.realizada / o.programada;
            if (o.realizada >= o.programada) {
                // The plan is tested before the pace, so an order already met reads Atingida even
                // when nothing was weighed in the last hour.
                f.meta = SituacaoMeta::Atingida;
            } else if (f.ritmoHora <= 0) {
                f.meta = SituacaoMeta::SemRitmo;
            } else {
                f.meta = SituacaoMeta::AAtingir;
                // Planned 500, realized 300 and a pace of 80 per hour leave 200 / 80 = 2.5 hours,
                // so the estimate is agora plus 9000 seconds. The pace is above zero in this
                // branch.
                const double horas = (o.programada - o.realizada) / f.ritmoHora;
                f.previsao = agora_.addSecs(std::llround(horas * kHora));
            }
        }
        f.quilos = s.quilos;
        f.quilosMateriaPrima = s.lidos > 0 ? s.lidos - s.retornados : 0;
        // When everything read was returned, the net is 0 and Rendimento gives no value.
        if (s.lidos > 0)
            f.rendimento = Rendimento(f.quilos, f.quilosMateriaPrima);
        figuras_.push_back(f);
    }
}

// With agora at minute 600, minutes 541 to 600 count; 540 and anything later than 600 do not. The
// sentinel is ruled out first because subtracting the lowest qint64 could overflow.
bool ResumoDia::naUltimaHora(qint64 minuto) const
{
    if (minuto == kSemMomento || minutoAgora_ == kSemMomento)
        return false;
    const qint64 antes = minutoAgora_ - minuto;
    return antes >= 0 && antes < 60;
}

const FigurasOrdem* ResumoDia::Ordem(qint64 idOrdemProducao) const
{
    for (const FigurasOrdem& f : figuras_)
        if (f.idOrdemProducao == idOrdemProducao)
            return &f;
    return nullptr;
}

std::vector<QuilosHora> ResumoDia::QuilosPorHora() const
{
    std::map<qint64, QuilosHora> horas;  // by hour number
    for (const PesagensMinuto& m : minutos_) {
        if (m.minuto == kSemMomento)
            continue;
        // Hours round down as minutes do: minute -1 belongs to hour -1, not to hour 0.
        QuilosHora& q = horas[m.minuto >= 0 ? m.minuto / 60 : -((-m.minuto + 59) / 60)];
        q.quilos += m.quilos;
        q.pesagens += m.pesagens;
    }
    std::vector<QuilosHora> serie;
    if (horas.empty())
        return serie;
    const qint64 ultima = horas.rbegin()->first;
    // Walking the hour numbers instead of the map fills the gaps with zero entries. If the last
    // hour is 100, the series starts no earlier than 77, which makes 24 entries.
    for (qint64 h = std::max(horas.begin()->first, ultima - 23); h <= ultima; ++h) {
        auto it = horas.find(h);
        QuilosHora q = it != horas.end() ? it->second : QuilosHora{};
        q.hora = MomentoDoMinuto(h * 60);
        serie.push_back(q);
    }
    return serie;
}

double ResumoDia::QuilosUltimaHora() const
{
    double quilos = 0;
    for (const PesagensMinuto& m : minutos_)
        if (naUltimaHora(m.minuto))
            quilos += m.quilos;
    return quilos;
}

std::vector<RendimentoProduto> ResumoDia::RendimentoPorProduto() const
{
    struct Soma {
        double quilos = 0;
        int pesagens = 0;
        double lidos = 0;
        double retornados = 0;
    };
    std::map<qint64, Soma> porProduto;
    for (const PesagensMinuto& m : minutos_) {
        Soma& s = porProduto[m.sequencialProduto];
        s.quilos += m.quilos;
        s.pesagens += m.pesagens;
    }
    // A product that appears only in the consumption rows also gets a line, with zero kilograms
    // weighed.
    for (const MateriaPrimaConsumida& c : consumo_) {
        Soma& s = porProduto[c.sequencialProduto];
        s.lidos += c.quilosLidos;
        s.retornados += c.quilosRetornados;
    }
    std::vector<RendimentoProduto> linhas;
    for (const auto& [produto, s] : porProduto) {
        RendimentoProduto r;
        r.sequencialProduto = produto;
        r.quilos = s.quilos;
        r.pesagens = s.pesagens;
        r.quilosMateriaPrima = s.lidos > 0 ? s.lidos - s.retornados : 0;
        if (s.lidos > 0)
            r.rendimento = Rendimento(r.quilos, r.quilosMateriaPrima);
        linhas.push_back(r);
    }
    return linhas;
}

// The total yield is taken from the summed kilograms, not averaged over products: 90 of 100 and 10
// of 50 give 100 / 150, about 0.67. It stays empty unless at least one product has a yield of its
// own.
RendimentoProduto ResumoDia::RendimentoTotal() const
{
    RendimentoProduto total;
    bool consome = false;
    for (const RendimentoProduto& r : RendimentoPorProduto()) {
        total.quilos += r.quilos;
        total.pesagens += r.pesagens;
        total.quilosMateriaPrima += r.quilosMateriaPrima;
        consome = consome || r.rendimento.has_value();
    }
    if (consome)
        total.rendimento = Rendimento(total.quilos, total.quilosMateriaPrima);
    return total;
}

} // namespace quelt::production
