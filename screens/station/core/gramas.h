#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>
#include <vector>

namespace quelt::station {

// A weight in whole grams. Weights are held, split and compared in grams
// from the moment they are read (from a scale string, a typed text or a
// database column), so equal readings compare equal and a box split into
// units adds up to exactly what was weighed. They reach the database bound
// as kilograms with three decimals.
class Gramas {
public:
    constexpr Gramas() = default;
    constexpr explicit Gramas(qint64 gramas) : g_(gramas) {}

    // Kilograms rounded to the nearest gram (halves away from zero);
    // values that are not finite or beyond a million tonnes read as 0.
    static Gramas DeQuilos(double quilos);

    // A weight in kilograms as an operator types it: blanks around it, an
    // optional sign, a decimal point or a decimal comma (when both appear,
    // the last one is the decimal separator and the other groups
    // thousands). More than three decimals round to the gram. Nothing when
    // the text is not such a number.
    static std::optional<Gramas> DeTexto(QStringView texto);

    // A decimal text read from a device ("001250", "12.50", "-0012") with
    // `casasImplicitas` implied decimals: the value is the number divided by
    // 10^casasImplicitas, in grams. Only an optional sign, digits and one
    // "." are accepted; blanks around it are ignored. Nothing otherwise, nor
    // for more than a million tonnes.
    static std::optional<Gramas> DeDecimal(QStringView texto, int casasImplicitas = 0);

    constexpr qint64 valor() const { return g_; }
    double Quilos() const { return double(g_) / 1000.0; }

    // Kilograms with three decimals and "." ("12.345", "-0.500").
    QString Texto() const;

    constexpr Gramas operator+(Gramas o) const { return Gramas(g_ + o.g_); }
    constexpr Gramas operator-(Gramas o) const { return Gramas(g_ - o.g_); }
    constexpr Gramas operator-() const { return Gramas(-g_); }
    Gramas& operator+=(Gramas o) { g_ += o.g_; return *this; }
    Gramas& operator-=(Gramas o) { g_ -= o.g_; return *this; }
    constexpr Gramas operator*(qint64 n) const { return Gramas(g_ * n); }
    constexpr auto operator<=>(const Gramas&) const = default;

    constexpr Gramas Abs() const { return Gramas(g_ < 0 ? -g_ : g_); }

private:
    qint64 g_ = 0;
};

constexpr Gramas Quilos(qint64 kg) { return Gramas(kg * 1000); }

// The share of one unit when a weight is split into `unidades` units:
// truncated to the gram, never rounded up. 0 for no units.
Gramas MediaTruncada(Gramas total, int unidades);

// The weights of the units: each the truncated share, the last one the
// remainder, so that they add up to the total. Empty for no units.
std::vector<Gramas> DivideEmUnidades(Gramas total, int unidades);

// Equal when rounded to hundredths of a kilogram (halves away from zero).
bool IguaisEmCentesimos(Gramas a, Gramas b);

} // namespace quelt::station
