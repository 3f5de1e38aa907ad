/*
 * Passes the message to std::runtime_error, so what() returns it unadorned, and joins the form's
 * details to it only when getMeldung() is called.
 */
#include "ruleruntime/interfaces/Exceptions.h"

#include <utility>

#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

// The year comes before the data kind here but after it in getMeldung(); all are plain strings, so
// swapped arguments would still compile.
TabrelRulesException::TabrelRulesException(std::string applikation, std::string veranlagungsJahr, std::string datenart,
                                           const std::string& meldung)
    : std::runtime_error(meldung),
      applikation_(std::move(applikation)),
      veranlagungsJahr_(std::move(veranlagungsJahr)),
      datenart_(std::move(datenart)) {}

std::string TabrelRulesException::getMeldung() const {
    return concat("Fehler für Applikation <"_l9, applikation_, "> Datenart <", datenart_, "> VeranlagungsJahr <",
                  veranlagungsJahr_, ">: ", what());
}

// The key is copied, but the entity is kept by address only and must outlive the exception.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string_view schluessel,
                                                                     const IMetaEntity& entity)
    : std::runtime_error(
          concat("Unbekannter Schluessel '", schluessel, "' beim Zugriff auf die Metadatenschnittstelle.")),
      schluessel_(schluessel),
      entity_(&entity) {}

}  // namespace tabrelrules_30_0
