#include "comp/zorvqel2/print/formatters/Formatters.h"

#include <algorithm>

#include "comp/zorvqel2/log/Log.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/Strings.h"
#include "zorvapi/Stammdaten.h"

namespace zorv::print2::businesslogic::formatter {
namespace {

namespace feldtypName = tabrelrules_30_0::feldtypName;
using util::concat;

FormattedValue both(std::string_view text) {
    return {std::string(text), std::string(text)};
}

/// "12345" gives "1/23/45".
std::string alsHektar(std::string_view wert) {
    std::string text = util::padLeft(wert, 5, '0');
    text.insert(text.size() - 2, 1, '/');
    text.insert(text.size() - 5, 1, '/');
    return text;
}

/// Takes an amount without its sign: "5" gives "0,05", and "1,5" gives "1,50".
std::string mitCent(std::string_view betrag) {
    if (const std::size_t komma = betrag.find(','); komma != std::string_view::npos) {
        return concat(util::padLeft(betrag.substr(0, komma), 1, '0'), util::padRight(betrag.substr(komma), 3, '0'));
    }
    std::string text = util::padLeft(betrag, 3, '0');
    text.insert(text.size() - 2, 1, ',');
    return text;
}

/// Takes an amount without its sign: "1234,5" gives "1.234,5".
std::string gruppiert(std::string_view betrag) {
    const std::size_t stellen = std::min(betrag.rfind(','), betrag.size());
    std::string text;
    for (std::size_t i = 0; i < betrag.size(); ++i) {
        if (i > 0 && i < stellen && (stellen - i) % 3 == 0) text += '.';
        text += betrag[i];
    }
    return text;
}

std::string_view alsWort(std::string_view wert, std::string_view wahr, std::string_view falsch) {
    if (wert == "true") return wahr;
    return wert == "false" ? falsch : wert;
}

bool gehoertZuEUn(const DataField& field) {
    return field.getKennung().starts_with("/EUn/");
}

/// Takes the digits of "TT.MM.JJJJ-TT.MM.JJJJ", and answers TTMMTTMM.
std::string tageImJahr(std::string_view ziffern, std::string_view jahr) {
    const std::string_view vonJahr = ziffern.substr(4, 4);
    const std::string_view bisJahr = ziffern.substr(12, 4);
    if ((vonJahr < jahr && bisJahr < jahr) || (vonJahr > jahr && bisJahr > jahr)) return "keinWert";
    return concat(vonJahr < jahr ? "0101" : ziffern.substr(0, 4), bisJahr > jahr ? "3112" : ziffern.substr(8, 4));
}

}  // namespace

FormattedValue DefaultFormatter::format(const FieldContext& context) const {
    return both(context.getField().getWert());
}

FormattedValue ZahlFormatter::format(const FieldContext& context) const {
    const DataField& field = context.getField();
    if (field.getZahlenformat() == "ha/a/m") return both(alsHektar(field.getWert()));
    if (field.getZahlenformat() == "JJJJ") return {.text = field.getWert()};

    std::string betrag = util::replaceAll(field.getWert(), ".", ",");
    const std::string vorzeichen = util::cutLeft(betrag, betrag.starts_with('-') || betrag.starts_with('+') ? 1 : 0);
    if (field.getNachkommastellen() == 2) betrag = mitCent(betrag);
    return both(vorzeichen + gruppiert(betrag));
}

FormattedValue JaFormatter::format(const FieldContext& context) const {
    const DataField& field = context.getField();
    return both(gehoertZuEUn(field) && field.getWert() == "true" ? "ja" : field.getWert());
}

FormattedValue JaNeinFormatter::format(const FieldContext& context) const {
    const DataField& field = context.getField();
    const std::string& kennung = field.getKennung();
    if (kennung == "/ZMDO/Allgemeine_Daten/widerruf" || kennung == "/ZMDO/Allgemeine_Daten/anzeige") {
        return both(alsWort(field.getWert(), "Ja", "Nein"));
    }
    return both(gehoertZuEUn(field) ? alsWort(field.getWert(), "ja", "nein") : field.getWert());
}

FormattedValue DatumFormatter::format(const FieldContext& context) const {
    const std::string& wert = context.getField().getWert();
    const std::string& datumsformat = context.getField().getDatumsformat();
    const std::string& jahr = context.getVeranlagungszeitraum();
    if (datumsformat == "MM") return both(concat(wert, '.', jahr));
    if (datumsformat == "TT.MM.") return {wert + jahr, util::keepDigits(wert)};
    // Below six characters the day would start past the end of the value, where substr throws.
    if (datumsformat == "JJJJMMTT" && wert.size() >= 6) {
        return {.text = concat(wert.substr(6, 2), '.', wert.substr(4, 2), '.', wert.substr(0, 4))};
    }
    return {wert, util::keepDigits(wert)};
}

FormattedValue DatumBereichFormatter::format(const FieldContext& context) const {
    const std::string& wert = context.getField().getWert();
    const std::string ziffern = util::keepDigits(wert);
    const std::string feld = util::right(context.getField().getKennung(), 8);
    const bool begrenzt = feld == "/0500703" || feld == "/0501903" || feld == "/0503903";
    if (!begrenzt || wert.size() != 21 || ziffern.size() < 16) return {wert, ziffern};
    return {wert, tageImJahr(ziffern, context.getVeranlagungszeitraum())};
}

FormattedValue VordefiniertFormatter::format(const FieldContext& context) const {
    const DataField& field = context.getField();
    const std::string& wert = field.getWert();
    const std::string& typ = field.getVordefinierterTyp();
    if (typ.empty()) {
        ZORV_LOG(error) << "Illegales Feldformat für VordefiniertFormatter: "_l9 << field.getKennung();
        return {.text = wert};
    }
    if (typ == feldtypName::DATUM_MMJJ || typ == feldtypName::DATUM_TTMMJJ) return {wert, util::keepDigits(wert)};
    if (const IPrintDaten* daten = context.getPrintDaten(); daten && typ == feldtypName::Steuernummer) {
        std::string anzeige;
        if (daten->getStammdaten().konvertiereSteuernummer(wert, anzeige) == ReturnCode::ok) return {anzeige, wert};
    }
    return DefaultFormatter::format(context);
}

FormattedValue EnumerationFormatter::format(const FieldContext& context) const {
    const DataField& field = context.getField();
    const FormatState* state = context.getState();
    const auto locals = state ? state->getVariables(FormatState::variable_scope_t::local) : nullptr;
    if (!locals || !locals->hasVariable("oberflaechenwertDrucken") || !context.getPrintDaten()) {
        return DefaultFormatter::format(context);
    }
    return {context.getPrintDaten()->getOberflaechenwert(field.getKennung(), field.getWert()), field.getWert()};
}

}  // namespace zorv::print2::businesslogic::formatter
