#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace tabrelrules_30_0 {

/// The text of a rule, and whether its field is empty or outside the running check. Comparisons ignore these flags.
class QELString {
public:
    /// An empty field.
    static const QELString leer;
    static const QELString nichtRelevant;

    explicit QELString(std::string wert, bool wertUnbekannt = false, bool nichtPruefungsrelevant = false)
        : wert_(std::move(wert)), wertUnbekannt_(wertUnbekannt), nichtPruefungsrelevant_(nichtPruefungsrelevant) {}
    virtual ~QELString() = default;

    const std::string& getWert() const { return wert_; }
    std::size_t getLaenge() const { return wert_.size(); }
    bool istWertUnbekannt() const { return wertUnbekannt_; }
    bool istNichtPruefungsrelevant() const { return nichtPruefungsrelevant_; }

    bool operator==(const QELString& anderer) const { return wert_ == anderer.wert_; }
    /// By unsigned bytes.
    bool operator<(const QELString& anderer) const { return wert_ < anderer.wert_; }

private:
    std::string wert_;
    bool wertUnbekannt_;
    bool nichtPruefungsrelevant_;
};

inline const QELString QELString::leer("", true, false);
inline const QELString QELString::nichtRelevant("", false, true);

}  // namespace tabrelrules_30_0
