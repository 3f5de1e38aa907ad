#include "comp/zorvqel2/print/attendants/BasicIteratorAttendant.h"

#include "comp/zorvqel2/model/QELIdentifier.h"
#include "comp/zorvqel2/print/PrintVariables.h"
#include "comp/zorvqel2/print/attendants/Schluesseltexte.h"
#include "util/NumberText.h"

namespace zorv::print2 {
namespace {

using businesslogic::formatter::FieldContext;
using businesslogic::formatter::FormattedValue;
using businesslogic::formatter::FormatterFactory;

/// 1 from the beginning of a block or a row until its first field.
constexpr std::string_view abstandAusstehend = "setzeAbstandVorErstemFeld";

VariablesPtr localsOf(const FormatState& state) {
    VariablesPtr locals = state.getVariables(Scope::local);
    if (!locals) ZORV_LOG(error) << "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
    return locals;
}

void setzePlatzDavor(FormatStateVariables& locals) {
    constexpr std::string_view name = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    constexpr std::string_view vorgabe = "5";
    const std::optional<std::string> abstand = locals.getStringVariable(name);
    if (!abstand) {
        ZORV_LOG(debug) << "Abstandswert nicht als Variable '" << name
                        << "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: " << vorgabe;
    }
    locals.setStringVariable("haru.platzDavor", abstand ? *abstand : vorgabe);
}

void setzeUndLogge(FormatStateVariables& locals, std::string_view name, std::string_view text) {
    locals.setStringVariable(name, text);
    ZORV_LOG(debug) << '\t' << name << "\t:\t" << text;
}

}  // namespace

void BasicIteratorAttendant::beginBlock(FormatState& state, const Group&) {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::beginBlock");
    if (const VariablesPtr locals = localsOf(state)) setzeAbstandVorErstemFeld(*locals);
}

void BasicIteratorAttendant::beginField(FormatState& state, const Field&, const DataField& field) {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::beginField");
    const VariablesPtr locals = localsOf(state);
    if (!locals) return;
    ZORV_LOG(debug) << "Befuellung des Contexts mit Context-ID=" << locals->getContextId()
                    << "mit Werten aus Feld mit Kennung = " << field.getKennung();
    if (locals->getIntVariable(abstandAusstehend) == 1) {
        setzePlatzDavor(*locals);
        state.getWritableVariables(Scope::local).setIntVariable(abstandAusstehend, 0);
    }

    locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
    if (field.hatSachbereich()) {
        setzeUndLogge(*locals, PRINT_OUTPUT_VAR_FIELD_SB, field.getSachbereich());
    } else {
        ZORV_LOG(debug) << "Kein Sachbereich fuer Feld mit ID=" << field.getKennung() << " gesetzt";
    }

    const FormattedValue value = formatValue(state, field);
    locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, value.text);
    if (field.hatKennzahl()) {
        setzeUndLogge(*locals, PRINT_OUTPUT_VAR_FIELD_KZ, field.getKennzahl());
        locals->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, value.kennzahlwert);
    } else {
        ZORV_LOG(debug) << "Keine Kennzahl fuer Feld mit ID=" << field.getKennung() << " gesetzt";
    }
}

void BasicIteratorAttendant::beginPrintout(FormatState& state, const Group& group, unsigned number) {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::beginPrintout");
    if (const VariablesPtr locals = getVariables(state, Scope::local)) {
        locals->setStringVariable("vordrucknr", util::toString(number));
        locals->setStringVariable("vordruck.name", group.getTemplate().getName());
    }
}

void BasicIteratorAttendant::beginSubArea(FormatState& state, const Group&, int number) {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::beginSubArea");
    if (const VariablesPtr locals = getVariables(state, Scope::local)) {
        locals->setStringVariable("untersachbereich.aktuellerUSB", util::toString(number));
    }
}

void BasicIteratorAttendant::beginMultiBlock(FormatState& state, const Group&, int number) {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::beginMultiBlock");
    if (const VariablesPtr locals = getVariables(state, Scope::local)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", util::toString(number));
        setzeAbstandVorErstemFeld(*locals);
    }
}

FormattedValue BasicIteratorAttendant::formatValue(const FormatState& state, const DataField& field) const {
    std::string formatName = field.getFormatName();
    const auto& formatter = FormatterFactory::getFormatter(formatName);
    FieldContext context(field);
    context.setVeranlagungszeitraum(getVeranlagungszeitraum(state));
    context.setState(&state);
    if (const DataSetServicePtr service = getDataSetService(state)) {
        context.setPrintDaten(service->getPrintDaten());
    } else {
        ZORV_LOG(error) << "DataSetService nicht gefunden - wird ignoriert";
    }
    return formatter.format(context);
}

std::string BasicIteratorAttendant::mapRechtsform(const DataField& field) const {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::mapRechtsform");
    return std::string(rechtsformText(util::toIntWithDefault(field.getWert(), 0)));
}

std::string BasicIteratorAttendant::mapReligion(const FormatState& state, const DataField& field,
                                                int veranlagungszeitraum) const {
    ZORV_PRINT_TRACE("BasicIteratorAttendant::mapReligion");
    const DataSetServicePtr service = getDataSetService(state);
    if (!service) return {};
    ZORV_LOG(debug) << "Veranlagerungszeitraum fuer Religion: " << veranlagungszeitraum;
    ZORV_LOG(debug) << "Religionskey wird ersetzt";
    if (field.getWert() == sonstigeReligion) {
        ZORV_LOG(debug) << "freieReligionField gelesen.";
        if (auto freitext = valueOf(*service, religionFreitextFeld(qel2::getFeldname(field.getKennung())))) {
            return *freitext;
        }
    }
    return std::string(religionText(field.getWert(), veranlagungszeitraum));
}

DataSetServicePtr BasicIteratorAttendant::getDataSetService(const FormatState& state) {
    return lookUpDataSetService(state, "wird ignoriert");
}

VariablesPtr BasicIteratorAttendant::getVariables(const FormatState& state, Scope scope) {
    return lookUpVariables(state, scope, "wird ignoriert!");
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(const FormatState& state) {
    const VariablesPtr locals = state.getVariables(Scope::local);
    return locals ? textOf(*locals, variable::veranlagungszeitraum) : std::string();
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& locals) {
    locals.setIntVariable(abstandAusstehend, 1);
}

void ErklIteratorAttendant::endField(FormatState& state, const Field&, const DataField& field) {
    ZORV_PRINT_TRACE("ErklIteratorAttendant::endField");
    if (!field.hatSachbereich()) return;
    if (const VariablesPtr globals = getVariables(state, Scope::global)) {
        globals->setStringVariable(CONTEXT_KEY_LETZTER_SB, field.getSachbereich());
        ZORV_LOG(debug) << "Setze >" << CONTEXT_KEY_LETZTER_SB << "< auf >" << field.getSachbereich() << '<';
    }
}

}  // namespace zorv::print2
