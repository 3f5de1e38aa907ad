#pragma once

#include <string>
#include <string_view>

#include "zorvapi/HostObjects.h"

/// Both checks look at the shape alone: the stand-in knows no real key and no real manufacturer.
namespace zorv::host {

/// Accepts one well-formed DER sequence, and answers invalidPublicKey for anything else.
class PublicKeyChecker final : public IPublicKeyChecker {
public:
    ReturnCode check(std::string_view key) const override;
};

/// Accepts five digits.
class Hersteller final : public IHersteller {
public:
    void setHerstellerId(std::string_view id) override { id_ = id; }
    bool pruefe(HerstellerPruefung pruefung) const override;

private:
    std::string id_;
};

}  // namespace zorv::host
