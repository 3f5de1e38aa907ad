/*
 * Holds the grammar of a print template as a table and checks a parsed template against it. The
 * constructor collects the registered layout classes and the ids of the format templates, and only
 * then checks the tree from the root down, since the check needs both maps. On the way it renames
 * registered layout elements to their class, so later code can go by the class name alone. The
 * lookups hand out references into the tree that is held here, so they are valid as long as the
 * description lives.
 */
#include "print/PageDescription.h"

#include <algorithm>

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::host::print {
namespace {

using util::concat;

/// The lists are names, separated by blanks.
struct Rule {
    std::string_view element;
    std::string_view required;
    std::string_view optional;
    std::string_view children;
    bool hasText = false;
};

/// Any attributes: they become variables or parameters.
constexpr std::string_view any = "*";
// The containers among these names take the same list as their children, so they can be nested in
// one another to any depth.
constexpr std::string_view runningData = "untersachbereich vordruck block mzi feld statischerinhalt vorlagentrigger";
/// `aufruf` and the registered elements. Where each may stand shows only when a format template is output.
constexpr std::string_view layout = "aufruf";

// One row for each element: its name, the attributes it must have, those it may have, and its
// possible children. What a row leaves out is empty and therefore forbidden: `variable` needs name
// and wert, and takes no other attribute, no child and no text.
constexpr Rule rules[] = {
    {"zorvprint", "", any, "registrierklasse konfigurationen fixierungen laufdaten formatvorlagen"},
    {"registrierklasse", "klassenname elementname"},

    {"konfigurationen", "", "", "konfiguration"},
    {"konfiguration", "typ klienten", "name", "komponente"},
    {"komponente", "name klasse", "", "variable"},
    {"variable", "name wert"},

    {"fixierungen", "", "typ", "fixierungsklasse globalevariablen ausgabe"},
    {"fixierungsklasse", "klasse", "exportvariablen", "variable"},
    {"globalevariablen", "", "", "variable"},
    {"ausgabe", "template"},

    {"laufdaten", "", "", runningData},
    {"untersachbereich", "", any, runningData},
    {"vordruck", "name", any, runningData},
    {"block", "", any, runningData},
    {"mzi", "max", any, runningData},
    {"feld", "id template", any},
    {"statischerinhalt", "template", any},
    {"vorlagentrigger", "template", any},

    {"formatvorlagen", "", "typ", "vorlage bedingtevorlage"},
    {"vorlage", "id", "", layout},
    {"bedingtevorlage", "id", "", "bedingung"},
    {"bedingung", "auswerten", any, layout},
    {"aufruf", "template", any},

    {"XMLHaruErstelleDokument", "titel ersteller"},
    {"XMLHaruDruckSpalteDef", "name x breite", "groesse fett grau ausrichtung"},
    {"XMLHaruLaufdatenbereich", "x y breite hoehe"},
    {"XMLHaruDruckTextFrei", "x y breite", "groesse fett grau ausrichtung winkel", "", true},
    {"XMLHaruDruckLinie", "x y breite", "grau"},
    {"XMLHaruDruckRechteck", "x y breite hoehe", "grau"},
    {"XMLHaruDruckText", "", "groesse fett grau ausrichtung abstand zusammenhalten", "", true},
    {"XMLHaruDruckTrennlinie", "", "breite grau abstand zusammenhalten"},
    {"XMLHaruTabellenZeile", "", "abstand rand hintergrund linie zusammenhalten wiederholen", layout},
    {"XMLHaruDruckSpalte", "name", "groesse fett grau ausrichtung fortsetzung", "", true},
};

// Finds whole names, because a plain search also hits parts of longer ones. In "vorlage
// bedingtevorlage" the name "bedingte" is found at 8 but is followed by a letter, so the search
// goes on from 9 and ends with false.
bool lists(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

// The names that the parents' lists admit all have a row in the table. The failure is therefore
// met by a layout element whose registered class begins with XML but has no rule.
const Rule& ruleOf(const Element& element) {
    for (const Rule& rule : rules) {
        if (rule.element == element.name) return rule;
    }
    element.fail("das Element wird nicht unterstuetzt");
}

void checkContent(const Element& element, const Rule& rule) {
    // get is called for its failure, not for the value. An empty piece names no attribute and is
    // skipped, so an empty list demands nothing.
    for (const std::string& attribute : util::split(rule.required, " ")) {
        if (!attribute.empty()) element.get(attribute);
    }
    for (const auto& [attribute, value] : element.attributes) {
        // A `*` lets further attributes of any name pass, but the required ones have been demanded
        // above all the same.
        if (rule.optional != any && !lists(rule.required, attribute) && !lists(rule.optional, attribute)) {
            element.fail(concat("das Attribut \"", attribute, "\" wird nicht unterstuetzt"));
        }
    }
    // The parser strips white space at the ends of the text, so mere indentation does not count as
    // text.
    if (!rule.hasText && !element.text.empty()) element.fail("das Element darf keinen Text enthalten");
}

}  // namespace

PageDescription::PageDescription(std::string_view xml) : root_(parseElements(xml)) {
    if (root_.name != "zorvprint") root_.fail("das Wurzelelement muss <zorvprint> sein");
    for (const Element& element : root_.children) {
        // If a name is registered twice, the later class replaces the earlier one.
        if (element.name == "registrierklasse") layoutClasses_[element.get("elementname")] = element.get("klassenname");
    }
    for (const Element& element : section("formatvorlagen").children) {
        // emplace leaves an existing entry alone and reports it, which is how a second template
        // with the same id is noticed. The map points into root_, so no element may be added,
        // removed or moved from here on; the check changes nothing but names.
        if (!formatTemplates_.emplace(element.get("id"), &element).second) {
            element.fail(concat("die Vorlage \"", element.get("id"), "\" gibt es schon"));
        }
    }
    check(root_);
}

// Counts before it searches, so a section that appears twice fails just like one that is absent.
const Element& PageDescription::section(std::string_view name) const {
    const auto named = [name](const Element& element) { return element.name == name; };
    if (std::ranges::count_if(root_.children, named) != 1) {
        root_.fail(concat('<', name, "> muss genau einmal vorkommen"));
    }
    return *std::ranges::find_if(root_.children, named);
}

// Fails as well when the element has no attribute `template`. check calls it for these failures
// alone and drops the result.
const Element& PageDescription::formatTemplateOf(const Element& element) const {
    const std::string& id = element.get("template");
    const auto entry = formatTemplates_.find(id);
    if (entry == formatTemplates_.end()) element.fail(concat("die Vorlage \"", id, "\" gibt es nicht"));
    return *entry->second;
}

void PageDescription::check(Element& element) {
    const Rule& rule = ruleOf(element);
    checkContent(element, rule);
    // The root's attribute of that name is the template's own name.
    if (&element != &root_ && element.find("template")) formatTemplateOf(element);
    for (Element& child : element.children) {
        const auto registered = layoutClasses_.find(child.name);
        // Registered names count only where layout elements may stand: in `vorlage`, `bedingung`
        // and XMLHaruTabellenZeile. If a template registers "text" for XMLHaruDruckText, an
        // element "text" in one of them gets that class as its name. A class name that is used
        // without being registered is not in the list and fails below.
        if (rule.children == layout && registered != layoutClasses_.end() && registered->second.starts_with("XML")) {
            child.name = registered->second;
        } else if (!lists(rule.children, child.name)) {
            child.fail(concat("das Element wird in <", element.name, "> nicht unterstuetzt"));
        }
        // Must follow the renaming, because the rule is looked up by the new name.
        check(child);
    }
}

}  // namespace zorv::host::print
