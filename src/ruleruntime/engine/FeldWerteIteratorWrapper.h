#pragma once

#include <memory>

#include "ruleruntime/interfaces/IDaten.h"
#include "ruleruntime/interfaces/ValidationLogger.h"

namespace tabrelrules_30_0 {

/// Walks a data set for the formal check and traces every step. Borrows the logger, which may be null.
class FeldWerteIteratorWrapper {
public:
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);
    virtual ~FeldWerteIteratorWrapper() = default;

    bool istGueltig() const { return iterator_->istGueltig(); }
    /// Valid until the next weiter(). Throws std::runtime_error at the end.
    const IIdentifier& getIdentifier() const;
    void weiter();

private:
    ValidationLogger logger_;
    bool trace_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace tabrelrules_30_0
