#pragma once

#include <iosfwd>
#include <string_view>

#include "ruleruntime/values/QELString.h"
#include "ruleruntime/values/RationalNumber.h"

namespace tabrelrules_30_0 {

/// The number of a rule: a fraction, whether it stems from a field outside the running check, and in which directions
/// it may still change because a field is empty. Arithmetic carries these flags along; comparisons ignore them.
/// An invalid operand, a division by zero and an overflow give `ungueltig`.
class QELRationalNumber {
public:
    /// An empty field: 0, which may still grow or shrink.
    static const QELRationalNumber unbekannt;
    static const QELRationalNumber nichtRelevant;
    static const QELRationalNumber ungueltig;

    constexpr QELRationalNumber(const RationalNumber& wert, bool nichtPruefungsrelevant = false,
                                bool kannGroesserWerden = false, bool kannKleinerWerden = false)
        : wert_(wert),
          nichtPruefungsrelevant_(nichtPruefungsrelevant),
          kannGroesserWerden_(kannGroesserWerden),
          kannKleinerWerden_(kannKleinerWerden) {}
    explicit QELRationalNumber(std::string_view text) : QELRationalNumber(RationalNumber(text)) {}
    /// A flagged text gives 0 with the matching flags.
    explicit QELRationalNumber(const QELString& text);
    virtual ~QELRationalNumber() = default;

    void setze(const RationalNumber& wert, bool nichtPruefungsrelevant, bool kannGroesserWerden,
               bool kannKleinerWerden);

    const RationalNumber& getRationalNumber() const { return wert_; }
    bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }
    bool getKannGroesserWerden() const { return kannGroesserWerden_; }
    bool getKannKleinerWerden() const { return kannKleinerWerden_; }
    bool istUnbestimmt() const { return kannGroesserWerden_ || kannKleinerWerden_; }
    bool istNegativ() const { return wert_ < 0; }
    bool istPositiv() const { return wert_ > 0; }
    bool istUngueltig() const { return wert_.istUngueltig(); }

    /// Truncated toward zero, and held within the range of int. Throws DivisionByZero for an invalid number.
    int toInt() const;

    QELRationalNumber operator+(const QELRationalNumber& andere) const;
    QELRationalNumber operator-(const QELRationalNumber& andere) const;
    QELRationalNumber operator*(const QELRationalNumber& andere) const;
    QELRationalNumber operator/(const QELRationalNumber& andere) const;
    QELRationalNumber betrag() const;
    /// Of equal values, the other is chosen.
    QELRationalNumber max(const QELRationalNumber& andere) const;
    QELRationalNumber min(const QELRationalNumber& andere) const;

    /// Throw std::runtime_error for a negative count of places.
    QELRationalNumber runde(int kommastellen, Rundung rundung = Rundung::kaufmaennisch) const;
    QELRationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, Rundung::auf); }
    QELRationalNumber abrunden(int kommastellen) const { return runde(kommastellen, Rundung::ab); }

    bool operator==(const QELRationalNumber& andere) const { return wert_ == andere.wert_; }
    bool operator!=(const QELRationalNumber& andere) const { return wert_ != andere.wert_; }
    bool operator<(const QELRationalNumber& andere) const { return wert_ < andere.wert_; }
    bool operator<=(const QELRationalNumber& andere) const { return wert_ <= andere.wert_; }
    bool operator>(const QELRationalNumber& andere) const { return wert_ > andere.wert_; }
    bool operator>=(const QELRationalNumber& andere) const { return wert_ >= andere.wert_; }

private:
    RationalNumber wert_;
    bool nichtPruefungsrelevant_;
    bool kannGroesserWerden_;
    bool kannKleinerWerden_;
};

/// The fraction and its flags, for diagnostics.
std::ostream& operator<<(std::ostream& strom, const QELRationalNumber& zahl);

}  // namespace tabrelrules_30_0
