#include "reliability/FailingHost.h"

#include <utility>

#include "lib/Logger.h"
#include "print/PrintEngine.h"
#include "reliability/WholeRun.h"
#include "util/Concat.h"

namespace zorv::test {
namespace {

using namespace print2;

// Shared by the wrappers of the whole process, so a second living instance would take over the
// calls of the first. It is empty while no `FailingHost` lives.
CallListener currentListener;

/// Passes calls on to an object of the stand-in.
template <typename Interface>
class Proxy : public Interface {
public:
    using Target = Interface;

    // Wraps without owning, so the target must outlive the wrapper. The cast lets const and
    // mutable targets share one member; the const methods of a wrapper still call only const
    // methods of the target.
    explicit Proxy(const Interface& target) : target_(const_cast<Interface&>(target)) {}
    // The pointer must not be null, as it is dereferenced here. `target_` is declared before
    // `owned_` and so is bound before the pointer is moved from; swapping the two members would
    // dereference an empty pointer.
    explicit Proxy(std::unique_ptr<Interface> target) : target_(*target), owned_(std::move(target)) {}

protected:
    // As a default argument, `__builtin_FUNCTION()` is evaluated at the place of the call, so
    // `call()` inside `getInt` reports "getInt". The class is not part of the name:
    // `Settings::getText` and `Textkatalog::getText` are counted as the same call. It is const
    // because const methods need it too, and the target is only a reference.
    Interface& call(std::string_view operation = __builtin_FUNCTION()) const {
        // An exception from the listener leaves here, before the target is touched, so the failed
        // call has no effect on the host. The test for an empty listener matters to a logger that
        // the plug-in keeps after the instance is gone.
        if (currentListener) currentListener(operation);
        return target_;
    }

