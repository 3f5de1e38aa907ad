#include "ruleruntime/interfaces/IdentifierImpl.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ruleruntime/interfaces/IMetaDataValidierung.h"

namespace tabrelrules_30_0 {

IdentifierReferenz::IdentifierReferenz(IdentifierImpl identifier)
    : identifier_(std::make_shared<IdentifierImpl>(std::move(identifier))) {}

IdentifierReferenz::IdentifierReferenz(std::string text) : text_(std::make_shared<std::string>(std::move(text))) {}

IdentifierImpl::IdentifierImpl(std::string name, const IndexVektor& vollerVektor, std::string kategoriename,
                               IdentifierReferenz referenz)
    : IdentifierImpl(std::move(name), {}, ohneUsb, std::move(kategoriename), std::move(referenz)) {
    if (vollerVektor.empty()) throw std::runtime_error("Leerer Indexvektor: " + name_);
    usb_ = vollerVektor.front();
    indices_.assign(vollerVektor.begin() + 1, vollerVektor.end());
}

IdentifierImpl::IdentifierImpl(std::string name, IndexVektor indices, int usb, std::string kategoriename,
                               IdentifierReferenz referenz)
    : indices_(std::move(indices)),
      name_(std::move(name)),
      usb_(usb),
      referenz_(std::move(referenz)),
      kategoriename_(std::move(kategoriename)) {}

IdentifierImpl::IdentifierImpl(std::string name, int index1, int index2, int usb)
    : IdentifierImpl(std::move(name), IndexVektor{index1, index2}, usb) {}

IdentifierImpl::IdentifierImpl(const IMetaDataValidierung& meta, std::string name, int usb, int ersterIndex)
    : IdentifierImpl(std::move(name), IndexVektor{ersterIndex}, usb) {
    indices_.resize(meta.getMaxIndices(name_).size(), 1);
}

std::unique_ptr<IIdentifier> IdentifierImpl::clone() const {
    return std::make_unique<IdentifierImpl>(*this);
}

bool IdentifierImpl::passtAuf(const IIdentifier& anderer) const {
    const auto passt = [](int muster, int wert) { return muster == beliebigerWert || muster == wert; };
    const IndexVektor& andere = anderer.getIndices();
    return name_ == anderer.getName() && passt(usb_, anderer.getLfdNr()) &&
           std::equal(indices_.begin(), indices_.end(), andere.begin(), andere.end(), passt);
}

bool IdentifierImpl::passtAufMitMaxima(const IIdentifier& anderer, const IMetaDataValidierung& meta) const {
    if (name_ != anderer.getName()) return false;
    const std::vector<long>& maxima = meta.getMaxIndices(name_);
    IndexVektor indices = anderer.getIndices();
    for (std::size_t position = 0; position < std::min(indices.size(), maxima.size()); ++position) {
        if (indices[position] == beliebigerWert && maxima[position] == 1) indices[position] = 1;
    }
    return passtAuf(IdentifierImpl(name_, std::move(indices), anderer.getLfdNr()));
}

}  // namespace tabrelrules_30_0
