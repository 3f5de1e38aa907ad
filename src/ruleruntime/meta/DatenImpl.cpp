#include "ruleruntime/meta/DatenImpl.h"

#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"

namespace tabrelrules_30_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const WerteNachIdentifier& werte) : position_(werte.begin()), ende_(werte.end()) {}

    bool istGueltig() const override { return position_ != ende_; }
    void weiter() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    const std::string& getWert() const override { return position_->second; }

private:
    WerteNachIdentifier::const_iterator position_;
    WerteNachIdentifier::const_iterator ende_;
};

/// Empty where the segment has no index of its own.
std::string indexDesSegments(const IndexVektor& indices, std::size_t segment, std::size_t anzahlSegmente) {
    if (indices.empty()) return {};
    if (segment == 0) return std::to_string(indices.front());
    if (segment + 1 == anzahlSegmente) return std::to_string(indices.back());
    return indices.size() == anzahlSegmente ? std::to_string(indices[segment]) : std::string();
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
    const auto eintrag = werte_.find(kopiereIdentifier(identifier));
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getPfad(const IIdentifier& identifier) const {
    std::string pfad = identifier.getLfdNr() == ohneUsb ? "/[]" : zorv::util::concat("/[", identifier.getLfdNr(), ']');
    const std::vector<std::string> segmente = splitte(identifier.getName(), '/');
    for (std::size_t i = 0; i < segmente.size(); ++i) {
        zorv::util::append(pfad, '/', segmente[i], '[', indexDesSegments(identifier.getIndices(), i, segmente.size()),
                           ']');
    }
    return pfad;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(werte_);
}

void DatenImpl::setWert(const IIdentifier& identifier, std::string_view wert) {
    werte_.try_emplace(kopiereIdentifier(identifier), wert);
}

}  // namespace tabrelrules_30_0
