/*
 * Supplies the interchangeable steps with which an aggregation folds its values, one at a time,
 * into a sum, a maximum or a minimum. The steps hold no state, so the caller keeps the running
 * value and passes it back in with the next one. Two further answers tell in which directions the
 * result can still move.
 */
#pragma once

#include "ruleruntime/values/QELRationalNumber.h"

namespace tabrelrules_30_0::BedingungsOperatorHelper {

/// The step of an aggregation.
class Combiner {
public:
    virtual ~Combiner() = default;

    /// \param erster whether `wert` is the first value, so that `bisher` means nothing yet
    virtual QELRationalNumber kombiniere(const QELRationalNumber& bisher, const QELRationalNumber& wert,
                                         bool erster) const = 0;
    /// In which directions a further value could move the aggregate.
    virtual bool kannGroesserWerden() const = 0;
    virtual bool kannKleinerWerden() const = 0;
};

class SummeCombiner final : public Combiner {
public:
    QELRationalNumber kombiniere(const QELRationalNumber& bisher, const QELRationalNumber& wert,
                                 bool /*erster*/) const override {
        // The first-value flag is ignored here, so `bisher` must start at zero: 3 and then 4 give
        // 3 and 7.
        return bisher + wert;
    }
    bool kannGroesserWerden() const override { return true; }
    // A summand may be negative, so a sum can also fall.
    bool kannKleinerWerden() const override { return true; }
};

class MaxWertCombiner final : public Combiner {
public:
    QELRationalNumber kombiniere(const QELRationalNumber& bisher, const QELRationalNumber& wert,
                                 bool erster) const override {
        // The first value replaces `bisher`; otherwise a start value of 0 would beat -5 and -2,
        // whose maximum is -2.
        return erster ? wert : bisher.max(wert);
    }
    bool kannGroesserWerden() const override { return true; }
    bool kannKleinerWerden() const override { return false; }
};

class MinWertCombiner final : public Combiner {
public:
    QELRationalNumber kombiniere(const QELRationalNumber& bisher, const QELRationalNumber& wert,
                                 bool erster) const override {
        return erster ? wert : bisher.min(wert);
    }
    bool kannGroesserWerden() const override { return false; }
    bool kannKleinerWerden() const override { return true; }
};

}  // namespace tabrelrules_30_0::BedingungsOperatorHelper
