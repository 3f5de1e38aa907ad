/*
 * Turns format templates into drawing calls on a PDF canvas and rows for a page flow. The
 * constructor prepares the conditions and begins the first page; after that, output follows the
 * template an element names, and finish places what still waits and yields the bytes. call picks a
 * template or a branch, and outputChildren walks it and hands layout elements on by target: to the
 * page being begun, to the row being filled, or to the flow. The flow calls back into decoratePage
 * whenever a page begins, even in the midst of an output, and that is also where the columns are
 * defined that rows look up.
 */
#include "print/Layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "print/Scope.h"
#include "util/Concat.h"
#include "util/NumberText.h"

namespace zorv::host::print {
namespace {

using util::concat;

constexpr int maxCallDepth = 32;

/// The attributes and the text of a layout element, with the local variables put in.
class Values {
public:
    Values(const Element& element, const print2::FormatState& state)
        : element_(element), variables_(state.getVariables(Scope::Kind::local)) {}

    std::string text() const { return expand(element_.text, *variables_, element_); }
    // Fails through Element::get when the attribute is absent, so optional attributes are tested
    // with find first.
    std::string text(std::string_view name) const { return expand(element_.get(name), *variables_, element_); }

    float length(std::string_view name) const { return number(name, 0, 1000); }
    std::optional<float> optionalLength(std::string_view name) const {
        return element_.find(name) ? std::optional(length(name)) : std::nullopt;
    }
    // An absent attribute gives no value, which differs from a gray of 0: a table row without a
    // value gets no background or rule at all.
    std::optional<float> gray(std::string_view name) const {
        return element_.find(name) ? std::optional(number(name, 0, 1)) : std::nullopt;
    }
    Box box() const { return {length("x"), length("y"), length("breite"), length("hoehe")}; }

    // The exact word is compared after the variables are put in, so "Ja" or an empty value is
    // refused. The fallback stands in for an absent attribute, not for a wrong one.
    bool flag(std::string_view name, bool fallback = false) const {
        if (!element_.find(name)) return fallback;
        const std::string value = text(name);
        if (value != "ja" && value != "nein") refuse(name, "ja oder nein");
        return value == "ja";
    }

    /// The given style, with what the element says otherwise.
    TextStyle style(TextStyle style = {}) const {
        // A setting changes only where its attribute is present, so a cell that says just
        // fett="nein" keeps the size, alignment and gray of its column.
        if (element_.find("groesse")) style.size = number("groesse", 1, 300);
        if (element_.find("ausrichtung")) style.alignment = alignment();
        style.bold = flag("fett", style.bold);
        style.gray = gray("grau").value_or(style.gray);
        return style;
    }

private:
    // The fallback of -1 lies below both lower bounds in use, 0 and 1, so a text that yields it is
    // refused like a number out of range. The bounds themselves pass: for a gray, 0 and 1 are
    // accepted and 1.5 is not.
    float number(std::string_view name, int least, int most) const {
        const float value = util::toFloatWithDefault(text(name), -1);
        if (value >= static_cast<float>(least) && value <= static_cast<float>(most)) return value;
        refuse(name, concat("eine Zahl von ", least, " bis ", most));
    }

    Alignment alignment() const {
        const std::string value = text("ausrichtung");
        if (value == "links") return Alignment::left;
        if (value == "mitte") return Alignment::center;
        if (value == "rechts") return Alignment::right;
        refuse("ausrichtung", "links, mitte oder rechts");
    }

    // The message quotes the value with the variables put in, since that is what was tested.
    [[noreturn]] void refuse(std::string_view name, std::string_view expected) const {
        element_.fail(concat('"', name, "\" muss ", expected, " sein, nicht \"", text(name), '"'));
    }

