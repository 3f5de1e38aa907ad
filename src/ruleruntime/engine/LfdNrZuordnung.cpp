/*
 * Translates delivered sheet numbers into internal ones, which count up from 1, and back again.
 * Without Usb index fields, the delivered number itself is the source of an internal number. With
 * them, the source is the value of such a field, and the translation is kept per first path part
 * and first index. Registering the data before translating lets intern find the numbers that the
 * data established.
 */
#include "ruleruntime/engine/LfdNrZuordnung.h"

#include <algorithm>
#include <array>

#include "ruleruntime/engine/MetaHilfen.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

constexpr int ersatzLfdNr = 1;

bool istKeineNummer(int lfdNr) {
    return lfdNr == beliebigerWert || lfdNr == ohneUsb;
}

}  // namespace

LfdNrZuordnung::LfdNrZuordnung(const IMetaDataValidierung& meta) : meta_(meta), usbModus_(hatUsbIndexFelder(meta)) {}

void LfdNrZuordnung::registriere(const FeldInfo& feld, const Indizes& geliefert, std::string_view internerWert) {
    if (!usbModus_) {
        nummerFuerQuelle(geliefert[0]);
        return;
    }
    const std::vector<std::string>& indexFelder = meta_.getUsbIndexFelderNamen();
    // Only a Usb index field carries the number in its value, so other fields add nothing to the
    // translation.
    if (std::ranges::find(indexFelder, feld.eindeutigerName) == indexFelder.end()) return;

    const int nummer = nummerFuerQuelle(zorv::util::toInt(internerWert));
    const int ersterIndex = ersterIndexOderBeliebig(geliefert.ab(1));
    Vordruck& blatt = vordruck(feld);
    // The first sheet delivered for a first index and internal number keeps its place; a later one
    // does not replace it.
    if (!blatt.zuExtern.finde(std::array{ersterIndex, nummer})) ordneZu(blatt, ersterIndex, geliefert[0], nummer);
}

int LfdNrZuordnung::intern(const FeldInfo& feld, int lfdNr, std::span<const int> indices) {
    if (istKeineNummer(lfdNr) || feld.maxUsb == ohneUsb) return lfdNr;
    if (!usbModus_) return nummerFuerQuelle(lfdNr);

    int ersterIndex = ersterIndexOderBeliebig(indices);
    if (ersterIndex == beliebigerWert) ersterIndex = 1;
    Vordruck& blatt = vordruck(feld);
    if (const int* bekannt = blatt.zuIntern.finde(std::array{ersterIndex, lfdNr})) return *bekannt;
    // The data named no source for this sheet, so it gets a number without one, for which usbText
    // gives "0". Entering it in the table makes the next call return the same number.
    const int nummer = neueNummer(std::nullopt);
    ordneZu(blatt, ersterIndex, lfdNr, nummer);
    return nummer;
}

std::set<IdentifierImpl> LfdNrZuordnung::internAlle(const std::set<IdentifierImpl>& identifier) {
    std::set<IdentifierImpl> alle;
    // Elements of a set cannot be changed in place, so each is copied, renumbered and inserted
    // anew; those that become equal merge.
    for (IdentifierImpl kopie : identifier) {
        kopie.setLfdNr(intern(meta_.getFeld(kopie.getName()), kopie.getLfdNr(), kopie.getIndices()));
        alle.insert(std::move(kopie));
    }
    return alle;
}

int LfdNrZuordnung::externeLfdNr(std::string_view feldpfad, const Indizes& intern) const {
    const int lfdNr = intern.at(0);
    if (istKeineNummer(lfdNr)) return lfdNr;
    if (!usbModus_) return getQuelle(lfdNr).value_or(ersatzLfdNr);

    // A query must not create an entry, so this searches instead of calling vordruck. An unknown
    // sheet is reported as 1.
    const auto blatt = vordrucke_.find(ersterPfadteil(feldpfad));
    if (blatt == vordrucke_.end()) return ersatzLfdNr;
    const int* geliefert = blatt->second.zuExtern.finde(std::array{ersterIndexOderBeliebig(intern.ab(1)), lfdNr});
    return geliefert ? *geliefert : ersatzLfdNr;
}

std::optional<int> LfdNrZuordnung::getQuelle(int interneLfdNr) const {
    const auto nummer = static_cast<std::size_t>(interneLfdNr);
    // Internal number 1 is at position 0. Testing for at least 1 first keeps out zero and negative
    // numbers, which the cast would distort.
    return interneLfdNr >= 1 && nummer <= quellen_.size() ? quellen_[nummer - 1] : std::nullopt;
}

std::string LfdNrZuordnung::usbText(int interneLfdNr) const {
    return std::to_string(getQuelle(interneLfdNr).value_or(0));
}

int LfdNrZuordnung::nummerFuerQuelle(int quelle) {
    const auto [nummer, neu] = nachQuelle_.fuegeEin(std::array{quelle});
    // The binding refers to the value inside the table, so this assignment stores the number for
    // later calls. If the sources 7, 3, 7 arrive first, they get 1, 2, 1.
    if (neu) nummer = neueNummer(quelle);
    return nummer;
}

int LfdNrZuordnung::neueNummer(std::optional<int> quelle) {
    quellen_.push_back(quelle);
    return static_cast<int>(quellen_.size());
}

LfdNrZuordnung::Vordruck& LfdNrZuordnung::vordruck(const FeldInfo& feld) {
    return vordrucke_[std::string(ersterPfadteil(feld.pfadName))];
}

void LfdNrZuordnung::ordneZu(Vordruck& blatt, int ersterIndex, int geliefert, int intern) {
    // Both directions are written together, so that externeLfdNr can undo what intern returned for
    // the same first index.
    blatt.zuExtern[std::array{ersterIndex, intern}] = geliefert;
    blatt.zuIntern[std::array{ersterIndex, geliefert}] = intern;
}

}  // namespace tabrelrules_30_0
