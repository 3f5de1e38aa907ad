/*
 * Reads field patterns from text and turns them into identifiers by filling their open indices.
 * Positions count from 0 among the indices, without the Usb number.
 */
#include "ruleruntime/engine/IndexMuster.h"

#include "ruleruntime/values/Texte.h"
#include "util/NumberText.h"

namespace tabrelrules_30_0 {
namespace {

std::string_view ohneKlammer(std::string_view stueck) {
    return stueck.substr(0, stueck.size() - 1);
}

}  // namespace

IndexMuster IndexMuster::ausText(std::string_view text) {
    const std::vector<std::string> stuecke = splitte(text, '[');
    IndexMuster muster{.name = stuecke.front()};
    parseIndexListe(ohneKlammer(stuecke.back()), muster.indices);
    // Splitting "2920001[-1][1,1]" at the brackets gives three pieces, the middle one being the
    // Usb number. With two pieces the default of 1 stays.
    if (stuecke.size() == 3) muster.lfdNr = zorv::util::toInt(ohneKlammer(stuecke[1]));
    return muster;
}

std::set<std::size_t> IndexMuster::platzhalterPositionen() const {
    std::set<std::size_t> positionen;
    for (std::size_t position = 0; position < indices.size(); ++position) {
        if (indices[position] == jederIndex) positionen.insert(position);
    }
    return positionen;
}

IdentifierImpl IndexMuster::zuIdentifier(const IndexVektor& werte, int usb) const {
    IndexVektor gefuellt = indices;
    for (const std::size_t position : platzhalterPositionen()) {
        // Fixed indices keep their value: [-1,3] filled from [7,8] becomes [7,3]. An open position
        // beyond the end of the given values stays open.
        if (position < werte.size()) gefuellt[position] = werte[position];
    }
    return {name, std::move(gefuellt), lfdNr == jederIndex && usb != beliebigerWert ? usb : ohneUsb};
}

void parseIndexListe(std::string_view text, IndexVektor& indices) {
    for (const std::string& stueck : splitte(text, ',')) indices.push_back(zorv::util::toInt(stueck));
}

}  // namespace tabrelrules_30_0
