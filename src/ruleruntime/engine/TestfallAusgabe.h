#pragma once

#include <string>

#include "ruleruntime/engine/ErgebnisWrapper.h"
#include "ruleruntime/interfaces/IApplikationsBed.h"
#include "ruleruntime/interfaces/ValidierungsModus.h"

namespace tabrelrules_30_0 {

class IMetaDataValidierung;

/// Writes a run to the debug log as an XML test case when its scope ends, also while an exception passes.
/// The test case names the fields but leaves their values out. All arguments but `zuPruefen` are borrowed.
class TestfallAusgabe {
public:
    enum class Methode { check = 0, checkAll = 1 };

    /// \param zuPruefen empty for a full run
    /// \param logger may be null
    TestfallAusgabe(const IDaten& daten, const ErgebnisWrapper& ergebnis, IdentifierMenge zuPruefen,
                    const ApplikationsBedingungen& bedingungen, const ValidierungsModus& modus, ILogger* logger,
                    const IMetaDataValidierung& meta, Methode methode);
    TestfallAusgabe(const TestfallAusgabe&) = delete;
    TestfallAusgabe& operator=(const TestfallAusgabe&) = delete;
    ~TestfallAusgabe() { schreibe(); }

    /// Writes now, and never again.
    void schreibe() noexcept;

private:
    void schreibeTestfall(const IMetaDataValidierung& meta) const;
    std::string baueTestfallXml() const;

    const ErgebnisWrapper& ergebnis_;
    const IDaten& daten_;
    IdentifierMenge zuPruefen_;
    const ApplikationsBedingungen& bedingungen_;
    const ValidierungsModus& modus_;
    ILogger* logger_;
    const IMetaDataValidierung* meta_;  ///< null once the test case is written
    Methode methode_;
};

/// What precedes the XML in the log.
std::string baueTestfallKopf(const IMetaDataValidierung& meta);

/// The field as test cases name it: "/[3]/Vordruck[1]/Abschnitt[]/Feld[2]", with the Usb number in front.
/// A path that does not fit its indices gets them in their order instead.
std::string testfallPfad(const IIdentifier& identifier);
/// The same, but more indices than fit the path are cut down to the first two.
std::string testfallPfadNachEbenen(const IIdentifier& identifier);

}  // namespace tabrelrules_30_0