    // Held by reference, so the element must outlive this object.
    const Element& element_;
    print2::FormatState::VariablesPtr variables_;
};

/// One line at a fixed place. It has nowhere to wrap to, so a text that is too wide is set smaller.
void drawFreeText(PdfCanvas& canvas, const Values& values) {
    const std::string text = values.text();
    const float width = values.length("breite");
    TextStyle style = values.style();
    // The width of a text grows in proportion to its size, so one division finds the size that
    // fits: a text of size 10 that needs 125 where 100 are given is set at 8. The lower bound
    // keeps the size above zero when the given width is 0.
    if (const float needed = canvas.textWidth(text, style); needed > width) {
        constexpr float smallestSize = 0.01F;
        style.size = std::max(style.size * width / needed, smallestSize);
    }
    canvas.drawText(text, values.length("x"), values.length("y"), width, style,
                    values.optionalLength("winkel").value_or(0));
}

}  // namespace

// The conditions must be complete before beginPage, because that call comes back through the flow
// into decoratePage, which may already evaluate them. The flow refers to canvas_, which is
// therefore declared before it.
Layout::Layout(const PageDescription& description, const ClassRegistry& classes, print2::FormatState& state)
    : description_(description), state_(state), flow_(canvas_, [this](int number) { return decoratePage(number); }) {
    for (const Element& formatTemplate : description.section("formatvorlagen").children) {
        if (formatTemplate.name != "bedingtevorlage") continue;
        for (const Element& branch : formatTemplate.children) {
            // Keyed by the address of the branch, which call uses again for its lookup. This holds
            // as long as the description lives and its elements stay in place.
            const auto& condition = conditions_[&branch] = classes.create<Predicate>(branch, "auswerten");
            try {
                condition->setParameters({branch.attributes.begin(), branch.attributes.end()});
            } catch (const std::invalid_argument& error) {
                // Failing through the branch adds the element and its line to the message.
                branch.fail(error.what());
            }
        }
    }
    flow_.beginPage();
}

// An element without a template outputs nothing, which is no error. The empty target has depth 0
// and neither page nor row, so the elements of the template go into the flow.
void Layout::output(const Element& element) {
    if (element.find("template")) call(element, {});
}

// Rows that are kept with a next one may still be waiting, so they must be placed before the
// document is saved.
std::string Layout::finish() {
    flow_.flush();
    return canvas_.finish();
}

// Called by the flow for each page it begins. The target set here leads straight to the canvas and
// adds no rows, so a page can begin while the flow is in the middle of placing some.
Box Layout::decoratePage(int number) {
    // A page may begin in the middle of a field, whose variables are none of its business.
    Scope scope(state_, Scope::Kind::global);
    // Set before the templates run, so that they can use the number of this page.
    scope.variables().setIntVariable("seitennummer", number);
    std::optional<Box> area;
    const Element& fixations = description_.section("fixierungen");
    for (const Element& element : fixations.children) {
        if (element.name == "ausgabe") call(element, {.pageArea = &area});
    }
    // If several elements set the area, the last one counts. Without one the flow would not know
    // where to put its rows.
    if (!area) fixations.fail(concat("keine <ausgabe> setzt den Laufdatenbereich der Seite ", number));
    return *area;
}

// The target is taken by value, so the raised depth holds for this call and those nested in it,
// not for its siblings. Starting from depth 0, 32 nested calls pass and the 33rd fails, which ends
// templates that call each other in a circle.
void Layout::call(const Element& caller, Target target) {
    if (++target.depth > maxCallDepth) caller.fail("die Vorlagen rufen einander ohne Ende auf");
    const Element& formatTemplate = description_.formatTemplateOf(caller);
    if (formatTemplate.name == "vorlage") {
        outputChildren(formatTemplate, target);
        return;
    }
    // The first branch whose condition holds is output and later ones are not evaluated. If none
    // holds, nothing is output.
    for (const Element& branch : formatTemplate.children) {
        if (conditions_.at(&branch)->evaluate(state_, nullptr)) {
            outputChildren(branch, target);
            return;
        }
    }
}

void Layout::outputChildren(const Element& parent, const Target& target) {
    for (const Element& element : parent.children) {
        if (element.name == "aufruf") {
            // Must stay alive until call returns, because the called template works with these
            // parameters.
            const Scope parameters(state_, element);
            call(element, target);
        } else if (target.pageArea) {
            if (!outputOnPage(element, *target.pageArea)) {
                element.fail("das Element kann nicht in einer <ausgabe> stehen");
            }
        } else if (target.row) {
            if (!outputInRow(element, *target.row)) {
                element.fail("das Element kann nicht in einer Tabellenzeile stehen");
            }
        } else if (!outputInFlow(element, target.depth)) {
            element.fail("das Element kann nicht unmittelbar in den Laufdaten stehen");
        }
    }
}

// False means that the element has no place here; outputChildren turns that into an error with the
// element's line.
bool Layout::outputOnPage(const Element& element, std::optional<Box>& area) {
    const Values values(element, state_);
    if (element.name == "XMLHaruErstelleDokument") {
        canvas_.setInfo(values.text("titel"), values.text("ersteller"));
    } else if (element.name == "XMLHaruDruckSpalteDef") {
        // May run again on a later page and then replaces the entry. Cells that were built before
        // keep their own copy of the column.
        columns_[values.text("name")] = {values.length("x"), values.length("breite"), values.style()};
    } else if (element.name == "XMLHaruLaufdatenbereich") {
        area = values.box();
    } else if (element.name == "XMLHaruDruckTextFrei") {
        drawFreeText(canvas_, values);
    } else if (element.name == "XMLHaruDruckLinie") {
        canvas_.drawLine(values.length("x"), values.length("y"), values.length("breite"),
                         values.gray("grau").value_or(0));
    } else if (element.name == "XMLHaruDruckRechteck") {
        canvas_.drawFrame(values.box(), values.gray("grau").value_or(0));
    } else {
        return false;
    }
    return true;
}

// The row is finished before it is handed over, because adding it may begin a page and so come
// back into this class.
bool Layout::outputInFlow(const Element& element, int depth) {
    const Values values(element, state_);
    Row row = {.spaceBefore = values.optionalLength("abstand").value_or(0),
               .keepWithNext = values.flag("zusammenhalten")};
    if (element.name == "XMLHaruTabellenZeile") {
        row.padding = values.optionalLength("rand").value_or(0);
        row.background = values.gray("hintergrund");
        row.rule = values.gray("linie");
        row.repeated = values.flag("wiederholen");
        // The children fill the row through the pointer. The depth goes along, so calls inside a
        // row count towards the same limit.
        outputChildren(element, {.row = &row, .depth = depth});
    } else if (element.name == "XMLHaruDruckText") {
        // A plain text becomes a row with a single cell that starts at the left edge and is as
        // wide as the running area.
        const Column column = {.width = flow_.width(), .style = values.style()};
        row.cells.push_back({column, canvas_.wrap(values.text(), column.width, column.style)});
    } else if (element.name == "XMLHaruDruckTrennlinie") {
        // Without cells or padding the row has no height of its own, just the space before it. The
        // rule must have a value or nothing would be drawn, hence the default of 0, which is
        // black.
        row.rule = values.gray("grau").value_or(0);
        row.ruleWidth = values.optionalLength("breite");
    } else {
        return false;
    }
    flow_.add(std::move(row));
    return true;
}

bool Layout::outputInRow(const Element& element, Row& row) {
    if (element.name != "XMLHaruDruckSpalte") return false;
    const Values values(element, state_);
    // Columns are defined while a page is begun, and the constructor has begun one, so definitions
    // made there are present by now.
    const auto entry = columns_.find(values.text("name"));
    if (entry == columns_.end()) element.fail(concat("die Spalte \"", values.text("name"), "\" ist nicht definiert"));
    // A copy, so that the cell's own style leaves the definition alone.
    Column column = entry->second;
    column.style = values.style(column.style);
    // The text is wrapped with the merged style, since size and boldness change the width of the
    // letters.
    row.cells.push_back({column, canvas_.wrap(values.text(), column.width, column.style), values.flag("fortsetzung")});
    return true;
}

}  // namespace zorv::host::print
