#include "ruleruntime/interfaces/ValidierungsModus.h"

namespace tabrelrules_30_0 {

std::string_view textName(Pruefungsart pruefungsart) {
    switch (pruefungsart) {
        case Pruefungsart::nurFormalOhnePflichtFeldPruefung: return "nurFormalOhnePflichtFeldPruefung";
        case Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern:
            return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
        case Pruefungsart::gesamtPruefung: return "gesamtPruefung";
    }
    return {};
}

std::string_view textName(Regelart regelart) {
    switch (regelart) {
        case Regelart::fehler: return "FEHLER";
        case Regelart::hinweis: return "HINWEIS";
        case Regelart::alle: return "ALLE";
    }
    return {};
}

}  // namespace tabrelrules_30_0
