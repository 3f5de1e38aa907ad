#include "ruleruntime/interfaces/Exceptions.h"

#include <utility>

#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

using zorv::util::concat;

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

}  // namespace tabrelrules_30_0