    Interface& target_;

private:
    std::unique_ptr<Interface> owned_;
};

struct Settings final : Proxy<ISettings> {
    using Proxy::Proxy;
    ReturnCode getInt(std::string_view key, int& value) const override { return call().getInt(key, value); }
    ReturnCode getText(std::string_view key, std::string& value) const override { return call().getText(key, value); }
    ReturnCode getString(std::string_view key, std::string& value) const override {
        return call().getString(key, value);
    }
};

struct FilePath final : Proxy<IFilePath> {
    using Proxy::Proxy;
    void setPfad(std::string_view pfad) override { call().setPfad(pfad); }
    std::string getVollerPfad() const override { return call().getVollerPfad(); }
    bool istAbsolut() const override { return call().istAbsolut(); }
    std::string verbinde(std::string_view name) const override { return call().verbinde(name); }
    bool zerlege(std::string& verzeichnis, std::string& name, std::string& endung) const override {
        return call().zerlege(verzeichnis, name, endung);
    }
    void setNameUndEndung(std::string_view name, std::string_view endung) override {
        call().setNameUndEndung(name, endung);
    }
};

struct FileSystemObject final : Proxy<IFileSystemObject> {
    using Proxy::Proxy;
    void setPfad(std::string_view pfad) override { call().setPfad(pfad); }
    std::string getPfad() const override { return call().getPfad(); }
    Dateityp getTyp() const override { return call().getTyp(); }
    bool pruefeZugriff(Zugriff zugriff) const override { return call().pruefeZugriff(zugriff); }
    bool leseInhalt(std::string& inhalt) const override { return call().leseInhalt(inhalt); }
    bool anlegen() override { return call().anlegen(); }
    bool loeschen(int optionen) override { return call().loeschen(optionen); }
};

struct ProgressCallback final : Proxy<IProgressCallback> {
    using Proxy::Proxy;
    void progress(ProgressPhase phase, unsigned done, unsigned total) override { call().progress(phase, done, total); }
};

struct Logger final : Proxy<IHostLogger> {
    using Proxy::Proxy;
    void log(const std::string& text, LogLevel level) override { call().log(text, level); }
    bool isEnabled(LogLevel level) const override { return call().isEnabled(level); }
};

struct PublicKeyChecker final : Proxy<IPublicKeyChecker> {
    using Proxy::Proxy;
    ReturnCode check(std::string_view key) const override { return call().check(key); }
};

struct Hersteller final : Proxy<IHersteller> {
    using Proxy::Proxy;
    void setHerstellerId(std::string_view id) override { call().setHerstellerId(id); }
    bool pruefe(HerstellerPruefung pruefung) const override { return call().pruefe(pruefung); }
};

struct Parameters final : Proxy<IProcessingParameters> {
    using Proxy::Proxy;
    bool isFehlerGewuenscht() const override { return call().isFehlerGewuenscht(); }
    bool isHinweiseGewuenscht() const override { return call().isHinweiseGewuenscht(); }
    bool isTelenummerGewuenscht() const override { return call().isTelenummerGewuenscht(); }
    bool isOrdnungsbegriffGewuenscht() const override { return call().isOrdnungsbegriffGewuenscht(); }
    bool isErsteSeitePruefung() const override { return call().isErsteSeitePruefung(); }
    bool isTestIdErlaubt() const override { return call().isTestIdErlaubt(); }
    const std::string& getHerstellerId() const override { return call().getHerstellerId(); }
    const std::string& getVorgang() const override { return call().getVorgang(); }
    const std::string& getTestmerker() const override { return call().getTestmerker(); }
    bool isDruckGewuenscht() const override { return call().isDruckGewuenscht(); }
    const std::string& getPdfDateiname() const override { return call().getPdfDateiname(); }
    bool isSigniert() const override { return call().isSigniert(); }
    bool isVorschau() const override { return call().isVorschau(); }
    const std::string& getUebermittlungszeitpunkt() const override { return call().getUebermittlungszeitpunkt(); }
    const std::string& getHashcode() const override { return call().getHashcode(); }
    const std::string& getFusstext() const override { return call().getFusstext(); }
    const std::string& getAuftragsname() const override { return call().getAuftragsname(); }
    void setEmpfaengerArt(std::string_view art) override { call().setEmpfaengerArt(art); }
    void setEmpfaenger(std::string_view empfaenger) override { call().setEmpfaenger(empfaenger); }
};

struct Request final : Proxy<IProcessingRequest> {
    using Proxy::Proxy;
    // Reads the target directly and not through `call()`, so that building the wrapper reports
    // nothing. The base class is initialised first, so `target_` is already bound.
    Parameters parameters{target_.getParameter()};
    const std::string& getInputXml() const override { return call().getInputXml(); }
    // `call()` is evaluated before the argument is moved. If the listener throws, the target keeps
    // what it had, and the new data is destroyed with the parameter.
    void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) override { call().setNutzdaten(std::move(nutzdaten)); }
    void setParsedRange(const ParsedRange& range) override { call().setParsedRange(range); }
    // Returned unwrapped, so what is done with the data afterwards is not reported.
    INutzdaten* getNutzdaten() override { return call().getNutzdaten(); }
    IProcessingParameters& getParameter() override {
        // Only for the report; the result is dropped. Returning the wrapper instead of the
        // target's own parameters is what makes the later reads of single parameters heard.
        call();
        return parameters;
    }
    void setNdsXml(const std::string& xml) override { call().setNdsXml(xml); }
};

struct Textkatalog final : Proxy<IHostTextkatalog> {
    using Proxy::Proxy;
    void getText(std::string& text, Meldungsnummer nummer) const override { call().getText(text, nummer); }
};

struct Formatierung final : Proxy<IHostFormatierung> {
    using Proxy::Proxy;
    int getStellenBezirk() const override { return call().getStellenBezirk(); }
    int getStellenFinanzamt() const override { return call().getStellenFinanzamt(); }
    int getZahl3() const override { return call().getZahl3(); }
    int getStellenUnterscheidung() const override { return call().getStellenUnterscheidung(); }
    std::string getPraefix() const override { return call().getPraefix(); }
    std::string getTrenner1() const override { return call().getTrenner1(); }
    std::string getTrenner2() const override { return call().getTrenner2(); }
    std::string getTrenner3() const override { return call().getTrenner3(); }
};

struct Pruefziffernverfahren final : Proxy<IHostPruefziffernverfahren> {
    using Proxy::Proxy;
    std::string getName() const override { return call().getName(); }
    std::vector<int> getFaktoren() const override { return call().getFaktoren(); }
    std::vector<int> getSummanden() const override { return call().getSummanden(); }
};

// Besides its own calls, it makes those on the objects it creates heard: `getFormatierung` and
// `getPruefziffernverfahren` move the target's result into a wrapper that owns it. The other
// results are plain values or references to the target's data.
struct Stammdaten final : Proxy<IHostStammdaten> {
    using Proxy::Proxy;
    ReturnCode getFinanzamtsdaten(std::string_view finanzamtsnummer, IFinanzamtsdaten& daten,
                                  int optionen) const override {
        return call().getFinanzamtsdaten(finanzamtsnummer, daten, optionen);
    }
    bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const override {
        return call().istGueltigeFinanzamtsnummer(finanzamtsnummer);
    }
    std::string getLandEmpfaenger(int land) const override { return call().getLandEmpfaenger(land); }
    std::unique_ptr<IHostFormatierung> getFormatierung(int land) const override {
        // The listener hears "getFormatierung" first, and then each getter that the plug-in calls
        // on the result. The target must return an object, as the wrapper dereferences it at once.
        return std::make_unique<Formatierung>(call().getFormatierung(land));
    }
    std::unique_ptr<IHostPruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                         int bezirk) const override {
        return std::make_unique<Pruefziffernverfahren>(call().getPruefziffernverfahren(land, finanzamtsnummer, bezirk));
    }
    std::vector<std::pair<std::string, std::string>> getBereiche(int land) const override {
        return call().getBereiche(land);
    }
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override {
        return call().istGueltigesLaenderkuerzel(kuerzel);
    }
    const std::set<std::string>& getTelenummerAusschluesse() const override {
        return call().getTelenummerAusschluesse();
    }
    ReturnCode konvertiereSteuernummer(std::string_view steuernummer, std::string& anzeige) const override {
        return call().konvertiereSteuernummer(steuernummer, anzeige);
    }
};

