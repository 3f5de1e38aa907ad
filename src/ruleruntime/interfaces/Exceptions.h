#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tabrelrules_30_0 {

class IMetaEntity;

/// A failure of the runtime itself, with the form that it was working on. A wrong value is a finding, never this.
class TabrelRulesException : public std::runtime_error {
public:
    TabrelRulesException(std::string applikation, std::string veranlagungsJahr, std::string datenart,
                         const std::string& meldung);

    /// what(), preceded by application, data kind and year.
    virtual std::string getMeldung() const;

private:
    std::string applikation_;
    std::string veranlagungsJahr_;
    std::string datenart_;
};

/// A validation run cannot go on.
class ValidatorException : public TabrelRulesException {
public:
    using TabrelRulesException::TabrelRulesException;
};

/// The meta model was asked for a key that it does not have.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view schluessel, const IMetaEntity& entity);

    const std::string& getSchluessel() const { return schluessel_; }
    /// The entity that was asked; valid as long as its model.
    const IMetaEntity& getEntity() const { return *entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

/// A formally invalid value was to be converted.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tabrelrules_30_0
