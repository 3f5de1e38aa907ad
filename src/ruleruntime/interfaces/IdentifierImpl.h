#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IIdentifier.h"

namespace tabrelrules_30_0 {

class IdentifierImpl;
class IMetaDataValidierung;

/// The key by which a field reference chooses its row: nothing, the value of another field, or a text.
/// A constant value; copies are cheap.
class IdentifierReferenz {
public:
    enum class Art { keine, identifier, text };

    IdentifierReferenz() = default;
    explicit IdentifierReferenz(IdentifierImpl identifier);
    explicit IdentifierReferenz(std::string text);

    Art getArt() const { return identifier_ ? Art::identifier : text_ ? Art::text : Art::keine; }
    /// Null unless the kind is identifier.
    const IdentifierImpl* getIdentifier() const { return identifier_.get(); }
    /// Empty unless the kind is text.
    std::string_view getText() const { return text_ ? *text_ : std::string_view(); }

private:
    std::shared_ptr<const IdentifierImpl> identifier_;
    std::shared_ptr<const std::string> text_;
};

/// The runtime's own identifier, a plain value. Its context is always "DEFAULT".
class IdentifierImpl final : public IIdentifier {
public:
    /// From a rule's index vector [Usb, index 1, ..., index n]. Throws std::runtime_error when that is empty.
    IdentifierImpl(std::string name, const IndexVektor& vollerVektor, std::string kategoriename,
                   IdentifierReferenz referenz);
    IdentifierImpl(std::string name, IndexVektor indices, int usb, std::string kategoriename = {},
                   IdentifierReferenz referenz = {});
    IdentifierImpl(std::string name, int index1, int index2, int usb);
    /// The field's first row in the first instance of every context on that sheet.
    IdentifierImpl(const IMetaDataValidierung& meta, std::string name, int usb, int ersterIndex);

    const std::string& getName() const override { return name_; }
    const IndexVektor& getIndices() const override { return indices_; }
    int getLfdNr() const override { return usb_; }
    std::string_view getKontext() const override { return "DEFAULT"; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setIndices(IndexVektor indices) { indices_ = std::move(indices); }
    void setLfdNr(int usb) { usb_ = usb; }

    /// The enumeration category whose value stands for the field's value in messages; empty for none.
    const std::string& getKategoriename() const { return kategoriename_; }
    const IdentifierReferenz& getReferenz() const { return referenz_; }

    /// Whether this identifier, read as a pattern in which beliebigerWert matches anything, covers the other.
    bool passtAuf(const IIdentifier& anderer) const;
    /// As passtAuf, but where the field allows only the index 1, that also covers the other's beliebigerWert.
    bool passtAufMitMaxima(const IIdentifier& anderer, const IMetaDataValidierung& meta) const;

    /// Category and reference take no part in comparisons.
    bool operator==(const IdentifierImpl& anderer) const { return std::is_eq(*this <=> anderer); }
    std::strong_ordering operator<=>(const IdentifierImpl& anderer) const {
        return vergleicheIdentifier(*this, anderer);
    }

private:
    IndexVektor indices_;
    std::string name_;
    int usb_;
    IdentifierReferenz referenz_;
    std::string kategoriename_;
};

/// Name, indices and Usb number of any identifier.
inline IdentifierImpl kopiereIdentifier(const IIdentifier& identifier) {
    return {identifier.getName(), identifier.getIndices(), identifier.getLfdNr()};
}

}  // namespace tabrelrules_30_0