struct PrintRequest final : Proxy<IPrintRequest> {
    using Proxy::Proxy;
    // Wrapped once per print request, so that repeated calls of `getParameter` return the same
    // object, which lives as long as this wrapper.
    Parameters parameters{target_.getParameter()};
    void setPluginName(std::string_view name) override { call().setPluginName(name); }
    const std::string& getPluginName() const override { return call().getPluginName(); }
    void setPluginVersion(std::string_view version) override { call().setPluginVersion(version); }
    const std::string& getPluginVersion() const override { return call().getPluginVersion(); }
    const IProcessingParameters& getParameter() const override {
        call();
        return parameters;
    }
    const INutzdaten* getNutzdaten() const override { return call().getNutzdaten(); }
};

struct AllocatorRegistry final : Proxy<IAllocatorRegistry> {
    using Proxy::Proxy;
    void registerAllocator(const char* name, std::unique_ptr<ObjectAllocator> allocator) override {
        call().registerAllocator(name, std::move(allocator));
    }
};

struct PrintEngine final : Proxy<IPrintEngine> {
    using Proxy::Proxy;
    // Built with the engine and without a report, like the parameters of a request. The registry
    // belongs to the target and is only borrowed.
    AllocatorRegistry registry{target_.getAllocatorRegistry()};
    IAllocatorRegistry& getAllocatorRegistry() override {
        call();
        return registry;
    }
    ReturnCode erzeugePdf(const IPrintRequest& request, IPrintDaten& daten, std::string_view pageDescription,
                          bool severalBlocks, int optionen) override {
        // The request is passed on as it came. If it is the wrapper made in `FailingHost::print`,
        // the engine's own reads of it are reported as well.
        return call().erzeugePdf(request, daten, pageDescription, severalBlocks, optionen);
    }
};

