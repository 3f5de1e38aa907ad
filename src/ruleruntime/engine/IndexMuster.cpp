#include "ruleruntime/engine/IndexMuster.h"

#include <charconv>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "ruleruntime/values/Texte.h"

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
    if (stuecke.size() == 3) muster.lfdNr = parseIndex(ohneKlammer(stuecke[1]));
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
        if (position < werte.size()) gefuellt[position] = werte[position];
    }
    return {name, std::move(gefuellt), lfdNr == jederIndex && usb != beliebigerWert ? usb : ohneUsb};
}

void parseIndexListe(std::string_view text, IndexVektor& indices) {
    for (const std::string& stueck : splitte(text, ',')) indices.push_back(parseIndex(stueck));
}

int parseIndex(std::string_view text) {
    const std::optional<int> index = versucheIndex(text);
    if (!index) throw boost::bad_lexical_cast();
    return *index;
}

std::optional<int> versucheIndex(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int index = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return index;
}

}  // namespace tabrelrules_30_0
