#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "zorvapi/Request.h"
#include "zorvapi/print/Fixation.h"

namespace zorv::qel2 {
class QELErklDaten;
}

namespace zorv::print2 {

/// The fixation of this form: the variables of BaseFixation2, and those from a declaration's header and Vorsatz.
/// Keeps no state.
class ErklVorbereitung final : public FormatFixationExternalClass, public BaseObject {
public:
    /// Exports nothing when the render has no declaration. The exceptions of the other operations pass through.
    void evaluate(FormatState& state, const std::list<std::string>& names, const SimplyTypedMap& configuration,
                  SimplyTypedMap& exportMap) override;
    void finish(FormatState*) override {}

    static std::optional<std::string> getFeldwert(const FormatState& state, std::string_view id);
    static void exportHerstellerID(const IPrintDaten* daten, const SimplyTypedMap& configuration,
                                   SimplyTypedMap& exportMap);
    /// The line for the first page, in two variants, and for the following ones. False for data of another kind.
    static bool exportSteuernummerOderOrdnungsbegriff(const IPrintDaten& daten, const SimplyTypedMap& configuration,
                                                      SimplyTypedMap& exportMap);
    /// The telephone number of an adviser who took part.
    static void exportTelefonMitwirkung(const DataSetServiceZoRVDataImpl& service, const SimplyTypedMap& configuration,
                                        SimplyTypedMap& exportMap);
    /// Throws std::out_of_range for a Zeitraum of fewer than two characters.
    static void exportVeranlagungszeitraumAlsJahr(std::string_view zeitraum, SimplyTypedMap& exportMap);
    static void setzeAusgabedateiname(const IProcessingParameters& auftrag, const qel2::QELErklDaten& erklaerung,
                                      SimplyTypedMap& exportMap);
};

}  // namespace zorv::print2