template <typename Object>
IHostObject* makeProxy(void* context) {
    using Interface = typename Object::Target;
    // Reported before anything is created, so a listener that throws leaves no object behind. A
    // factory with id 3, for example, is heard as "factory 3".
    currentListener(util::concat("factory ", static_cast<int>(Interface::factoryId)));
    auto* target = static_cast<Interface*>(host::standardFactory(Interface::factoryId)(context));
    // Null is passed on as null, since a wrapper needs a target. Otherwise the new object takes
    // over the target and destroys it along with itself.
    return target ? new Object(std::unique_ptr<Interface>(target)) : nullptr;
}

// Used in place of `makeProxy` because the plug-in may keep its logger beyond the life of a
// `FailingHost`. The one static wrapper stays valid for that, and reports to whichever listener is
// set at the time of a call.
IHostObject* findLogger(void* /*name*/) {
    static Logger logger(host::getLogger());
    // `HostFaultTest` compares with this exact text to know when it must reload the plug-in, so
    // the two must change together.
    currentListener("logger factory");
    return &logger;
}

}  // namespace

// The service is created before the listener and the factories are in place, so what the plug-in
// does while creating it is neither reported nor served by the factories below.
FailingHost::FailingHost(const host::Plugin& plugin, host::HostContext context, CallListener listener)
    : service_(plugin.dataProcessing(std::move(context))) {
    currentListener = std::move(listener);
    factories_.emplace_back(FactoryId::settings, makeProxy<Settings>);
    factories_.emplace_back(FactoryId::filePath, makeProxy<FilePath>);
    factories_.emplace_back(FactoryId::fileSystemObject, makeProxy<FileSystemObject>);
    factories_.emplace_back(FactoryId::progressCallback, makeProxy<ProgressCallback>);
    factories_.emplace_back(FactoryId::logger, findLogger);
    factories_.emplace_back(FactoryId::publicKeyChecker, makeProxy<PublicKeyChecker>);
    factories_.emplace_back(FactoryId::hersteller, makeProxy<Hersteller>);
}

// The listener may refer to local variables of the test, so it must not be reached through a kept
// logger after this. The members go after this body, the service before the factories, so wrappers
// that are called while the service is destroyed report nothing.
FailingHost::~FailingHost() {
    currentListener = nullptr;
}

// The wrapper lives only for this call, but changes made through it reach the caller's request,
// where the next step finds them.
ReturnCode FailingHost::readEds(host::Request& request) {
    Request proxy(request);
    return service_->readEds(proxy, nullptr);
}

ReturnCode FailingHost::readNds(host::Request& request) {
    Request proxy(request);
    return service_->readNds(proxy, nullptr);
}

ReturnCode FailingHost::process(host::Request& request) {
    Request proxy(request);
    // The message texts are a temporary that its wrapper may only refer to. Both live until the
    // end of the full expression, and so through the whole call; a wrapper stored in a variable of
    // its own would outlast its target.
    return service_->process(proxy, Stammdaten(sampleMasterData()), Textkatalog(host::MessageTexts()),
                             request.response);
}

ReturnCode FailingHost::writeNds(host::Request& request) {
    Request proxy(request);
    return service_->writeNds(proxy, nullptr, nullptr);
}

ReturnCode FailingHost::print(host::Request& request) {
    // Declared before its wrapper, which refers to it and must be destroyed first.
    host::PrintRequest printRequest(request);
    PrintRequest proxy(printRequest);
    PrintEngine engine(host::createPrintEngine(nullptr));
    return service_->print(proxy, Stammdaten(sampleMasterData()), engine);
}

}  // namespace zorv::test
