#include "support/SampleForm.h"

#include <climits>
#include <memory>

#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

constexpr ZahlFormat amount{.vorzeichen = true, .nullErlaubt = true, .nachkommastellen = 0, .maxNachkommastellen = 2};
constexpr std::string_view kinds[] = {"G", "S"};
constexpr std::string_view kindCaptions[] = {"Giro", "Spar"};
constexpr std::string_view kindCategories[] = {"Name"};
constexpr std::string_view kindNames[] = {"Girokonto", "Sparbuch"};
constexpr EnumerationFormat kind{"Art unbekannt", kinds, kindCaptions, kindCategories, kindNames};
constexpr DatumFormat partialDate{.muster = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::jahr};
constexpr DatumBereichFormat period{.muster = "dd.MM.yyyy", .trenner = "-"};

const FeldBeschreibung fields[] = {
    {0, "Name", "/Kopf/Name", StringFormat{.zeilenumbruch = true}},
    {1, "IdNr", "/Kopf/IdNr", VordefiniertFormat{.typName = "IDNr"}},
    {2, "Geheim", "/Kopf/Geheim", StringFormat{.noValueValidation = true}},
    {3, "Tag", "/Kopf/Tag", DatumFormat{.muster = "dd.MM.yyyy"}},
    {4, "Etwa", "/Kopf/Etwa", partialDate},
    {5, "Nummer", "/Betrieb/Angaben/Nummer", amount},
    {6, "Gewinn", "/Betrieb/Angaben/Gewinn", amount},
    {7, "Entnahme", "/Betrieb/Angaben/Entnahme", amount},
    {8, "Posten", "/Betrieb/Angaben/Posten", amount, "", INT_MAX},
    {9, "Satz", "/Betrieb/Angaben/Satz", amount, "", INT_MAX},
    {10, "Notiz", "/Betrieb/Angaben/Notiz", StringFormat{}, "", INT_MAX},
    {11, "Zeitraum", "/Betrieb/Angaben/Zeitraum", period, "", INT_MAX},
    {12, "Titel", "/Liste/Titel", StringFormat{}},
    {13, "Art", "/Liste/Konto/Art", kind},
    {14, "Stand", "/Liste/Konto/Stand", amount, "", 200},
};

constexpr RegelFeldReferenz accountRuleFields[] = {
    {.feldnummer = 6, .indices = "1,1", .lfdNr = jederIndex},
    {.feldnummer = 14, .indices = "1,-4,1", .referenzText = "S"},
};
const RegelBeschreibung rules[] = {{.name = "Konten", .pfad = "/Liste/Konten", .felder = accountRuleFields}};

std::unique_ptr<const MetaDatenartVZApp> buildForm(std::string_view usbIndexField) {
    const DatenartBeschreibung description{
        .datenart = "Probe", .anwendung = "test", .vz = 2017, .jahrFuerDatumsErgaenzung = 2017, .version = "1.0"};
    const ContainerBeschreibung containers[] = {
        {.pfad = "/Kopf", .maxIndex = 1},
        {.pfad = "/Betrieb", .maxIndex = 2, .maxUsb = 99999, .usbIndexFeld = usbIndexField},
        {.pfad = "/Betrieb/Angaben"},
        {.pfad = "/Liste", .maxIndex = 3, .indexFelder = "Titel"},
        {.pfad = "/Liste/Konto", .maxIndex = 500, .indexFelder = "Art"},
    };
    auto form = std::make_unique<MetaDatenartVZApp>(description, fields, rules, containers);
    std::vector<bool> allowed(256, true);
    allowed['~'] = false;
    form->getValidierung().setErlaubteZeichen(allowed);
    return form;
}

class SampleIterator final : public IDatenIterator {
public:
    explicit SampleIterator(std::span<const std::pair<IdentifierImpl, std::string>> rest) : rest_(rest) {}

