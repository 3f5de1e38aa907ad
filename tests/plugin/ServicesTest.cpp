// What the services do for forms other than ours. tests/e2e has them with the real one.

#include <map>

#include <gtest/gtest.h>

#include "plugin/Registration.h"
#include "plugin/SelectListService.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "support/FakeHost.h"
#include "support/ValidatorWithoutRules.h"
#include "util/Strings.h"

namespace zorv {
namespace {

using namespace tabrelrules_30_0;
using namespace std::string_literals;

// The "&" shows whether a value is escaped on its way into the document.
constexpr std::string_view colours[] = {"rot", "blau & gelb"};
constexpr std::string_view sizes[] = {"S"};

constexpr ContainerBeschreibung container[] = {{"/Blatt", 1}, {"/Blatt/Teil"}};
// Weite stands before Farbe, so a list in the order of this table would not pass for one by
// ascending key. Sorting by name and by path both put Farbe first.
constexpr FeldBeschreibung felder[] = {
    {1, "Weite", "/Blatt/Weite", OffeneEnumerationFormat{.werte = sizes}},
    {2, "Farbe", "/Blatt/Teil/Farbe", OffeneEnumerationFormat{.werte = colours}},
    {3, "Wahl", "/Blatt/Teil/Wahl", EnumerationFormat{.werte = sizes}},
};

/// A form with two open enumerations and a closed one.
ValidatorWithoutRules smallForm(bool uniqueNames = true) {
    // Static, so that the meta data outlive the form that is returned. There are two, because the
    // flag for unique names is given at construction.
    static const MetaDatenartVZApp unique({.datenart = "Test", .vz = 2017, .feldnamenEindeutig = true}, felder, {},
                                          container);
    static const MetaDatenartVZApp ambiguous({.datenart = "Test", .vz = 2017, .feldnamenEindeutig = false}, felder, {},
                                             container);
    return ValidatorWithoutRules(uniqueNames ? unique : ambiguous);
}

struct Answer {
    ReturnCode code;
    std::string document;
};

// Line breaks and tabs are taken out, so that the expected documents can be written without the
// layout of the real one. The service gets no host context.
Answer selectList(std::string_view fieldKey, bool uniqueNames = true) {
    const ValidatorWithoutRules form = smallForm(uniqueNames);
    std::string document;
    const ReturnCode code = qel2::SelectListService(form, nullptr).getSelectList(fieldKey, document);
    return {code, util::removeChars(document, "\r\n\t")};
}

TEST(SelectList, HasTheOpenEnumerationsByAscendingKey) {
    const std::string begin =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
        "<ZorvGetAuswahlListen xmlns=\"https://zorv.example/ZorvXML/1.0/ZorvGetAuswahlListen\">";
    const std::string farbe =
        "<AuswahlListe><Feldkennung>Farbe</Feldkennung>"
        "<ListenElement>rot</ListenElement><ListenElement>blau &amp; gelb</ListenElement></AuswahlListe>";
    const std::string weite =
        "<AuswahlListe><Feldkennung>Weite</Feldkennung><ListenElement>S</ListenElement></AuswahlListe>";
    const std::string end = "</ZorvGetAuswahlListen>";

    EXPECT_EQ(selectList("").code, ReturnCode::ok);
    EXPECT_EQ(selectList("").document, begin + farbe + weite + end);
    EXPECT_EQ(selectList("Weite").document, begin + weite + end);
    // Where names are not unique, the whole path identifies a field. Wahl is missing from every
    // one of these documents, as its enumeration is closed.
    EXPECT_EQ(selectList("", false).document, begin + util::replaceAll(farbe, "Farbe", "/Blatt/Teil/Farbe") +
                                                  util::replaceAll(weite, "Weite", "/Blatt/Weite") + end);
}

TEST(SelectList, LogsWhyThereIsNone) {
    // Both get the same return code, so only the log tells a field without an open enumeration
    // from one that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"Wahl", "2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {"Fremd", "1 Keine Informationen zu Feld Fremd gefunden."},
    };
    // Not handed to the service: it receives the log simply by existing during the call.
    test::FakeHost host;
    host.logLevel = LogLevel::debug;
    for (const auto& [field, line] : cases) {
        const Answer answer = selectList(field);
        EXPECT_EQ(answer.code, ReturnCode::noSelectListData) << field;
        EXPECT_EQ(answer.document, "") << field;
        // Compares the whole log, so each case must find it empty of the lines from the one
        // before.
        EXPECT_EQ(host.takeLog(), (test::Lines{"2 {{ Einstieg >>zorv::qel2::SelectListService::getSelectList<< ", line,
                                               "2 }} Ausstieg >>zorv::qel2::SelectListService::getSelectList<<"}));
    }
}

TEST(Service, DeletesItsContext) {
    // The context holds the only strong reference to the token, so the token expires exactly when
    // the context is destroyed.
    struct Context final : IHostContext {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    auto context = std::make_unique<Context>();
    // Noted before the move, which leaves context null.
    const IHostContext* address = context.get();
    const std::weak_ptr<int> token = context->token;

    const ValidatorWithoutRules form = smallForm();
    std::unique_ptr<ISelectListService> service = std::make_unique<qel2::SelectListService>(form, std::move(context));
    EXPECT_EQ(service->getHostContext(), address);
    EXPECT_EQ(service->getPluginContext(), address);
    // Deletes the service through its interface, the way a host would hold it.
    service.reset();
    EXPECT_TRUE(token.expired());
}

TEST(EnvironmentInfo, NamesTheYearOrTheVersionAndLeavesOutWhatIsNoText) {
    // The type counts as well as the value: only a real bool chooses between year and version. The
    // text "true" and an empty any give neither.
    const std::pair<boost::any, EnvironmentInfo> cases[] = {
        {true, {{"Veranlagungszeitraum", "2017"}}},
        {false, {{"Version", "7"}}},
        {"true"s, {}},
        {boost::any(), {}},
    };
    ValidatorWithoutRules form = smallForm();
    // The year is taken from VZ, and the version from AppVersion, not from the entry called
    // Version. Datenart holds a number and is therefore left out.
    form.info = {
        {"Version", ""s}, {"BranchUrsprung", "Zweig"s}, {"Datenart", 5}, {"VZ", "2017"s}, {"AppVersion", "7"s}};
    // Copies each case, so that the entries common to all can be added to expected.
    for (auto [vzBasiert, expected] : cases) {
        form.info["VZbasiert"] = vzBasiert;
        expected.insert({{"Branch-Information", "Zweig"}, {"QEL Runtime-Version", "30_0"}});
        EXPECT_EQ(anlagek7v::buildEnvironmentInfo(form), expected);
    }
}

}  // namespace
}  // namespace zorv
