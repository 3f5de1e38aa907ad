#include "print/Renderer.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

#include "print/Scope.h"
#include "util/Concat.h"
#include "util/NumberText.h"

namespace zorv::host::print {
namespace {

using print2::IteratorAttendant;
using print2::formatting::templates::indexed::FormatTemplate;

/// An element of the running data. The `feld` elements are numbered in their order; those in this one end before
/// `fieldsEnd`.
struct Node {
    const Element* element;
    FormatTemplate formatTemplate;
    std::vector<Node> children;
    int fieldsEnd = 0;
};

/// A value of the block, and the number of the `feld` that prints it.
struct Value {
    int field;
    const IPrintIdentifier* key;
    const std::string* text;
};

/// Always ordered by the field's number, so that the values of each child element stand together.
using Values = std::span<Value>;
using FieldsByPath = std::multimap<std::string_view, int>;

Node makeNode(const Element& element, FieldsByPath& fields) {
    const std::string* name = element.find("name");
    Node node = {&element, FormatTemplate(name ? *name : "")};
    if (element.name == "feld") fields.emplace(element.get("id"), static_cast<int>(fields.size()));
    for (const Element& child : element.children) node.children.push_back(makeNode(child, fields));
    node.fieldsEnd = static_cast<int>(fields.size());
    return node;
}

std::vector<Value> collectValues(const IPrintDaten& daten, const FieldsByPath& fields) {
    std::vector<Value> values;
    for (const auto value = daten.createIterator(); value->hasNext(); value->next()) {
        if (value->getWert().empty()) continue;
        for (auto [field, end] = fields.equal_range(value->getIdentifier().getPfad()); field != end; ++field) {
            values.push_back({field->second, &value->getIdentifier(), &value->getWert()});
        }
    }
    std::stable_sort(values.begin(), values.end(), [](const Value& a, const Value& b) { return a.field < b.field; });
    return values;
}

int usbOf(const Value& value) {
    return value.key->getLfdNr();
}

int sheetOf(const Value& value) {
    return value.key->getIndizes().front();
}

int rowOf(const Value& value) {
    return value.key->getIndizes().back();
}

/// Takes the values off the front for which the test holds.
template <typename Test>
Values takeWhile(Values& values, Test test) {
    const Values taken(values.begin(), std::partition_point(values.begin(), values.end(), test));
    values = values.subspan(taken.size());
    return taken;
}

/// Visits each number that occurs, in ascending order, with the values that have it.
template <typename Visit>
void forEachNumber(Values values, int (*numberOf)(const Value&), Visit visit) {
    std::stable_sort(values.begin(), values.end(),
                     [=](const Value& a, const Value& b) { return numberOf(a) < numberOf(b); });
    while (!values.empty()) {
        const int number = numberOf(values.front());
        visit(number, takeWhile(values, [=](const Value& value) { return numberOf(value) == number; }));
    }
}

class Renderer {
public:
    Renderer(DataSetService& service, const Attendants& attendants, print2::FormatState& state, Layout& layout)
        : service_(service), attendants_(attendants), state_(state), layout_(layout) {}

    void render(const Node& node, Values values) {
        const std::string& kind = node.element->name;
        if (kind == "feld") {
            for (const Value& value : values) renderField(node, value);
        } else if (kind == "statischerinhalt") {
            pass(node, values, &IteratorAttendant::beginStaticField, &IteratorAttendant::endStaticField);
        } else if (kind == "vorlagentrigger") {
            pass(node, values, &IteratorAttendant::beginTrigger, &IteratorAttendant::endTrigger);
        } else if (kind == "laufdaten") {
            pass(node, values, &IteratorAttendant::beginIteration, &IteratorAttendant::endIteration);
        } else if (values.empty()) {
            return;
        } else if (kind == "block") {
            pass(node, values, &IteratorAttendant::beginBlock, &IteratorAttendant::endBlock);
        } else if (kind == "untersachbereich") {
            renderSubAreas(node, values);
        } else if (kind == "vordruck") {
            renderSheets(node, values);
        } else {
            renderRows(node, values);
        }
    }

private:
    template <typename Callback, typename... Arguments>
    void notify(Callback callback, const Arguments&... arguments) {
        for (const auto& attendant : attendants_) ((*attendant).*callback)(state_, arguments...);
    }

    /// One pass through an element: in a scope of its own, between the two callbacks.
    template <typename Callback, typename... Number>
    void pass(const Node& node, Values values, Callback begin, Callback end, Number... number) {
        const Scope scope(state_, *node.element);
        const IteratorAttendant::Group instance(node.formatTemplate);
        notify(begin, instance, number...);
        renderContent(node, values);
        notify(end, instance, number...);
    }

    void renderContent(const Node& node, Values values) {
        layout_.output(*node.element);
        for (const Node& child : node.children) {
            render(child, takeWhile(values, [&child](const Value& value) { return value.field < child.fieldsEnd; }));
        }
    }

    void renderSubAreas(const Node& node, Values values) {
        forEachNumber(values, usbOf, [&](int usb, Values inUsb) {
            if (usb == IPrintIdentifier::keinUsb) {
                const Scope scope(state_, *node.element);
                renderContent(node, inUsb);
            } else {
                pass(node, inUsb, &IteratorAttendant::beginSubArea, &IteratorAttendant::endSubArea, usb);
            }
        });
    }

    void renderSheets(const Node& node, Values values) {
        forEachNumber(values, sheetOf, [&](int sheet, Values onSheet) {
            pass(node, onSheet, &IteratorAttendant::beginPrintout, &IteratorAttendant::endPrintout,
                 static_cast<unsigned>(sheet));
            layout_.endSheet();
        });
    }

    void renderRows(const Node& node, Values values) {
        const std::string& max = node.element->get("max");
        const IteratorAttendant::Group instance(node.formatTemplate);
        notify(&IteratorAttendant::beginMehrfachangabe, instance);
        ++multiRowGroups_;
        forEachNumber(values, rowOf, [&](int row, Values inRow) {
            if (row > util::toIntWithDefault(max, 0)) {
                node.element->fail(util::concat("die Daten haben eine Zeile ", row, ", vorgesehen sind ", max));
            }
            pass(node, inRow, &IteratorAttendant::beginMultiBlock, &IteratorAttendant::endMultiBlock, row);
        });
        --multiRowGroups_;
        notify(&IteratorAttendant::endMehrfachangabe, instance);
    }

    void renderField(const Node& node, const Value& value) {
        const Scope scope(state_, *node.element);
        const IteratorAttendant::Field instance(node.formatTemplate);
        const DataSetService::FieldPtr field = service_.makeField(*value.key, *value.text, multiRowGroups_ > 0);
        service_.setCurrentField(field);
        notify(&IteratorAttendant::beginField, instance, *field);
        layout_.output(*node.element);
        notify(&IteratorAttendant::endField, instance, *field);
        service_.setCurrentField(nullptr);
    }

    DataSetService& service_;
    const Attendants& attendants_;
    print2::FormatState& state_;
    Layout& layout_;
    int multiRowGroups_ = 0;
};

}  // namespace

void renderRunningData(const Element& runningData, DataSetService& service, const Attendants& attendants,
                       print2::FormatState& state, Layout& layout) {
    FieldsByPath fields;
    const Node root = makeNode(runningData, fields);
    std::vector<Value> values = collectValues(*service.getPrintDaten(), fields);
    Renderer(service, attendants, state, layout).render(root, values);
}

}  // namespace zorv::host::print
