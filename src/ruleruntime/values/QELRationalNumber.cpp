/*
 * Computes with fractions that carry a mark for fields outside the check and two directions in
 * which they may still move. Each operation works out the plain fraction first, then the
 * directions of the result, and hands both to verknuepft, which joins the marks of the operands
 * and turns an invalid operand or value into ungueltig. Products and quotients share alsProdukt,
 * since a quotient is handled as a product with the reciprocal. Operands stay unchanged; of the
 * members here, only setze overwrites its object.
 */
#include "ruleruntime/values/QELRationalNumber.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace tabrelrules_30_0 {
namespace {

/// The result of an operation on two numbers.
QELRationalNumber verknuepft(const QELRationalNumber& a, const QELRationalNumber& b, const RationalNumber& wert,
                             bool kannGroesserWerden, bool kannKleinerWerden) {
    // The shared constant carries no flags, so an invalid result loses the mark and the directions
    // of its operands.
    if (a.istUngueltig() || b.istUngueltig() || wert.istUngueltig()) return QELRationalNumber::ungueltig;
    return {wert, a.istNichtPruefungsrelevant() || b.istNichtPruefungsrelevant(), kannGroesserWerden,
            kannKleinerWerden};
}

/// Whether `a`, by moving away from its value, can make its product with `b` larger.
bool hebtProdukt(const QELRationalNumber& a, const QELRationalNumber& b) {
    return (a.getKannGroesserWerden() && (b.istPositiv() || b.getKannGroesserWerden())) ||
           (a.getKannKleinerWerden() && (b.istNegativ() || b.getKannKleinerWerden()));
}

// Mirrors hebtProdukt: growth of `a` lowers the product if `b` is negative or may still shrink, as
// it could then become negative.
bool senktProdukt(const QELRationalNumber& a, const QELRationalNumber& b) {
    return (a.getKannGroesserWerden() && (b.istNegativ() || b.getKannKleinerWerden())) ||
           (a.getKannKleinerWerden() && (b.istPositiv() || b.getKannGroesserWerden()));
}

/// `wert` with the flags of the product of `a` and `b`.
QELRationalNumber alsProdukt(const QELRationalNumber& a, const QELRationalNumber& b, const RationalNumber& wert) {
    // Either factor may be the one that moves, so both orders are asked. An unknown 0 times a
    // fixed -3 may go both ways, because the unknown factor may.
    return verknuepft(a, b, wert, hebtProdukt(a, b) || hebtProdukt(b, a), senktProdukt(a, b) || senktProdukt(b, a));
}

}  // namespace

const QELRationalNumber QELRationalNumber::unbekannt(0, false, true, true);
const QELRationalNumber QELRationalNumber::nichtRelevant(0, true, false, false);
const QELRationalNumber QELRationalNumber::ungueltig(RationalNumber::ungueltig());

QELRationalNumber::QELRationalNumber(const QELString& text)
    : QELRationalNumber(0, text.istNichtPruefungsrelevant(), text.istWertUnbekannt(), text.istWertUnbekannt()) {
    // The characters of a flagged text are never parsed; its number stays 0.
    if (!text.istNichtPruefungsrelevant() && !text.istWertUnbekannt()) wert_ = RationalNumber(text.getWert());
}

void QELRationalNumber::setze(const RationalNumber& wert, bool nichtPruefungsrelevant, bool kannGroesserWerden,
                              bool kannKleinerWerden) {
    *this = {wert, nichtPruefungsrelevant, kannGroesserWerden, kannKleinerWerden};
}

int QELRationalNumber::toInt() const {
    using Grenzen = std::numeric_limits<int>;
    // Clamping comes before the cast, so 3000000000 becomes 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(wert_.getGanzzahl(), Grenzen::min(), Grenzen::max()));
}

QELRationalNumber QELRationalNumber::operator+(const QELRationalNumber& andere) const {
    return verknuepft(*this, andere, wert_ + andere.wert_, kannGroesserWerden_ || andere.kannGroesserWerden_,
                      kannKleinerWerden_ || andere.kannKleinerWerden_);
}

QELRationalNumber QELRationalNumber::operator-(const QELRationalNumber& andere) const {
    // The directions of the subtrahend swap sides: a fixed 5 minus a number that may only grow
    // gives a difference that may only shrink.
    return verknuepft(*this, andere, wert_ - andere.wert_, kannGroesserWerden_ || andere.kannKleinerWerden_,
                      kannKleinerWerden_ || andere.kannGroesserWerden_);
}

QELRationalNumber QELRationalNumber::operator*(const QELRationalNumber& andere) const {
    return alsProdukt(*this, andere, wert_ * andere.wert_);
}

QELRationalNumber QELRationalNumber::operator/(const QELRationalNumber& andere) const {
    // A reciprocal moves against its number, and jumps when that crosses zero. Of its value only the sign counts here.
    const QELRationalNumber kehrwert(andere.wert_, andere.nichtPruefungsrelevant_,
                                     andere.kannKleinerWerden_ || (andere.istNegativ() && andere.kannGroesserWerden_),
                                     andere.kannGroesserWerden_ || (andere.istPositiv() && andere.kannKleinerWerden_));
    // For 6 / 2 with a divisor that may only grow, kehrwert may only shrink, and so may the
    // quotient 3. A divisor of 0, which includes an unknown one, makes the value invalid, and
    // verknuepft then drops these flags.
    return alsProdukt(*this, kehrwert, wert_ / andere.wert_);
}

QELRationalNumber QELRationalNumber::betrag() const {
    // Movement in either direction can enlarge the absolute value, since a shrinking 5 may pass
    // zero and reach -10. Only movement toward zero can reduce it, and a value of 0 cannot go
    // lower.
    return verknuepft(*this, *this, wert_.betrag(), istUnbestimmt(),
                      (istPositiv() && kannKleinerWerden_) || (istNegativ() && kannGroesserWerden_));
}

QELRationalNumber QELRationalNumber::max(const QELRationalNumber& andere) const {
    const QELRationalNumber& groessere = *this > andere ? *this : andere;
    // Growth of either operand can raise the maximum, but shrinking of the smaller one cannot
    // lower it. So max(3, 5) may shrink only if the 5 may.
    return verknuepft(*this, andere, groessere.wert_, kannGroesserWerden_ || andere.kannGroesserWerden_,
                      groessere.kannKleinerWerden_);
}

QELRationalNumber QELRationalNumber::min(const QELRationalNumber& andere) const {
    const QELRationalNumber& kleinere = *this < andere ? *this : andere;
    return verknuepft(*this, andere, kleinere.wert_, kleinere.kannGroesserWerden_,
                      kannKleinerWerden_ || andere.kannKleinerWerden_);
}

QELRationalNumber QELRationalNumber::runde(int kommastellen, Rundung rundung) const {
    // Returning first means that a negative count of places throws only for a valid number.
    if (istUngueltig()) return ungueltig;
    return verknuepft(*this, *this, wert_.runde(kommastellen, rundung), kannGroesserWerden_, kannKleinerWerden_);
}

std::ostream& operator<<(std::ostream& strom, const QELRationalNumber& zahl) {
    return strom << "[zahl: " << zahl.getRationalNumber()
                 << ";nichtPruefungsrelevant: " << zahl.istNichtPruefungsrelevant()
                 << ";kannGroesserWerden: " << zahl.getKannGroesserWerden()
                 << ";kannKleinerWerden: " << zahl.getKannKleinerWerden() << ']';
}

}  // namespace tabrelrules_30_0
