/*
 * Builds and orders the keys under which values are stored, and turns them into readable paths. A
 * key points to a shared, constant Stelle and holds only its Usb number itself, so a copy is cheap
 * and two copies are compared without touching any text. Constructors that take new contents end
 * in the one that checks the indices, which gives the path functions a first and a last index to
 * work with.
 */
#include "comp/zorvqel2/model/QELIdentifier.h"

#include <stdexcept>
#include <utility>

#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Concat.h"

namespace zorv::qel2 {
namespace {

// A key is handed out under both interfaces, so their marks for "no Usb" have to be the same
// number.
static_assert(IPrintIdentifier::keinUsb == ohneUsb);

IndexVektor mindestensZwei(IndexVektor indices) {
    // Runs while the Stelle is being built, so a key with too few indices never comes into being.
    if (indices.size() < 2) throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
    return indices;
}

/// A template, so that two of our own keys are compared without virtual calls.
template <typename Identifier>
std::strong_ordering vergleiche(const QELIdentifier& links, const Identifier& rechts) {
    // The same string object needs no comparison of its text. This helps when a copy of the key
    // arrives as a plain IIdentifier.
    if (&links.getName() != &rechts.getName()) {
        if (const auto order = links.getName() <=> rechts.getName(); std::is_neq(order)) return order;
    }
    // The Usb number counts before the indices: [9, 9] in Usb 1 sorts before [1, 1] in Usb 2. The
    // maps depend on this order, and usbMinusZwei, the smallest int, comes first within a name.
    if (const auto order = links.getLfdNr() <=> rechts.getLfdNr(); std::is_neq(order)) return order;
    if (const auto order = links.getIndices() <=> rechts.getIndices(); std::is_neq(order)) return order;
    return links.getKontext() <=> rechts.getKontext();
}

}  // namespace

QELIdentifier::QELIdentifier(std::string_view name, IndexVektor indices, int lfdNr, std::string_view kontext)
    : stelle_(std::make_shared<const Stelle>(
          Stelle{std::string(name), mindestensZwei(std::move(indices)), std::string(kontext)})),
      lfdNr_(lfdNr) {}

QELIdentifier::QELIdentifier(const IIdentifier& identifier)
    : QELIdentifier(identifier.getName(), identifier.getIndices(), identifier.getLfdNr(), identifier.getKontext()) {}

QELIdentifier::QELIdentifier(const IIdentifier* identifier)
    : QELIdentifier(identifier ? QELIdentifier(*identifier) : QELIdentifier()) {}

std::unique_ptr<IIdentifier> QELIdentifier::clone() const {
    return std::make_unique<QELIdentifier>(*this);
}

std::strong_ordering QELIdentifier::operator<=>(const IIdentifier& anderer) const {
    return vergleiche(*this, anderer);
}

std::strong_ordering QELIdentifier::operator<=>(const QELIdentifier& anderer) const {
    // Keys with a common Stelle can differ only in the Usb number, so the short way gives the same
    // order as the full one.
    return stelle_ == anderer.stelle_ ? lfdNr_ <=> anderer.lfdNr_ : vergleiche(*this, anderer);
}

std::string_view getFeldname(std::string_view name) {
    const std::size_t trenner = name.rfind('/');
    return trenner == std::string_view::npos ? name : name.substr(trenner + 1);
}

std::string_view getSektion(std::string_view name) {
    // The search starts behind the leading "/", which is assumed to be there; "/a" has no second
    // one and gives an empty section.
    const std::size_t ende = name.find('/', 1);
    return ende == std::string_view::npos ? std::string_view() : name.substr(1, ende - 1);
}

std::string getPfadMitIndizes(const IIdentifier& identifier) {
    const std::string_view name = identifier.getName();
    const IndexVektor& indices = identifier.getIndices();
    std::string pfad;
    for (std::size_t anfang = name.find('/'), teil = 0; anfang != std::string_view::npos; ++teil) {
        const std::size_t ende = name.find('/', anfang + 1);
        pfad += name.substr(anfang, ende - anfang);
        if (ende == std::string_view::npos) {
            util::append(pfad, '[', letzterIndex(identifier), ']');
        } else if (teil + 1 < indices.size()) {
            // The last index is kept for the last part, so [1, 3] leaves "b" in "/a/b/c" with
            // "[*]", while [1, 2, 3] gives "/a[1]/b[2]/c[3]".
            util::append(pfad, '[', indices[teil], ']');
        } else {
            pfad += "[*]";
        }
        anfang = ende;
    }
    return pfad;
}

std::string getKurzPfad(const IIdentifier& identifier) {
    const int zeile = letzterIndex(identifier);
    // Indices between the first and the last are left out: [1, 2, 3] gives "1.3".
    std::string pfad =
        util::concat(getFeldname(identifier.getName()), '/', identifier.getIndices().front(), '.', zeile);
    if (identifier.getLfdNr() != ohneUsb) util::append(pfad, '@', getUsbText(identifier.getLfdNr()));
    return pfad;
}

std::string getUsbText(int usb) {
    if (usb == ohneUsb) return {};
    return usb == usbMinusZwei ? "-2" : std::to_string(usb);
}

std::string getPfadNameZuFeld(const IMetaDatenartVZApp& metaDaten, std::string_view feldnummer) {
    const auto thema = [feldnummer] { return util::concat("Meta-Informationen zum Feld \"", feldnummer, '"'); };
    try {
        const auto* feld = findeMetaFeld(metaDaten, feldnummer);
        // Caught again by the last handler, so this text ends up behind the outer message.
        if (!feld) throw std::runtime_error(thema() + " koennen nicht geladen werden");
        return leseText(*feld, tabrelrules_30_0::KEY_PfadName);
    } catch (const boost::bad_any_cast& fehler) {
        // bad_any_cast is not a std::runtime_error, so it needs its own handler for callers to
        // meet a single exception type.
        throw std::runtime_error(util::concat(thema(), " liegen nicht im richtigen Format vor: ", fehler.what()));
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(util::concat("Es liegen keine entsprechenden Meta-Informationen zum Feld \"",
                                              feldnummer, "\" vor: ", fehler.what()));
    }
}

}  // namespace zorv::qel2
