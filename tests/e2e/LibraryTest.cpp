// The library as a host first meets it: its exports, its registration and the three small services.

#include <dlfcn.h>

#include "e2e/Fixture.h"
#include "files/ReadFile.h"
#include "lib/Factories.h"
#include "util/Strings.h"

namespace zorv::test {
namespace {

// Both names serve twice in the schema test: to ask the plug-in for the schema and as the file
// name under which it is stored for xmllint.
constexpr char envelopeSchema[] = "tabrel11_eds_000002_extern.xsd";
constexpr char formDataSchema[] = "eds_000002_11.xsd";

TEST(Library, ExportsSixFunctionsAndImportsOneFromTheHost) {
    // Trimming removes the line feed at the end, which would otherwise add an empty name to the
    // list.
    Lines exported = util::split(
        util::trim(runProgram({"nm", "--dynamic", "--defined-only", "--just-symbols", ZORV_PLUGIN}).out), "\n");
    // Sorting makes the comparison independent of the order in which nm prints. The expected list
    // must be in byte order too: "zorv_plugin2" comes before "zorv_plugin_" because the digit
    // sorts before the underscore.
    std::ranges::sort(exported);
    EXPECT_EQ(exported,
              (Lines{"zorv_plugin2_initialize", "zorv_plugin_get_dataprocessing_service_k7v",
                     "zorv_plugin_get_processinginformation_service_k7v", "zorv_plugin_get_schema_resolver_service_k7v",
                     "zorv_plugin_get_selectlistservice_k7v", "zorv_plugin_get_types"}));

    // The names are demangled, so that a C++ function of the project's own namespace would show as
    // "zorv::". None may be needed, or the library could not be loaded by a host that lacks it.
    const std::string imported = runProgram({"nm", "--dynamic", "--undefined-only", "--demangle", ZORV_PLUGIN}).out;
    EXPECT_TRUE(contains(imported, "getFactoryFuncById"));
    EXPECT_FALSE(contains(imported, "zorv::")) << imported;
}

TEST(Library, IsGoneOnceItIsUnloadedAndCanBeLoadedAgain) {
    const host::MasterData masterData = host::readMasterData(ZORV_DATA_DIR "/master-data.json");
    const host::MessageTexts messages;
    // The second round shows that loading works again after the library has been unloaded.
    for (int round = 0; round < 2; ++round) {
        {
            // The inner block ends the life of the plug-in before the check below. The request is
            // declared after it and so is destroyed first, while the library's code is still
            // there.
            const host::Plugin plugin(ZORV_PLUGIN);
            host::Request request(validDeclaration().xml());
            EXPECT_EQ(host::Session(plugin, masterData, messages).check(request), ReturnCode::ok);
        }
        // RTLD_NOLOAD loads nothing: it gives a handle only if the library is still in memory, so
        // null means that it has gone.
        EXPECT_EQ(dlopen(ZORV_PLUGIN, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

using Services = LoadedPlugin;

TEST_F(Services, AreRegisteredInTheirOrderWithTheTemplateOnlyOnTheLast) {
    EXPECT_EQ(plugin.versions().product, "27, 4, 4, 0");
    EXPECT_EQ(plugin.versions().file, "2018, 2, 4, 0");
    EXPECT_EQ(plugin.versions().api, "26.0.0.0");
    EXPECT_EQ(plugin.types(), std::list<int>{2});

    // The order is that of registration, not of the type numbers, and the loop compares both lists
    // step by step.
    const std::pair<unsigned, const char*> expected[] = {
        {1, "zorv_plugin_get_selectlistservice_k7v"},
        {4, "zorv_plugin_get_processinginformation_service_k7v"},
        {7, "zorv_plugin_get_schema_resolver_service_k7v"},
        {2, "zorv_plugin_get_dataprocessing_service_k7v"},
    };
    EnvironmentInfo environment = {{"Label-Information", "1.2.3.1.3"},
                                   {"Datenart", "k7v"},
                                   {"Veranlagungszeitraum", "2017"},
                                   {"QEL Runtime-Version", "30_0"}};
    // This has to stop the test on a mismatch, since the iterator below would otherwise run past
    // the end of a shorter list.
    ASSERT_EQ(plugin.registrations().size(), std::size(expected));
    auto registration = plugin.registrations().begin();
    for (const auto& [type, exportName] : expected) {
        // The entry is added on reaching type 2 and then stays in the map. This fits only while
        // type 2 is last; any type listed behind it would be expected to have the template as
        // well.
        if (type == 2) environment["Druckvorlage-Information"] = "2017_13.xml*1.2.3.1.3";
        EXPECT_EQ(registration->type, ServiceType{type}) << exportName;
        EXPECT_EQ(registration->exportName, exportName);
        EXPECT_EQ(registration->pluginName, "k7v_2017") << exportName;
        EXPECT_EQ(registration->environment, environment) << exportName;
        ++registration;
    }
}

TEST_F(Services, APropertyKeepsItsFirstValue) {
    // The values expected after the host has tried to set every one of them. "isBetaVersion" keeps
    // its "false", whereas "new" did not exist before and takes the host's text.
    const std::pair<const char*, const char*> properties[] = {
        {"isBetaVersion", "false"},
        {"verfahren", "TabrelErklaerung"},
        {"datenArt", "k7v"},
        {"transformNutzdaten", "true"},
        {"forcePrintForSendNoSig", "true"},
        {"allowPrinting", "true"},
        {"new", "set by the host"},
        {"allowTransportSchluessel", "false"},
        {"allowNonAuthenticatedTransmission", "false"},
    };
    const auto info = plugin.processingInfo();
    std::string value = "untouched";
    // A property that does not exist gives false and leaves the caller's variable alone.
    EXPECT_FALSE(info->getProperty("new", value));
    EXPECT_EQ(value, "untouched");
    for (const auto& [name, expected] : properties) {
        info->setProperty(name, "set by the host");
        EXPECT_TRUE(info->getProperty(name, value)) << name;
        EXPECT_EQ(value, expected) << name;
    }
}

TEST_F(Services, ThereIsASchemaOnlyForGeneration11) {
    // Sets the generation in the fixture's context and asks a new resolver. The text starts as
    // "untouched", so the result also tells whether the resolver wrote to it, which must agree
    // with what it returned.
    const auto location = [&](std::optional<int> generation) {
        context.settings.schemaGeneration = generation;
        std::string text = "untouched";
        const bool found = plugin.schemaResolver(context)->getSchemaLocation(text);
        EXPECT_EQ(found, text != "untouched");
        return text;
    };
    EXPECT_EQ(location(11), "./tabrel11_eds_000002_extern.xsd");
    EXPECT_EQ(location(8), "untouched");
    EXPECT_EQ(location(std::nullopt), "untouched");
    // From here to the end of the test the host has no factory for the settings, and even
    // generation 11 then yields no location.
    const host::ScopedFactory absent(FactoryId::settings, nullptr);
    EXPECT_EQ(location(11), "untouched");
}

TEST_F(Services, ASchemaIsFoundByItsExactName) {
    const auto resolver = plugin.schemaResolver();
    const unsigned char* data = nullptr;
    // The sizes start at -1 to show which of them a failed search changes: the inflated size
    // becomes 0 and the compressed size stays as it was.
    int inflatedSize = -1;
    int compressedSize = -1;
    EXPECT_FALSE(resolver->resolveSchema("EDS_000002_11.XSD", data, inflatedSize, compressedSize));
    EXPECT_EQ(std::tuple(data, inflatedSize, compressedSize), std::tuple(nullptr, 0, -1));
    EXPECT_EQ(resolver->getSchemaVersion(), "000002");
}

TEST_F(Services, TheSchemasAcceptTheExampleAndRefuseBrokenDeclarations) {
    const TemporaryDirectory directory;
    // Two schemas come from the data directory and two from the plug-in. They are put into one
    // tree because xmllint is given only the envelope schema and has to find the others from
    // there.
    for (const std::string name : {"TabrelBasisSchema/th000011_extern.xsd", "TabrelBasisSchema/ndh000011.xsd"}) {
        directory.write(name, host::readFile(ZORV_DATA_DIR "/" + name));
    }
    for (const std::string name : {envelopeSchema, formDataSchema}) {
        directory.write("k7v/2017/" + name, host::inflateSchema(*plugin.schemaResolver(), name).value());
    }
    // The declaration is written to the same name on each call. The exit status of xmllint is the
    // verdict.
    const auto validate = [&](std::string_view declaration) {
        return runProgram({"xmllint", "--noout", "--schema", directory / "k7v/2017/" + envelopeSchema,
                           directory.write("declaration.xml", declaration)});
    };

    const std::string example = host::readFile(validExample);
    // The unchanged example must pass first; otherwise the refusals below could have a cause that
    // has nothing to do with the changes.
    const ProgramRun valid = validate(example);
    EXPECT_EQ(valid.status, 0) << valid.err;

    // Each pair replaces a text of the example with one that breaks a single rule, such as a month
    // 13 or a tax number with 12 digits instead of 13. If the first text were not in the example,
    // the document would stay valid and the case would fail, so a stale pair is noticed.
    const std::pair<const char*, const char*> breaks[] = {
        {"<Zeitraum>2017</Zeitraum>", ""},
        {"7101012345677", "710101234567"},
        {"20180514", "20181314"},
        {R"(unterfallart="13")", R"(unterfallart="14")"},
        {R"(bescheid="nein")", R"(bescheid="Nein")"},
        {R"(nr="2910001")", R"(nr="291001")"},
        {R"(index="2")", R"(index="100")"},
        {R"(wert="Käthe")", R"(wert="")"},
        {R"(<Usb nr="2">)", R"(<Usb nr="100000">)"},
        {"</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"},
    };
    // The status with which xmllint reports a document that does not fit its schema. Comparing
    // with it, and not just with "not 0", keeps a schema that cannot be compiled from passing as a
    // refusal.
    constexpr int invalidDocument = 3;
    for (const auto& [good, bad] : breaks) {
        EXPECT_EQ(validate(util::replaceAll(example, good, bad)).status, invalidDocument) << good;
    }
}

}  // namespace
}  // namespace zorv::test
