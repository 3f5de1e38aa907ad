#pragma once

#include "ruleruntime/values/Tagesnummer.h"

namespace tabrelrules_30_0 {

/// The date of a rule. A field that is empty or outside the running check gives keinDatum, and the flags say why.
class QELDate {
public:
    explicit QELDate(Tagesnummer tagesnummer, bool wertUnbekannt = false, bool nichtPruefungsrelevant = false)
        : tagesnummer_(tagesnummer), wertUnbekannt_(wertUnbekannt), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
    virtual ~QELDate() = default;

    Tagesnummer getTagesnummer() const { return tagesnummer_; }
    bool istWertUnbekannt() const { return wertUnbekannt_; }
    bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    /// Ignores the flags.
    bool operator==(const QELDate& anderes) const { return tagesnummer_ == anderes.tagesnummer_; }

private:
    Tagesnummer tagesnummer_;
    bool wertUnbekannt_;
    bool nichtPruefungsrelevant_;
};

}  // namespace tabrelrules_30_0
