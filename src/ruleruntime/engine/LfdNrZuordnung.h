#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ruleruntime/engine/IndexTabelle.h"
#include "ruleruntime/engine/Indizes.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "ruleruntime/interfaces/IdentifierImpl.h"

namespace tabrelrules_30_0 {

/// Renumbers the Usb numbers of the data as 1, 2, 3 ..., so that rules can count through them.
///
/// An internal number stands for a source number: the Usb number as delivered or, when the form has Usb index fields,
/// the value of such a field. They are handed out in the order in which the source numbers appear, over all sheets.
class LfdNrZuordnung {
public:
    explicit LfdNrZuordnung(const IMetaDataValidierung& meta);

    /// Notes a new value of a sheet with Untersachbereiche, whose indices begin with the delivered Usb number.
    /// Throws boost::bad_lexical_cast when a Usb index field holds no integer.
    void registriere(const FeldInfo& feld, const Indizes& geliefert, std::string_view internerWert);

    /// The internal number for a delivered one, which gets a new number when it has none yet.
    int intern(const FeldInfo& feld, int lfdNr, std::span<const int> indices);
    /// The identifiers with internal numbers.
    std::set<IdentifierImpl> internAlle(const std::set<IdentifierImpl>& identifier);

    /// The delivered number for indices that begin with an internal one; 1 when there is none.
    int externeLfdNr(std::string_view feldpfad, const Indizes& intern) const;

    std::optional<int> getQuelle(int interneLfdNr) const;
    /// The source number in decimal; "0" when there is none.
    std::string usbText(int interneLfdNr) const;

    bool istUsbModus() const { return usbModus_; }
    std::size_t anzahlQuellen() const { return nachQuelle_.schluessel().size(); }

private:
    /// With Usb index fields, each sheet has numbers of its own. The keys are [first index, number].
    struct Vordruck {
        IndexTabelle<int> zuExtern;
        IndexTabelle<int> zuIntern;
    };

    int nummerFuerQuelle(int quelle);
    int neueNummer(std::optional<int> quelle);
    Vordruck& vordruck(const FeldInfo& feld);
    static void ordneZu(Vordruck& blatt, int ersterIndex, int geliefert, int intern);

    const IMetaDataValidierung& meta_;
    bool usbModus_;
    std::vector<std::optional<int>> quellen_;  ///< of the internal numbers from 1 on
    IndexTabelle<int> nachQuelle_;
    std::map<std::string, Vordruck, std::less<>> vordrucke_;
};

}  // namespace tabrelrules_30_0
