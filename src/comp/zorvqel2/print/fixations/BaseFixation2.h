#pragma once

#include <list>
#include <string>
#include <string_view>

#include "comp/zorvqel2/print/fixations/Absender.h"
#include "zorvapi/Request.h"
#include "zorvapi/Stammdaten.h"
#include "zorvapi/print/Fixation.h"

namespace zorv::print2::businesslogic {

/// The names of the configuration variables that hold the texts of the declaration block.
struct Unterschriftstexte {
    std::string_view authentifiziertLang;
    std::string_view authentifiziertKurz;
    std::string_view versicherungLang;
    std::string_view versicherungKurz;
    std::string_view unterschriftlinie;
};

/// What the fixations of all forms share. evaluate publishes the variables that every printout needs; the further
/// export operations are for the fixation of one form to call. Keeps no state.
/// An absent configuration variable counts as empty, and what cannot be exported is a log line unless said otherwise.
class BaseFixation2 : public FormatFixationExternalClass, public BaseObject {
public:
    /// Throws PrintException when the render lacks its data-set service, its print data or its global variables.
    void evaluate(FormatState& state, const std::list<std::string>& names, const SimplyTypedMap& configuration,
                  SimplyTypedMap& exportMap) override;
    void finish(FormatState*) override {}

    /// Sets the variable to "prefix.steuernummer" and the number in the form of its state; false when there is none.
    virtual bool exportSteuernummer(const IHostStammdaten& stammdaten, std::string_view steuernummer,
                                    const SimplyTypedMap& configuration, SimplyTypedMap& target, std::string_view name);
    /// Both set the variables "export.absender.<nummer>.*", and answer false for a sender without a name.
    /// \param praefix is put before every field name of the groups
    virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                int nummer, std::string_view ueberschrift, Namensart namensart,
                                std::string_view praefix, const AbsenderGruppen& gruppen);
    virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target,
                                int nummer, std::string_view ueberschrift, const AbsenderFelder& felder);
    /// Sets the variable to a text such as "März 2017" and answers true. Throws for a code that is no integer.
    virtual bool exportiereAnmeldezeitraumMonatQuartalJahr(SimplyTypedMap& target, std::string_view name,
                                                           std::string_view jahr, std::string_view zeitraum);
    /// Throws PrintException for null.
    virtual bool istSteuerfallSigniert(const IPrintDaten* daten);
    /// The authentication note of a signed case, or the assurance and the signature line of another.
    virtual void exportUnterschriftenbereich(bool signiert, bool lang, const Unterschriftstexte& texte,
                                             const SimplyTypedMap& configuration, SimplyTypedMap& exportMap);
    virtual void exportNamenSteuerpflichtige(const DataSetServiceZoRVDataImpl& service,
                                             const SimplyTypedMap& configuration, SimplyTypedMap& exportMap);
    /// Keeps a mode that is set already. Throws PrintException when the render lacks its data-set service.
    virtual void exportOperatingMode(const FormatState& state, FormatStateVariables& globals);
    virtual void exportFusszeile(const IPrintDaten& daten, const FormatStateVariables& globals,
                                 const SimplyTypedMap& configuration, SimplyTypedMap& exportMap);
    /// Where a derived fixation adapts itself to the operating mode.
    virtual void setupClientMode(FormatStateVariables& globals);
    virtual void setupServerMode(FormatStateVariables& globals);
    /// "27, 4, 4, 0" gives "27.4.4".
    virtual std::string schneideNachkommastellenAb(std::string_view version);
    /// "checkk7v_2017" gives "k7v_2017".
    virtual std::string entfernePraefixCheck(std::string_view pluginName);
    virtual void exportHashcode(std::string_view hashcode, SimplyTypedMap& exportMap);
    virtual void exportUebermittlungszeitpunkt(const IPrintDaten* daten, SimplyTypedMap& exportMap);
    /// In the debug mode, the data items "<stamm>.1", "<stamm>.2", ... set the variables that their property names.
    virtual void exportDebugVariables(const FormatState& state, SimplyTypedMap& exportMap, std::string_view stamm);
    /// Keeps an answer that is set already.
    virtual void exportIstSigniert(FormatStateVariables& globals, const IPrintDaten* daten);
    /// The service must have print data.
    virtual void exportTestfall(const DataSetServiceZoRVDataImpl& service, SimplyTypedMap& exportMap);
    virtual void exportDruckmodus(PrintMode modus, SimplyTypedMap& exportMap);
    /// \param liste the configuration variable that lists the field ids, separated by commas
    virtual void exportFeldVariablen(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& exportMap,
                                     std::string_view liste, bool optional);

    static void exportAbsenderDatenLieferant(const FormatState& state, const SimplyTypedMap& configuration,
                                             SimplyTypedMap& target, int nummer, std::string_view ueberschrift,
                                             const DatenLieferantFelder& felder);
    static void exportAusgabedateiname(const IProcessingParameters& auftrag, std::string_view zeitraum,
                                       std::string_view kennung, SimplyTypedMap& exportMap);
    /// The office's number stands in for a name that the host does not know.
    static void exportFinanzamtname(const IPrintDaten* daten, SimplyTypedMap& exportMap);
    static void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportMap);

private:
    void exportKontakt(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& target, int nummer,
                       std::string_view telefonId, std::string_view emailId);
};

/// Whether there are print data; an error line when not.
bool istSteuerfallGesetzt(const IPrintDaten* daten);

/// The service's print data; null after an error line.
const IPrintDaten* steuerfallOf(const DataSetServiceZoRVDataImpl& service);

}  // namespace zorv::print2::businesslogic
