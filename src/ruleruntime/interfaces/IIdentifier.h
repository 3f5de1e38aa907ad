#pragma once

#include <compare>
#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabrelrules_30_0 {

/// The positions of a field, counted from 1: the number of its sheet, the instances of nested contexts, its row.
/// Rules put the Untersachbereich (Usb) number in front; see vollerIndexVektor.
using IndexVektor = std::vector<int>;

/// In a pattern: any Usb number or index.
inline constexpr int beliebigerWert = 0;
/// The Usb number of a field on a sheet without Untersachbereiche.
inline constexpr int ohneUsb = -2;
/// A position that a lookup could not resolve.
inline constexpr int unaufgeloest = -5;

/// Names one value of a data set. What the getters return lives as long as the identifier stays unchanged.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's path ("/k7v_EM/Allgemeine_Angaben/2910001") in a data set, its unique name ("2910001") in rules.
    virtual const std::string& getName() const = 0;
    virtual const IndexVektor& getIndices() const = 0;
    /// The Usb number, or ohneUsb. The running number of the sheet is not this but the first index.
    virtual int getLfdNr() const = 0;
    virtual std::string_view getKontext() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Borrowed identifiers, in the order of their addresses.
using IdentifierMenge = std::set<const IIdentifier*>;

/// By name, then Usb number, then indices. The context takes no part.
std::strong_ordering vergleicheIdentifier(const IIdentifier& links, const IIdentifier& rechts);

/// [Usb, index 1, ..., index n]
IndexVektor vollerIndexVektor(const IIdentifier& identifier);

/// [Usb, index 1, ..., index n-1]
IndexVektor vollerIndexVektorOhneLetzten(const IIdentifier& identifier);

/// The number of the sheet among indices without a Usb number in front; beliebigerWert when there are none.
constexpr int ersterIndexOderBeliebig(std::span<const int> indices) {
    return indices.empty() ? beliebigerWert : indices.front();
}

/// The row. Throws std::runtime_error for an identifier without indices.
int letzterIndex(const IIdentifier& identifier);

/// Whether the vectors have one length that reaches beyond `start`, and agree from there on.
bool indicesGleichAb(const IndexVektor& links, const IndexVektor& rechts, std::size_t start);

/// The pieces of "/a/b/c": "a", "c" and "/a/b". They point into the path, and are empty when it lacks the "/".
std::string_view ersterPfadteil(std::string_view pfad);
std::string_view letzterPfadteil(std::string_view pfad);
std::string_view pfadOhneLetztenTeil(std::string_view pfad);

}  // namespace tabrelrules_30_0
