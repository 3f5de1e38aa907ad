#pragma once

#include <compare>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "ruleruntime/interfaces/IIdentifier.h"
#include "zorvapi/Nutzdaten.h"

namespace tabrelrules_30_0 {
class IMetaDatenartVZApp;
}

namespace zorv::qel2 {

using tabrelrules_30_0::IIdentifier;
using tabrelrules_30_0::IMetaDatenartVZApp;
using tabrelrules_30_0::IndexVektor;
using tabrelrules_30_0::ohneUsb;

/// Stands for a Usb whose number was written as -2, which would otherwise read as ohneUsb.
inline constexpr int usbMinusZwei = std::numeric_limits<int>::min();

/// The key of one value: the field's path, [running number of the sheet, row], the Usb number and a context name.
/// Ordered by name, Usb number, indices and context. Copies share all but the Usb number;
/// a key that has been moved from may only be assigned to.
class QELIdentifier final : public IIdentifier, public IPrintIdentifier {
public:
    QELIdentifier() : QELIdentifier(std::string_view()) {}
    /// Throws std::invalid_argument for fewer than two indices, as does every other way to make or assign a key.
    explicit QELIdentifier(std::string_view name, IndexVektor indices = {1, 1}, int lfdNr = ohneUsb,
                           std::string_view kontext = "DEFAULT");
    explicit QELIdentifier(const IIdentifier& identifier);
    /// Null gives the default key.
    explicit QELIdentifier(const IIdentifier* identifier);
    /// The same place in another Usb.
    QELIdentifier(const QELIdentifier& stelle, int lfdNr) : stelle_(stelle.stelle_), lfdNr_(lfdNr) {}

    QELIdentifier& operator=(const IIdentifier& identifier) { return *this = QELIdentifier(identifier); }

    const std::string& getName() const override { return stelle_->name; }
    const IndexVektor& getIndices() const override { return stelle_->indices; }
    int getLfdNr() const override { return lfdNr_; }
    std::string_view getKontext() const override { return stelle_->kontext; }
    std::unique_ptr<IIdentifier> clone() const override;

    const std::string& getPfad() const override { return getName(); }
    const IndexVektor& getIndizes() const override { return getIndices(); }
    std::string_view getZusatz() const override { return getKontext(); }

    std::strong_ordering operator<=>(const IIdentifier& anderer) const;
    std::strong_ordering operator<=>(const QELIdentifier& anderer) const;
    bool operator==(const IIdentifier& anderer) const { return std::is_eq(*this <=> anderer); }
    bool operator==(const QELIdentifier& anderer) const { return std::is_eq(*this <=> anderer); }

private:
    struct Stelle {
        std::string name;
        IndexVektor indices;
        std::string kontext;
    };

    std::shared_ptr<const Stelle> stelle_;
    int lfdNr_;
};

/// "/a/b/c" gives "c"; a name without "/" is its own field name. Points into the name.
std::string_view getFeldname(std::string_view name);

/// "/a/b/c" gives "a"; empty when no second "/" follows. Points into the name.
std::string_view getSektion(std::string_view name);

/// "/a/b/c" at [1, 3] gives "/a[1]/b[*]/c[3]".
std::string getPfadMitIndizes(const IIdentifier& identifier);

/// "/a/b/c" at [1, 3] gives "c/1.3", and in Usb 2 "c/1.3@2".
std::string getKurzPfad(const IIdentifier& identifier);

/// A key's Usb number as the declaration wrote it; empty for ohneUsb.
std::string getUsbText(int usb);

/// The path of the field with that number. Throws std::runtime_error when the meta model cannot tell.
std::string getPfadNameZuFeld(const IMetaDatenartVZApp& metaDaten, std::string_view feldnummer);

}  // namespace zorv::qel2
