#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/engine/IndexBereich.h"
#include "ruleruntime/engine/IndexMuster.h"
#include "ruleruntime/interfaces/IMetaDatenartVZApp.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// Identifiers by value. Inside the runtime they carry unique names, and an index 0 stands for any.
using IdentifierSatz = std::set<IdentifierImpl>;

/// Whether every identifier of `satz` is matched by one of `muster`.
bool istAbgedeckt(const IdentifierSatz& muster, const IdentifierSatz& satz, const IMetaDataValidierung& meta);

/// Whether an identifier of one set matches one of the other, in either direction.
bool ueberschneiden(const IdentifierSatz& links, const IdentifierSatz& rechts, const IMetaDataValidierung& meta);

/// One entry of a list of mandatory fields: the fields `pflicht` are needed on a sheet, or where those of `bedingung`
/// are given. The open indices of both take the values that occur in the set under examination.
///
/// A range is a text such as "1-5"; the empty text is "0-0", and any other throws. An entry borrows its model.
class MetaLokalePflichtInfo {
public:
    MetaLokalePflichtInfo(const IMetaDatenartVZApp& modell, std::vector<IndexMuster> bedingung,
                          std::vector<IndexMuster> pflicht, std::string_view ersterIndexBereich,
                          std::string_view letzterIndexBereich, bool nurMenge = false);
    /// For the sheet of that name.
    MetaLokalePflichtInfo(const IMetaDatenartVZApp& modell, std::vector<IndexMuster> pflicht, std::string_view name,
                          std::string_view ersterIndexBereich);

    const std::string& getName() const { return name_; }
    bool istReineMenge() const { return nurMenge_ && bedingung_.empty(); }

    /// Adds the mandatory fields wherever the condition fields cover the set.
    void fuegePflichtfelderHinzu(const IdentifierSatz& satz, int lfdNr, IdentifierSatz& ergebnis) const;
    /// These two add the condition fields wherever the set touches, or covers, the mandatory fields.
    void sammleBeiUeberschneidung(const IdentifierSatz& satz, int lfdNr, IdentifierSatz& ergebnis) const;
    void sammleBeiAbdeckung(const IdentifierSatz& satz, int lfdNr, IdentifierSatz& ergebnis) const;
    /// Whether this is an entry of the sheet, and the set touches its mandatory fields somewhere.
    bool trifftVordruck(const IdentifierSatz& satz, std::string_view vordruck, int lfdNr) const;
    /// Whether the set covers the mandatory fields somewhere.
    bool decktAb(const IdentifierSatz& satz, int lfdNr) const;

private:
    struct Grenzen {
        int unten = 0;
        int oben = 0;

        static Grenzen ausText(std::string_view text);
        bool enthaelt(int index) const { return unten <= index && index <= oben; }
    };

    /// Both lists of patterns with their open indices filled in.
    struct Instanz {
        IdentifierSatz bedingung;
        IdentifierSatz pflicht;
    };

    bool liegtImBereich(std::size_t position, const IdentifierImpl& identifier) const;
    IndexBereich indexBereich(const IdentifierSatz& satz) const;
    std::vector<Instanz> instanzen(const IdentifierSatz& satz, int lfdNr) const;

    std::vector<IndexMuster> bedingung_;
    std::vector<IndexMuster> pflicht_;
    bool nurMenge_;
    Grenzen ersterIndexBereich_;
    Grenzen letzterIndexBereich_;
    std::string name_;
    std::set<std::size_t> offenePositionen_;
    const IMetaDataValidierung* validierung_;
};

/// The answer for AdditivPflichtfeld, AdditivPflichtmenge, VordruckPflichtfeld and VordruckPflichtmenge.
using PflichtInfos = std::vector<MetaLokalePflichtInfo>;

}  // namespace tabrelrules_30_0
