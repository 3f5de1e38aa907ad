/*
 * Builds tax declarations as XML text for tests, starting from a valid one that a test then
 * changes. validDeclaration numbers its sheets and fills them through validSheet, and
 * faultyDeclaration overwrites one field on each. Nothing is checked on the way, so a test can
 * write wrong values as easily as right ones. xml only reads the members and can be called again
 * after each change.
 */
#include "support/Declaration.h"

#include "util/Concat.h"
#include "util/Latin9.h"
#include "util/xml/XmlStreamWriter.h"

namespace zorv::test {
namespace {

using util::append;
using util::concat;
using util::xml::escapeXml;

/// Nothing for an empty text.
std::string element(std::string_view name, std::string_view text) {
    // Only the text is escaped, so the name has to be a proper tag name as it stands.
    return text.empty() ? "" : concat('<', name, '>', escapeXml(text), "</", name, ">\n");
}

}  // namespace

Sheet& Sheet::set(std::string_view nr, std::string_view wert, int row) {
    // Erasing before adding keeps at most one field for a number and row, but a changed field
    // moves to the end of the sheet and of the written XML. Neither nr nor wert may point into a
    // text held in fields, because the erasing comes before the copying.
    std::erase_if(fields, [&](const Field& field) { return field.nr == nr && field.row == row; });
    if (!wert.empty()) fields.push_back({std::string(nr), std::string(wert), row});
    return *this;
}

// The header names ISO-8859-15 and nothing here converts, so the members must already hold their
// text in that encoding. A member written through element disappears from the XML when it is
// empty, whereas attributes and the Empfaenger element stay and are merely empty.
std::string Declaration::xml() const {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Tabrel xmlns=\"https://zorv.example/TabrelXML/11\">\n"
        "<TransferHeader version=\"11\"/>\n"
        "<DatenTeil><Nutzdatenblock>\n";
    append(text, "<NutzdatenHeader version=\"11\">\n", element("NutzdatenTicket", ticket));
    append(text, "<Empfaenger id=\"", escapeXml(empfaengerId), "\">", escapeXml(empfaenger),
           "</Empfaenger>\n</NutzdatenHeader>\n");
    append(text, "<Nutzdaten><Jahressteuererklaerung version=\"2\">\n");
    append(text, "<Vorsatz unterfallart=\"13\" ordNrArt=\"S\" vorgang=\"01\">\n", element("StNr", steuernummer),
           element("Zeitraum", "2017"), element("Erstelldatum", "20180514"), element("Erstellzeit", "093000"),
           element("AbsName", absName), element("AbsStr", "Amselweg 1"), element("AbsPlz", "12345"),
           element("AbsOrt", "Musterstadt"), element("Copyright", "Beispielprogramm"));
    // Both inner elements are missing by default because their members start empty. The outer one
    // with its attribute is written in any case.
    append(text, "<Rueckuebermittlung bescheid=\"", escapeXml(bescheid), "\">",
           element("ArtRueckuebermittlung", artRueckuebermittlung),
           element("SchluesselRueckuebermittlung", schluesselRueckuebermittlung), "</Rueckuebermittlung>\n");
    append(text, "</Vorsatz>\n");
    for (const Sheet& sheet : sheets) {
        append(text, "<Usb nr=\"", sheet.usb, "\">\n");
        for (const Field& field : sheet.fields) {
            // The row of a field goes into index, while lfdNr is fixed at 1. Two values of one
            // field therefore differ only by their index.
            append(text, "<Feld nr=\"", escapeXml(field.nr), "\" lfdNr=\"1\" index=\"", field.row, "\" wert=\"",
                   escapeXml(field.wert), "\"/>\n");
        }
        append(text, "</Usb>\n");
    }
    append(text, "</Jahressteuererklaerung></Nutzdaten>\n</Nutzdatenblock></DatenTeil>\n</Tabrel>\n");
    return text;
}

Sheet validSheet(int usb, Person person) {
    // The fields leave out the row and so get row 1. The sheet number goes into 2910051, which
    // gives each sheet of a declaration a text of its own, such as "Betrieb 2".
    Sheet sheet = {usb,
                   {
                       {"2910001", std::string("Müller"_l9)},
                       {"2910002", "Erika"},
                       {"2910041", "2"},
                       {"2910051", concat("Betrieb ", usb)},
                       {"2910061", "184500"},
                       {"2910071", "4200"},
                       {"2910081", "1500"},
                       {"2910101", "72000"},
                       {"2910121", "60000"},
                       {"2910131", "186300"},
                       {"2910141", "12000"},
                       {"2910171", "1"},
                       {"2910172", "01.07.2017"},
                       {"2910182", "Lena Muster"},
                       {"2910192", "12345678911"},
                   }};
    if (person == Person::second) {
        // Replaces the first three digits, so 2910061 becomes 2920061. This relies on the numbers
        // above starting with 291.
        for (Field& field : sheet.fields) field.nr.replace(0, 3, "292");
    }
    return sheet;
}

Declaration validDeclaration(int sheets) {
    Declaration declaration;
    // Numbers start at 1, and a count of 0 or less gives a declaration without sheets.
    for (int usb = 1; usb <= sheets; ++usb) declaration.sheets.push_back(validSheet(usb));
    return declaration;
}

Declaration faultyDeclaration(int sheets) {
    Declaration declaration = validDeclaration(sheets);
    // Replaces the valid 184500. The other fields keep their values, so the sheets differ from
    // valid ones in this field alone, apart from its new place at the end.
    for (Sheet& sheet : declaration.sheets) sheet.set("2910061", "61499");
    return declaration;
}

}  // namespace zorv::test
