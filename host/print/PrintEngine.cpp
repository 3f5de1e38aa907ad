#include "print/PrintEngine.h"

#include <list>
#include <system_error>

#include "files/ReplaceFile.h"
#include "print/Renderer.h"
#include "print/Scope.h"
#include "util/Concat.h"
#include "util/Strings.h"
#include "zorvapi/print/Fixation.h"

namespace zorv::host {
namespace {

using namespace print2;
using namespace print;

using Fixations = std::vector<std::shared_ptr<FormatFixationExternalClass>>;

/// The `klienten` of the configuration for client mode.
constexpr std::string_view client = "swhersteller";
constexpr std::string_view rendererClass = "FormatTemplateRendererIndexed";

FormatState::VariablesPtr makeGlobals(const IPrintRequest& request) {
    auto globals = makeObject<FormatStateVariables>();
    const PrintMode mode = request.getParameter().isVorschau() ? PrintMode::preview : PrintMode::live;
    globals->setIntVariable(ZORVPRINT2_CONTEXT_PRINT_MODE, static_cast<int>(mode));
    globals->setStringVariable(hostvariable::betriebsmodus, util::concat(static_cast<int>(OperatingMode::client)));
    globals->setStringVariable(hostvariable::printVersion, ZORV_PRINT_VERSION);
    globals->setStringVariable(hostvariable::pluginName, request.getPluginName());
    globals->setStringVariable(hostvariable::pluginVersion, request.getPluginVersion());
    return globals;
}

/// The element's `variable` children, as they are written.
BaseIntrusivePtr<SimplyTypedMap> configurationOf(const Element& element) {
    auto configuration = makeObject<SimplyTypedMap>();
    for (const Element& variable : element.children) {
        configuration->setStringVariable(variable.get("name"), variable.get("wert"));
    }
    return configuration;
}

std::list<std::string> splitNames(std::string_view list) {
    std::list<std::string> names;
    for (const std::string& name : PrintUtil_splitStringX(list, ",")) names.push_back(util::trim(name));
    return names;
}

const Element& childWith(const Element& parent, std::string_view attribute, std::string_view value) {
    for (const Element& child : parent.children) {
        if (child.get(attribute) == value) return child;
    }
    parent.fail(util::concat("es fehlt ein Element mit ", attribute, "=\"", value, '"'));
}

Attendants makeAttendants(const PageDescription& description, const ClassRegistry& classes) {
    const Element& configuration = childWith(description.section("konfigurationen"), "klienten", client);
    const auto renderer = configurationOf(childWith(configuration, "klasse", rendererClass));
    Attendants attendants;
    for (const std::string& name : splitNames(renderer->getStringVariable("benutzeKomponenten").value_or(""))) {
        const Element& component = childWith(configuration, "name", name);
        const auto attendant = classes.create<IteratorAttendant>(component, "klasse");
        attendant->setName(name);
        attendant->setNumber(static_cast<int>(attendants.size()));
        attendant->setConfiguration(configurationOf(component));
        attendants.push_back(attendant);
    }
    return attendants;
}

/// Sets the global variables: from the fixation classes and the template's own list, in the template's order.
Fixations runFixations(const PageDescription& description, const ClassRegistry& classes, FormatState& state) {
    const FormatState::VariablesPtr globals = state.getVariables(Scope::Kind::global);
    Fixations fixations;
    for (const Element& element : description.section("fixierungen").children) {
        if (element.name == "fixierungsklasse") {
            fixations.push_back(classes.create<FormatFixationExternalClass>(element, "klasse"));
            const std::string* names = element.find("exportvariablen");
            const auto exportMap = makeObject<SimplyTypedMap>();
            fixations.back()->evaluate(state, splitNames(names ? *names : ""), *configurationOf(element), *exportMap);
            for (const auto& [name, value] : exportMap->getEntries()) globals->setVariable(name, value);
        } else if (element.name == "globalevariablen") {
            for (const Element& variable : element.children) {
                if (globals->hasVariable(variable.get("name"))) continue;
                globals->setVariable(variable.get("name"), expand(variable.get("wert"), *globals, variable));
            }
        }
    }
    return fixations;
}

class PrintEngine final : public IPrintEngine {
public:
    explicit PrintEngine(IHostLogger* logger) : logger_(logger) {}

    IAllocatorRegistry& getAllocatorRegistry() override { return classes_; }

    ReturnCode erzeugePdf(const IPrintRequest& request, IPrintDaten& daten, std::string_view pageDescription, bool,
                          int) override {
        const std::string pdf = render(request, daten, PageDescription(pageDescription));
        try {
            replaceFile(daten.getAusgabedateiname(), pdf);
            return ReturnCode::ok;
        } catch (const std::system_error& error) {
            if (logger_ && logger_->isEnabled(LogLevel::error)) {
                logger_->log(util::concat("Die PDF-Datei kann nicht geschrieben werden: ", error.what()),
                             LogLevel::error);
            }
            return ReturnCode::pdfNotWritable;
        }
    }

private:
    std::string render(const IPrintRequest& request, IPrintDaten& daten, const PageDescription& description) const {
        const auto service = makeObject<DataSetService>(daten);
        FormatState state;
        state.setService(DataSetServiceZoRVDataImplName, service);
        state.setVariables(Scope::Kind::global, makeGlobals(request));
        const Scope outermost(state, Scope::Kind::global);

        const Attendants attendants = makeAttendants(description, classes_);
        const Fixations fixations = runFixations(description, classes_, state);
        Layout layout(description, classes_, state);
        renderRunningData(description.section("laufdaten"), *service, attendants, state, layout);
        std::string pdf = layout.finish();
        for (const auto& fixation : fixations) fixation->finish(&state);
        return pdf;
    }

    IHostLogger* logger_;
    ClassRegistry classes_;
};

}  // namespace

std::unique_ptr<IPrintEngine> createPrintEngine(IHostLogger* logger) {
    return std::make_unique<PrintEngine>(logger);
}

}  // namespace zorv::host