    bool istGueltig() const override { return !rest_.empty(); }
    void weiter() override { rest_ = rest_.subspan(1); }
    const IIdentifier& getIdentifier() const override { return rest_.front().first; }
    const std::string& getWert() const override { return rest_.front().second; }

private:
    std::span<const std::pair<IdentifierImpl, std::string>> rest_;
};

struct Rule {
    std::string_view name;
    Regelart kind;
    std::string_view code;
    bool (*fires)(const RuntimeController&, const Indizes&);
};

bool withdrawalWithoutProfit(const RuntimeController& api, const Indizes& at) {
    return gilt(api.alleFelderGefuellt(at, "Entnahme@e@1@1")) && gilt(api.keinFeldGefuellt(at, "Gewinn@e@1@1"));
}

bool loss(const RuntimeController& api, const Indizes& at) {
    return gilt(vergleicheZahl(Vergleichsoperator::KLEINER, api.getZahl(at, "Gewinn@e@1@1"), RationalNumber(0)));
}

void run(const Rule& rule, MainValidatorController& controller) {
    controller.setRegel(rule.name, rule.kind, true);
    for (auto sheets = IndexBereich({1, 1, 1}, {controller.getMaxLfdNr(), 1, 1}).begin(); sheets.istGueltig();) {
        const Indizes at = sheets.naechsterIndex();
        if (rule.fires(controller, at)) controller.meldeErgebnis("Gewinn", at, rule.code, rule.name);
    }
}

}  // namespace

const IMetaDatenartVZApp& sampleForm() {
    static const auto form = buildForm("");
    return *form;
}

const IMetaDatenartVZApp& sampleFormWithUsbIndex() {
    static const auto form = buildForm("/Betrieb/Angaben/Nummer");
    return *form;
}

IdentifierImpl sampleField(std::string_view text) {
    const std::vector<std::string> pieces = splitte(text, '@');
    IndexVektor position;
    for (std::size_t i = 1; i < pieces.size(); ++i) position.push_back(std::stoi(pieces[i]));
    const FeldInfo* field = sampleForm().getValidierung().findeFeld(pieces.front());
    return {field ? field->pfadName : pieces.front(), position, "", {}};
}

std::string describe(const IIdentifier& identifier) {
    std::string text = identifier.getName().substr(identifier.getName().rfind('/') + 1);
    for (const int index : vollerIndexVektor(identifier)) zorv::util::append(text, '@', index);
    return text;
}

SampleDaten::SampleDaten(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    for (const auto& [field, value] : values) setWert(sampleField(field), value);
}

std::string SampleDaten::getWert(const IIdentifier& identifier) const {
    const auto found = positions_.find({identifier.getName(), identifier.getIndices(), identifier.getLfdNr()});
    return found == positions_.end() ? "" : values_[found->second].second;
}

std::unique_ptr<IDatenIterator> SampleDaten::createIterator() const {
    return std::make_unique<SampleIterator>(values_);
}

void SampleDaten::setWert(const IIdentifier& identifier, std::string_view wert) {
    const IdentifierImpl copy(identifier.getName(), identifier.getIndices(), identifier.getLfdNr());
    positions_[copy] = values_.size();
    values_.emplace_back(copy, wert);
}

void SampleRules::alleRegeln(RuntimeController& controller, const ValidierungsModus& modus) {
    auto& main = dynamic_cast<MainValidatorController&>(controller);
    if (instead) return instead(main);
    for (const Rule& rule : {Rule{"Entnahme_ohne_Gewinn", Regelart::fehler, "1", withdrawalWithoutProfit},
                             Rule{"Verlust", Regelart::hinweis, "2", loss}}) {
        if (modus.regelart == rule.kind || modus.regelart == Regelart::alle) run(rule, main);
    }
}

void SampleRules::teilRegeln(RuntimeController& controller, const ValidierungsModus& modus,
                             const RelevanteFelder& relevant) {
    lastRelevant = relevant;
    if (instead || relevant.contains("Gewinn")) alleRegeln(controller, modus);
}

}  // namespace tabrelrules_30_0
